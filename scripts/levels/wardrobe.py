#!/usr/bin/env python3
"""Writes the wardrobe level Lvl91 and its replays. Run from the repository root, then lay
the JSON out with `build/app/puzzlewright fmt`.

A key lies on a shelf below a locked wardrobe. Tapped, it flies into the equipment tray;
only then does the lock of the middle door take a tap: the key flies into the lock and the
door swings out and slides aside on a curved path, showing the star inside."""
from scene_kit import box, ref, call, write, tap

WARDROBE_Y = 1.1
KEY_HOME = [-1.6, -2.2, -0.1]
TRAY = [1.6, -2.3, -0.2]
LOCK = [0.3, 0.0, -0.12]  # on the middle door, below its centre
# The door's path, world positions: each waypoint then its two control points, the first
# control near where the segment starts, the second near the waypoint.
PATH = [((0.0, WARDROBE_Y, -0.95), (0.0, WARDROBE_Y, -0.35), (0.0, WARDROBE_Y, -0.8)),
        ((1.9, WARDROBE_Y, -1.0), (0.6, WARDROBE_Y, -1.15), (1.5, WARDROBE_Y, -1.05))]


def point(name, p):
    return {"name": name, "position": list(p)}


def wardrobe():
    lock_world = [LOCK[0], WARDROBE_Y + LOCK[1], LOCK[2] - 0.05]
    points = []
    for i, (p, a, b) in enumerate(PATH):
        points += [point("P%d" % (i + 1), p), point("A%d" % (i + 1), a),
                   point("B%d" % (i + 1), b)]
    return {"name": "Wardrobe", "position": [0, WARDROBE_Y, 0], "components": [
        # The lock's tap zone, on only while the key is in the tray.
        {"type": "BoxCollider", "enabled": False, "center": LOCK, "size": [0.7, 0.7, 0.3]},
        {"type": "Selectable", "OnSelected": [
            call(ref("Key", "EquipmentMechanic"), "RemoveFromEquipment")]},
        {"type": "GarderobeMenager", "middleDoor": ref("Wardrobe/MiddleDoor"),
         "middleDoorPath": [{"Point": ref("Path/P%d" % i), "A": ref("Path/A%d" % i),
                             "B": ref("Path/B%d" % i)} for i in range(1, len(PATH) + 1)],
         "delay": 0.2, "time": 1.2, "pathWaypointIndexEvent": len(PATH),
         "onWaypointIndexEvent": [call(ref("LevelEvents", "LevelManagerEvents"),
                                       "ExecuteOnLevelCompleted")]}],
        "children": [
            box("Body", [0, 0, 0.45], [3.3, 3.7, 0.8], "Riddle_Wood"),
            box("Back", [0, 0, 0.02], [3.0, 3.4, 0.05], "Riddle_Dark"),
            box("Star", [0, 0.2, -0.05], [0.55, 0.55, 0.2], "Riddle_Yellow"),
            box("LeftDoor", [-1.05, 0, -0.05], [0.98, 3.4, 0.1], "Riddle_Orange"),
            box("RightDoor", [1.05, 0, -0.05], [0.98, 3.4, 0.1], "Riddle_Orange"),
            {"name": "MiddleDoor", "position": [0, 0, -0.1], "children": [
                box("Panel", [0, 0, 0], [1.0, 3.4, 0.1], "Riddle_Orange"),
                box("Lock", [LOCK[0], LOCK[1], -0.07], [0.28, 0.4, 0.06], "Riddle_Grey"),
                box("Keyhole", [LOCK[0], LOCK[1] - 0.04, -0.11], [0.07, 0.16, 0.02],
                    "Riddle_Dark")]},
            box("LeftHandle", [-0.7, 0, -0.13], [0.08, 0.4, 0.06], "Riddle_Grey"),
            box("RightHandle", [0.7, 0, -0.13], [0.08, 0.4, 0.06], "Riddle_Grey")]}, \
        {"name": "Path", "children": points}, lock_world


