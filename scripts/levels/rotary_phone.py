#!/usr/bin/env python3
"""Writes the rotary phone level: the 3D digit templates (templates/Numbers3D/0..9), the
scene Lvl40 and its solve and wrong replays. Run from the repository root, then lay the JSON
out with `build/app/puzzlewright fmt`.

The camera looks at the phone from behind (from +z), so a turn that looks clockwise to the
player is a growing z angle, and screen right is world -x."""
import math

from scene_kit import PX_PER_UNIT, box, ref, call, write

STOP_ANGLE = -50.0  # screen angle (counterclockwise from screen right) of the finger stop
HOLE_RADIUS = 1.15
FIRST_GAP = 40.0  # turn that brings the hole of 1 to the stop
HOLE_STEP = 30.0
DIGITS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]
DICE = [5, 2, 4]  # the number the player must find, shown on three dice
TARGET = "".join(str(d) for d in DICE)

# Seven segments: a top, b top right, c bottom right, d bottom, e bottom left, f top left,
# g middle. Digit box 0.6 wide, 1 high, seen from the front (-z).
SEGMENTS = {
    "a": ([0, 0.45, 0], [0.5, 0.1, 0.12]), "d": ([0, -0.45, 0], [0.5, 0.1, 0.12]),
    "g": ([0, 0, 0], [0.5, 0.1, 0.12]),
    "b": ([0.25, 0.225, 0], [0.1, 0.45, 0.12]), "c": ([0.25, -0.225, 0], [0.1, 0.45, 0.12]),
    "e": ([-0.25, -0.225, 0], [0.1, 0.45, 0.12]), "f": ([-0.25, 0.225, 0], [0.1, 0.45, 0.12]),
}
LIT = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc",
       7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit_template(d):
    segs = [box("Segment_" + s, SEGMENTS[s][0], SEGMENTS[s][1], "Riddle_White",
                [{"type": "MaterialsChangeOnRuntime"}]) for s in LIT[d]]
    root = {"name": "Number3D_%d" % d, "components": [
        {"type": "TweeningMoveToPositionSequenceEvent", "tweeningMoveToPositionEvent": [
            {"description": "fly to the place", "targetPosition": [0, 0, 0], "moveTime": 0.35}]},
        {"type": "TweeningScaleObjectSequenceEvent", "tweeningScaleObjectEvent": [
            {"description": "grow", "targetScale": [1, 1, 1], "scaleTime": 0.35},
            {"description": "shrink away", "targetScale": [0, 0, 0], "scaleTime": 0.25}]}],
        "children": segs}
    return {"name": "Number3D_%d" % d, "objects": [root]}


def world_xy(screen_angle, radius):
    a = math.radians(screen_angle)
    return [round(-radius * math.cos(a), 4), round(radius * math.sin(a), 4)]


def hole_screen_angle(i):
    return STOP_ANGLE + FIRST_GAP + HOLE_STEP * i


def turn_of(digit):
    return FIRST_GAP + HOLE_STEP * DIGITS.index(digit)


def static_digit(name, d, pos, scale):
    """A plain digit for the dial plate: the template's look, without its motion."""
    segs = [box("Segment_" + s, SEGMENTS[s][0], SEGMENTS[s][1], "Riddle_Dark") for s in LIT[d]]
    return {"name": name, "position": pos, "euler": [0, 180, 0], "scale": [scale] * 3,
            "children": segs}


def die(name, value, pos):
    pips = {1: [(0, 0)], 2: [(-1, 1), (1, -1)], 3: [(-1, 1), (0, 0), (1, -1)],
            4: [(-1, 1), (1, 1), (-1, -1), (1, -1)],
            5: [(-1, 1), (1, 1), (0, 0), (-1, -1), (1, -1)],
            6: [(-1, 1), (1, 1), (-1, 0), (1, 0), (-1, -1), (1, -1)]}[value]
    children = [{"name": "Pip%d" % i, "position": [-0.27 * x, 0.27 * y, 0.5],
                 "scale": [0.18, 0.18, 0.06],
                 "components": [{"type": "MeshFilter", "mesh": "Sphere"},
                                {"type": "MeshRenderer",
                                 "materials": [{"asset": "materials/Riddle_Dark"}]}]}
                for i, (x, y) in enumerate(pips)]
    d = box(name, pos, [0.8, 0.8, 0.8], "Riddle_White")
    d["children"] = children
    return d


