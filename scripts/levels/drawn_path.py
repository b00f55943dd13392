#!/usr/bin/env python3
"""Writes the drawn path level Lvl62: a map with a start, two crossings and a goal; the
player draws the route through them in order with one finger. Also writes the line template
and the level's replays. Run from the repository root, then lay the JSON out with
`build/app/puzzlewright fmt`."""
import json

from scene_kit import mesh, viewport

SCENE = "Lvl62"
KEYS = [("Start", [-2.2, -2.8], "Riddle_Green"), ("Bridge", [1.6, -1.2], "Riddle_Yellow"),
        ("Well", [-1.6, 1.0], "Riddle_Yellow"), ("Goal", [1.9, 2.9], "Riddle_Red")]
# Decoys the route must not be mistaken for: they are not checked.
DECOYS = [("Rock", [-0.6, 2.6]), ("Tree", [0.6, 0.1]), ("Hut", [2.3, 0.9])]


def line_template():
    return {"name": "DrawnLine", "objects": [{"name": "DrawnLine", "components": [
        {"type": "LineRenderer", "startWidth": 0.14, "endWidth": 0.14,
         "materials": [{"asset": "materials/Riddle_White"}]}]}]}


def scene():
    ref = {"ref": "Map", "component": "PathFollower"}
    surface = {"type": "TrailDrawPath", "LineTemplate": {"asset": "Riddles/DrawnLine"},
               "MaxTrails": 1, "FadeTime": 0.8, "StartColor": [0.15, 0.3, 0.85],
               "EndColor": [0.1, 0.55, 0.95], "canDraw": True, "pathFollower": ref}
    follower = {"type": "PathFollower",
                "keyPathPoints": [{"ref": "Map/Keys/" + k[0]} for k in KEYS],
                "maxDistance": 0.45, "keepPathOrder": True,
                "trailDrawPath": {"ref": "Map", "component": "TrailDrawPath"},
                "OnCorrectPath": [
                    {"target": {"ref": "LevelEvents", "component": "LevelManagerEvents"},
                     "call": "ExecuteOnLevelCompleted"}]}
    keys = [mesh(n, [x, y, 0], [0.42, 0.42, 0.1], m, "Sphere") for n, (x, y), m in KEYS]
    decoys = [mesh(n, [x, y, 0.05], [0.5, 0.5, 0.1], "Riddle_Grey") for n, (x, y) in DECOYS]
    # The dotted road the route follows on the map.
    road = []
    for (_, a, _), (_, b, _) in zip(KEYS, KEYS[1:]):
        for i in range(1, 6):
            t = i / 6
            road.append(mesh("Road%d" % len(road), [a[0] + (b[0] - a[0]) * t,
                                                    a[1] + (b[1] - a[1]) * t, 0.08],
                             [0.16, 0.16, 0.05], "Riddle_Dark", "Sphere"))
    return {"name": SCENE, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.9, 0.87, 0.78]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"template": "UI/UI_GameOverlay"},
        {"name": "Map", "components": [{"type": "BoxCollider", "center": [0, 0.05, 0.3],
                                        "size": [6.2, 6.9, 0.2]},
                                       {"type": "Selectable"}, surface, follower],
         "children": [mesh("Paper", [0, 0.05, 0.3], [6.2, 6.9, 0.2], "Riddle_Orange"),
                      {"name": "Keys", "children": keys},
                      {"name": "Decoys", "children": decoys},
                      {"name": "Road", "children": road}]}]}


def stroke(points, frame, steps=8):
    events = [{"frame": frame, "type": "down", "at": {"viewport": viewport(*points[0])}}]
    for a, b in zip(points, points[1:]):
        for i in range(1, steps + 1):
            frame += 1
            t = i / steps
            events.append({"frame": frame, "type": "move", "at": {
                "viewport": viewport(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)}})
    events.append({"frame": frame + 1, "type": "up"})
    return events, frame + 1


def replay(points):
    events, end = stroke(points, 10)
    return {"scene": SCENE, "events": events, "end": end + 60}


def main():
    route = [k[1] for k in KEYS]
    json.dump(scene(), open("assets/scenes/%s.json" % SCENE, "w"))
    json.dump(line_template(), open("assets/templates/Riddles/DrawnLine.json", "w"))
    json.dump(replay(route), open("replays/%s.solve.json" % SCENE, "w"))
    # The route drawn backwards meets every point, but in the wrong order.
    json.dump(replay(list(reversed(route))), open("replays/%s.wrong.json" % SCENE, "w"))


if __name__ == "__main__":
    main()
