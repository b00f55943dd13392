#!/usr/bin/env python3
"""Writes the mirrored labyrinths Lvl34 and Lvl36 and the rolling-ball labyrinth Lvl35. Run
from the repository root, then lay the JSON out with `build/app/puzzlewright fmt`; the
mirrored labyrinths' replays come from the solver (PW_WRITE_REPLAYS=1 build/tests/test_riddles
--gtest_filter='Mirrored*').

The board lies in the screen plane: its local x is screen right, its local z screen up, its
local y points at the camera. In Lvl34 the two starts sit in the bottom row at both outer
columns, so the mirror flips columns and keeps rows; each half has walls of its own, and a
path must get through its own half and, mirrored, through the other. Lvl36 puts the starts in
opposite corners, so the mirror is a half turn about the board's centre and both paths share
one set of walls, winding round each other.

Lvl35's camera looks from +z back at the board, so gravity (along -z) pulls the ball onto the
board, away from the player; screen right is world -x there. Its walls are given in screen
units and turned into world x on the way out."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scene_kit import box, ref, call, write  # noqa: E402

ROWS, COLS = 7, 6
SPACING = 0.9
WALL = 0.1     # wall thickness
HEIGHT = 0.3   # walls stand this high off the board
DOT_Y = 0.02   # points (and the paths drawn from them) just above the board
BOARD_Y = 0.04

# Walls by edge in half-grid columns 0..2 (column 0 outermost). ("h", r, c) blocks the step
# between (r, c) and (r, c + 1); ("v", r, c) the step between (r, c) and (r + 1, c).
# "L" stands only on the left half, "R" only (mirrored) on the right, "B" on both.
WALLS = {
    ("v", 5, 0): "R", ("v", 4, 0): "R",
    ("v", 1, 0): "L", ("v", 0, 0): "L",
    ("h", 5, 1): "L", ("h", 3, 1): "L",
    ("h", 5, 0): "R", ("h", 3, 0): "R",
    ("h", 1, 0): "B", ("h", 1, 1): "R",
    ("v", 0, 1): "L", ("v", 1, 1): "B", ("v", 2, 1): "R",
    ("v", 3, 1): "L", ("v", 4, 1): "B", ("v", 5, 1): "R",
    ("v", 2, 2): "B", ("v", 3, 2): "L",
}
STARTS = [(6, 0), (6, COLS - 1)]
ENDS = [(0, 0), (0, COLS - 1)]

# Lvl36: 6 x 5, starts bottom left and top right; walls by step in full-grid coordinates.
TURN_LAYOUT = (6, 5, [(5, 0), (0, 4)], [(0, 0), (5, 4)])
TURN_WALLS = [("v", 4, 3), ("v", 1, 4), ("v", 0, 2), ("v", 3, 3), ("h", 4, 2), ("h", 2, 0),
              ("h", 3, 1), ("h", 5, 1), ("h", 1, 0), ("v", 4, 2), ("v", 3, 1), ("v", 1, 3),
              ("h", 0, 0)]


def use_layout(rows, cols, starts, ends):
    global ROWS, COLS, STARTS, ENDS
    ROWS, COLS, STARTS, ENDS = rows, cols, starts, ends


def local(r, c):
    """Board-local (x, z) of grid point (r, c)."""
    return [round((c - (COLS - 1) / 2) * SPACING, 4), round(((ROWS - 1) / 2 - r) * SPACING, 4)]


def point_name(r, c):
    return "P%d_%d" % (r, c)


def point(r, c):
    kind = "start" if (r, c) in STARTS else "end" if (r, c) in ENDS else "mid"
    x, z = local(r, c)
    path = "Board/" + point_name(r, c)
    look = {"start": ("Riddle_Green", 0.3), "end": ("Riddle_Yellow", 0.34),
            "mid": ("Riddle_White", 0.16)}[kind]
    dot = {"name": "Dot", "scale": [look[1], 0.06, look[1]], "components": [
        {"type": "MeshFilter", "mesh": "Cylinder"},
        {"type": "MeshRenderer", "materials": [{"asset": "materials/" + look[0]}]}]}
    lit = {"name": "Lit", "active": False, "position": [0, 0.01, 0],
           "scale": [0.26, 0.06, 0.26], "components": [
               {"type": "MeshFilter", "mesh": "Cylinder"},
               {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Blue"}]}]}
    return {"name": point_name(r, c), "position": [x, DOT_Y, z], "components": [
        {"type": "SphereCollider", "radius": 0.3},
        {"type": "LabirynthPoint", "pointType": kind, "row": r, "col": c,
         "OnUsed": [call(ref(path + "/Lit"), "SetActive", True)],
         "OnNotUsed": [call(ref(path + "/Lit"), "SetActive", False)]}],
        "children": [dot, lit]}


def wall(name, x0, z0, x1, z1):
    """A wall from (x0, z0) to (x1, z1) on the board, a little longer so corners close."""
    sx = abs(x1 - x0) + WALL
    sz = abs(z1 - z0) + WALL
    return box(name, [round((x0 + x1) / 2, 4), HEIGHT / 2, round((z0 + z1) / 2, 4)],
               [round(sx, 4), HEIGHT, round(sz, 4)], "Riddle_Dark",
               [{"type": "BoxCollider"}, {"type": "LabirynthBarrier"}]) | {"layer": "Ignore Raycast"}


def edge_wall(name, kind, r, c):
    """The wall that blocks one step, in full-grid columns."""
    h = SPACING / 2
    if kind == "h":
        x = (local(r, c)[0] + local(r, c + 1)[0]) / 2
        z = local(r, c)[1]
        return wall(name, x, z - h, x, z + h)
    x = local(r, c)[0]
    z = (local(r, c)[1] + local(r + 1, c)[1]) / 2
    return wall(name, x - h, z, x + h, z)


def frame(divider):
    left, right = local(0, 0)[0] - SPACING / 2, local(0, COLS - 1)[0] + SPACING / 2
    top, bottom = local(0, 0)[1] + SPACING / 2, local(ROWS - 1, 0)[1] - SPACING / 2
    middle = (left + right) / 2
    out = [wall("FrameLeft", left, bottom, left, top), wall("FrameRight", right, bottom, right, top),
           wall("FrameTop", left, top, right, top), wall("FrameBottom", left, bottom, right, bottom)]
    if divider:
        out.append(wall("Divider", middle, bottom, middle, top))
    return out


def turn_walls():
    return [edge_wall("W_%s%d_%d" % w, *w) for w in TURN_WALLS] + frame(False)


def walls():
    out = []
    for (kind, r, c), side in sorted(WALLS.items()):
        if side in "LB":
            out.append(edge_wall("L_%s%d_%d" % (kind, r, c), kind, r, c))
        if side in "RB":
            # Mirrored: a step between columns c and c + 1 becomes one between
            # COLS - 2 - c and COLS - 1 - c.
            cc = COLS - 2 - c if kind == "h" else COLS - 1 - c
            out.append(edge_wall("R_%s%d_%d" % (kind, r, c), kind, r, cc))
    return out + frame(True)


def scene(name="Lvl34", board_walls=walls):
    width = (COLS - 1) * SPACING + SPACING
    depth = (ROWS - 1) * SPACING + SPACING
    points = [point(r, c) for r in range(ROWS) for c in range(COLS)]
    board = {
        "name": "Board", "position": [0, BOARD_Y, 0], "euler": [-90, 0, 0],
        "components": [
            {"type": "BoxCollider", "size": [width, 0.02, depth]},
            {"type": "LabirynthPatternController",
             "labirynthStartPoints": [ref("Board/" + point_name(*s), "LabirynthPoint") for s in STARTS],
             "labirynthPoints": [{"screenDotsRow": [
                 ref("Board/" + point_name(r, c), "LabirynthPoint") for c in range(COLS)]}
                 for r in range(ROWS)],
             "wrongColor": [0.9, 0.2, 0.15], "correctColor": [0.2, 0.75, 0.3],
             "fadedColor": [0.6, 0.6, 0.65], "blinksNumber": 3,
             "blinkVisibleDuration": 0.25, "blinkInvisibleDuration": 0.15,
             "OnCorrectPatternEvent": [
                 call(ref("LevelEvents", "LevelManagerEvents"), "ExecuteOnLevelCompleted")]}],
        "children": [box("Plate", [0, -0.06, 0], [width + 0.4, 0.1, depth + 0.4], "Riddle_Wood"),
                     {"name": "Walls", "children": board_walls()}] + points}
    return {"name": name, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [40, -20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        board,
        {"template": "UI/UI_GameOverlay"}]}


# Rolling ball: screen (x, y) of the walls inside the frame, the ball and the goal.
BALL_WALLS = [(-2.3, 1.1, 1.2, 1.2), (-1.1, 2.3, -0.9, -0.9)]  # (x0, x1, y0, y1)
BALL_FRAME = (2.3, 3.0)  # half width, half height
BALL_START = (-1.7, 2.3)
BALL_GOAL = (1.6, -2.3)
BALL_RADIUS = 0.3
BALL_WALL_HEIGHT = 0.7


def kinematic_box(name, sx, sy, scale, material, z):
    return box(name, [-sx, sy, z], scale, material, [
        {"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": True, "useGravity": False}])


def ball_wall(name, x0, x1, y0, y1):
    t = 0.16
    return kinematic_box(name, (x0 + x1) / 2, (y0 + y1) / 2,
                         [round(abs(x1 - x0) + t, 4), round(abs(y1 - y0) + t, 4), BALL_WALL_HEIGHT],
                         "Riddle_Dark", BALL_WALL_HEIGHT / 2)


def rolling_scene():
    hw, hh = BALL_FRAME
    walls = [ball_wall("FrameLeft", -hw, -hw, -hh, hh), ball_wall("FrameRight", hw, hw, -hh, hh),
             ball_wall("FrameTop", -hw, hw, hh, hh), ball_wall("FrameBottom", -hw, hw, -hh, -hh)]
    walls += [ball_wall("Wall%d" % i, *w) for i, w in enumerate(BALL_WALLS)]
    gx, gy = BALL_GOAL
    goal = {"name": "Goal", "position": [-gx, gy, 0.005], "children": [
        {"name": "Mark", "euler": [90, 0, 0], "scale": [0.8, 0.01, 0.8], "components": [
            {"type": "MeshFilter", "mesh": "Cylinder"},
            {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Yellow"}]}]},
        {"name": "Sensor", "position": [0, 0, 0.3], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5, 0.6]}]}]}
    board = {"name": "Board", "components": [{"type": "LabirintTilt", "maxTilt": 14}], "children": [
        kinematic_box("Floor", 0, 0, [2 * hw + 0.4, 2 * hh + 0.4, 0.6], "Riddle_Wood", -0.3),
        # A lid nobody sees keeps the ball on the board however it is shaken.
        {"name": "Lid", "position": [0, 0, BALL_WALL_HEIGHT + 0.1], "scale": [2 * hw, 2 * hh, 0.2],
         "components": [{"type": "BoxCollider"},
                        {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]},
        {"name": "Walls", "children": walls}, goal]}
    sx, sy = BALL_START
    ball = {"name": "Ball", "position": [-sx, sy, BALL_RADIUS + 0.01],
            "scale": [2 * BALL_RADIUS] * 3, "components": [
        {"type": "MeshFilter", "mesh": "Sphere"},
        {"type": "MeshRenderer", "materials": [{"asset": "materials/Riddle_Red"}]},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "Rigidbody", "mass": 1, "angularDrag": 0.3},
        {"type": "LabirintBall", "OnMetaTrigger": [
            call(ref("LevelEvents", "LevelManagerEvents"), "ExecuteOnLevelCompleted"),
            call(ref("Board/Goal/Sensor"), "SetActive", False)]}]}
    return {"name": "Lvl35", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, -0.3, 10], "euler": [0, 180, 0],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [20, 160, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Labirint", "components": [{"type": "LabirintManager"}]},
        board, ball,
        {"template": "UI/UI_GameOverlay"}]}


if __name__ == "__main__":
    write("assets/scenes/Lvl34.json", scene())
    write("assets/scenes/Lvl35.json", rolling_scene())
    use_layout(*TURN_LAYOUT)
    write("assets/scenes/Lvl36.json", scene("Lvl36", turn_walls))
