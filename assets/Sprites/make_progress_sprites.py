#!/usr/bin/env python3
"""Draws the world progress bar's three level marks as small white PNGs (the bar tints
them): a filled disc for a completed level, a ring for the current one and a padlock for a
locked one. Run from anywhere; rewrites the files beside this script."""
import math
import os
import struct
import zlib

SIZE = 96


def png(path, alpha):
    rows = b"".join(
        b"\x00" + b"".join(bytes((255, 255, 255, alpha(x, y))) for x in range(SIZE))
        for y in range(SIZE))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def cover(inside):
    """255 inside the shape, 0 outside, with 4x4 supersampled edges."""
    def alpha(x, y):
        hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
        return round(255 * hits / 16)
    return alpha


c = SIZE / 2
here = os.path.dirname(os.path.abspath(__file__))
png(os.path.join(here, "LevelCompleted.png"),
    cover(lambda x, y: math.hypot(x - c, y - c) <= 40))
png(os.path.join(here, "LevelCurrent.png"),
    cover(lambda x, y: 28 <= math.hypot(x - c, y - c) <= 40))


def padlock(x, y):
    body = 22 <= x <= 74 and 44 <= y <= 82
    arch = 12 <= math.hypot(x - c, y - 44) <= 20 and y <= 44
    keyhole = math.hypot(x - c, y - 60) <= 6
    return (body and not keyhole) or arch


png(os.path.join(here, "LevelLocked.png"), cover(padlock))
