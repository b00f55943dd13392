#!/usr/bin/env python3
"""Writes the device keyboard level Lvl38: four balls of different sizes, each carrying a
digit; the code is the digits from the biggest ball to the smallest, typed on the device's
own number keyboard after a tap on the code box. Also writes its solve and wrong replays.
Run from the repository root, then lay the JSON out with `build/app/puzzlewright fmt`."""

from scene_kit import rect, stretch, text, write

CODE = "5863"
# (digit, world position, diameter, material): biggest first in CODE's order, placed so
# that neither left-to-right nor top-to-bottom reads the code.
BALLS = [("5", [1.3, 0.9], 1.6, "Riddle_Red"), ("8", [-1.6, 2.5], 1.2, "Riddle_Blue"),
         ("6", [-1.35, 0.55], 0.95, "Riddle_Green"), ("3", [1.55, 2.65], 0.7, "Riddle_Yellow")]
WRONG = "3856"  # the balls read top to bottom


def ball(i, digit, pos, diameter, material):
    return {"name": "Ball%d" % (i + 1), "position": [pos[0], pos[1], 0],
            "scale": [diameter, diameter, diameter],
            "components": [{"type": "MeshFilter", "mesh": "Sphere"},
                           {"type": "MeshRenderer",
                            "materials": [{"asset": "materials/" + material}]}],
            "children": [{
                # Just in front of the ball, facing the camera; sized with the ball.
                "name": "Digit", "position": [0, 0, -0.52], "scale": [0.006, 0.006, 0.006],
                "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                               {"type": "Canvas", "renderMode": "WorldSpace"},
                               text(digit, 80, [1, 1, 1])]}]}


def scene():
    shelf = {"name": "Shelf", "position": [0, 1.7, 0.8], "scale": [6.2, 3.6, 0.2],
             "components": [{"type": "MeshFilter", "mesh": "Cube"},
                            {"type": "MeshRenderer",
                             "materials": [{"asset": "materials/Riddle_Wood"}]}]}
    balls = [ball(i, *b) for i, b in enumerate(BALLS)]
    ui = {"name": "CodeCanvas",
          "components": [stretch(),
                         {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5},
                         {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                          "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                         {"type": "GuessCharacter", "keyboardType": "NumberPad",
                          "placeholderText": "????", "correctCharacter": CODE,
                          "OnSolvedEvent": [{"target": {"ref": "LevelEvents",
                                                        "component": "LevelManagerEvents"},
                                             "call": "ExecuteOnLevelCompleted"}]}],
          "children": [{
              "name": "CodeBox",
              "components": [rect([560, 170], [0, 700], (0.5, 0), (0.5, 0.5)),
                             {"type": "Image", "color": [0.16, 0.3, 0.24]},
                             {"type": "Button",
                              "onClick": [{"target": {"ref": "CodeCanvas",
                                                      "component": "GuessCharacter"},
                                           "call": "OpenKeyboard"}]}],
              "children": [{"name": "Label", "components": [
                  rect([560, 170]), text("? ? ? ?", 96, [0.9, 0.9, 0.85])]}]}]}
    return {"name": "Lvl38", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [50, 20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        shelf] + balls + [ui, {"template": "UI/UI_GameOverlay"}]}


def replay(typed):
    return {"scene": "Lvl38", "events": [
        {"frame": 20, "type": "tap", "at": {"ui": "CodeCanvas/CodeBox"}},
        {"frame": 40, "type": "text", "text": typed, "submit": True}], "end": 160}


def main():
    write("assets/scenes/Lvl38.json", scene(), indent=None)
    write("replays/Lvl38.solve.json", replay(CODE), indent=None)
    write("replays/Lvl38.wrong.json", replay(WRONG), indent=None)


if __name__ == "__main__":
    main()
