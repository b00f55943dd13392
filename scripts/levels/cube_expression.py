#!/usr/bin/env python3
"""Writes the cube expression level Lvl43 and its replays. Run from the repository root,
then lay the JSON out with `build/app/puzzlewright fmt`.

Three slots, a x b + c, each with its own row of cubes below (same colour); a cube dragged
onto its slot shows its number there and goes back to its row. The result shows beside the
expression; the green plate is the result to reach."""
from rotary_phone import SEGMENTS, LIT
from scene_kit import box, ref, call, write

TARGET = "27"
# action, colour, the cubes' numbers
SLOTS = [("Multiplication", "Riddle_Red", [2, 3, 4]),
         ("Multiplication2", "Riddle_Blue", [3, 5, 6]),
         ("Add", "Riddle_Green", [1, 4, 7])]
SOLUTION = [4, 5, 7]
SLOT_X = [-2.2, -0.4, 1.4]
SLOT_Y = 1.6
ROW_Y = [-0.6, -1.8, -3.0]
SPARK = [2.55, SLOT_Y, 0.4]


def front_digits(name, text, pos, scale, material="Riddle_White", extra=None):
    children = []
    for i, ch in enumerate(text):
        x = (i - (len(text) - 1) / 2) * 0.8
        segs = [box("S" + s, SEGMENTS[s][0], SEGMENTS[s][1], material) for s in LIT[int(ch)]]
        children.append({"name": "D%d" % i, "position": [x, 0, 0], "children": segs})
    obj = {"name": name, "position": pos, "scale": [scale] * 3, "children": children}
    obj.update(extra or {})
    return obj


def slot(i, action, material, numbers):
    path = "Riddle/Slot%d" % i
    shown = [{"template": "Numbers3D/%d" % n, "name": str(n), "scale": [0, 0, 0]} for n in numbers]
    return {"name": "Slot%d" % i, "position": [SLOT_X[i], SLOT_Y, 0], "components": [
        {"type": "CubeComputeAction", "computeManager": ref("Riddle", "CubeComputeManager"),
         "action": action, "firstNumber": 0,
         "numbers": [ref(path + "/Numbers/%d" % n, "TweeningScaleObjectSequenceEvent")
                     for n in numbers]}],
        "children": [box("Frame", [0, 0, 0.15], [1.2, 1.4, 0.1], material),
                     box("Inside", [0, 0, 0.08], [1.0, 1.2, 0.06], "Riddle_Dark"),
                     {"name": "Numbers", "position": [0, 0, -0.05], "scale": [0.8, 0.8, 0.8],
                      "children": shown}]}


def cube(i, action, material, n, k):
    home = [round(SLOT_X[1] - 1.6 + 1.6 * SLOTS[k][2].index(n), 4), ROW_Y[k], 0]
    slot_path = "Riddle/Slot%d" % k
    name = str(n)
    me = "Riddle/Row%d/%s" % (k, name)
    return {"name": name, "position": home, "components": [
        {"type": "MeshFilter", "mesh": "Cube"},
        {"type": "MeshRenderer", "materials": [{"asset": "materials/" + material}]},
        {"type": "BoxCollider"}, {"type": "Selectable"},
        {"type": "CubeNumber", "computeManager": ref("Riddle", "CubeComputeManager"),
         "action": action},
        {"type": "DragTranslateBase", "axisToTranslate": [1, 1, 0], "canDrag": True,
         "OnDragEndEvent": [call(ref(me, "DragTranslateSnapToPointWithDisable"),
                                 "SnapIfInRange")]},
        {"type": "DragTranslateSnapToPointWithDisable", "snapRange": 0.9, "moveDuration": 0.15,
         "dragTranslateSnapToPointData": [
             {"axisToCheck": [1, 1, 0],
              "snapPointPosition": [SLOT_X[k], SLOT_Y, 0],
              "OnSnapEvent": [
                  call(ref(slot_path, "CubeComputeAction"), "AddNumberToManager", n),
                  call(ref(slot_path + "/Numbers/%d" % n, "TweeningScaleObjectSequenceEvent"),
                       "CallEventWithId", 0)]}],
         "OnSnapEndEvent": [call(ref(me, "TweeningMoveToPositionEventNew"), "CallEvent")],
         "OnNoSnapEvent": [call(ref(me, "TweeningMoveToPositionEventNew"), "CallEvent")]},
        {"type": "TweeningMoveToPositionEventNew",
         "tweenMove": {"targetPosition": home, "moveTime": 0.3}}],
        "children": [front_digits("Digit", name, [0, 0, -0.52], 0.55)]}