def scene():
    holes = []
    plate_digits = []
    for i, digit in enumerate(DIGITS):
        x, y = world_xy(hole_screen_angle(i), HOLE_RADIUS)
        holes.append({
            "name": "Hole%d" % digit, "position": [x, y, 0.35], "euler": [90, 0, 0],
            "scale": [0.5, 0.05, 0.5],
            "components": [
                {"type": "MeshFilter", "mesh": "Cylinder"},
                {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Grey"}]},
                {"type": "SphereCollider", "radius": 0.5},
                {"type": "Selectable", "OnSelected": [
                    call(ref("Phone/Dial", "DragRotateBase"), "UpdateRequiredSelectable"),
                    call(ref("Phone/Dial/Hole%d" % digit, "RotaryDialPhoneSingleNumber"),
                         "UpdateRotateLimit")]},
                {"type": "RotaryDialPhoneSingleNumber", "digit": digit,
                 "minLimit": [0, 0, 0], "maxLimit": [0, 0, turn_of(digit)]}]})
        # The digit shows on the fixed plate, just outside its hole's circle.
        px, py = world_xy(hole_screen_angle(i), HOLE_RADIUS + 0.55)
        plate_digits.append(static_digit("Digit%d" % digit, digit, [px, py, 0.1], 0.32))
    sx, sy = world_xy(STOP_ANGLE, HOLE_RADIUS + 0.5)
    phone_events = ref("Phone", "PickPhoneNumberRotaryDialRiddle")
    return_tween = ref("Phone/Dial", "TweeningRotateToRotationEventNew")
    return_tween["index"] = 1
    return {"name": "Lvl40", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, 10], "euler": [0, 180, 0],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.86, 0.9, 0.93]}]},
        {"name": "Light", "euler": [40, 200, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Table", "position": [0, -3.2, -0.6], "scale": [6.5, 0.3, 3],
         "components": [{"type": "MeshFilter", "mesh": "Cube"},
                        {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Wood"}]}]},
        {"name": "Dice", "position": [0, -2.6, 0.6], "children": [
            die("Die%d" % i, v, [1.2 - 1.2 * i, 0, 0]) for i, v in enumerate(DICE)]},
        {"name": "Phone", "position": [0, -0.2, 0], "components": [
            {"type": "PickPhoneNumberRotaryDialRiddle",
             "numberDisplayController": ref("Display", "PickedNumberDisplayController"),
             "snapDigitTween": ref("Phone/Dial", "TweeningRotateToRotationEventNew"),
             "axesToCheck": [0, 0, 1], "precision": 3, "autoSnapPrecisionProgress": 0.9,
             "unlockDelay": 1.2, "targetNumber": TARGET,
             "OnRiddleSolved": [call(ref("LevelEvents", "LevelManagerEvents"),
                                     "ExecuteOnLevelCompleted")],
             "OnNumberPickedEvent": [call(return_tween, "CallEvent")],
             "OnNumberNotPickedEvent": [call(return_tween, "CallEvent")],
             "OnRotaryUnlocked": [
                 call(phone_events, "SetCurrentNumber", ""),
                 call(ref("Display", "PickedNumberDisplayController"), "DeleteAllNumbers")]}],
         "children": [
            box("Body", [0, -0.3, -0.6], [4.4, 4.2, 1], "Riddle_Red"),
            box("Handset", [0, 2.2, -0.3], [4.0, 0.7, 0.8], "Riddle_Dark"),
            {"name": "Plate", "position": [0, 0, -0.05], "euler": [90, 0, 0],
             "scale": [3.9, 0.1, 3.9],
             "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                            {"type": "MeshRenderer",
                             "materials": [{"asset": "materials/Riddle_White"}]}]},
            {"name": "PlateDigits", "children": plate_digits},
            box("FingerStop", [sx, sy, 0.45], [0.22, 0.22, 0.5], "Riddle_Yellow"),
            {"name": "Dial", "components": [
                {"type": "DragRotateBase", "rotationEnabled": True, "axisToRotate": [0, 0, 1],
                 "onRotationEndEvent": [call(phone_events, "CheckIfDigitPicked")]},
                {"type": "DragRotateLimitRotaryDial", "minLimit": [0, 0, 0],
                 "maxLimit": [0, 0, 40]},
                {"type": "TweeningRotateToRotationEventNew", "tweenRotation": {
                    "description": "carry the dial to the stop", "rotationTime": 0.15,
                    "OnEventCompleted": [call(phone_events, "CheckIfDigitPicked")]}},
                {"type": "TweeningRotateToRotationEventNew", "tweenRotation": {
                    "description": "spring back to rest", "targetRotation": [0, 0, 0],
                    "rotationTime": 0.45, "rotateMode": "FastBeyond360"}}],
             "children": [
                {"name": "Face", "position": [0, 0, 0.2], "euler": [90, 0, 0],
                 "scale": [3.1, 0.06, 3.1],
                 "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                                {"type": "MeshRenderer",
                                 "materials": [{"asset": "materials/Riddle_Blue"}]}]},
                {"name": "Centre", "position": [0, 0, 0.3], "euler": [90, 0, 0],
                 "scale": [1.1, 0.06, 1.1],
                 "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                                {"type": "MeshRenderer",
                                 "materials": [{"asset": "materials/Riddle_White"}]}]}]
                + holes}]},
        {"name": "Display", "position": [0, 3.3, 0], "euler": [0, 180, 0], "components": [
            {"type": "PickedNumberDisplayController",
             "targetNumberPlaces": [[-0.8, 0, 0], [0, 0, 0], [0.8, 0, 0]],
             "targetScale": 0.7, "numbersColor": [0.15, 0.15, 0.2, 1]}]},
        {"template": "UI/UI_GameOverlay"}]}


