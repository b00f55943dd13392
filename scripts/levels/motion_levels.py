#!/usr/bin/env python3
"""Writes the touch-and-motion levels Lvl72..Lvl78 and their solve and wrong replays: a
valve turned by quarter turns with a progress bar, tap sliders set to a code, a box tilted
by the gyroscope, a ball slid by swipes, tiles turned until they match, a ship flown over a
planet, and a wheel of shapes dropped into their slots. Run from the repository root, then lay the JSON out with
`build/app/puzzlewright fmt`.

The camera looks from +z towards -z (turned 180 degrees about y), so screen right is
world -x and nearer is +z: positions below are written in screen terms (x right, y up, z
away from the player) and mirrored by P()."""
import math

from scene_kit import ref, write, tap

PX = 960 / (2 * 10 * math.tan(math.radians(30)))  # pixels per unit at z = 0


def P(x, y, z=0.0):
    return [round(-x, 4), round(y, 4), round(-z, 4) + 0.0]


def mesh(kind, material):
    return [{"type": "MeshFilter", "mesh": kind},
            {"type": "MeshRenderer", "materials": [{"asset": "materials/" + material}]}]


def obj(name, pos=None, scale=None, euler=None, comps=None, children=None, **extra):
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    if euler is not None:
        o["euler"] = euler
    if scale is not None:
        o["scale"] = scale
    o.update(extra)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def call(path, comp, op, arg=None):
    c = {"target": ref(path, comp), "call": op}
    if arg is not None:
        c["arg"] = arg
    return c


COMPLETE = call("LevelEvents", "LevelManagerEvents", "ExecuteOnLevelCompleted")


def scene(name, objects, background=(0.93, 0.9, 0.84)):
    base = [
        obj("Main Camera", [0, 0, 10], euler=[0, 180, 0], tag="MainCamera",
            comps=[{"type": "Camera", "fieldOfView": 60, "backgroundColor": list(background)}]),
        obj("Light", euler=[55, 200, 0], comps=[{"type": "Light"}]),
        obj("LevelEvents", comps=[{"type": "LevelManagerEvents"}]),
    ]
    return {"name": name, "objects": base + objects + [{"template": "UI/UI_GameOverlay"}]}


def circle(deg, r=85):
    return [round(r * math.cos(math.radians(deg)), 1), round(r * math.sin(math.radians(deg)), 1)]


def drags(target, angles, start=10, frames=30, gap=15):
    ev, f = [], start
    for a, b in zip(angles, angles[1:]):
        ev.append({"frame": f, "type": "drag", "from": {"object": target, "offset": circle(a)},
                   "to": {"object": target, "offset": circle(b)}, "frames": frames})
        f += frames + gap
    return ev, f


# --- Lvl72: a valve opened by three quarter turns, a bar showing how far -----------------

def valve():
    wheel = [
        obj("Rim", [0, 0, 0], [2.4, 0.15, 2.4], [90, 0, 0], mesh("Cylinder", "Riddle_Red")),
        obj("Inner", [0, 0, 0.05], [1.9, 0.15, 1.9], [90, 0, 0], mesh("Cylinder", "Riddle_White")),
        obj("SpokeA", [0, 0, 0.15], [2.0, 0.22, 0.12], comps=mesh("Cube", "Riddle_Red")),
        obj("SpokeB", [0, 0, 0.15], [0.22, 2.0, 0.12], comps=mesh("Cube", "Riddle_Red")),
        obj("Hub", [0, 0, 0.2], [0.6, 0.2, 0.6], [90, 0, 0], mesh("Cylinder", "Riddle_Dark")),
        obj("Knob", [0, 1.0, 0.3], [0.38, 0.25, 0.38], [90, 0, 0],
            mesh("Cylinder", "Riddle_Yellow")),
    ]
    valve_obj = obj("Valve", P(0, -1.2), comps=[
        {"type": "BoxCollider", "size": [2.6, 2.6, 0.4]},
        {"type": "Selectable"},
        {"type": "DragRotateBaseQuaternion", "rotationEnabled": True, "axisToRotate": [0, 0, 1]},
        {"type": "RotateToAngles", "activeAxis": "z", "wheel": ref("Valve"),
         "rotateToAnglesTargetQuarters": [{"targetQuarters": 3, "OnTargetAchieved": [COMPLETE]}],
         "OnProgressChanged": [call("Gauge/Fill", "ScaleBasedOnProgress", "FitToProgress",
                                    {"event": True})]},
    ], children=wheel)
    pipe = obj("Pipe", P(0, -1.2, 0.8), [0.7, 4.0, 0.7], [0, 0, 90], mesh("Cylinder", "Riddle_Grey"))
    gauge = obj("Gauge", P(0, 2.0), children=[
        obj("Frame", P(0, 0, 0.1), [3.4, 0.6, 0.1], comps=mesh("Cube", "Riddle_Dark")),
        obj("Fill", P(-1.5, 0), [0, 1, 1], comps=[
            {"type": "ScaleBasedOnProgress", "zeroProgressScale": [0, 1, 1],
             "oneProgressScale": [1, 1, 1]}],
            children=[obj("Bar", P(1.5, 0, -0.05), [3.0, 0.4, 0.15],
                          comps=mesh("Cube", "Riddle_Blue"))]),
    ] + [obj("Tick%d" % i, P(-1.5 + i, 0.45, 0), [0.06, 0.3, 0.12],
             comps=mesh("Cube", "Riddle_Dark")) for i in range(1, 3)])
    write("assets/scenes/Lvl72.json", scene("Lvl72", [pipe, valve_obj, gauge]))
    ev, f = drags("Valve", [90, 190, 290, 390])
    write("replays/Lvl72.solve.json", {"scene": "Lvl72", "events": ev, "end": f + 30})
    ev, f = drags("Valve", [90, -10, -110, -210])
    write("replays/Lvl72.wrong.json", {"scene": "Lvl72", "events": ev, "end": f + 30})


