#!/usr/bin/env python3
"""Writes the pyramid sums level Lvl41 and its replays. Run from the repository root, then
lay the JSON out with `build/app/puzzlewright fmt`.

The camera looks straight down: screen right is world +x, screen up is world +z. Side k of
the pyramid lies in the direction of (0, 0, -1) turned by 90 k degrees about y (bottom,
left, top, right on the screen), so turning the top by +90 degrees moves a slider from
side k to side k + 1."""
import math

from rotary_phone import SEGMENTS, LIT
from scene_kit import box, ref, call, write

# (value, side, on top); the sums that must show on sides 0 and 2.
SLIDERS = [(8, 3, True), (5, 0, True), (3, 3, False), (2, 0, False), (4, 1, False)]
SUMS = [(12, 0), (5, 2)]
# The solver's answer for this start, as (kind, amount): turn the top, or tap a slider.
SOLUTION = [("turn", 3), ("slide", 3), ("slide", 4), ("turn", 2), ("slide", 0), ("turn", 1)]
TOP_R, BOT_R = 0.85, 1.9
TOP_Y, BOT_Y = 0.55, 0.25
MAX_SUM = sum(v for v, _, _ in SLIDERS)
DEG_PER_PX = None  # measured: see turn_gesture


def flat_digits(name, text, pos, scale, material="Riddle_White", extra=None):
    """Digits lying flat, read from above."""
    children = []
    width = 0.8
    for i, ch in enumerate(text):
        x = (i - (len(text) - 1) / 2) * width
        segs = [box("S" + s, SEGMENTS[s][0], SEGMENTS[s][1], material) for s in LIT[int(ch)]]
        children.append({"name": "D%d" % i, "position": [x, 0, 0], "children": segs})
    obj = {"name": name, "position": pos, "euler": [90, 0, 0], "scale": [scale] * 3,
           "children": children}
    obj.update(extra or {})
    return obj


def sum_display(side, target, pos):
    numbers = []
    for v in range(MAX_SUM + 1):
        n = flat_digits("Sum%d" % v, str(v), [0, 0, 0], 1.0, "Riddle_White", {
            "active": False,
            "components": [{"type": "TweeningScaleObjectSequenceEvent", "tweeningScaleObjectEvent": [
                {"description": "show", "targetScale": [1, 1, 1], "scaleTime": 0.15},
                {"description": "hide", "targetScale": [0, 0, 0], "scaleTime": 0.1}]}]})
        n["scale"] = [0, 0, 0]
        numbers.append(n)
    path = "Displays/Side%d/Current" % side
    return {"name": "Side%d" % side, "position": pos, "children": [
        {"name": "Current", "position": [-0.8, 0, 0], "scale": [0.45, 0.45, 0.45],
         "components": [{"type": "NumbersChangerController", "numbers": [
             ref(path + "/Sum%d" % v) for v in range(MAX_SUM + 1)]}],
         "children": numbers},
        box("Equals", [0.05, 0, 0.08], [0.3, 0.02, 0.06], "Riddle_White"),
        box("Equals2", [0.05, 0, -0.08], [0.3, 0.02, 0.06], "Riddle_White"),
        box("TargetPlate", [0.95, -0.05, 0], [1.1, 0.05, 0.75], "Riddle_Green"),
        flat_digits("Target", str(target), [0.95, 0.02, 0], 0.45, "Riddle_White")]}


def slider_path(i):
    return ("Top/" if SLIDERS[i][2] else "Bottom/") + "Slider%d" % i


def slider(i, value, side, on_top):
    mech = ref("Pyramid", "PyramidNumbersSumMechanic")
    me = ref(slider_path(i), "Slider3DMoveOnClick")
    here = [0, TOP_Y, -TOP_R] if on_top else [0, BOT_Y, -BOT_R]
    there = [0, BOT_Y, -BOT_R] if on_top else [0, TOP_Y, -TOP_R]
    return {"name": "Slider%d" % i, "euler": [0, 90 * side, 0], "components": [
        {"type": "Slider3DMoveOnClick", "parents": [ref("Top"), ref("Bottom")],
         "currentParentIndex": 0 if on_top else 1,
         "moveChildTransform": ref(slider_path(i) + "/SliderPiece%d" % i),
         "secondPositionTransform": ref(slider_path(i) + "/SliderMarker%d" % i),
         "moveDuration": 0.3,
         "OnMoveStart": [call(mech, "OnStartSliderMove")],
         "OnMoveFinished": [call(me, "ChangeToNewParent"),
                            call(mech, "OnSlider3DPositionChange", {"event": True}),
                            call(mech, "OnEndSliderMove")],
         "OnMoveLateFinished": [call(mech, "CheckIfRiddleSolved")]}],
        "children": [
            {"name": "SliderPiece%d" % i, "position": here, "components": [
                {"type": "BoxCollider", "size": [0.7, 0.3, 0.6]}, {"type": "Selectable"}],
             "children": [box("Block", [0, 0, 0], [0.7, 0.3, 0.6], "Riddle_Dark"),
                          flat_digits("Digit", str(value), [0, 0.16, 0], 0.32)]},
            {"name": "SliderMarker%d" % i, "position": there}]}


