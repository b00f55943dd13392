#!/usr/bin/env python3
"""Writes the arcade cabinet level Lvl45, its bullet and explosion templates and its replays.
Run from the repository root, then lay the JSON out with `build/app/puzzlewright fmt`.

The screen lies in its local x-z plane (local z up the screen, local y into it) and is
turned so that its local x points to the viewer's left: the left arrow adds to the ship's x.
The solve replay is planned here from the level's numbers: the invaders all step together
every MOVE_INTERVAL seconds, so the planner knows where each one stands at any frame and
fires when a shot arrives well inside a stretch where the target stands still."""
import math

from scene_kit import box, ref, call, write

FPS = 60
SCREEN_AT = [0, 0.9, 0]
SHIP_Z, INVADER_Z = -1.1, 0.9
SHIP_STEP, SHIP_MIN, SHIP_MAX = 0.4, -1.2, 1.2
INVADERS = [-0.8, 0.0, 0.8]  # start x of each; each swings one step either side
MOVE_STEP, MOVE_INTERVAL, SHOT_INTERVAL = 0.4, 0.75, 2.5
PLAYER_BULLET = 0.08  # local units a frame, up the screen
ENEMY_BULLET = 0.03  # down the screen
SPAWN = 0.15  # bullets start this far in front of the shooter
SCORE_PER_KILL = 10
PRESS_GAP = 8  # frames between two button taps
MARGIN = 8  # frames a shot must arrive inside a still stretch, on either side


def invader_offset(step):
    """Offset from its start after `step` moves: +1 step, back, -1 step, back, ..."""
    return [0, MOVE_STEP, 0, -MOVE_STEP][step % 4]


def plan():
    """Taps after the game starts, as (frame from the start, button), and the frame of the
    last hit. Targets the invaders in the order that needs the fewest moves."""
    taps, ship_x, frame = [], 0.0, PRESS_GAP
    flight = math.ceil((INVADER_Z - SHIP_Z - SPAWN) / PLAYER_BULLET)
    left = list(range(len(INVADERS)))
    last_hit = 0
    while left:
        best = None
        for i in left:
            step = 0
            while True:
                start = math.ceil(step * MOVE_INTERVAL * FPS)
                end = math.floor((step + 1) * MOVE_INTERVAL * FPS)
                x = INVADERS[i] + invader_offset(step)
                presses = round(abs(x - ship_x) / SHIP_STEP)
                fire = max(frame + presses * PRESS_GAP, start + MARGIN - flight)
                if fire + flight <= end - MARGIN and SHIP_MIN <= x <= SHIP_MAX:
                    if best is None or fire < best[0]:
                        best = (fire, i, x, presses)
                    break
                step += 1
        fire, i, x, presses = best
        button = "Left" if x > ship_x else "Right"
        for p in range(presses):
            taps.append((frame + p * PRESS_GAP, button))
        taps.append((fire, "Fire"))
        ship_x, frame = x, fire + PRESS_GAP
        last_hit = fire + flight
        left.remove(i)
    # Every invader must fall before the first enemy shot can land.
    first_landing = SHOT_INTERVAL * FPS + (INVADER_Z - SHIP_Z - SPAWN) / ENEMY_BULLET
    assert last_hit + MARGIN < first_landing, "the plan is too slow for the invaders' shots"
    return taps, last_hit


def trigger(radius, extra=None):
    return [{"type": "CircleCollider2D", "isTrigger": True, "radius": radius}] + (extra or [])


def bullet_template(name, object_type, move, material):
    return {"name": name, "objects": [box(name, [0, 0, 0], [0.06, 0.02, 0.16], material, trigger(
        1.0, [{"type": "Rigidbody2D", "isKinematic": True, "useGravity": False},
              {"type": "ArcadeObjectType", "objectType": object_type},
              {"type": "ArcadeSpaceInvadersBullet", "moveVector": [0, 0, move],
               "explosionTemplate": {"asset": "Arcade/Explosion"}, "maxTravel": 2.4}]))]}


def explosion_template():
    return {"name": "Explosion", "objects": [box("Explosion", [0, 0, 0], [0.2, 0.2, 0.2],
                                                "Riddle_Orange",
                                                [{"type": "ArcadeExplosion", "lifetime": 0.4}])]}


def button(name, pos, op_target, op, material):
    return box(name, pos, [0.9, 0.7, 0.3], material, [
        {"type": "BoxCollider"},
        {"type": "Selectable", "OnSelected": [call(op_target, op)]}])


def cylinder(name, pos, scale, material):
    """A round face towards the viewer (the mesh's axis turned onto z)."""
    return {"name": name, "position": pos, "euler": [90, 0, 0], "scale": scale, "components": [
        {"type": "MeshFilter", "mesh": "Cylinder"},
        {"type": "MeshRenderer", "materials": [{"asset": "materials/" + material}]}]}