# --- Lvl73: four tap sliders set to the code on the board --------------------------------

SLIDER_X = [-1.8, -0.6, 0.6, 1.8]
DOWN_Y, UP_Y = -2.6, -0.8
CODE = [True, False, True, True]  # up, down, up, up


def sliders():
    board = obj("Board", P(0, 2.0, 0.2), [4.6, 1.8, 0.1], comps=mesh("Cube", "Riddle_White"))
    code = obj("Code", P(0, 2.0), children=[
        obj("Dot%d" % i, P(x, 0.45 if up else -0.45, -0.1), [0.4, 0.4, 0.1],
            comps=mesh("Cube", "Riddle_Green"))
        for i, (x, up) in enumerate(zip(SLIDER_X, CODE))
    ] + [obj("Groove%d" % i, P(x, 0, -0.02), [0.08, 1.3, 0.05], comps=mesh("Cube", "Riddle_Grey"))
         for i, x in enumerate(SLIDER_X)])
    items, checks = [], []
    for i, x in enumerate(SLIDER_X):
        s = "Sliders/S%d" % i
        items.append(obj("S%d" % i, P(x, 0), comps=[
            {"type": "Slider3DMoveOnClick", "moveChildTransform": ref(s + "/Piece"),
             "secondPositionTransform": ref(s + "/Other"), "moveDuration": 0.3,
             "OnMoveLateFinished": [call("Riddle", "MatchPositionRiddle", "CheckIfMatches")]}],
            children=[
                obj("Slot", P(0, (DOWN_Y + UP_Y) / 2, 0.15), [0.5, 2.9, 0.1],
                    comps=mesh("Cube", "Riddle_Dark")),
                obj("Piece", P(0, DOWN_Y), [0.8, 0.6, 0.4], comps=mesh("Cube", "Riddle_Orange") + [
                    {"type": "BoxCollider"}, {"type": "Selectable"}]),
                obj("Other", P(0, UP_Y)),
            ]))
        checks.append({"objectTransform": ref(s + "/Piece"),
                       "targetPosition": P(0, UP_Y if CODE[i] else DOWN_Y)})
    riddle = obj("Riddle", comps=[{"type": "MatchPositionRiddle", "matchPositionData": checks,
                                   "maxPositionDiff": 0.05,
                                   "OnPositionMatchedEvent": [COMPLETE]}])
    write("assets/scenes/Lvl73.json", scene("Lvl73", [riddle, board, code, obj("Sliders", children=items)]))

    def taps(which):
        return [tap(10 + 30 * k, "Sliders/S%d/Piece" % i) for k, i in enumerate(which)]
    write("replays/Lvl73.solve.json", {"scene": "Lvl73", "events": taps([0, 2, 3]), "end": 140})
    write("replays/Lvl73.wrong.json", {"scene": "Lvl73", "events": taps([0, 1, 2, 1, 1]), "end": 200})


