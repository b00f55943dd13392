#!/usr/bin/env python3
"""Writes the lamp socket levels Lvl52 and Lvl56, the hexagon sprite they use, and their
replays. Run from
the repository root, then lay the JSON out with `build/app/puzzlewright fmt`.

Three bulbs stand on the table; the hexagon panel flashes, hides and then shows a dot in
the colour of the bulb that works. A bulb tapped flies up into the lamp; the switch lights
it. A wrong bulb flickers and bursts, and the others can be tried. In Lvl56 four white
bulbs carry numbers and the panel spells a sum that names the right one."""
import math
import os
import struct
import zlib

from scene_kit import mesh, ref, call, write, tap

SOCKET = [0, 1.2, 0]
LEVEL = "Lvl52"
# (name, x, glass material, number shown on the base or None)
BULBS = [("Red", -1.6, "Red", None), ("Blue", 0.0, "Blue", None), ("Yellow", 1.6, "Yellow", None)]
CORRECT = "Blue"
# The letters start transparent: the panel fades them in.
CLUE = "<color=#2F6FE000>\u25CF</color>"
CLUE_SIZE = 170
WRONG_ORDER = ["Red", "Yellow"]
LEVEL56 = {"LEVEL": "Lvl56", "CORRECT": "Bulb3", "WRONG_ORDER": ["Bulb2", "Bulb4"],
           "BULBS": [("Bulb%d" % (i + 1), -2.1 + 1.4 * i, "White", str(i + 1)) for i in range(4)],
           "CLUE": "<color=#F0C84000>5 \u2212 2</color>", "CLUE_SIZE": 90}
TABLE_Y = -2.4
PANEL_POS = [-1.75, 0.2, 0.9]
HEX_RING = 84  # canvas pixels from the centre hexagon to the others


def hexagon_png(path, size=128):
    """A white, flat-topped hexagon with soft edges, on a transparent square."""
    c = (size - 1) / 2
    r = size / 2 - 2
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            dx, dy = abs(x - c), abs(y - c)
            # Distance inside the hexagon's edges (negative outside), in pixels.
            inside = min(r * math.sqrt(3) / 2 - dy,
                         (r * math.sqrt(3) - dx * math.sqrt(3) - dy) / 2)
            a = max(0.0, min(1.0, inside + 0.5))
            row += bytes([255, 255, 255, int(round(a * 255))])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def rect(pos, size):
    return {"type": "RectTransform", "anchoredPosition": pos, "sizeDelta": size}


def hexagon(i, pos):
    path = "Panel/Hex%d" % i
    return {"name": "Hex%d" % i, "components": [
        rect(pos, [88, 88]),
        {"type": "UIHex", "hexagon": ref(path, "Image"),
         "stick": ref(path + "/Stick", "Image"), "dot": ref(path + "/Dot", "Image"),
         "normalColor": [0.55, 0.6, 0.66, 1], "changeColor": [1, 0.85, 0.35, 1],
         "colorChangeTime": 0.25, "fadeTime": 0.4},
        {"type": "Image", "sprite": {"asset": "Sprites/Riddle_Hexagon"},
         "color": [0.2, 0.23, 0.28, 1], "raycastTarget": False}],
        "children": [
            {"name": "Stick", "components": [rect([0, 8], [10, 40]),
                                             {"type": "Image", "raycastTarget": False}]},
            {"name": "Dot", "components": [rect([0, -24], [12, 12]),
                                           {"type": "Image", "raycastTarget": False}]}]}


def panel():
    spots = [[0, 0]] + [[round(HEX_RING * math.cos(math.radians(30 + 60 * k)), 1),
                         round(HEX_RING * math.sin(math.radians(30 + 60 * k)), 1)]
                        for k in range(6)]
    hexes = [ref("Panel/Hex%d" % i, "UIHex") for i in range(len(spots))]
    me = ref("Panel", "HexagonManager")
    return {"name": "Panel", "position": PANEL_POS, "scale": [0.0085, 0.0085, 0.0085],
            "components": [
                rect([0, 0], [260, 260]),
                {"type": "Canvas", "renderMode": "WorldSpace"},
                {"type": "HexagonManager", "uiHexSticksList": hexes, "uiHexList": hexes,
                 "grandedText": ref("Panel/Clue", "Text"), "RolloverCharacterSpread": 10,
                 "FadeSpeed": 1,
                 "onCreationEvent": [call(me, "FlashHexagons", 3),
                                     call(me, "SetHexagonsWaitTimeByFlashCount", 3),
                                     call(me, "HideHexagonSticks"),
                                     call(me, "ShowGrandedText")]}],
            "children": [hexagon(i, p) for i, p in enumerate(spots)] + [
                {"name": "Clue", "active": False, "components": [
                    rect([0, 0], [240, 200]),
                    {"type": "Text", "text": CLUE, "fontSize": CLUE_SIZE,
                     "color": [1, 1, 1, 0], "raycastTarget": False}]}]}


def label(number):
    """The bulb's number on a small plate in front of its base."""
    return {"name": "Label", "position": [0, -0.52, -0.25], "scale": [0.006, 0.006, 0.006],
            "components": [rect([0, 0], [70, 60]), {"type": "Canvas", "renderMode": "WorldSpace"},
                           {"type": "Image", "color": [0.95, 0.92, 0.8, 1],
                            "raycastTarget": False}],
            "children": [{"name": "Number", "components": [
                rect([0, 0], [70, 60]),
                {"type": "Text", "text": number, "fontSize": 52, "color": [0.1, 0.1, 0.12, 1],
                 "raycastTarget": False}]}]}


