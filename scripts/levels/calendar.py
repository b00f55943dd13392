#!/usr/bin/env python3
"""Writes the calendar level Lvl63: a wall calendar whose pages turn up under a swiping
finger; the riddle is done when the last page is turned and the marked day shows. Also
writes the level's replays. Run from the repository root, then lay the JSON out with
`build/app/puzzlewright fmt`."""
import json

from scene_kit import mesh, viewport

SCENE = "Lvl63"
PAGES = ["Riddle_Blue", "Riddle_Green", "Riddle_Yellow"]
PAGE_W, PAGE_H = 4.4, 4.0
TOP = 1.0  # the pages hang from here
TURNED = 95  # degrees a turned page stands up towards the viewer


def clip(name, page, start, end):
    return {"name": name, "speedParameter": "speed",
            "clip": {"name": name, "length": 0.8, "curves": [
        {"path": "Page%d" % page, "property": "localEulerAngles",
         "keys": [{"time": 0, "value": [start, 0, 0]}, {"time": 1, "value": [end, 0, 0]}]}]}}


def grid(marked):
    """The month's days as a grid of small squares; the sheet under the pages marks a day."""
    cells = []
    for row in range(4):
        for col in range(7):
            day = row * 7 + col + 1
            mark = marked and day == 17
            cells.append(mesh("Day%d" % day, [-1.8 + col * 0.6, -1.6 - row * 0.55, -0.03],
                              [0.42, 0.38, 0.02], "Riddle_Red" if mark else
                              ("Riddle_Grey" if marked else "Riddle_White")))
    return cells


def page(i, material):
    n = i + 1
    # Front pages lie nearer the viewer.
    z = -0.05 * (len(PAGES) - i)
    body = mesh("Sheet", [0, -PAGE_H / 2, 0], [PAGE_W, PAGE_H, 0.02], material)
    band = mesh("Band", [0, -0.5, -0.02], [PAGE_W, 0.6, 0.02], "Riddle_Dark")
    number = [mesh("Month%d" % k, [-0.5 * (n - 1) / 2 + 0.5 * k, -0.5, -0.04], [0.22, 0.4, 0.02],
                   "Riddle_White") for k in range(n)]
    return {"name": "Page%d" % n, "position": [0, TOP, z],
            "children": [body, band] + number + grid(False)}


def scene():
    states = []
    for i in range(len(PAGES)):
        states.append(clip("Open%d" % (i + 1), i + 1, 0, TURNED))
        states.append(clip("Close%d" % (i + 1), i + 1, TURNED, 0))
    calendar_ref = {"ref": "Calendar", "component": "CalendarAnimationController"}
    # The clips play at the "speed" the swipes set, still until a finger moves.
    animator = {"type": "Animator", "states": states, "defaultState": "Open1",
                "parameters": [{"name": "speed", "type": "Float", "value": 0}],
                "OnClipEnd": [{"target": calendar_ref, "call": "OnClipEnd",
                               "arg": {"event": True}}]}
    controller = {"type": "CalendarAnimationController",
                  "animator": {"ref": "Calendar", "component": "Animator"},
                  "swipeStrength": 0.1, "minAnimProgressToSnap": 0.5,
                  "OnLastPagesOpenedEvent": [
                      {"target": {"ref": "LevelEvents", "component": "LevelManagerEvents"},
                       "call": "ExecuteOnLevelCompleted"}]}
    board = mesh("Board", [0, TOP - PAGE_H / 2 - 0.1, 0.1], [PAGE_W + 0.4, PAGE_H + 0.6, 0.1],
                 "Riddle_Wood")
    under = {"name": "LastSheet", "position": [0, TOP, 0.02], "children": [
        mesh("Sheet", [0, -PAGE_H / 2, 0], [PAGE_W, PAGE_H, 0.02], "Riddle_White"),
        mesh("Band", [0, -0.5, -0.02], [PAGE_W, 0.6, 0.02], "Riddle_Red")] + grid(True)}
    ring = [mesh("Ring%d" % k, [-1.5 + k, TOP + 0.05, -0.2], [0.14, 0.3, 0.14], "Riddle_Grey",
                 "Cylinder") for k in range(4)]
    return {"name": SCENE, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"template": "UI/UI_GameOverlay"},
        {"name": "Calendar", "components": [
            {"type": "BoxCollider", "center": [0, TOP - PAGE_H / 2, -0.2],
             "size": [PAGE_W, PAGE_H, 0.4]},
            {"type": "Selectable"}, animator, controller],
         "children": [board, under] + [page(i, m) for i, m in enumerate(PAGES)] + ring}]}


def replay(swipes):
    """Each swipe: (rise in units, frames); up turns a page, down turns one back."""
    events, frame = [], 10
    for rise, frames in swipes:
        y0 = -2.5 if rise > 0 else 0.5
        events.append({"frame": frame, "type": "drag", "from": {"viewport": viewport(0, y0)},
                       "to": {"viewport": viewport(0, y0 + rise)}, "frames": frames})
        frame += frames + 70
    return {"scene": SCENE, "events": events, "end": frame + 30}


def main():
    json.dump(scene(), open("assets/scenes/%s.json" % SCENE, "w"))
    # A swipe down first (the page falls back but stays turnable), then three up.
    json.dump(replay([(-2.5, 20), (4, 20), (4, 20), (4, 20)]),
              open("replays/%s.solve.json" % SCENE, "w"))
    # Too short a swipe snaps back; two pages are not the last.
    json.dump(replay([(4, 20), (0.6, 30), (4, 20)]), open("replays/%s.wrong.json" % SCENE, "w"))


if __name__ == "__main__":
    main()
