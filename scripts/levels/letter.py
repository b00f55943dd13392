#!/usr/bin/env python3
"""Writes the letter level Lvl65: an envelope opened by swiping up; the letter inside shows
three coloured dots, the order to press the three buttons below in. Also writes the level's
replays. Run from the repository root, then lay the JSON out with
`build/app/puzzlewright fmt`."""
import json

from scene_kit import mesh, viewport, tap

SCENE = "Lvl65"
ENVELOPE_Y, ENVELOPE_W, ENVELOPE_H = -0.6, 4.2, 2.4
RISE = 2.3  # how far the letter slides out
ORDER = ["Yellow", "Blue", "Red"]
BUTTONS = [("Red", -1.3, 3), ("Yellow", 0, 1), ("Blue", 1.3, 2)]


def clip(name, forward):
    """The flap turns up first, then the letter slides out; closing runs it backwards."""
    flap = [{"time": 0, "value": [0, 0, 0]}, {"time": 0.45, "value": [-165, 0, 0]},
            {"time": 1, "value": [-165, 0, 0]}]
    slide = [{"time": 0, "value": [0, 0, 0.06]}, {"time": 0.45, "value": [0, 0, 0.06]},
             {"time": 1, "value": [0, RISE, 0.06]}]
    if not forward:
        flap = [{"time": 1 - k["time"], "value": k["value"]} for k in reversed(flap)]
        slide = [{"time": 1 - k["time"], "value": k["value"]} for k in reversed(slide)]
    return {"name": name, "speedParameter": "speed",
            "clip": {"name": name, "length": 1.2, "curves": [
        {"path": "Flap", "property": "localEulerAngles", "keys": flap},
        {"path": "Paper", "property": "localPosition", "keys": slide}]}}


def scene():
    me = {"ref": "Envelope", "component": "LetterAnimationController"}
    animator = {"type": "Animator", "states": [clip("Open", True), clip("Close", False)],
                "parameters": [{"name": "speed", "type": "Float", "value": 0}],
                "OnClipEnd": [{"target": me, "call": "OnClipEnd", "arg": {"event": True}}]}
    controller = {"type": "LetterAnimationController",
                  "animator": {"ref": "Envelope", "component": "Animator"},
                  "swipeStrength": 0.25, "minAnimProgressToSnap": 0.5,
                  "startAnimation": {"progress": 0.12, "speed": 0.6},
                  "OnStartEvent": [{"target": me, "call": "PlayAnimationUntilProgress"}]}
    dots = [mesh("Dot%d" % (i + 1), [-0.8 + 0.8 * i, 0.6, -0.03], [0.4, 0.4, 0.05], "Riddle_" + c,
                 "Sphere") for i, c in enumerate(ORDER)]
    paper = {"name": "Paper", "position": [0, 0, 0.06], "children": [
        mesh("Sheet", [0, 0, 0], [3.6, 2.0, 0.02], "Riddle_White")] + dots}
    flap = {"name": "Flap", "position": [0, ENVELOPE_H / 2, -0.08], "children": [
        mesh("Cover", [0, -0.6, 0], [ENVELOPE_W, 1.2, 0.03], "Riddle_Orange")]}
    body = mesh("Front", [0, 0, -0.05], [ENVELOPE_W, ENVELOPE_H, 0.04], "Riddle_Yellow")
    back = mesh("Back", [0, 0, 0.12], [ENVELOPE_W, ENVELOPE_H, 0.04], "Riddle_Wood")
    seq = {"type": "ChoicesSequences", "choicesSequences": [{
        "sequenceValues": [{"targetValue": v} for v in (1, 2, 3)],
        "OnSequenceCompletedEvent": [
            {"target": {"ref": "LevelEvents", "component": "LevelManagerEvents"},
             "call": "ExecuteOnLevelCompleted"}]}]}
    buttons = [mesh("Button" + c, [x, -2.85, -0.3], [0.8, 0.6, 0.3], "Riddle_" + c,
                    extra=[{"type": "BoxCollider"}, {"type": "Selectable", "OnSelected": [
                        {"target": {"ref": "Buttons", "component": "ChoicesSequences"},
                         "call": "MakeChoice", "arg": n}]}]) for c, x, n in BUTTONS]
    return {"name": SCENE, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.88, 0.92, 0.86]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"template": "UI/UI_GameOverlay"},
        {"name": "Envelope", "position": [0, ENVELOPE_Y, 0], "components": [
            {"type": "BoxCollider", "size": [ENVELOPE_W, ENVELOPE_H, 0.4]},
            {"type": "Selectable"}, animator, controller],
         "children": [back, paper, body, flap]},
        {"name": "Buttons", "components": [seq], "children": buttons}]}


def replay(open_letter, presses):
    events, frame = [], 40
    if open_letter:
        events.append({"frame": frame, "type": "drag", "from": {"viewport": viewport(0, -1.5)},
                       "to": {"viewport": viewport(0, 2.5)}, "frames": 20})
        frame += 100
    for c in presses:
        events.append(tap(frame, "Buttons/Button" + c))
        frame += 20
    return {"scene": SCENE, "events": events, "end": frame + 40}


def main():
    json.dump(scene(), open("assets/scenes/%s.json" % SCENE, "w"))
    json.dump(replay(True, ORDER), open("replays/%s.solve.json" % SCENE, "w"))
    json.dump(replay(True, ["Red", "Yellow", "Blue"]), open("replays/%s.wrong.json" % SCENE, "w"))


if __name__ == "__main__":
    main()