def scene():
    top_children = [
        box("TopPlate", [0, 0.25, 0], [2.6, 0.3, 2.6], "Riddle_Blue"),
        box("Cap", [0, 0.5, 0], [1.0, 0.2, 1.0], "Riddle_PadBlue"),
        box("CapTop", [0, 0.65, 0], [0.4, 0.1, 0.4], "Riddle_White")]
    bottom_children = [box("BottomPlate", [0, 0, 0], [5, 0.2, 5], "Riddle_Wood")]
    for k in range(4):
        a = math.radians(90 * k)
        # A groove on each side from the top's edge outwards: a slider's track.
        gx, gz = round(-math.sin(a) * 1.75, 4), round(-math.cos(a) * 1.75, 4)
        bottom_children.append(box("Track%d" % k, [gx, 0.1, gz],
                                   [0.5 if k % 2 == 0 else 1.1, 0.02, 1.1 if k % 2 == 0 else 0.5],
                                   "Riddle_Grey"))
    for i, (v, side, on_top) in enumerate(SLIDERS):
        (top_children if on_top else bottom_children).append(slider(i, v, side, on_top))
    mech = ref("Pyramid", "PyramidNumbersSumMechanic")
    return {"name": "Lvl41", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 12, 0.3],
         "euler": [90, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.9, 0.88, 0.8]}]},
        {"name": "Light", "euler": [60, 30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Pyramid", "components": [
            {"type": "PyramidNumbersSumMechanic",
             "pyramidRiddlesSolveData": [
                 {"numbersChanger": ref("Displays/Side%d/Current" % side,
                                        "NumbersChangerController"),
                  "targetValue": target, "globalPositionsToSum": [side]}
                 for target, side in SUMS],
             "slidersData": [
                 {"slider3D": ref(slider_path(i), "Slider3DMoveOnClick"), "sliderValue": v,
                  "globalPosition": side, "isTop": on_top}
                 for i, (v, side, on_top) in enumerate(SLIDERS)],
             "globalPositionsWithSlider": [0, 1, 2, 3],
             "topTransform": ref("Top"), "possiblePositionsCount": 4,
             "rotationAxis": [0, 1, 0], "globalPositionRotationStep": 90,
             "OnRiddleSolved": [call(ref("LevelEvents", "LevelManagerEvents"),
                                     "ExecuteOnLevelCompleted")]},
            {"type": "TimerEvents", "timeRemaining": 0.1, "timerIsRunning": True,
             "OnTimerFinished": [call(mech, "CheckIfRiddleSolved")]}]},
        {"name": "Bottom", "children": bottom_children},
        {"name": "Top", "components": [
            {"type": "BoxCollider", "size": [2.6, 0.5, 2.6], "center": [0, 0.2, 0]},
            {"type": "Selectable"},
            {"type": "DragRotate360Base", "rotationEnabled": True, "rotationSpeed": 3000,
             "axesToRotate": [1, 0, 0], "minRotationValue": 0,
             "OnRotationStartEvent": [call(mech, "SaveStartTopRotation")],
             "OnRotationEndEvent": [call(ref("Top", "DragRotateSnapToRotation"),
                                         "SnapToClosestPoint")]},
            {"type": "DragRotateSnapToRotation",
             "snapRotations": [[0, 0, 0], [0, 90, 0], [0, 180, 0], [0, 270, 0]],
             "snapDuration": 0.2,
             "OnSnapCompletedEvent": [call(mech, "OnTopRotation"),
                                      call(mech, "CheckIfRiddleSolved")]}],
         "children": top_children},
        {"name": "Displays", "children": [
            sum_display(0, SUMS[0][0], [0, 0.1, -3.4]),
            sum_display(2, SUMS[1][0], [0, 0.1, 3.4])]},
        {"template": "UI/UI_GameOverlay"}]}


def turn_gesture(k, frame):
    """A drag from the top's cap: k sides (3 is one side the other way). A drag to the left
    turns the top towards higher sides; about PX_PER_SIDE pixels a side, and the snap
    settles it on the nearest side."""
    sides = k if k <= 2 else k - 4
    return {"frame": frame, "type": "drag", "from": {"object": "CapTop"},
            "to": {"object": "CapTop", "offset": [-sides * PX_PER_SIDE, 0]}, "frames": 30}


# rotationSpeed 3000 turns the top about 0.87 degrees a pixel at this screen.
PX_PER_SIDE = 105


def replay(moves):
    events, frame = [], 20
    for kind, amount in moves:
        if kind == "turn":
            events.append(turn_gesture(amount, frame))
            frame += 80
        else:
            events.append({"frame": frame, "type": "tap",
                           "at": {"object": "SliderPiece%d" % amount}})
            frame += 40
    return {"scene": "Lvl41", "end": frame + 40, "events": events}


if __name__ == "__main__":
    write("assets/scenes/Lvl41.json", scene())
    write("replays/Lvl41.solve.json", replay(SOLUTION))
    # The same moves with the last turn the wrong way round.
    write("replays/Lvl41.wrong.json", replay(SOLUTION[:-1] + [("turn", 3)]))