# --- Lvl74: a box tilted by the gyroscope ------------------------------------------------

def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def qaxis(axis, deg):
    h = math.radians(deg) / 2
    s = math.sin(h)
    return tuple([c * s for c in axis] + [math.cos(h)])


def qeuler(x, y, z):  # about z, then x, then y (fixed axes)
    return qmul(qaxis((0, 1, 0), y), qmul(qaxis((1, 0, 0), x), qaxis((0, 0, 1), z)))


def euler_of(q):
    x, y, z, w = q
    m02 = 2 * (x * z + w * y)
    m12 = 2 * (y * z - w * x)
    m22 = 1 - 2 * (x * x + y * y)
    m10 = 2 * (x * y + w * z)
    m11 = 1 - 2 * (x * x + z * z)
    ex = math.degrees(math.asin(max(-1, min(1, -m12))))
    ey = math.degrees(math.atan2(m02, m22))
    ez = math.degrees(math.atan2(m10, m11))
    return [round(a % 360, 3) for a in (ex, ey, ez)]


TILT = [25, 0, 0]  # the attitude that solves it (arrow keys: up)
AXES = [1, 0, 0]  # only the forward tilt counts: the other angles swing at a level phone


def device(att):
    return euler_of(qmul(qmul((0.5, 0.5, -0.5, 0.5), qeuler(*att)), (0, 0, 1, 0)))


def gyro():
    target = [a * f for a, f in zip(device(TILT), AXES)]
    box = obj("Tray", P(0, -0.5), euler=[35, 0, 0], comps=[
        {"type": "SolveWithGyroscope", "targetPhoneRotation": target,
         "phoneRotationAxes": AXES, "maxRotationShake": [25, 0, 25],
         "maxAcceptedMagnitude": 9, "OnSolvedEvent": [COMPLETE]}], children=[
        obj("Floor", P(0, 0), [3.2, 0.2, 3.2], comps=mesh("Cube", "Riddle_Wood")),
        obj("WallN", P(0, 0.35, -1.5), [3.2, 0.5, 0.2], comps=mesh("Cube", "Riddle_Wood")),
        obj("WallS", P(0, 0.35, 1.5), [3.2, 0.5, 0.2], comps=mesh("Cube", "Riddle_Wood")),
        obj("WallE", P(1.5, 0.35, 0), [0.2, 0.5, 3.2], comps=mesh("Cube", "Riddle_Wood")),
        obj("WallW", P(-1.5, 0.35, 0), [0.2, 0.5, 3.2], comps=mesh("Cube", "Riddle_Wood")),
        obj("Ball", P(0, 0.4), [0.6, 0.6, 0.6], comps=mesh("Sphere", "Riddle_Red")),
    ])
    write("assets/scenes/Lvl74.json", scene("Lvl74", [box]))
    steps = [[5, 0, 0], [12, 0, 0], [18, 0, 0], TILT]
    ev = [{"frame": 2, "type": "gyroscope", "supported": True}]
    ev += [{"frame": 20 + 20 * i, "type": "tilt", "euler": e} for i, e in enumerate(steps)]
    write("replays/Lvl74.solve.json", {"scene": "Lvl74", "events": ev, "end": 140})
    wrong = [[0, 0, 20], [10, 0, 0], [0, 0, -30]]
    ev = [{"frame": 2, "type": "gyroscope", "supported": True}]
    ev += [{"frame": 20 + 20 * i, "type": "tilt", "euler": e} for i, e in enumerate(wrong)]
    write("replays/Lvl74.wrong.json", {"scene": "Lvl74", "events": ev, "end": 120})
    return target


# --- Lvl75: a ball slid by swipes into its goal -----------------------------------------

