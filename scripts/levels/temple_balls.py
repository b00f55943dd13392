#!/usr/bin/env python3
"""Writes the temple balls level Lvl54 and its replays. Run from the repository root, then
lay the JSON out with `build/app/puzzlewright fmt`.

Two balls wait on gates above two ramps that lean towards the middle, where there is no
bowl. A tap on a ramp leans it the other way; the green button opens the gates, and three
seconds later the riddle looks whether both balls lie in the bowls. If not, the balls go
back onto their gates."""
from scene_kit import mesh, ref, call, write, tap

BALL_R = 0.25
BALLS = [("Ball1", -1.2), ("Ball2", 1.2)]
RAMP_Y = 1.0
TILT = 22
GATE_Y = 2.2
BOWLS = [("BowlLeft", -2.45), ("BowlRight", 2.45)]
BOWL_Y = -1.9
FLOOR_Y = -3.0
CHECK_AFTER = 3.0


def solid(name, pos, scale, material, euler=None):
    return mesh(name, pos, scale, material, "Cube", [{"type": "BoxCollider"}], euler)


def ramp(i, x):
    # Leaning towards the middle at first: the left ramp's right end is low.
    inward = -TILT if x < 0 else TILT
    path = "Ramps/Ramp%d" % i
    return {"name": "Ramp%d" % i, "position": [x * 1.125, RAMP_Y, 0], "euler": [0, 0, inward],
            "components": [
                {"type": "TempleRampController"},
                {"type": "TweeningRotateToRotationEvent", "targetRotation": [0, 0, -inward],
                 "rotationTime": 0.3}],
            "children": [
                mesh("Plank", [0, 0, 0], [2.0, 0.12, 0.8], "Riddle_Wood", "Cube",
                     [{"type": "BoxCollider"}]),
                # In front of the plank, so a tap meets it first.
                {"name": "Hit", "position": [0, 0, -0.55], "components": [
                    {"type": "BoxCollider", "size": [2.0, 0.8, 0.2]},
                    {"type": "Selectable", "OnSelected": [
                        call(ref(path + "/Hit"), "SetActive", False),
                        call(ref(path, "TweeningRotateToRotationEvent"), "CallEvent")]}]}]}


def bowl(name, x):
    me = ref("Temple", "TempleBallToSlotMechanic")
    return {"name": name, "position": [x, BOWL_Y, 0], "children": [
        solid("Bottom", [0, -0.35, 0], [1.3, 0.1, 0.8], "Riddle_Dark"),
        solid("WallIn", [-0.6 if x > 0 else 0.6, 0, 0], [0.1, 0.8, 0.8], "Riddle_Dark"),
        # Tall on the outer side: a ball leaving its ramp fast bounces off it into the bowl.
        solid("WallOut", [0.6 if x > 0 else -0.6, 1.5, 0], [0.1, 3.8, 0.8], "Riddle_Dark"),
        {"name": "Inside", "position": [0, -0.05, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 0.5, 0.7]},
            {"type": "TriggerEventRelay", "otherTag": "Ball",
             "OnTriggerEnterEvent": [call(me, "CheckIfBallInSlot", {"event": True})],
             "OnTriggerExitEvent": [call(me, "CheckIfBallOutOfSlot", {"event": True})]}]}]}


def scene():
    me = ref("Temple", "TempleBallToSlotMechanic")
    gates = [ref("Gates/Gate%d" % (i + 1)) for i in range(len(BALLS))]
    return {"name": "Lvl54", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.93, 0.88, 0.78]}]},
        {"name": "Light", "euler": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Temple", "components": [{
            "type": "TempleBallToSlotMechanic", "ballTag": "Ball",
            "templeBallsData": [{"ball": ref("Balls/" + n, "Transform"),
                                 "ghostBall": ref("Ghosts/" + n, "Transform"),
                                 "ballStartPosition": [x, GATE_Y + 0.06 + BALL_R, 0]}
                                for n, x in BALLS],
            "OnSolvedEvent": [call(ref("LevelEvents", "LevelManagerEvents"),
                                   "ExecuteOnLevelCompleted")],
            "OnNotSolvedEvent": [call(g, "SetActive", True) for g in gates] + [
                call(me, "ResetBallsToStartPosition"),
                call(ref("Button"), "SetActive", True)]}]},
        {"name": "Balls", "children": [
            mesh(n, [x, GATE_Y + 0.06 + BALL_R, 0], [2 * BALL_R] * 3, "Riddle_Purple", "Sphere", [
                {"type": "SphereCollider"},
                {"type": "Rigidbody", "constraints": ["FreezePositionZ"]}]) | {"tag": "Ball"}
            for n, x in BALLS]},
        # Where each ball lay when the balls were sent back: a faint mark of the last try.
        {"name": "Ghosts", "children": [
            mesh(n, [0, -20, 0.5], [2 * BALL_R] * 3, "Riddle_Grey", "Sphere") for n, _ in BALLS]},
        {"name": "Gates", "children": [
            solid("Gate%d" % (i + 1), [x, GATE_Y, 0], [0.8, 0.12, 0.8], "Riddle_Grey")
            for i, (_, x) in enumerate(BALLS)]},
        {"name": "Ramps", "children": [ramp(i + 1, x) for i, (_, x) in enumerate(BALLS)]},
        {"name": "Bowls", "children": [bowl(n, x) for n, x in BOWLS]},
        solid("Floor", [0, FLOOR_Y, 0], [7, 0.2, 2], "Riddle_Wood"),
        {"name": "Button", "position": [0, -2.3, -1.3], "euler": [-90, 0, 0], "children": [
             mesh("Cap", [0, 0, 0], [0.9, 0.08, 0.9], "Riddle_PadGreen", "Cylinder"),
             {"name": "Hit", "components": [
                 {"type": "BoxCollider", "size": [1.0, 0.4, 1.0]},
                 {"type": "Selectable", "OnSelected": [call(g, "SetActive", False) for g in gates] + [
                     call(ref("Balls/" + n, "Rigidbody"), "WakeUp") for n, _ in BALLS] + [
                     call(ref("Timer", "TweeningScaleObjectEvent"), "CallEvent"),
                     call(ref("Button"), "SetActive", False)]}]}]},
        # Waits while the balls roll, then asks the riddle.
        {"name": "Timer", "components": [
            {"type": "TweeningScaleObjectEvent", "targetScale": [1, 1, 1],
             "scaleTime": CHECK_AFTER, "OnEventCompleted": [call(me, "CheckIfRiddleSolved")]}]},
        {"template": "UI/UI_GameOverlay"}]}


def replay(ramps):
    events, frame = [], 10
    for r in ramps:
        events.append(tap(frame, "Ramps/Ramp%d/Hit" % r))
        frame += 30
    events.append(tap(frame, "Button/Hit"))
    return {"scene": "Lvl54", "events": events, "end": frame + int(CHECK_AFTER * 60) + 40}


if __name__ == "__main__":
    write("assets/scenes/Lvl54.json", scene())
    write("replays/Lvl54.solve.json", replay([1, 2]))
    write("replays/Lvl54.wrong.json", replay([1]))
