#!/usr/bin/env python3
"""Writes the keyboard word level Lvl37: five letter tiles scattered on a board, each with a
small number, and the game's keyboard below them; read the letters in number order to get
the word. Also writes the key, delete-key and field templates of the keyboard and the
level's solve and wrong replays. Run from the repository root, then lay the JSON out with
`build/app/puzzlewright fmt`."""

from scene_kit import rect, stretch, text, write

WORD = "RADIO"
# (letter index in WORD, world position, tilt): scattered so that reading left to right or
# top to bottom gives no word.
TILES = [(2, [-2.1, 2.7], 6), (4, [-0.65, 1.6], -5), (0, [0.8, 2.75], -3),
         (3, [2.15, 1.85], 4), (1, [-2.0, 1.3], -7)]
KEYS = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
WRONG = "RAIDO"  # the letters by position on the board, a likely first try

BOARD_GREEN = [0.16, 0.3, 0.24]


def tile(number, letter, pos, tilt):
    name = "Tile%d" % number
    return {"name": name, "position": [pos[0], pos[1], 0], "euler": [0, 0, tilt],
            "scale": [0.009, 0.009, 0.009],
            "components": [{"type": "RectTransform", "sizeDelta": [120, 140]},
                           {"type": "Canvas", "renderMode": "WorldSpace"},
                           {"type": "Image", "color": [0.96, 0.93, 0.82], "raycastTarget": False}],
            "children": [
                {"name": "Letter", "components": [rect([120, 110], [0, 12]),
                                                  text(letter, 84, [0.15, 0.15, 0.2])]},
                {"name": "Number", "components": [rect([40, 36], [38, -48]),
                                                  text(str(number), 26, [0.75, 0.2, 0.15])]}]}


def templates():
    key = {"name": "KeyboardKey", "objects": [{
        "name": "KeyboardKey",
        "components": [rect([96, 120]),
                       {"type": "Image", "color": [0.93, 0.93, 0.95]},
                       {"type": "Button"},
                       {"type": "KeyboardButtonController",
                        "buttonText": {"ref": "KeyboardKey/Label", "component": "Text"},
                        "button": {"ref": "KeyboardKey", "component": "Button"}}],
        "children": [{"name": "Label", "components": [
            rect([96, 120]), text("", 60, [0.12, 0.12, 0.16])]}]}]}
    backspace = {"name": "KeyboardBackspace", "objects": [{
        "name": "Backspace",
        "components": [rect([96, 120]),
                       {"type": "Image", "color": [0.7, 0.72, 0.78]},
                       {"type": "Button"}],
        "children": [{"name": "Label", "components": [
            rect([96, 120]), text("\u232b", 60, [0.12, 0.12, 0.16])]}]}]}
    field = {"name": "KeyboardField", "objects": [{
        "name": "KeyboardField",
        "components": [rect([120, 130]),
                       text("_", 96, [0.9, 0.9, 0.85]),
                       {"type": "KeyboardInputCharacterController",
                        "startCharacter": "_",
                        "blinkingVisibleInterval": 0.5,
                        "blinkingInvisibleInterval": 0.3,
                        "startColor": [0.85, 0.85, 0.8],
                        "setColor": [1, 1, 1],
                        "wrongColor": [0.95, 0.3, 0.25],
                        "toWrongColorDuration": 0.2,
                        "dissapearDelay": 0.15,
                        "textField": {"ref": "KeyboardField", "component": "Text"}}]}]}
    return {"Riddles/KeyboardKey": key, "Riddles/KeyboardBackspace": backspace,
            "Riddles/KeyboardField": field}