def scene():
    cabinet = ref("Cabinet/Screen", "ArcadeSpaceInvadersController")
    ship = ref("Cabinet/Screen/Ship", "ArcadeSpaceInvadersPlayer")
    invaders = []
    for i, x in enumerate(INVADERS):
        invaders.append(box("Invader%d" % i, [x, 0, INVADER_Z], [0.32, 0.02, 0.22], "Riddle_Green",
                            trigger(0.5, [
                                {"type": "ArcadeObjectType", "objectType": "enemy"},
                                {"type": "ArcadeSpaceInvadersEnemy", "shotInterval": SHOT_INTERVAL,
                                 "moveInterval": MOVE_INTERVAL, "minX": x - MOVE_STEP,
                                 "maxX": x + MOVE_STEP, "moveStep": MOVE_STEP,
                                 "startPosition": [x, 0, INVADER_Z],
                                 "bulletTemplate": {"asset": "Arcade/EnemyBullet"},
                                 "bulletSpawnPlace": [0, 0, -SPAWN], "gameController": cabinet}])))
    ship_obj = box("Ship", [0, 0, SHIP_Z], [0.34, 0.02, 0.18], "Riddle_White", trigger(0.5, [
        {"type": "ArcadeObjectType", "objectType": "player"},
        {"type": "ArcadeSpaceInvadersPlayer", "minX": SHIP_MIN, "maxX": SHIP_MAX,
         "moveStep": SHIP_STEP, "startPosition": [0, 0, SHIP_Z],
         "bulletTemplate": {"asset": "Arcade/PlayerBullet"},
         "bulletSpawnPlaces": [[0, 0, SPAWN]], "gameController": cabinet}]))
    screen = {"name": "Screen", "position": SCREEN_AT, "euler": [-90, 180, 0], "components": [
        {"type": "ArcadeSpaceInvadersController", "startScore": 0,
         "scoreOnEnemyKill": SCORE_PER_KILL,
         "scoreText": ref("Cabinet/Score/Text", "Text"), "startEnemiesCount": len(INVADERS),
         "explosionTemplate": {"asset": "Arcade/Explosion"}, "explosionIntervalOnWon": 0.3,
         "OnChangeToWonStateEvent": [call(ref("LevelEvents", "LevelManagerEvents"),
                                          "ExecuteOnLevelCompleted")]}],
        "children": [box("Glass", [0, 0.06, 0], [2.9, 0.02, 3.1], "Riddle_Dark")] + invaders +
        [ship_obj]}
    controls = [
        button("Coin", [0, -2.3, 0], cabinet, "OnInsertCoin", "Riddle_Grey"),
        # The screen's x points to the viewer's left, so Left sits on the left.
        button("Left", [-1.9, -1.4, 0], ship, "HandleLeftArrowInput", "Riddle_Blue"),
        button("Fire", [0, -1.4, 0], ship, "HandleFireInput", "Riddle_Grey"),
        button("Right", [1.9, -1.4, 0], ship, "HandleRightArrowInput", "Riddle_Blue")]
    for c in controls:
        c["scale"] = [0.9, 0.6, 0.3]
    # What each button does, drawn on its face: chevrons, a round fire button, a coin.
    for c, sign in ((controls[1], 1), (controls[3], -1)):
        c["children"] = [
            box("Up", [-0.05 * sign, 0.12, -0.6], [0.5, 0.12, 0.2], "Riddle_White")
            | {"euler": [0, 0, 35 * sign]},
            box("Down", [-0.05 * sign, -0.12, -0.6], [0.5, 0.12, 0.2], "Riddle_White")
            | {"euler": [0, 0, -35 * sign]}]
    controls[2]["children"] = [cylinder("Knob", [0, 0, -0.6], [0.45, 0.5, 0.7], "Riddle_Red")]
    controls[0]["children"] = [
        cylinder("Coin", [0, 0, -0.6], [0.4, 0.5, 0.6], "Riddle_Yellow"),
        box("Slot", [0, 0, -1.6], [0.06, 0.5, 0.2], "Riddle_Dark")]
    # The score, in the screen's top corner (a canvas of its own: the screen is turned).
    score = {"name": "Score", "position": [0.75, 2.2, -0.05], "scale": [0.01, 0.01, 0.01],
             "components": [{"type": "RectTransform", "sizeDelta": [100, 40]},
                            {"type": "Canvas", "renderMode": "WorldSpace"}],
             "children": [{"name": "Text", "components": [
                 {"type": "RectTransform", "sizeDelta": [100, 40]},
                 {"type": "Text", "text": "0", "fontSize": 28, "color": [1, 1, 1],
                  "alignment": "MiddleRight", "raycastTarget": False}]}]}
    body = box("Body", [0, -0.2, 0.4], [3.6, 5.6, 0.4], "Riddle_Grey")
    return {"name": "Lvl45", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 60,
                         "backgroundColor": [0.93, 0.9, 0.84]}]},
        {"name": "Light", "euler": [40, 20, 0], "components": [{"type": "Light"}]},
        {"name": "LevelEvents", "components": [{"type": "LevelManagerEvents"}]},
        {"name": "Cabinet", "children": [body, screen, score] + controls},
        {"template": "UI/UI_GameOverlay"}]}


def tap(frame, name):
    return {"frame": frame, "type": "tap", "at": {"object": "Cabinet/" + name}}


def replays():
    coin, start = 20, 40
    taps, last_hit = plan()
    solve = [tap(coin, "Coin"), tap(start, "Fire")] + [tap(start + f, b) for f, b in taps]
    end = start + last_hit + 40
    # The wrong one starts a game and never shoots: an invader's shot ends it.
    wrong = [tap(coin, "Coin"), tap(start, "Fire")]
    return ({"scene": "Lvl45", "events": solve, "end": end},
            {"scene": "Lvl45", "events": wrong, "end": start + 400})


if __name__ == "__main__":
    write("assets/templates/Arcade/PlayerBullet.json",
          bullet_template("PlayerBullet", "playerBullet", PLAYER_BULLET, "Riddle_White"))
    write("assets/templates/Arcade/EnemyBullet.json",
          bullet_template("EnemyBullet", "enemyBullet", -ENEMY_BULLET, "Riddle_Red"))
    write("assets/templates/Arcade/Explosion.json", explosion_template())
    write("assets/scenes/Lvl45.json", scene())
    solve, wrong = replays()
    write("replays/Lvl45.solve.json", solve)
    write("replays/Lvl45.wrong.json", wrong)
