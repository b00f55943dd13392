#!/usr/bin/env python3
"""Writes the vending machine level Lvl64: three shelves of cans and a button for each
colour; the cans must be bought in the order the coloured dots above the machine show.
Also writes the can templates and the level's replays. Run from the repository root, then
lay the JSON out with `build/app/puzzlewright fmt`."""
import json

from scene_kit import mesh, tap

SCENE = "Lvl64"
# shelf colour, its height, the choice number its can counts as
SHELVES = [("Red", 1.7, 2), ("Blue", 0.5, 3), ("Green", -0.7, 1)]
BUTTONS = [("Blue", -1.3), ("Green", 0), ("Red", 1.3)]
ORDER = ["Green", "Red", "Blue"]  # the dots, left to right
PLACES = [1.1, 0.0, -1.1]  # x of the places along a shelf, front (the chute side) first
BIN_Y = -2.1


def can_template(colour):
    return {"name": "Can" + colour, "objects": [{
        "name": "Can" + colour, "components": [{"type": "ProductOnTape"}],
        "children": [mesh("Body", [0, 0, 0], [0.55, 0.4, 0.55], "Riddle_" + colour, "Cylinder"),
                     mesh("Label", [0, 0, -0.26], [0.4, 0.3, 0.05], "Riddle_White")]}]}


def tape(colour, y, choice):
    front = PLACES[0]
    return {"name": "Tape" + colour, "position": [0, y, 0], "components": [{
        "type": "ProductTape", "tapeId": colour.lower(),
        "targetProductsData": [{"localPosition": [x, 0, 0], "localRotation": [0, 0, 0]}
                               for x in PLACES],
        "productTapeBuyAnimationMovesData": [
            {"targetLocalPosition": [front, 0, -0.8], "time": 0.25, "easeType": "OutQuad"},
            {"targetLocalPosition": [front + 0.5, BIN_Y - y, -0.8], "time": 0.5,
             "easeType": "InQuad"}],
        "productTemplate": {"asset": "Riddles/Can" + colour},
        "spawnTargetItemsOnCreation": True,
        "OnProductBought": [{"target": {"ref": "Machine", "component": "ChoicesSequences"},
                             "call": "MakeChoice", "arg": choice}]}],
        "children": [mesh("Shelf", [0, -0.3, 0], [3.4, 0.06, 0.9], "Riddle_Grey")]}


def scene():
    hander = {"type": "VendingMachineTapesHander", "buyDelay": 0.3,
              "productTapes": [{"ref": "Machine/Tape" + c, "component": "ProductTape"}
                               for c, _, _ in SHELVES]}
    seq = {"type": "ChoicesSequences", "choicesSequences": [{
        "sequenceValues": [{"targetValue": 1}, {"targetValue": 2}, {"targetValue": 3}],
        "OnSequenceCompletedEvent": [
            {"target": {"ref": "LevelEvents", "component": "LevelManagerEvents"},
             "call": "ExecuteOnLevelCompleted"}]}]}
    buttons = [mesh("Button" + c, [x, -2.85, -0.3], [0.8, 0.6, 0.3], "Riddle_" + c,
                    extra=[{"type": "BoxCollider"}, {"type": "Selectable", "OnSelected": [
                        {"target": {"ref": "Machine", "component": "VendingMachineTapesHander"},
                         "call": "BuyProductOnTapeWithId", "arg": c.lower()}]}])
               for c, x in BUTTONS]
    dots = [mesh("Dot%d" % (i + 1), [-0.8 + 0.8 * i, 3.0, 0], [0.4, 0.4, 0.1], "Riddle_" + c,
                 "Sphere") for i, c in enumerate(ORDER)]
    body = [mesh("Back", [0, 0.3, 0.6], [4.2, 4.4, 0.2], "Riddle_Dark"),
            mesh("Bin", [0.9, BIN_Y - 0.35, -0.4], [2.0, 0.1, 1.0], "Riddle_Grey")]
    return {"name": SCENE, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.86, 0.9, 0.93]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"template": "UI/UI_GameOverlay"},
        {"name": "Clue", "children": dots},
        {"name": "Machine", "components": [hander, seq],
         "children": body + [tape(c, y, n) for c, y, n in SHELVES] + buttons}]}


def replay(colours):
    events, frame = [], 10
    for c in colours:
        events.append(tap(frame, "Machine/Button" + c))
        frame += 70
    return {"scene": SCENE, "events": events, "end": frame + 40}


def main():
    json.dump(scene(), open("assets/scenes/%s.json" % SCENE, "w"))
    for c, _, _ in SHELVES:
        json.dump(can_template(c), open("assets/templates/Riddles/Can%s.json" % c, "w"))
    json.dump(replay(ORDER), open("replays/%s.solve.json" % SCENE, "w"))
    # The shelves from the top: the wrong order resets the choices.
    json.dump(replay(["Red", "Blue", "Green"]), open("replays/%s.wrong.json" % SCENE, "w"))


if __name__ == "__main__":
    main()