def scene():
    board = {"name": "Board", "position": [0, 2.05, 0.5], "scale": [6.2, 3.0, 0.2],
             "components": [{"type": "MeshFilter", "mesh": "Cube"},
                            {"type": "MeshRenderer",
                             "materials": [{"asset": "materials/Riddle_Wood"}]}]}
    tiles = [tile(i + 1, WORD[i], pos, tilt) for i, pos, tilt in TILES]
    # Canvas units: 1080 x 1920 on the reference screen, half a pixel each on 540 x 960.
    keyboard = {
        "name": "KeyboardCanvas",
        "components": [stretch(),
                       {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5},
                       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
        "children": [{
            "name": "SafeArea",
            "components": [stretch()],
            "children": [
                {"name": "Fields",
                 "components": [rect([760, 140], [0, 591], (0.5, 0), (0.5, 0.5)),
                                {"type": "Image", "color": BOARD_GREEN},
                                {"type": "Button",
                                 "onClick": [{"target": {"ref": "KeyboardCanvas/SafeArea/Keyboard",
                                                         "component": "UI_Rect_Move"},
                                              "call": "CallAnimation", "arg": 0}]}]},
                {"name": "Keyboard",
                 "components": [rect([1070, 480], [0, 10], (0.5, 0), (0.5, 0)),
                                {"type": "Image", "color": [0.8, 0.82, 0.86], "raycastTarget": True},
                                {"type": "UI_Rect_Move", "PositionAtCreation": [0, 10],
                                 "animationData": [
                                     {"description": "slide in", "targetPosition": [0, 10],
                                      "animationDuration": 0.25, "easeType": "OutQuad"},
                                     {"description": "slide out", "targetPosition": [0, -900],
                                      "animationDuration": 0.25, "easeType": "InQuad"}]}],
                 "children": [
                     {"name": "Hide",
                      "components": [rect([140, 56], [-10, -6], (1, 1), (1, 1)),
                                     {"type": "Image", "color": [0.7, 0.72, 0.78]},
                                     {"type": "Button",
                                      "onClick": [{"target": {"ref": "KeyboardCanvas",
                                                              "component": "KeyboardController"},
                                                   "call": "HideKeyboardIfOpened"}]}],
                      "children": [{"name": "Label", "components": [
                          rect([140, 56]), text("\u25bc", 40, [0.12, 0.12, 0.16])]}]},
                     {"name": "Buttons",
                      "components": [rect([1050, 400], [0, -34], (0.5, 0.5), (0.5, 0.5))]}]}]}]}
    keyboard["components"].append({
        "type": "KeyboardController",
        "keyboardButtonsInitializeData": [{"character": k} for k in KEYS],
        "keyboardButtonTemplate": {"asset": "Riddles/KeyboardKey"},
        "backspaceButtonTemplate": {"asset": "Riddles/KeyboardBackspace"},
        "openKeyboardButton": {"ref": "KeyboardCanvas/SafeArea/Fields", "component": "Button"},
        "buttonsPanel": {"ref": "KeyboardCanvas/SafeArea/Keyboard/Buttons",
                         "component": "RectTransform"},
        "inputCharacterTemplate": {"asset": "Riddles/KeyboardField"},
        "keyboardRectAnim": {"ref": "KeyboardCanvas/SafeArea/Keyboard", "component": "UI_Rect_Move"},
        "targetCode": WORD,
        "inputPanelRect": {"ref": "KeyboardCanvas/SafeArea/Fields", "component": "RectTransform"},
        "adsRectTransform": {"ref": "KeyboardCanvas/SafeArea", "component": "RectTransform"},
        "OnCorrectScreenCode": [{"target": {"ref": "LevelEvents",
                                            "component": "LevelManagerEvents"},
                                 "call": "ExecuteOnLevelCompleted"}]})
    return {"name": "Lvl37", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [50, 20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        board] + tiles + [keyboard, {"template": "UI/UI_GameOverlay"}]}


def key_path(k):
    return "KeyboardCanvas/SafeArea/Keyboard/Buttons/" + k


def replay(word, extra=()):
    events = [{"frame": 20 + 15 * i, "type": "tap", "at": {"ui": key_path(c)}}
              for i, c in enumerate(word)]
    return {"scene": "Lvl37", "events": list(extra) + events,
            "end": events[-1]["frame"] + 120}


def main():
    for name, t in templates().items():
        write("assets/templates/%s.json" % name, t, indent=None)
    write("assets/scenes/Lvl37.json", scene(), indent=None)
    write("replays/Lvl37.solve.json", replay(WORD), indent=None)
    write("replays/Lvl37.wrong.json", replay(WRONG), indent=None)


if __name__ == "__main__":
    main()