def ball():
    half = 2.4
    walls = []
    for name, pos, scale in [("Top", (0, half + 0.2), (2 * half + 0.8, 0.4)),
                             ("Bottom", (0, -half - 0.2), (2 * half + 0.8, 0.4)),
                             ("Left", (-half - 0.2, 0), (0.4, 2 * half)),
                             ("Right", (half + 0.2, 0), (0.4, 2 * half)),
                             ("Block", (1.8, 0.0), (1.2, 0.4))]:
        walls.append(obj(name, P(*pos), [scale[0], scale[1], 0.8],
                         comps=mesh("Cube", "Riddle_Wood") + [{"type": "BoxCollider"}]))
    goal = obj("Goal", P(half - 0.6, half - 0.6, 0.3), [0.9, 0.9, 0.1],
               comps=mesh("Cube", "Riddle_Green") + [
                   {"type": "BoxCollider", "isTrigger": True, "size": [0.6, 0.6, 8]},
                   {"type": "ColliderTriggerEvents",
                    "OnZoneEnterEvent": [call("Goal", "DetectLandedPlane",
                                              "CheckIfCorrectPlaneEnter", {"event": True})]},
                   {"type": "DetectLandedPlane", "targetPlaneName": "Ball",
                    "OnCorrectPlaneEnter": [COMPLETE]}])
    pushes = []
    for i, (d, v) in enumerate([("Up", (0, 6)), ("Right", (6, 0)), ("Down", (0, -6)),
                                ("Left", (-6, 0))]):
        pushes.append({"type": "PhysicsMechanics", "forceDir": P(v[0], v[1]),
                       "forceMode": "VelocityChange"})
    ball_obj = obj("Ball", P(-half + 0.6, -half + 0.6), [0.8, 0.8, 0.8],
                   comps=mesh("Sphere", "Riddle_Red") + [
                       {"type": "SphereCollider"},
                       {"type": "Rigidbody", "useGravity": False,
                        "constraints": ["FreezePositionZ", "FreezeRotation"]}] + pushes)
    swipe_events = {}
    for i, d in enumerate(["Up", "Right", "Down", "Left"]):
        swipe_events["OnSwipe" + d] = [
            call("Ball", "PhysicsMechanics", "ResetVelocity"),
            {"target": {"ref": "Ball", "component": "PhysicsMechanics", "index": i},
             "call": "AddForceToObject"}]
    swiper = obj("SwipeArea", comps=[dict({"type": "FingerSwipeDirection"}, **swipe_events)])
    board = obj("Board", P(0, 0, 0.6), [2 * half + 0.8, 2 * half + 0.8, 0.1],
                comps=mesh("Cube", "Riddle_White"))
    write("assets/scenes/Lvl75.json", scene("Lvl75", [board] + walls + [goal, ball_obj, swiper]))

    def swipes(dirs):
        vec = {"up": (0, 250), "right": (250, 0), "down": (0, -250), "left": (-250, 0)}
        ev = []
        for k, d in enumerate(dirs):
            dx, dy = vec[d]
            ev.append({"frame": 10 + 90 * k, "type": "swipe", "from": [270 - dx / 2, 480 - dy / 2],
                       "to": [270 + dx / 2, 480 + dy / 2], "frames": 6})
        return ev
    write("replays/Lvl75.solve.json", {"scene": "Lvl75", "events": swipes(["up", "right"]), "end": 200})
    write("replays/Lvl75.wrong.json", {"scene": "Lvl75", "events": swipes(["right", "up", "left"]),
                                       "end": 290})


# --- Lvl76: tiles turned until their arrows agree, each flashing as it turns -------------

TILE_START = [0, 90, 180, 270]


def tiles():
    items, paths = [], []
    for i, z in enumerate(TILE_START):
        x, y = (-0.9 if i % 2 == 0 else 0.9), (0.9 if i < 2 else -0.9)
        path = "Tiles/T%d" % i
        paths.append(ref(path))
        items.append(obj("T%d" % i, P(x, y - 0.5), euler=[0, 0, z], comps=[
            {"type": "BoxCollider", "size": [1.6, 1.6, 0.3]},
            {"type": "Selectable", "OnSelected": [
                call(path, "RotatingObject", "RotateDegrees"),
                call(path + "/Face", "MaterialColorAnimation", "CallAnimation", 0)]},
            {"type": "RotatingObject", "rotation": [0, 0, 90], "rotationTime": 0.2,
             "OnRotationStarted": [call(path, "RotatingObject", "SetBlockNext", True)],
             "OnRotationCompleted": [
                 call(path, "RotatingObject", "SetBlockNext", False),
                 call(path + "/Face", "MaterialColorAnimation", "CallAnimation", 1),
                 call("Riddle", "MatchRotation", "CheckIfMatching")]}], children=[
            obj("Face", P(0, 0, 0.1), [1.5, 1.5, 0.2], comps=mesh("Cube", "Riddle_Blue") + [
                {"type": "MaterialColorAnimation", "colorAtCreation": [0.25, 0.45, 0.85, 1],
                 "animationData": [
                     {"description": "flash", "color": [1, 0.85, 0.2, 1],
                      "animationDuration": 0.08},
                     {"description": "back", "color": [0.25, 0.45, 0.85, 1],
                      "animationDuration": 0.3}]}]),
            obj("Shaft", P(0, -0.15, -0.05), [0.22, 0.8, 0.1], comps=mesh("Cube", "Riddle_White")),
            obj("Head", P(0, 0.35, -0.05), [0.5, 0.5, 0.1], euler=[0, 0, 45],
                comps=mesh("Cube", "Riddle_White")),
        ]))
    riddle = obj("Riddle", comps=[{"type": "MatchRotation", "objectsToMatch": paths,
                                   "maxAngleDiff": 5, "OnRotationMatched": [COMPLETE]}])
    write("assets/scenes/Lvl76.json", scene("Lvl76", [riddle, obj("Tiles", children=items)]))

    def taps(which):
        return [tap(10 + 25 * k, "Tiles/T%d" % i) for k, i in enumerate(which)]
    write("replays/Lvl76.solve.json", {"scene": "Lvl76", "events": taps([1, 1, 1, 2, 2, 3]),
                                       "end": 190})
    write("replays/Lvl76.wrong.json", {"scene": "Lvl76", "events": taps([0, 1, 2, 3, 3]),
                                       "end": 170})


