#!/usr/bin/env python3
"""Writes the cup shuffle levels Lvl53 (three cups) and Lvl55 (four, shuffled faster) and
their replays. Run from the repository root, then lay
the JSON out with `build/app/puzzlewright fmt`.

A tap on the green button lifts the cup that hides the die, drops it again, and shuffles
the three cups by the swaps below; then the player taps the cup with the die. The die
rides with its cup, so the place it ends on is CupPlaceAfterShuffle of its start place
(tests/riddles/cups_scales pins the same swaps)."""
from scene_kit import mesh, ref, call, write, tap

PLACES = [-1.8, 0.0, 1.8]
SWAPS = [(0, 1), (1, 2), (0, 2), (0, 1), (1, 2), (0, 1)]
SWAP_TIME = 0.55
CUP_WIDTH = 1.1
LEVEL = "Lvl53"
TABLE_TOP = -0.85
CUP_HALF = 0.7  # cylinder of height 2 scaled by 0.7
REST_Y = TABLE_TOP + CUP_HALF
LIFT_Y = REST_Y + 1.3
DIE = 0.45
DIE_Y = TABLE_TOP + DIE / 2
ARC = 1.0  # how far a swapping cup steps towards or away from the viewer
FALL_TIME = 1.2
OPEN_TIME = 0.5
# The cup the seed of the replay tests (1) hides the die under, found by playing the level.
SEED1_CUP = 2
# The second level: four cups, more swaps, less time for each.
LEVEL55 = {"LEVEL": "Lvl55", "PLACES": [-2.25, -0.75, 0.75, 2.25],
           "SWAPS": [(0, 1), (2, 3), (1, 2), (0, 3), (1, 3), (0, 2), (2, 3), (0, 1)],
           "SWAP_TIME": 0.45, "CUP_WIDTH": 0.95, "SEED1_CUP": 3}


def place_after(start):
    p = start
    for a, b in SWAPS:
        p = b if p == a else a if p == b else p
    return p


def rest(place):
    return [PLACES[place], REST_Y, 0]


def key(t, v):
    return {"time": round(t, 4), "value": [round(x, 4) for x in v]}


def shuffle_curves():
    """Every cup's position over the shuffle: each swap steps two cups out of the row, one
    towards the viewer and one away, carries them past the others and back in, while the
    rest wait."""
    n = len(SWAPS)
    n_cups = len(PLACES)
    where = list(range(n_cups))  # the place of each cup
    keys = [[key(0, rest(where[c]))] for c in range(n_cups)]
    for k, (a, b) in enumerate(SWAPS):
        t0, t1 = k / n, (k + 1) / n
        for c in range(n_cups):
            p = where[c]
            if p not in (a, b):
                keys[c].append(key(t1, rest(p)))
                continue
            q = b if p == a else a
            z = -ARC if p == a else ARC
            step = (t1 - t0) / 4
            dx = (PLACES[q] - PLACES[p]) * 0.1
            keys[c].append(key(t0 + step, [PLACES[p] + dx, REST_Y, z]))
            keys[c].append(key(t1 - step, [PLACES[q] - dx, REST_Y, z]))
            keys[c].append(key(t1, rest(q)))
            where[c] = q
    return [{"path": "Cup%d" % (c + 1), "property": "localPosition", "keys": keys[c]}
            for c in range(n_cups)]


def animator():
    me = ref("Cups", "CupsShuffleMechanic")
    params = [{"name": "BackToStart", "type": "Trigger"}]
    states = [{"name": "Start", "clip": {"length": 0.2, "curves": [
        {"path": "Cup%d" % (c + 1), "property": "localPosition", "keys": [key(0, rest(c))]}
        for c in range(len(PLACES))]},
        "transitions": [{"to": "Cup%d_Fall" % (c + 1),
                         "conditions": [{"parameter": "Cup%d_Fall" % (c + 1)}]}
                        for c in range(len(PLACES))]}]
    for c in range(len(PLACES)):
        params.append({"name": "Cup%d_Fall" % (c + 1), "type": "Trigger"})
        params.append({"name": "Cup%d_Opening" % (c + 1), "type": "Trigger"})
        lifted = [PLACES[c], LIFT_Y, 0]
        states.append({"name": "Cup%d_Fall" % (c + 1), "clip": {"length": FALL_TIME, "curves": [
            {"path": "Cup%d" % (c + 1), "property": "localPosition", "keys": [
                key(0, rest(c)), key(0.25, lifted), key(0.7, lifted), key(1, rest(c))]}]},
            "transitions": [{"to": "Shuffle", "hasExitTime": True, "exitTime": 1}]})
    states.append({"name": "Shuffle", "clip": {
        "length": SWAP_TIME * len(SWAPS), "curves": shuffle_curves(),
        "events": [{"time": 1, "name": "shuffled",
                    "OnEvent": [call(me, "EnableCupSelection")]}]},
        "transitions": [{"to": "Cup%d_Opening" % (c + 1),
                         "conditions": [{"parameter": "Cup%d_Opening" % (c + 1)}]}
                        for c in range(len(PLACES))]})
    for c in range(len(PLACES)):
        p = place_after(c)
        states.append({"name": "Cup%d_Opening" % (c + 1), "clip": {"length": OPEN_TIME, "curves": [
            {"path": "Cup%d" % (c + 1), "property": "localPosition", "keys": [
                key(0, rest(p)), key(1, [PLACES[p], LIFT_Y - 0.2, 0])]}]}})
    return {"type": "Animator", "defaultState": "Start", "parameters": params, "states": states,
            "anyStateTransitions": [{"to": "Start",
                                     "conditions": [{"parameter": "BackToStart"}]}]}


