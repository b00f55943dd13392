#!/usr/bin/env python3
"""Writes the cables level Lvl60 from the batteries of Lvl50: the same three batteries, but
energy may flow only one way along three cables (8 -> 5 -> 3 -> 8), shown by sparks running
along them. Also writes the spark template and the level's replays. Run from the repository
root, then lay the JSON out with `build/app/puzzlewright fmt`."""
import copy
import json

from scene_kit import tap

BASE = "assets/scenes/Lvl50.json"
SCENE = "Lvl60"
# source, destination, cable nodes (local to the cables object), all in front of the bodies
CABLES = [
    ("Battery8", "Battery5", [[-2.75, 2.05, -0.3], [-3.1, 1.3, -0.3], [-2.75, 0.55, -0.3]]),
    ("Battery5", "Battery3", [[-2.75, 0.25, -0.3], [-3.1, -0.5, -0.3], [-2.75, -1.25, -0.3]]),
    ("Battery3", "Battery8", [[0.1, -1.55, -0.3], [2.2, -1.75, -0.3], [2.95, 0.4, -0.3],
                              [2.75, 1.95, -0.3]]),
]
SOLVE = [("Battery8", "Battery5"), ("Battery5", "Battery3"), ("Battery3", "Battery8"),
         ("Battery5", "Battery3"), ("Battery8", "Battery5"), ("Battery5", "Battery3")]
# Pours the cables do not allow, and two right ones that leave the riddle unsolved.
WRONG = [("Battery5", "Battery8"), ("Battery8", "Battery3"), ("Battery8", "Battery5"),
         ("Battery5", "Battery3")]


def item(name):
    return {"ref": "Batteries/" + name, "component": "EnergyItem"}


def find(objs, name):
    return next(o for o in objs if o.get("name") == name)


def spark_template():
    return {"name": "CableSpark", "objects": [{
        "name": "CableSpark", "scale": [0.22, 0.22, 0.22],
        "components": [
            {"type": "MeshFilter", "mesh": "Sphere"},
            {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Spark"}]},
            {"type": "CableFollower", "scaleUpDuration": 0.15, "scaleDownDuration": 0.15}]}]}


def cable(i, nodes):
    return {"name": "Cable%d" % i, "components": [
        {"type": "Spline", "nodes": nodes, "lineSamplesPerNode": 10},
        {"type": "LineRenderer", "startWidth": 0.09, "endWidth": 0.09,
         "startColor": [0.2, 0.2, 0.22], "endColor": [0.2, 0.2, 0.22],
         "materials": [{"asset": "materials/Riddle_Dark"}]},
        {"type": "FollowCable", "followerStartData": [
            {"followersCount": 4, "duration": 0.9, "intervalBetweenFollowers": 0.12,
             "forwardDirection": True, "followerTemplate": {"asset": "Riddles/CableSpark"}}]}]}


def replay(pours):
    events, frame = [], 10
    for src, dst in pours:
        for at in ("Batteries/%s/Minus" % src, "Batteries/%s/Plus" % dst):
            events.append(tap(frame, at))
            frame += 32
    return {"scene": SCENE, "events": events, "end": frame + 40}


def main():
    scene = json.load(open(BASE))
    scene["name"] = SCENE
    batteries = find(scene["objects"], "Batteries")
    controller = batteries["components"][0]
    controller["possibleEnergyItemsConnections"] = [
        {"energyItem": item(s), "possibleItems": [item(d)]} for s, d, _ in CABLES]
    controller["successfulTransferDelay"] = 1.0
    cables = {"name": "Cables", "children": [cable(i, n) for i, (_, _, n) in enumerate(CABLES)]}
    scene["objects"].append(cables)
    for i, (src, dst, _) in enumerate(CABLES):
        battery = find(batteries["children"], src)
        battery["components"][0]["followCableCommands"] = [
            {"cable": {"ref": "Cables/Cable%d" % i, "component": "FollowCable"},
             "energyItem": item(dst), "id": 0}]
    json.dump(scene, open("assets/scenes/%s.json" % SCENE, "w"))
    json.dump(spark_template(), open("assets/templates/Riddles/CableSpark.json", "w"))
    json.dump(replay(SOLVE), open("replays/%s.solve.json" % SCENE, "w"))
    json.dump(replay(WRONG), open("replays/%s.wrong.json" % SCENE, "w"))


if __name__ == "__main__":
    main()
