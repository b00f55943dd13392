#!/usr/bin/env python3
"""Writes the unlock-pattern levels Lvl31 to Lvl33 and the segment template. Run from the
repository root, then lay the JSON out with `build/app/puzzlewright fmt`. Their replays come
from the pattern solver: run test_riddles with PW_WRITE_REPLAYS=1.

The pad is a plain object scaled 0.01, so its local units are canvas units: each dot and
each line is a small world-space canvas of its own at its local position on the pad."""
import math
import os

from scene_kit import box, ref, call, write

SPACING = 120  # pad units between dots (1.2 world units, about 100 pixels)
DOT_SIZE = 58
DOT_HIT = 84  # the dot's collider: gaps between them let a finger pass beside a dot
# The pad's own collider lies just behind the dots, its face in their plane, so that the loose
# line ends right under the finger.
PAD_Y = -1.0

DOT_LOOK = {
    "usedSprite": {"asset": "Sprites/LevelCompleted"},
    "notUsedSprite": {"asset": "Sprites/LevelCurrent"},
    "usedColor": [0.55, 0.85, 1.0],
    "notUsedColor": [0.85, 0.9, 0.97],
}
LINE_LOOK = {
    "startColor": [0.55, 0.85, 1.0, 0.85],
    "wrongColor": [0.95, 0.3, 0.25],
    "correctColor": [0.35, 0.9, 0.45],
    "fadedColor": [0.35, 0.9, 0.45, 0.15],
    "blinksNumber": 3,
    "blinkVisibleDuration": 0.25,
    "blinkInvisibleDuration": 0.15,
}


def num(x):
    """A coordinate as the scene files write it: whole numbers without a point."""
    x = round(x, 2)
    return int(x) if x == int(x) else x


def ui(name, size, image=None, text=None, pos=None, at=None, euler=None, children=None,
       canvas=False, order=0):
    """An interface object: with `canvas`, a world-space canvas placed by its transform
    (`pos`); inside one, placed by its anchored position (`at`)."""
    comps = [{"type": "RectTransform", "sizeDelta": size}]
    if at is not None:
        comps[0]["anchoredPosition"] = at
    if canvas:
        comps.append({"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": order})
    if image is not None:
        comps.append(dict({"type": "Image", "raycastTarget": False}, **image))
    if text is not None:
        comps.append(dict({"type": "Text", "raycastTarget": False}, **text))
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    if euler is not None:
        o["euler"] = euler
    o["components"] = comps
    if children:
        o["children"] = children
    return o


def dot(r, c, size, spacing):
    name = "Dot%d%d" % (r, c)  # row, column
    middle = (size - 1) / 2
    d = ui(name, [DOT_SIZE, DOT_SIZE], image={"sprite": DOT_LOOK["notUsedSprite"]},
           pos=[num((c - middle) * spacing), num((middle - r) * spacing), 0], canvas=True, order=2)
    d["components"] += [
        {"type": "BoxCollider", "size": [DOT_HIT, DOT_HIT, 10]},
        dict({"type": "UnlockScreenDot", "row": r, "col": c,
              "image": ref("Pad/" + name, "Image")}, **DOT_LOOK)]
    return d


def segment_template():
    seg = ui("UnlockScreenPatternSprite", [0, 14], image={"color": [1, 1, 1]}, canvas=True,
             order=1)
    seg["components"][0]["pivot"] = [0, 0.5]
    seg["components"].append({"type": "UnlockScreenPatternSprite",
                              "image": ref("UnlockScreenPatternSprite", "Image")})
    return {"name": "UnlockScreenPatternSprite", "objects": [seg]}


def pad(target, any_start, any_direction, close, size=3, spacing=SPACING):
    rows = [{"screenDotsRow": [ref("Pad/Dot%d%d" % (r, c), "UnlockScreenDot")
                               for c in range(size)]} for r in range(size)]
    controller = dict({
        "type": "UnlockScreenPatternController", "isEnabled": True,
        "targetPattern": [{"x": r, "y": c} for r, c in target],
        "targetPatternAnyStartingPoint": any_start,
        "targetPatternAnyDirection": any_direction, "closePattern": close,
        "unlockScreenDots": rows}, **LINE_LOOK)
    controller["OnCorrectPatternEvent"] = [
        call(ref("LevelEvents", "LevelManagerEvents"), "ExecuteOnLevelCompleted")]
    return {"name": "Pad", "position": [0, PAD_Y, 0], "scale": [0.01, 0.01, 0.01],
            "components": [{"type": "BoxCollider",
                            "size": [size * spacing + 60, size * spacing + 60, 2],
                            "center": [0, 0, 1]}, controller],
            "children": [dot(r, c, size, spacing) for r in range(size) for c in range(size)]}


