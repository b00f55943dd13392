"""Builders the level generators share: scene objects, references, calls, replay points and
the file writer. Each generator imports these from its own folder; lay the written JSON out
with `build/app/puzzlewright fmt` afterwards."""
import json
import math
import os

PX_PER_UNIT = 960 / (2 * 10 * math.tan(math.radians(30)))  # camera 10 away, 60 degree view


def mesh(name, pos, scale, material, shape="Cube", extra=None, euler=None):
    o = {"name": name, "position": pos, "scale": scale, "components": [
        {"type": "MeshFilter", "mesh": shape},
        {"type": "MeshRenderer", "materials": [{"asset": "materials/" + material}]}] + (extra or [])}
    if euler:
        o["euler"] = euler
    return o


def box(name, pos, scale, material, extra=None):
    return mesh(name, pos, scale, material, "Cube", extra)


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def call(target, op, arg=None):
    c = {"target": target, "call": op}
    if arg is not None:
        c["arg"] = arg
    return c


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def text(t, size, color, extra=None):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "raycastTarget": False}
    c.update(extra or {})
    return c


def viewport(x, y):
    """A world point at z=0 as a replay viewport point (0..1, y up)."""
    return [round(0.5 + x * PX_PER_UNIT / 540, 4), round(0.5 + y * PX_PER_UNIT / 960, 4)]


def write(path, data, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=indent)
        f.write("\n")


def tap(frame, path):
    return {"frame": frame, "type": "tap", "at": {"object": path}}