# --- Lvl77: a ship flown over a planet to its landing mark -------------------------------

MARK_DIR = (0.62, 0.55, 0.56)  # screen x, y, towards the camera


def ship():
    r, h = 2.0, 2.25
    n = math.sqrt(sum(c * c for c in MARK_DIR))
    d = [c / n for c in MARK_DIR]
    mark_pos = P(d[0] * h, d[1] * h, -d[2] * h)
    centre = [0, 0, 0]  # the mover flies round the world origin
    planet = obj("Planet", centre, [2 * r, 2 * r, 2 * r],
                 comps=mesh("Sphere", "Riddle_Blue") + [{"type": "SphereCollider"}])
    mark = obj("Mark", mark_pos, [0.6, 0.6, 0.6], layer="Ignore Raycast",
               comps=mesh("Sphere", "Riddle_Green") + [
                   {"type": "SphereCollider", "isTrigger": True},
                   {"type": "ColliderTriggerEvents",
                    "OnZoneEnterEvent": [call("Mark", "DetectLandedPlane",
                                              "CheckIfCorrectPlaneEnter", {"event": True})]},
                   {"type": "DetectLandedPlane", "targetPlaneName": "Ship",
                    "OnCorrectPlaneEnter": [COMPLETE]}])
    ship_obj = obj("Ship", P(0, 0, -h), layer="Ignore Raycast", comps=[
        {"type": "SphereCollider", "radius": 0.2},
        {"type": "Rigidbody", "isKinematic": True},
        {"type": "MoveObjectAroundSphereInput", "childTransform": ref("Ship/Body"),
         "moveDirectionTransform": ref("Ship/Body/Nose"), "moveSnapDuration": 0.25,
         "rotationSnapSpeed": 0.2, "flightHeight": h}], children=[
        obj("Body", children=[
            obj("Hull", [0, 0, 0], [0.45, 0.45, 0.2], comps=mesh("Cube", "Riddle_Orange")),
            obj("Nose", [0, 0, -0.1], children=[
                obj("Tip", [0, 0.3, 0], [0.18, 0.3, 0.15], comps=mesh("Cube", "Riddle_Yellow"))])])])
    write("assets/scenes/Lvl77.json", scene("Lvl77", [planet, mark, ship_obj], (0.78, 0.85, 0.93)))

    def fly(to):
        return [{"frame": 10, "type": "drag", "from": {"object": "Ship"}, "to": to, "frames": 60}]
    write("replays/Lvl77.solve.json", {"scene": "Lvl77", "events": fly({"object": "Mark"}),
                                       "end": 130})
    write("replays/Lvl77.wrong.json",
          {"scene": "Lvl77", "events": fly({"object": "Ship", "offset": [-120, -100]}), "end": 130})
    return d


# --- Lvl78: a wheel of shapes, each dropped into the slot of its outline -----------------

SHAPES = [("Cube", "Cube", "Riddle_Red", [0.9, 0.9, 0.9]),
          ("Ball", "Sphere", "Riddle_Yellow", [1.0, 1.0, 1.0]),
          ("Drum", "Cylinder", "Riddle_Green", [0.9, 0.45, 0.9])]
SLOT_X = {"Drum": -1.9, "Cube": 0.0, "Ball": 1.9}


