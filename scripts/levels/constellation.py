#!/usr/bin/env python3
"""Writes the constellation level Lvl66: a night sky where one line drawn with one finger
must pass every bright star, in any order; the faint stars do not count. Also writes the
level's replays. Run from the repository root (after drawn_path.py, whose line template it
uses), then lay the JSON out with `build/app/puzzlewright fmt`."""
import json

from scene_kit import mesh, viewport

SCENE = "Lvl66"
BRIGHT = [("Star1", [-2.3, 2.4]), ("Star2", [-0.9, 1.2]), ("Star3", [0.6, 2.0]),
          ("Star4", [2.2, 0.6]), ("Star5", [0.8, -1.0]), ("Star6", [-1.6, -2.4])]
FAINT = [("Faint1", [-2.5, 0.2]), ("Faint2", [1.9, 2.9]), ("Faint3", [2.4, -2.6]),
         ("Faint4", [-0.3, -0.2])]
# A route through every bright star: not their numbering, any order is right.
ROUTE = ["Star6", "Star5", "Star4", "Star3", "Star2", "Star1"]


def scene():
    surface = {"type": "TrailDrawPath", "LineTemplate": {"asset": "Riddles/DrawnLine"},
               "MaxTrails": 1, "FadeTime": 0.8, "StartColor": [0.95, 0.9, 0.6],
               "EndColor": [1.0, 0.95, 0.75], "canDraw": True,
               "pathFollower": {"ref": "Sky", "component": "PathFollower"}}
    follower = {"type": "PathFollower",
                "keyPathPoints": [{"ref": "Sky/Bright/" + n} for n, _ in BRIGHT],
                "maxDistance": 0.45, "keepPathOrder": False,
                "trailDrawPath": {"ref": "Sky", "component": "TrailDrawPath"},
                "OnCorrectPath": [
                    {"target": {"ref": "LevelEvents", "component": "LevelManagerEvents"},
                     "call": "ExecuteOnLevelCompleted"}]}
    bright = [mesh(n, [x, y, 0], [0.4, 0.4, 0.1], "Riddle_Yellow", "Sphere") for n, (x, y) in BRIGHT]
    faint = [mesh(n, [x, y, 0.05], [0.18, 0.18, 0.05], "Riddle_Grey", "Sphere") for n, (x, y) in FAINT]
    return {"name": SCENE, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.75, 0.8, 0.9]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"template": "UI/UI_GameOverlay"},
        {"name": "Sky", "components": [{"type": "BoxCollider", "center": [0, 0.05, 0.3],
                                        "size": [6.2, 6.9, 0.2]},
                                       {"type": "Selectable"}, surface, follower],
         "children": [mesh("Night", [0, 0.05, 0.3], [6.2, 6.9, 0.2], "Riddle_Dark"),
                      {"name": "Bright", "children": bright},
                      {"name": "Faint", "children": faint}]}]}


def replay(names):
    at = dict(BRIGHT + FAINT)
    points = [at[n] for n in names]
    frame = 10
    events = [{"frame": frame, "type": "down", "at": {"viewport": viewport(*points[0])}}]
    for a, b in zip(points, points[1:]):
        for i in range(1, 9):
            frame += 1
            t = i / 8
            events.append({"frame": frame, "type": "move", "at": {
                "viewport": viewport(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)}})
    events.append({"frame": frame + 1, "type": "up"})
    return {"scene": SCENE, "events": events, "end": frame + 60}


def main():
    json.dump(scene(), open("assets/scenes/%s.json" % SCENE, "w"))
    json.dump(replay(ROUTE), open("replays/%s.solve.json" % SCENE, "w"))
    # Past a faint star instead of the second bright one: one bright star is missed.
    json.dump(replay(["Star6", "Star5", "Star4", "Star3", "Faint2", "Star1"]),
              open("replays/%s.wrong.json" % SCENE, "w"))


if __name__ == "__main__":
    main()