def phone(clue):
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [50, 20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        box("Table", [0, 0, 0.6], [7, 12, 0.2], "Riddle_Wood"),
        box("Phone", [0, -0.3, 0.3], [3.9, 6.5, 0.3], "Riddle_Dark"),
        dict(ui("Screen", [350, 600], image={"color": [0.1, 0.16, 0.28]}, pos=[0, -0.3, 0.12],
           canvas=True, children=[
               ui("Time", [300, 90], text={"text": "07:30", "fontSize": 64,
                                           "color": [0.9, 0.93, 1.0]}, at=[0, 220]),
               ui("Padlock", [46, 46], image={"sprite": {"asset": "Sprites/UI_Padlock"},
                                              "color": [0.85, 0.9, 0.97]}, at=[0, 140])]),
             scale=[0.01, 0.01, 0.01]),
        clue,
        pad(*LEVELS_PAD[clue["name"]]),
        {"template": "UI/UI_GameOverlay"}]


# Lvl31: the letter on the note, written as a hand writes it: start and direction count.
Z = [(0, 0), (0, 1), (0, 2), (1, 1), (2, 0), (2, 1), (2, 2)]
# Lvl32: the diamond of the card: a closed figure, from any dot, either way round.
DIAMOND = [(0, 1), (1, 2), (2, 1), (1, 0)]

NOTE = ui("Note", [150, 150], image={"color": [0.98, 0.9, 0.4]}, pos=[1.75, 2.55, -0.05],
          euler=[0, 0, -8], canvas=True, order=3, children=[
              ui("Letter", [130, 130], text={"text": "Z", "fontSize": 110,
                                             "color": [0.2, 0.2, 0.45]})])
NOTE["scale"] = [0.01, 0.01, 0.01]
CARD = ui("Card", [110, 160], image={"color": [0.98, 0.97, 0.94]}, pos=[1.8, 2.45, -0.05],
          euler=[0, 0, 10], canvas=True, order=3, children=[
              ui("Diamond", [52, 52], image={"color": [0.85, 0.15, 0.2]}, euler=[0, 0, 45]),
              ui("CornerTop", [18, 18], image={"color": [0.85, 0.15, 0.2]}, at=[-36, 58],
                 euler=[0, 0, 45]),
              ui("CornerBottom", [18, 18], image={"color": [0.85, 0.15, 0.2]}, at=[36, -58],
                 euler=[0, 0, 45])])
CARD["scale"] = [0.01, 0.01, 0.01]

# Lvl33: twelve outer dots of a 4 x 4 pad for the twelve hours of the clock: from any hour,
# but only the way the hands go.
RING = [(0, 0), (0, 1), (0, 2), (0, 3), (1, 3), (2, 3), (3, 3), (3, 2), (3, 1), (3, 0), (2, 0),
        (1, 0)]


def clock():
    ink = [0.18, 0.18, 0.22]
    ticks = []
    for hour in range(12):
        a = math.radians(90 - 30 * hour)
        ticks.append(ui("Tick%d" % hour, [16 if hour % 3 == 0 else 10, 5], image={"color": ink},
                        at=[num(58 * math.cos(a)), num(58 * math.sin(a))],
                        euler=[0, 0, 90 - 30 * hour]))

    def hand(name, length, width, hour):
        h = ui(name, [length, width], image={"color": ink}, euler=[0, 0, 90 - 30 * hour])
        h["components"][0]["pivot"] = [0, 0.5]
        return h

    face = ui("Clock", [150, 150], image={"sprite": {"asset": "Sprites/LevelCompleted"},
                                          "color": [0.98, 0.97, 0.94]},
              pos=[1.85, 2.5, -0.05], canvas=True, order=3,
              children=ticks + [hand("HourHand", 34, 7, 10), hand("MinuteHand", 50, 5, 2)])
    face["scale"] = [0.01, 0.01, 0.01]
    return face


LEVELS_PAD = {"Note": (Z, False, False, False), "Card": (DIAMOND, True, True, True),
              "Clock": (RING, True, False, True, 4, 95)}

if __name__ == "__main__":
    write("assets/templates/UnlockScreenPatternSprite.json", segment_template())
    write("assets/scenes/Lvl31.json", {"name": "Lvl31", "objects": phone(NOTE)})
    write("assets/scenes/Lvl32.json", {"name": "Lvl32", "objects": phone(CARD)})
    write("assets/scenes/Lvl33.json", {"name": "Lvl33", "objects": phone(clock())})