def carousel():
    elements, places, slots = [], [], []
    for name, kind, material, scale in SHAPES:
        path = "Carousel/" + name
        target = "Slots/" + name + "Slot"
        places.append(ref(target, "TargetPlace"))
        elements.append(obj(name, [0, 0, 0], layer="Swipeable", comps=[
            {"type": "BoxCollider", "size": [1.2, 1.2, 1.2]},
            {"type": "Selectable"},
            {"type": "ScrollView3DElement"},
            {"type": "ScrollView3DMenager", "scrollView3DCircle": ref("Carousel", "ScrollView3DCircle")},
            {"type": "DragTranslate3D", "moveableAxes": [1, 1, 0], "canDrag": True,
             "OnDragEndEvent": [call(path, "DragTranslateSnapAlignToTargetPlace", "SnapIfInRange")]},
            {"type": "DragTranslateSnapAlignToTargetPlace", "snapRange": 0.8, "snapDuration": 0.2,
             "dragTranslateSnapAlignToTargetPlaceData": [
                 {"axisToCheck": [1, 1, 0], "targetPlace": ref(target, "TargetPlace")}],
             "OnSnapEvent": [call(path, "ScrollView3DMenager", "RemoveFromScrollView"),
                             call(path, "DragTranslate3D", "SetCanDrag", False)],
             "OnNoSnapEvent": [call(path, "ScrollView3DMenager", "SnapBackToScrollView")]}],
            children=[obj("Shape", scale=scale, comps=mesh(kind, material))]))
        outline = [obj("Hole", P(0, 0, 0.3), [1.3, 1.3, 0.1], comps=mesh("Cube", "Riddle_Dark")),
                   obj("Mark", P(0, 0, 0.2), [s * 0.6 for s in scale], comps=mesh(kind, "Riddle_Grey"))]
        slots.append(obj(name + "Slot", P(SLOT_X[name], -2.5), children=outline, comps=[
            {"type": "TargetPlace", "targetTransform": ref(path)}]))
    ring = obj("Carousel", P(0, 1.3), euler=[0, 0, -90], comps=[
        {"type": "ScrollView3DCircle",
         "objectsOnScrollView": [ref("Carousel/" + n, "ScrollView3DElement") for n, _, _, _ in SHAPES],
         "radius": 1.5, "closestElementScale": 1.0, "furthestElementScale": 0.55,
         "moveObjectTime": 0.35, "scaleTime": 0.35}], children=elements)
    swipe = obj("SwipeArea", P(0, 1.3, 1.5), [6, 4.4, 0.1], comps=[
        {"type": "BoxCollider"}, {"type": "Selectable"},
        {"type": "FingerSwipeDirection",
         "OnSwipeLeft": [call("Carousel", "ScrollView3DCircle", "Swipe", True)],
         "OnSwipeRight": [call("Carousel", "ScrollView3DCircle", "Swipe", False)]}])
    backdrop = obj("Backdrop", P(0, 1.3, 1.6), [6, 4.4, 0.1], comps=mesh("Cube", "Riddle_White"))
    riddle = obj("Riddle", comps=[{"type": "TargetPlaces", "targetPlaces": places,
                                   "onAllCorrectPlaced": [COMPLETE]}])
    write("assets/scenes/Lvl78.json", scene("Lvl78", [riddle, backdrop, swipe, ring,
                                                      obj("Slots", children=slots)]))

    def moves(pairs):
        ev, f = [], 10
        for a, b in pairs:
            if a == "swipe":
                ev.append({"frame": f, "type": "swipe", "from": [380, 560], "to": [160, 560],
                           "frames": 6})
                f += 40
                continue
            ev.append({"frame": f, "type": "drag", "from": {"object": "Carousel/" + a},
                       "to": {"object": "Slots/" + b + "Slot"}, "frames": 40})
            f += 80
        return ev, f
    ev, f = moves([("Cube", "Cube"), ("swipe", None), ("Ball", "Ball"), ("Drum", "Drum")])
    write("replays/Lvl78.solve.json", {"scene": "Lvl78", "events": ev, "end": f + 20})
    ev, f = moves([("Cube", "Ball"), ("Ball", "Drum"), ("Drum", "Cube")])
    write("replays/Lvl78.wrong.json", {"scene": "Lvl78", "events": ev, "end": f + 20})


if __name__ == "__main__":
    valve()
    sliders()
    print("gyroscope target", gyro())
    ball()
    tiles()
    ship()
    carousel()