def cups():
    me = ref("Cups", "CupsShuffleMechanic")
    comps = [animator(), {
        "type": "CupsShuffleMechanic",
        "cupsStartData": [{"cup": ref("Cups/Cup%d" % (c + 1), "Transform"),
                           "cupStartPosition": rest(c),
                           "diceStartPosition": [PLACES[c], DIE_Y, 0]} for c in range(len(PLACES))],
        "dice": ref("Cups/Dice", "Transform"),
        "OnCorrectCupOpened": [call(ref("Cups/Dice", "TweeningScaleObjectEvent"), "CallEvent")],
        "OnWrongCupOpened": [call(ref("StartButton"), "SetActive", True)]}]
    for c in range(len(PLACES)):
        comps.append({"type": "CupFallingState_39Cups", "state": "Cup%d_Fall" % (c + 1),
                      "cupId": c, "cupsShuffleMechanic": me})
        comps.append({"type": "CupOpeningState_39Cups", "state": "Cup%d_Opening" % (c + 1),
                      "cupId": c, "cupsShuffleMechanic": me})
    children = []
    for c in range(len(PLACES)):
        children.append(mesh("Cup%d" % (c + 1), rest(c), [CUP_WIDTH, CUP_HALF, CUP_WIDTH],
                             "Riddle_Orange", "Cylinder", [
                                 {"type": "BoxCollider", "size": [1, 2, 1]},
                                 {"type": "Selectable", "OnSelected": [
                                     call(me, "OnCupSelected", c)]}]))
    children.append(mesh("Dice", [PLACES[1], DIE_Y, 0], [DIE, DIE, DIE], "Riddle_Red", "Cube", [
        # The level ends once the die has been seen.
        {"type": "TweeningScaleObjectEvent", "targetScale": [DIE * 1.3, DIE * 1.3, DIE * 1.3],
         "scaleTime": 0.8, "scaleEaseType": "OutBack",
         "OnEventCompleted": [call(ref("LevelEvents", "LevelManagerEvents"),
                                   "ExecuteOnLevelCompleted")]}]))
    return {"name": "Cups", "components": comps, "children": children}


def scene():
    me = ref("Cups", "CupsShuffleMechanic")
    return {"name": LEVEL, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -8.5],
         "euler": [24, 0, 0], "components": [
             {"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.86, 0.9, 0.93]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        mesh("Table", [0, TABLE_TOP - 0.15, 0.5], [7, 0.3, 5], "Riddle_Wood", "Cube"),
        cups(),
        {"name": "StartButton", "position": [0, TABLE_TOP + 0.1, -2.0], "children": [
            mesh("Cap", [0, 0, 0], [1.0, 0.1, 1.0], "Riddle_PadGreen", "Cylinder"),
            mesh("Mark", [0, 0.12, 0], [0.15, 0.02, 0.5], "Riddle_White", "Cube",
                 euler=[0, 90, 0]),
            {"name": "Hit", "components": [
                {"type": "BoxCollider", "size": [1.1, 0.5, 1.1]},
                {"type": "Selectable", "OnSelected": [
                    call(ref("StartButton"), "SetActive", False),
                    call(me, "InitializeCupsShuffling")]}]}]},
        {"template": "UI/UI_GameOverlay"}]}


def replay(cups_tapped):
    """Start the shuffle and tap a cup once the cups stand still; again after a wrong one."""
    events, frame = [], 10
    for cup in cups_tapped:
        events.append(tap(frame, "StartButton/Hit"))
        frame += int((FALL_TIME + SWAP_TIME * len(SWAPS)) * 60) + 40
        events.append(tap(frame, "Cups/Cup%d" % cup))
        frame += 60
    return {"scene": LEVEL, "events": events, "end": frame + 80}


def write_level():
    write("assets/scenes/%s.json" % LEVEL, scene())
    write("replays/%s.solve.json" % LEVEL, replay([SEED1_CUP]))
    others = [c for c in range(1, len(PLACES) + 1) if c != SEED1_CUP]
    write("replays/%s.wrong.json" % LEVEL, replay(others[:1]))


if __name__ == "__main__":
    write_level()
    globals().update(LEVEL55)
    write_level()