def dial_gesture(digit, start_frame, finger_steps=3.0, overshoot=3.0):
    """Down on the hole, round the dial in the driver's viewport angle, up past the stop."""
    i = DIGITS.index(digit)
    a = math.radians(hole_screen_angle(i))
    hx, hy = HOLE_RADIUS * PX_PER_UNIT * math.cos(a), HOLE_RADIUS * PX_PER_UNIT * math.sin(a)
    # The dial turns with the finger's angle in viewport units (0..1 on both axes).
    psi0 = math.atan2(hy / 960, hx / 540)
    rho = math.hypot(hx / 540, hy / 960)
    turn = turn_of(digit) + overshoot
    steps = int(math.ceil(turn / finger_steps))
    events = [{"frame": start_frame, "type": "down",
               "at": {"object": "Phone/Dial", "offset": [round(hx, 1), round(hy, 1)]}}]
    for s in range(1, steps + 1):
        psi = psi0 - math.radians(turn * s / steps)
        off = [round(rho * math.cos(psi) * 540, 1), round(rho * math.sin(psi) * 960, 1)]
        events.append({"frame": start_frame + s, "type": "move",
                       "at": {"object": "Phone/Dial", "offset": off}})
    events.append({"frame": start_frame + steps + 1, "type": "up"})
    return events, start_frame + steps + 1


def replay(digits):
    events, frame = [], 20
    for d in digits:
        e, last = dial_gesture(d, frame)
        events += e
        frame = last + 45  # the dial springs back before the next digit
    return {"scene": "Lvl40", "end": frame + 60, "events": events}


if __name__ == "__main__":
    for d in range(10):
        write("assets/templates/Numbers3D/%d.json" % d, digit_template(d))
    write("assets/scenes/Lvl40.json", scene())
    write("replays/Lvl40.solve.json", replay(DICE))
    write("replays/Lvl40.wrong.json", replay(DICE[:2] + [3]))