def bulb(color, x, material, number):
    path = "Bulbs/" + color
    hits = [call(ref("Bulbs/%s/Hit" % c), "SetActive", False) for c, _, _, _ in BULBS]
    return {"name": color, "position": [x, TABLE_Y, 0], "components": [
        {"type": "TweeningMoveToPositionEvent", "targetPosition": SOCKET, "moveTime": 0.5,
         "moveEaseType": "OutQuad"},
        {"type": "TweeningRotateToRotationEvent", "targetRotation": [0, 0, 180],
         "rotationTime": 0.5}],
        "children": [
            mesh("Glass", [0, 0.1, 0], [0.7, 0.8, 0.7], "Riddle_" + material, "Sphere",
                 [{"type": "LightGlow", "light": ref("Lamp/Light", "Light"), "gain": 1.4,
                   "maxDistance": 0.5}]),
            mesh("Neck", [0, -0.33, 0], [0.34, 0.1, 0.34], "Riddle_" + material, "Cylinder"),
            mesh("Base", [0, -0.5, 0], [0.3, 0.12, 0.3], "Riddle_Grey", "Cylinder"),
            {"name": "Hit", "components": [
                {"type": "BoxCollider", "size": [0.9, 1.3, 0.9], "center": [0, -0.1, 0]},
                {"type": "Selectable", "OnSelected": hits + [
                    call(ref(path, "TweeningMoveToPositionEvent"), "CallEvent"),
                    call(ref(path, "TweeningRotateToRotationEvent"), "CallEvent"),
                    call(ref("Lamp", "BulbManager"), "AddBulb", ref(path))]}]}] +
            ([label(number)] if number else [])}


def scene():
    lamp = ref("Lamp", "BulbManager")
    show_hits = [call(ref("Bulbs/%s/Hit" % c), "SetActive", True) for c, _, _, _ in BULBS]
    return {"name": LEVEL, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.16, 0.17, 0.21]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [
            {"type": "Light", "intensity": 0.55}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Wall", "position": [0, 0, 1.2], "scale": [9, 12, 0.2], "components": [
            {"type": "MeshFilter", "mesh": "Cube"},
            {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Grey"}]}]},
        mesh("Table", [0, TABLE_Y - 0.75, 0], [6, 0.3, 2], "Riddle_Wood", "Cube"),
        {"name": "Lamp", "position": [0, 0, 0], "components": [
            {"type": "BulbManager", "light": ref("Lamp/Light", "Light"),
             "explodeParticle": ref("Lamp/Burst", "ParticleSystem"),
             "CorrectBulb": ref("Bulbs/" + CORRECT),
             # The panel waits a moment so the lit bulb is seen first.
             "OnCorrect": [call(ref("Switch/Hit"), "SetActive", False),
                           call(ref("Lamp/Shade", "TweeningScaleObjectEvent"), "CallEvent")],
             "OnExplode": show_hits}],
         "children": [
             mesh("Cord", [0, 2.6, 0.2], [0.06, 0.6, 0.06], "Riddle_Dark", "Cylinder"),
             mesh("Socket", [0, 1.75, 0], [0.42, 0.22, 0.42], "Riddle_Dark", "Cylinder"),
             mesh("Shade", [0, 2.0, 0], [1.3, 0.06, 1.3], "Riddle_Dark", "Cylinder", [
                 {"type": "TweeningScaleObjectEvent", "targetScale": [1.3, 0.06, 1.3],
                  "scaleTime": 1.2,
                  "OnEventCompleted": [call(ref("LevelEvents", "LevelManagerEvents"),
                                            "ExecuteOnLevelCompleted")]}]),
             {"name": "Light", "position": SOCKET, "components": [
                 {"type": "Light", "lightType": "Point", "color": [1, 0.86, 0.55], "intensity": 0,
                  "range": 4.5}]},
             {"name": "Burst", "position": SOCKET, "components": [
                 {"type": "ParticleSystem", "looping": False, "playOnAwake": False,
                  "duration": 0.1, "startLifetime": 0.5, "startSpeed": 3, "startSize": 0.12,
                  "startColor": [0.9, 0.95, 1, 1], "emissionRate": 400, "maxParticles": 40,
                  "gravityModifier": 0.5}]}]},
        {"name": "Bulbs", "children": [bulb(*b) for b in BULBS]},
        {"name": "Switch", "position": [2.0, 0.2, 1.0], "children": [
            mesh("Plate", [0, 0, 0], [0.6, 0.9, 0.1], "Riddle_White", "Cube"),
            mesh("Toggle", [0, 0.08, -0.1], [0.18, 0.34, 0.12], "Riddle_Dark", "Cube"),
            {"name": "Hit", "components": [
                {"type": "BoxCollider", "size": [0.8, 1.1, 0.5]},
                {"type": "Selectable", "OnSelected": [call(lamp, "TurnOnLight")]}]}]},
        panel(),
        {"template": "UI/UI_GameOverlay"}]}


def replay(order):
    """Tap each bulb in `order` and switch it on, waiting out a burst in between."""
    events, frame = [], 10
    for color in order:
        events.append(tap(frame, "Bulbs/%s/Hit" % color))
        frame += 50
        events.append(tap(frame, "Switch/Hit"))
        frame += 100
    return {"scene": LEVEL, "events": events, "end": frame + 60}


if __name__ == "__main__":
    hexagon_png("assets/Sprites/Riddle_Hexagon.png")
    for config in ({}, LEVEL56):
        globals().update(config)
        write("assets/scenes/%s.json" % LEVEL, scene())
        write("replays/%s.solve.json" % LEVEL, replay([WRONG_ORDER[0], CORRECT]))
        write("replays/%s.wrong.json" % LEVEL, replay(WRONG_ORDER))
