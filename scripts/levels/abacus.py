#!/usr/bin/env python3
"""Writes the abacus level Lvl42 and its replays. Run from the repository root, then lay the
JSON out with `build/app/puzzlewright fmt`.

Three wires of five beads; the left end counts. Each coloured card below shows how many
beads its wire must count. A tap sends a bead to the other end of its wire."""
from scene_kit import box, ref, call, write, tap

WIRES = [("Red", "Riddle_Red", 3), ("Yellow", "Riddle_Yellow", 1), ("Blue", "Riddle_Blue", 4)]
BEADS = 5
ONE_X, ZERO_X = -2.2, 2.2
STEP = 0.45
ROW_Y = [1.9, 0.7, -0.5]


def bead_x(b, counted):
    return round(ONE_X + 0.25 + STEP * b if counted else ZERO_X - 0.25 - STEP * (BEADS - 1 - b), 4)


def wire(w, name, material, y):
    path = "Abacus/Wire%s" % name
    slots = []
    for b in range(BEADS):
        slot = "%s/Slot%d" % (path, b)
        slots.append({"name": "Slot%d" % b, "components": [
            {"type": "Slider3DMoveOnClick", "moveChildTransform": ref(slot + "/Bead%s%d" % (name, b)),
             "secondPositionTransform": ref(slot + "/Marker"), "moveDuration": 0.25,
             "OnMoveStart": [call(ref(path, "AbacusWire"), "RecalculatePoints", True)],
             "OnMoveLateFinished": [call(ref(path, "AbacusWire"), "RecalculatePoints", False)]}],
            "children": [
                {"name": "Bead%s%d" % (name, b), "position": [bead_x(b, False), 0, 0],
                 "euler": [0, 0, 90], "scale": [0.42, 0.22, 0.42],
                 "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                                {"type": "MeshRenderer",
                                 "materials": [{"asset": "materials/" + material}]},
                                {"type": "BoxCollider", "size": [1, 2, 1]},
                                {"type": "Selectable"}]},
                {"name": "Marker", "position": [bead_x(b, True), 0, 0]}]})
    return {"name": "Wire%s" % name, "position": [0, y, 0], "components": [
        {"type": "AbacusWire", "recountTime": 0.4, "recountInterval": 0.1,
         "maxDiffBetweenClose": 0.5,
         "abacusBeads": [ref("%s/Slot%d/Bead%s%d" % (path, b, name, b)) for b in range(BEADS)],
         "zeroPointsSide": ref(path + "/ZeroEnd"), "onePointsSide": ref(path + "/OneEnd"),
         "OnPointsValueChanged": [call(ref("Abacus", "AbacusRiddle"), "CheckIfRiddeSolved")]}],
        "children": [
            {"name": "Rod", "euler": [0, 0, 90], "scale": [0.05, 2.3, 0.05],
             "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                            {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Grey"}]}]},
            {"name": "OneEnd", "position": [ONE_X, 0, 0]},
            {"name": "ZeroEnd", "position": [ZERO_X, 0, 0]}] + slots}


def card(name, material, dots, x):
    pips = []
    for i in range(dots):
        pips.append({"name": "Dot%d" % i, "position": [0, 0.45 - 0.3 * i if dots > 1 else 0, -0.06],
                     "scale": [0.2, 0.2, 0.05],
                     "components": [{"type": "MeshFilter", "mesh": "Sphere"},
                                    {"type": "MeshRenderer",
                                     "materials": [{"asset": "materials/Riddle_White"}]}]})
    c = box("Card" + name, [x, -2.6, 0], [1.0, 1.5, 0.08], material)
    # The dots sit on the card's face, not scaled by the card.
    return {"name": "Card%s" % name, "position": [x, -2.6, 0],
            "children": [dict(c, name="Face", position=[0, 0, 0])] + pips}


def scene():
    groups = [{"targetPointsNumber": t, "abacusWires": [ref("Abacus/Wire%s" % n, "AbacusWire")]}
              for n, _, t in WIRES]
    return {"name": "Lvl42", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.88, 0.92, 0.88]}]},
        {"name": "Light", "euler": [40, -20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Abacus", "components": [
            {"type": "AbacusRiddle", "abacusWireGroups": groups,
             "OnRiddleSolved": [call(ref("LevelEvents", "LevelManagerEvents"),
                                     "ExecuteOnLevelCompleted")]}],
         "children": [
            box("FrameLeft", [-2.5, 0.7, 0.1], [0.25, 3.4, 0.4], "Riddle_Wood"),
            box("FrameRight", [2.5, 0.7, 0.1], [0.25, 3.4, 0.4], "Riddle_Wood"),
            box("FrameTop", [0, 2.55, 0.1], [5.25, 0.25, 0.4], "Riddle_Wood"),
            box("FrameBottom", [0, -1.15, 0.1], [5.25, 0.25, 0.4], "Riddle_Wood"),
            box("Back", [0, 0.7, 0.35], [5.0, 3.6, 0.05], "Riddle_White")]
         + [wire(i, n, m, ROW_Y[i]) for i, (n, m, _) in enumerate(WIRES)]},
        {"name": "Cards", "children": [card(n, m, t, -1.4 + 1.4 * i)
                                       for i, (n, m, t) in enumerate(WIRES)]},
        {"template": "UI/UI_GameOverlay"}]}


def replay(taps):
    events, frame = [], 20
    for name, b in taps:
        events.append(tap(frame, "Bead%s%d" % (name, b)))
        frame += 30
    return {"scene": "Lvl42", "end": frame + 40, "events": events}


if __name__ == "__main__":
    solve = [(n, b) for n, _, t in WIRES for b in range(t)]
    write("assets/scenes/Lvl42.json", scene())
    write("replays/Lvl42.solve.json", replay(solve))
    # One blue bead short, and the last blue bead sent over with a gap: 3 counted, not 4.
    write("replays/Lvl42.wrong.json", replay(solve[:-1] + [("Blue", 4)]))