def operator(name, x, cross):
    bars = [box("Bar0", [0, 0, 0], [0.5, 0.1, 0.05], "Riddle_Dark"),
            box("Bar1", [0, 0, 0], [0.1, 0.5, 0.05], "Riddle_Dark")]
    return {"name": name, "position": [x, SLOT_Y, 0], "euler": [0, 0, 45 if cross else 0],
            "children": bars}


def spark():
    """Hidden behind the result box; whenever the result changes a copy of it flies to the
    goal plate, turning, and is gone when it arrives."""
    return {"name": "Spark", "position": [SPARK[0], SPARK[1], SPARK[2]], "scale": [0.35] * 3,
            "components": [
                {"type": "MeshFilter", "mesh": "Cube"},
                {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Green"}]},
                {"type": "CopyObjectController"},
                {"type": "TweeningMoveRelativeToObjectEvent", "object": ref("Goal"),
                 "distance": 2.5, "moveTime": 0.6, "moveEaseType": "InOutQuad"},
                {"type": "TweeningRotateToRotationEvent", "targetRotation": [45, 45, 180],
                 "rotationTime": 0.6}]}


def scene():
    rows = []
    for k, (action, material, numbers) in enumerate(SLOTS):
        rows.append({"name": "Row%d" % k, "children": [
            cube(j, action, material, n, k) for j, n in enumerate(numbers)]})
    return {"name": "Lvl43", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.86]}]},
        {"name": "Light", "euler": [40, -20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Riddle", "components": [
            {"type": "CubeComputeManager", "desiredResult": TARGET,
             "resultText": ref("Result/Text", "Text"),
             "expressions": [{"action": a} for a, _, _ in SLOTS],
             "CopyObject": ref("Riddle/Spark", "CopyObjectController"),
             "OnChangeResult": [call(ref("Riddle", "CubeComputeManager"), "CopyObjectPlay")],
             "OnGoodResult": [call(ref("LevelEvents", "LevelManagerEvents"),
                                   "ExecuteOnLevelCompleted")]}],
         "children": [slot(i, a, m, n) for i, (a, m, n) in enumerate(SLOTS)]
         + [operator("Times", (SLOT_X[0] + SLOT_X[1]) / 2, True),
            operator("Plus", (SLOT_X[1] + SLOT_X[2]) / 2, False)] + rows + [spark()]},
        {"name": "Result", "position": [2.55, SLOT_Y, 0], "scale": [0.01, 0.01, 0.01],
         "components": [{"type": "RectTransform", "sizeDelta": [110, 120]},
                        {"type": "Canvas", "renderMode": "WorldSpace"}],
         "children": [
             {"name": "Background", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                  "sizeDelta": [0, 0]},
                 {"type": "Image", "color": [0.2, 0.2, 0.25, 1]}]},
             {"name": "Text", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                  "sizeDelta": [0, 0]},
                 {"type": "Text", "fontSize": 56, "alignment": "MiddleCenter",
                  "color": [1, 1, 1, 1]}]}]},
        {"name": "Goal", "position": [0, 3.0, 0], "children": [
            box("Plate", [0, 0, 0.1], [1.6, 0.9, 0.1], "Riddle_Green"),
            front_digits("Target", TARGET, [0, 0, -0.02], 0.55)]},
        {"template": "UI/UI_GameOverlay"}]}


def replay(numbers):
    events, frame = [], 20
    for k, n in enumerate(numbers):
        events.append({"frame": frame, "type": "drag",
                       "from": {"object": "Riddle/Row%d/%d" % (k, n)},
                       "to": {"object": "Riddle/Slot%d" % k}, "frames": 30})
        frame += 70
    return {"scene": "Lvl43", "end": frame + 40, "events": events}


if __name__ == "__main__":
    write("assets/scenes/Lvl43.json", scene())
    write("replays/Lvl43.solve.json", replay(SOLUTION))
    write("replays/Lvl43.wrong.json", replay([3, 5, 7]))
