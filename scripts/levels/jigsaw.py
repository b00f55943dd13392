#!/usr/bin/env python3
"""Writes the jigsaw level Lvl90 and its replays. Run from the repository root, then lay the
JSON out with `build/app/puzzlewright fmt`.

A picture of a house in four square pieces. The top left piece is fixed in the frame; the
other three lie below it. Every piece's origin is the picture's centre, so a piece sits right
when its origin is on the fixed piece's: each snaps there when dropped near it. A piece that
is picked up comes to the front of the pile."""
from scene_kit import box, ref, call, write

PICTURE_Y = 1.5
HALF = 0.7  # half a piece
PX = 83.0  # pixels per unit at z = 0
# Rectangles of the whole picture, (x0, y0, x1, y1, material, z), in front of the backgrounds.
ITEMS = [
    (-1.4, 0.0, 1.4, 1.4, "Riddle_Blue", 0.0),  # sky
    (-1.4, -1.4, 1.4, 0.0, "Riddle_Green", 0.0),  # ground
    (0.55, 0.6, 1.05, 1.1, "Riddle_Yellow", -0.03),  # sun
    (-1.1, 0.0, 0.7, 0.5, "Riddle_Red", -0.03),  # roof
    (-0.95, -1.0, 0.55, 0.0, "Riddle_Wood", -0.03),  # walls
    (-0.7, -0.65, -0.3, -0.25, "Riddle_Yellow", -0.06),  # window
    (0.05, -1.0, 0.4, -0.35, "Riddle_Dark", -0.06),  # door
]
# name, quarter (sign of x, sign of y), local position of the loose piece's origin
PIECES = [("TopLeft", (-1, 1), None),
          ("TopRight", (1, 1), (-2.3, -3.4)),
          ("BottomLeft", (-1, -1), (2.3, -2.0)),
          ("BottomRight", (1, -1), (-0.7, -3.55))]
TOP_Z, STEP_Z = -0.15, 0.05


def quarter_boxes(sx, sy):
    """The parts of ITEMS inside one quarter, in picture coordinates."""
    qx0, qx1 = (0.0, 1.4) if sx > 0 else (-1.4, 0.0)
    qy0, qy1 = (0.0, 1.4) if sy > 0 else (-1.4, 0.0)
    out = []
    for i, (x0, y0, x1, y1, material, z) in enumerate(ITEMS):
        a, b = max(x0, qx0), min(x1, qx1)
        c, d = max(y0, qy0), min(y1, qy1)
        if b - a < 1e-6 or d - c < 1e-6:
            continue
        # The backgrounds stop just short of the cut, so the seams stay visible.
        inset = 0.02 if z == 0.0 else 0.0
        out.append(box("Part%d" % i, [round((a + b) / 2, 4), round((c + d) / 2, 4), z],
                       [round(b - a - inset, 4), round(d - c - inset, 4), 0.04], material))
    return out


def piece(k, name, quarter, loose):
    sx, sy = quarter
    me = "Puzzle/" + name
    obj = {"name": name, "children": quarter_boxes(sx, sy)}
    if loose is None:
        obj["position"] = [0, 0, 0]
        return obj
    obj["position"] = [loose[0], loose[1], TOP_Z + STEP_Z * (k - 1)]
    obj["components"] = [
        {"type": "BoxCollider", "center": [sx * HALF, sy * HALF, 0], "size": [1.4, 1.4, 0.2]},
        {"type": "Selectable"},
        {"type": "DragTranslateBase", "axisToTranslate": [1, 1, 0], "canDrag": True,
         "OnDragStartEvent": [call(ref("Puzzle", "PuzzlePieces"), "SetOrderOnDrag", ref(me))],
         "OnDragEndEvent": [call(ref(me, "DragTranslateSnapToPointFeature"), "SnapIfInRange")]},
        {"type": "DragTranslateSnapToPointFeature", "snapRange": 0.7, "moveDuration": 0.15,
         "dragTranslateSnapToPointData": [{"axisToCheck": [1, 1, 0],
                                           "snapPointPosition": [0, 0, 0]}],
         "OnSnapEndEvent": [call(ref("Puzzle", "PuzzlePieces"), "CheckIfPiecesFitTogether")]},
        {"type": "TweeningMoveToPositionSequenceEvent", "tweeningMoveToPositionEvent": [
            {"description": "to its place in the pile", "axesToChange": [0, 0, 1],
             "moveTime": 0.1}]}]
    return obj


def scene():
    pile = [{"tween": ref("Puzzle/" + name, "TweeningMoveToPositionSequenceEvent"),
             "orderTweenId": 0, "lastCalled": k - 1}
            for k, (name, _, loose) in enumerate(PIECES) if loose is not None]
    return {"name": "Lvl90", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [40, -20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Frame", "position": [0, PICTURE_Y, 0.3], "children": [
            box("Board", [0, 0, 0], [3.1, 3.1, 0.1], "Riddle_Dark"),
            box("Inside", [0, 0, -0.06], [2.84, 2.84, 0.02], "Riddle_Grey")]},
        {"name": "Puzzle", "position": [0, PICTURE_Y, 0], "components": [
            {"type": "PuzzlePieces", "maxApproximation": 0.05,
             "puzzlePieces": [ref("Puzzle/" + name) for name, _, _ in PIECES],
             "puzzlePiecesOrder": {"puzzlePiecesOrder": pile,
                                   "onTopPosition": [0, 0, TOP_Z],
                                   "everyCallPositionStep": [0, 0, STEP_Z]},
             "OnSolvedEvent": [call(ref("LevelEvents", "LevelManagerEvents"),
                                    "ExecuteOnLevelCompleted")]}],
         "children": [piece(k, n, q, l) for k, (n, q, l) in enumerate(PIECES)]},
        {"template": "UI/UI_GameOverlay"}]}


def grab(name, quarter):
    """A point on the piece's visible square: its origin lies a half piece off it."""
    sx, sy = quarter
    return {"object": "Puzzle/" + name, "offset": [round(sx * HALF * PX, 1), round(sy * HALF * PX, 1)]}


def replay(moves):
    """moves: (piece, where to drop it as the picture point its origin should land on)."""
    events, frame = [], 30
    for name, drop in moves:
        quarter = next(q for n, q, _ in PIECES if n == name)
        sx, sy = quarter
        events.append({"frame": frame, "type": "drag", "from": grab(name, quarter),
                       "to": {"object": "Puzzle/TopLeft",
                              "offset": [round((drop[0] + sx * HALF) * PX, 1),
                                         round((drop[1] + sy * HALF) * PX, 1)]},
                       "frames": 30})
        frame += 60
    return {"scene": "Lvl90", "end": frame + 40, "events": events}


if __name__ == "__main__":
    write("assets/scenes/Lvl90.json", scene())
    # Each piece dropped a little off its place, so the snap finishes the job.
    write("replays/Lvl90.solve.json",
          replay([("BottomRight", (0.25, -0.2)), ("TopRight", (-0.3, 0.2)),
                  ("BottomLeft", (0.1, 0.3))]))
    # The last piece is dropped too far away to snap.
    write("replays/Lvl90.wrong.json",
          replay([("BottomRight", (0.25, -0.2)), ("TopRight", (-0.3, 0.2)),
                  ("BottomLeft", (1.2, 0.0))]))
