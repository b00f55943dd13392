#!/usr/bin/env python3
"""Writes the text field level Lvl39: red cubes, blue balls and yellow cylinders lie on a
board; the colour key under it asks for one digit per colour, so the code is how many of
each there are. The player taps the text field, types on the device keyboard and presses
the check button. Also writes its solve and wrong replays. Run from the repository root,
then lay the JSON out with `build/app/puzzlewright fmt`."""

from scene_kit import rect, stretch, text, write

# The colours in the key's order: material, mesh, scale, the key's swatch, places.
SHAPES = [
    ("Riddle_Red", "Cube", [0.55, 0.55, 0.55], [0.9, 0.2, 0.2],
     [[-2.3, 3.0], [0.4, 1.2], [2.3, 2.3]]),
    ("Riddle_Blue", "Sphere", [0.6, 0.6, 0.6], [0.2, 0.4, 0.9],
     [[-1.2, 2.2], [1.3, 3.1], [-2.4, 0.7], [0.9, 2.2], [2.2, 0.6]]),
    ("Riddle_Yellow", "Cylinder", [0.45, 0.3, 0.45], [0.98, 0.82, 0.15],
     [[-0.5, 3.1], [-1.1, 0.9]]),
]
CODE = "".join(str(len(s[4])) for s in SHAPES)
WRONG = "253"


def shapes():
    out = []
    for material, mesh, scale, _, places in SHAPES:
        for i, (x, y) in enumerate(places):
            out.append({"name": "%s%d" % (material.split("_")[1], i + 1),
                        "position": [x, y, 0.1], "euler": [20, 30, 10 * i], "scale": scale,
                        "components": [{"type": "MeshFilter", "mesh": mesh},
                                       {"type": "MeshRenderer",
                                        "materials": [{"asset": "materials/" + material}]}]})
    return out


def swatch(i, color):
    return {"name": "Key%d" % (i + 1),
            "components": [rect([90, 90], [(i - 1) * 150, 0]), {"type": "Image", "color": color,
                                                                 "raycastTarget": False}]}


def scene():
    board = {"name": "Board", "position": [0, 1.9, 0.6], "scale": [6.2, 3.6, 0.2],
             "components": [{"type": "MeshFilter", "mesh": "Cube"},
                            {"type": "MeshRenderer",
                             "materials": [{"asset": "materials/Riddle_Wood"}]}]}
    root = "CodeCanvas"
    ui = {"name": root,
          "components": [stretch(),
                         {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5},
                         {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                          "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                         {"type": "CodeToSolveController", "correctCode": CODE,
                          "inputField": {"ref": root + "/Input", "component": "InputField"},
                          "OnCorrectCode": [{"target": {"ref": "LevelEvents",
                                                        "component": "LevelManagerEvents"},
                                             "call": "ExecuteOnLevelCompleted"}]}],
          "children": [
              {"name": "ColourKey", "components": [rect([460, 110], [0, 890], (0.5, 0))],
               "children": [swatch(i, s[3]) for i, s in enumerate(SHAPES)]},
              {"name": "Input",
               "components": [rect([460, 150], [-90, 720], (0.5, 0)),
                              {"type": "Image", "color": [0.16, 0.3, 0.24]},
                              {"type": "InputField", "contentType": "IntegerNumber",
                               "characterLimit": len(CODE),
                               "textComponent": {"ref": root + "/Input/Text", "component": "Text"},
                               "placeholder": {"ref": root + "/Input/Placeholder",
                                               "component": "Text"}}],
               "children": [
                   {"name": "Placeholder", "components": [
                       rect([440, 150]), text("? ? ?", 90, [0.6, 0.7, 0.62])]},
                   {"name": "Text", "components": [
                       rect([440, 150]), text("", 100, [1, 1, 1])]}]},
              {"name": "Check",
               "components": [rect([160, 150], [250, 720], (0.5, 0)),
                              {"type": "Image", "color": [0.3, 0.65, 0.35]},
                              {"type": "Button",
                               "onClick": [{"target": {"ref": root,
                                                       "component": "CodeToSolveController"},
                                            "call": "CheckIfCodeIsCorrect"}]}],
               "children": [{"name": "Label", "components": [
                   rect([160, 150]), text("\u2714", 90, [1, 1, 1])]}]}]}
    return {"name": "Lvl39", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [50, 20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        board] + shapes() + [ui, {"template": "UI/UI_GameOverlay"}]}


def replay(typed):
    return {"scene": "Lvl39", "events": [
        {"frame": 20, "type": "tap", "at": {"ui": "CodeCanvas/Input"}},
        {"frame": 40, "type": "text", "text": typed, "submit": True},
        {"frame": 60, "type": "tap", "at": {"ui": "CodeCanvas/Check"}}], "end": 160}


def main():
    write("assets/scenes/Lvl39.json", scene(), indent=None)
    write("replays/Lvl39.solve.json", replay(CODE), indent=None)
    write("replays/Lvl39.wrong.json", replay(WRONG), indent=None)


if __name__ == "__main__":
    main()
