#!/usr/bin/env python3
"""Writes the UV flashlight level Lvl61: a dark wall whose dot marks show only in the
flashlight's beam; the dots above each button tell the order to press them in. Also writes
the level's replays. Run from the repository root, then lay the JSON out with
`build/app/puzzlewright fmt`."""
import json
import math

from scene_kit import PX_PER_UNIT, mesh, tap

SCENE = "Lvl61"
BUTTON_X = [-2.1, -0.7, 0.7, 2.1]
DOTS = [2, 4, 1, 3]  # dots above button 1..4: the press order is by dot count
ORDER = sorted(range(1, 5), key=lambda b: DOTS[b - 1])  # [3, 1, 4, 2]
MARK_Y = 1.3
LIGHT_Z = -2.0
TILT = 30  # degrees the lamp leans up
WALL_FRONT = 0.3


def marks():
    children = []
    for b, x in enumerate(BUTTON_X):
        n = DOTS[b]
        for d in range(n):
            y = MARK_Y + 0.45 * (d - (n - 1) / 2)
            children.append(mesh("Dot%d_%d" % (b + 1, d + 1), [x, y, WALL_FRONT - 0.02],
                                 [0.26, 0.26, 0.04], "Riddle_UVInk", "Sphere"))
    return {"name": "Marks", "children": children}


def flashlight():
    # The lamp leans up, so the lit spot shows above the flashlight rather than behind it.
    light = {"type": "UVFlashlight", "isEnabled": False,
             "flashlightRays": {"ref": "Flashlight/Lamp/Rays"},
             "targetMaterial": {"ref": "Marks/Dot1_1", "component": "MeshRenderer"}}
    drag = {"type": "DragTranslateBase", "axisToTranslate": [1, 1, 0], "canDrag": True,
            "moveRange": {"minValues": [-2.8, -1.4, LIGHT_Z], "maxValues": [2.8, 1.6, LIGHT_Z]}}
    reach = (WALL_FRONT - LIGHT_Z) / math.cos(math.radians(TILT))
    return {"name": "Flashlight", "position": [0, -1.3, LIGHT_Z], "layer": "Flashlight",
            "components": [{"type": "BoxCollider", "size": [1.0, 1.0, 1.2]},
                           {"type": "Selectable", "OnSelected": [
                               {"target": {"ref": "Flashlight/Lamp", "component": "UVFlashlight"},
                                "call": "IsEnabled", "arg": True}]}, drag],
            "children": [{"name": "Lamp", "euler": [-TILT, 0, 0], "layer": "Flashlight",
                          "components": [light], "children": [
                mesh("Body", [0, 0, -0.35], [0.55, 0.4, 0.55], "Riddle_Grey", "Cylinder",
                     euler=[90, 0, 0]),
                mesh("Lens", [0, 0, 0.07], [0.62, 0.04, 0.62], "Riddle_Yellow", "Cylinder",
                     euler=[90, 0, 0]),
                mesh("Rays", [0, 0, reach / 2], [0.6, reach / 2, 0.6], "Riddle_UVBeam",
                     "Cylinder", euler=[90, 0, 0])]}]}


def buttons():
    children = []
    for b, x in enumerate(BUTTON_X):
        children.append(mesh("Button%d" % (b + 1), [x, -2.5, 0], [0.9, 0.9, 0.5], "Riddle_Purple",
                             extra=[{"type": "BoxCollider"}, {"type": "Selectable", "OnSelected": [
                                 {"target": {"ref": "Buttons", "component": "ChoicesSequences"},
                                  "call": "MakeChoice", "arg": b + 1}]}]))
    seq = {"type": "ChoicesSequences", "choicesSequences": [{
        "sequenceValues": [{"targetValue": v} for v in ORDER],
        "OnSequenceCompletedEvent": [
            {"target": {"ref": "LevelEvents", "component": "LevelManagerEvents"},
             "call": "ExecuteOnLevelCompleted"}]}]}
    return {"name": "Buttons", "components": [seq], "children": children}


def scene():
    return {"name": SCENE, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.78, 0.78, 0.84]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"template": "UI/UI_GameOverlay"},
        mesh("Wall", [0, 0.95, WALL_FRONT + 0.1], [6.3, 4.7, 0.2], "Riddle_Dark",
             extra=[{"type": "BoxCollider"}]),
        marks(), flashlight(), buttons()]}


def light_viewport(x):
    """Where the flashlight shows on screen when its spot lies on the dots at x."""
    y = MARK_Y - (WALL_FRONT - LIGHT_Z) * math.tan(math.radians(TILT))
    k = PX_PER_UNIT * 10 / (10 + LIGHT_Z)
    return [round(0.5 + x * k / 540, 4), round(0.5 + y * k / 960, 4)]


def replay(presses, light=True):
    events, frame = [], 10
    if light:
        # Over each button's dots in turn, so the whole clue is read.
        at = {"object": "Flashlight"}
        for b, x in enumerate(BUTTON_X):
            to = {"viewport": light_viewport(x)}
            events.append({"frame": frame, "type": "drag", "from": at, "to": to, "frames": 30})
            at = to
            frame += 45
    for b in presses:
        events.append(tap(frame, "Buttons/Button%d" % b))
        frame += 20
    return {"scene": SCENE, "events": events, "end": frame + 40}


def main():
    json.dump(scene(), open("assets/scenes/%s.json" % SCENE, "w"))
    json.dump(replay(ORDER), open("replays/%s.solve.json" % SCENE, "w"))
    json.dump(replay([1, 2, 3, 4], light=False), open("replays/%s.wrong.json" % SCENE, "w"))


if __name__ == "__main__":
    main()