def key(lock_world):
    bits = [box("Bow", [-0.28, 0, 0], [0.3, 0.3, 0.08], "Riddle_Yellow"),
            box("Shaft", [0.1, 0, 0], [0.5, 0.08, 0.08], "Riddle_Yellow"),
            box("Bit", [0.3, -0.08, 0], [0.08, 0.16, 0.08], "Riddle_Yellow")]
    return {"name": "Key", "position": KEY_HOME, "euler": [0, 0, 20], "components": [
        {"type": "BoxCollider", "center": [0, 0, 0], "size": [1.0, 0.6, 0.3]},
        {"type": "Selectable", "OnSelected": [call(ref("Key", "EquipmentMechanic"),
                                                   "CollectItem")]},
        {"type": "TweeningMoveToWorldPositionEvent", "tweenMove": {
            "description": "into the tray", "targetPosition": TRAY, "moveTime": 0.5,
            "moveEaseType": "OutQuad"}},
        {"type": "TweeningRotateToRotationEventNew", "tweenRotation": {
            "description": "lies straight in the tray", "targetRotation": [0, 0, 0],
            "rotationTime": 0.5}},
        {"type": "TweeningMoveToWorldPositionEvent", "tweenMove": {
            "description": "into the lock", "targetPosition": lock_world, "moveTime": 0.5,
            "moveEaseType": "InOutQuad",
            "OnEventCompleted": [call(ref("Key", "TweeningScaleObjectEventNew"), "CallEvent"),
                                 call(ref("Wardrobe", "GarderobeMenager"), "MoveOnPath")]}},
        {"type": "TweeningScaleObjectEventNew", "scaleTween": {
            "description": "turned in the lock", "targetScale": [0, 0, 0], "scaleTime": 0.2}},
        {"type": "EquipmentMechanic",
         "collectEquipmentPositionAnimation": ref("Key", "TweeningMoveToWorldPositionEvent"),
         "collectEquipmentRotationAnimation": ref("Key", "TweeningRotateToRotationEventNew"),
         "OnCollectItemToEqEvent": [call(ref("Wardrobe", "GarderobeMenager"),
                                         "BoxColliderEnable", True)],
         "OnRemoveFromEqItemEvent": [
             call(ref("Wardrobe", "GarderobeMenager"), "BoxColliderEnable", False),
             call(ref("Key", "EquipmentMechanic"), "SetIsLocked", True),
             call({"ref": "Key", "component": "TweeningMoveToWorldPositionEvent", "index": 1},
                  "CallEvent")]}],
        "children": bits}


def scene():
    w, path, lock_world = wardrobe()
    return {"name": "Lvl91", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [40, -20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        w, path,
        box("Shelf", [KEY_HOME[0], KEY_HOME[1] - 0.45, 0], [1.6, 0.15, 0.8], "Riddle_Wood"),
        {"name": "Equipment", "position": TRAY, "children": [
            box("Tray", [0, 0, 0.3], [1.5, 1.0, 0.1], "Riddle_Dark"),
            box("Rim", [0, 0, 0.22], [1.3, 0.8, 0.06], "Riddle_Grey")]},
        key(lock_world),
        {"template": "UI/UI_GameOverlay"}]}


def replay(taps):
    events, frame = [], 30
    for target in taps:
        events.append(tap(frame, target))
        frame += 70
    return {"scene": "Lvl91", "end": frame + 150, "events": events}


if __name__ == "__main__":
    write("assets/scenes/Lvl91.json", scene())
    write("replays/Lvl91.solve.json", replay(["Key", "Wardrobe/MiddleDoor/Lock"]))
    # The lock first: it takes no tap without the key, and the key alone opens nothing.
    write("replays/Lvl91.wrong.json", replay(["Wardrobe/MiddleDoor/Lock", "Key"]))
