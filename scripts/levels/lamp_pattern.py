#!/usr/bin/env python3
"""Writes the lamp pattern level Lvl92 and its replays. Run from the repository root, then
lay the JSON out with `build/app/puzzlewright fmt`.

Four lamps in a row and a button below them. The button plays a timed sequence of
material changes that lights the lamps one after another; tapping the lamps in the same
order solves the level. A tapped lamp flashes through a short sequence of its own, which
also ends a demonstration still playing."""
from scene_kit import box, ref, call, write, tap

PATTERN = [2, 0, 3, 1]
LAMP_X = [-2.1, -0.7, 0.7, 2.1]
LAMP_Y = 0.8
STEP = 0.5  # seconds each lamp of the demonstration stays lit
OFF, LIT = 0, 1


def lamp_path(i):
    return "Lamps/Lamp%d" % i


def changes(lit):
    """Material changes that leave exactly the lamps in `lit` on."""
    return [{"materialChanger": ref(lamp_path(i), "MaterialChanger"),
             "materialID": LIT if i in lit else OFF} for i in range(len(LAMP_X))]


def demonstration():
    steps = [{"sequenceDuration": STEP, "materialChangingSingles": changes({i})}
             for i in PATTERN]
    steps.append({"sequenceDuration": 0.1, "materialChangingSingles": changes(set())})
    return {"sequenceDescription": "the pattern, one lamp at a time",
            "singleMaterialChangeEvent": steps}


def flash(i):
    return {"sequenceDescription": "lamp %d answers a tap" % i,
            "singleMaterialChangeEvent": [
                {"sequenceDuration": 0.3, "materialChangingSingles": changes({i})},
                {"sequenceDuration": 0.05, "materialChangingSingles": changes(set())}]}


def lamp(i):
    return {"name": "Lamp%d" % i, "position": [LAMP_X[i], LAMP_Y, 0], "scale": [1.1, 1.1, 0.5],
            "components": [
                {"type": "MeshFilter", "mesh": "Sphere"},
                {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Grey"}]},
                {"type": "MaterialChanger", "materials": [{"asset": "materials/Riddle_Grey"},
                                                          {"asset": "materials/Riddle_Yellow"}]},
                {"type": "BoxCollider"},
                {"type": "Selectable", "OnSelected": [
                    call(ref("Sequences", "MaterialChangingSequencesController"),
                         "StartSequenceWithId", 1 + i),
                    call(ref("Riddle", "ChoicesSequences"), "MakeChoice", i)]}]}


def scene():
    return {"name": "Lvl92", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [40, -20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Riddle", "components": [
            {"type": "ChoicesSequences", "choicesSequences": [
                {"sequenceValues": [{"targetValue": i} for i in PATTERN],
                 "OnSequenceCompletedEvent": [call(ref("LevelEvents", "LevelManagerEvents"),
                                                   "ExecuteOnLevelCompleted")]}]}]},
        {"name": "Sequences", "components": [
            {"type": "MaterialChangingSequencesController",
             "materialChangingSequences": [demonstration()] + [flash(i) for i in
                                                                range(len(LAMP_X))]}]},
        {"name": "Panel", "children": [
            box("Board", [0, LAMP_Y, 0.5], [5.8, 1.9, 0.2], "Riddle_Dark"),
            box("Base", [0, -2.0, 0.5], [1.8, 1.4, 0.2], "Riddle_Wood")]},
        {"name": "Lamps", "children": [lamp(i) for i in range(len(LAMP_X))]},
        {"name": "Buttons", "children": [
            {"name": "Play", "position": [0, -2.0, 0], "euler": [90, 0, 0],
             "scale": [0.9, 0.2, 0.9], "components": [
                 {"type": "MeshFilter", "mesh": "Cylinder"},
                 {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Red"}]},
                 {"type": "BoxCollider"},
                 {"type": "Selectable", "OnSelected": [
                     call(ref("Buttons/Play", "PushButtonMechanic"), "OnButtonPress")]},
                 {"type": "PushButtonMechanic", "buttonPosition": [0, -2.0, 0],
                  "buttonPressedPosition": [0, -2.0, 0.25], "pressingDownTime": 0.1,
                  "pressedTime": 0.1, "toNormalTime": 0.15,
                  "OnButtonPressEvent": [
                      call(ref("Sequences", "MaterialChangingSequencesController"),
                           "StartSequenceWithId", 0)]}]}]},
        {"template": "UI/UI_GameOverlay"}]}


def replay(taps):
    events, frame = [tap(30, "Buttons/Play")], 200
    for i in taps:
        events.append(tap(frame, lamp_path(i)))
        frame += 40
    return {"scene": "Lvl92", "end": frame + 60, "events": events}


if __name__ == "__main__":
    write("assets/scenes/Lvl92.json", scene())
    write("replays/Lvl92.solve.json", replay(PATTERN))
    # The last two lamps swapped: the sequence starts again and nothing is solved.
    write("replays/Lvl92.wrong.json", replay(PATTERN[:2] + [PATTERN[3], PATTERN[2]]))
