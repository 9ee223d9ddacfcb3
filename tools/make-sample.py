#!/usr/bin/env python3
"""Writes the sample tackle tables and the sample game folder under sample/.

Every name, value, creator and add-on in these tables is made up here, and every
picture is drawn here from rectangles, ellipses, polygons and lines. The output is
the same on every run: all randomness is seeded.

    python3 tools/make-sample.py

Needs Python 3 (standard library only) and cjpeg from libjpeg-turbo-progs.

The tables carry deliberate oddities for trying the program out by hand: codes
outside the decode lists (one as the first lure, so the start-up order shows),
ampersands, trailing blanks, Russian creators in Windows-1251 bytes, a reel spool
of "0", baits whose numbers exercise the size boxes, empty picture cells, a
picture that is missing, names whose letter case differs from the file on disk, a
picture in a sub-folder, and BMP, ICO, EMF and WMF pictures besides JPEG. The
self-check at the end lists what must stay true.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SAMPLE = ROOT / "sample"
TABLES = SAMPLE / "tables"
GAME = SAMPLE / "game"
GRAPHICS = GAME / "graphics"

# Marks the folder as the sample tables: the program page says so when it shows them.
SAMPLE_MARK = (
    "These tables are samples made up for Brenk Rudida: their tackle, names and creators are invented and are\n"
    "not the game's own. Open the folder that holds the game's tables with \"Open Tables...\" on the program page.\n"
)

# ---------------------------------------------------------------------------
# Colours and small colour helpers
# ---------------------------------------------------------------------------

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
STEEL = (120, 126, 134)
DARK = (52, 48, 44)
CORK = (196, 160, 112)
GREY = (150, 150, 156)


def shade(rgb, factor):
    """Darker for factor < 1, lighter towards white for factor > 1."""
    if factor <= 1:
        return tuple(int(c * factor) for c in rgb)
    return tuple(int(c + (255 - c) * (factor - 1)) for c in rgb)


# ---------------------------------------------------------------------------
# Scenes: a picture is a list of simple shapes in a 200 x 100 design space
# (rods 400 x 100). The same list is rasterised for JPEG, BMP and ICO, and
# written as records for EMF and WMF.
#   ("rect", x0, y0, x1, y1, fill, outline)
#   ("ellipse", cx, cy, rx, ry, fill, outline)
#   ("polygon", points, fill, outline)
#   ("polyline", points, colour, width)
#   ("text", x, y, text)            metafiles only
# fill or outline may be None.
# ---------------------------------------------------------------------------


class Canvas:
    """An RGB raster that draws scene shapes with a scale and an offset."""

    def __init__(self, width, height, background=WHITE):
        self.w = width
        self.h = height
        self.px = bytearray(bytes(background) * (width * height))

    def _span(self, y, xa, xb, rgb):
        if y < 0 or y >= self.h:
            return
        x0 = max(0, math.ceil(xa - 0.5))
        x1 = min(self.w, math.ceil(xb - 0.5))
        if x1 <= x0:
            return
        start = (y * self.w + x0) * 3
        self.px[start : start + (x1 - x0) * 3] = bytes(rgb) * (x1 - x0)

    def plot(self, x, y, rgb):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i : i + 3] = bytes(rgb)

    def rect(self, x0, y0, x1, y1, rgb):
        for y in range(max(0, math.ceil(y0 - 0.5)), min(self.h, math.ceil(y1 - 0.5))):
            self._span(y, x0, x1, rgb)

    def ellipse(self, cx, cy, rx, ry, rgb):
        if rx <= 0 or ry <= 0:
            return
        for y in range(max(0, math.floor(cy - ry)), min(self.h, math.ceil(cy + ry) + 1)):
            t = (y + 0.5 - cy) / ry
            if abs(t) < 1:
                half = rx * math.sqrt(1 - t * t)
                self._span(y, cx - half, cx + half, rgb)

    def polygon(self, pts, rgb):
        ys = [p[1] for p in pts]
        for y in range(max(0, math.floor(min(ys))), min(self.h, math.ceil(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self._span(y, xs[i], xs[i + 1], rgb)

    def line(self, pts, rgb, width):
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            length = math.hypot(xb - xa, yb - ya)
            if width <= 1.5 or length == 0:
                steps = max(1, int(max(abs(xb - xa), abs(yb - ya)) * 2))
                for i in range(steps + 1):
                    t = i / steps
                    self.plot(int(xa + (xb - xa) * t), int(ya + (yb - ya) * t), rgb)
                continue
            nx = -(yb - ya) / length * width / 2
            ny = (xb - xa) / length * width / 2
            self.polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], rgb)
        if width > 2:
            for x, y in pts:
                self.ellipse(x, y, width / 2, width / 2, rgb)

    def draw(self, scene, sx=1.0, sy=1.0, ox=0.0, oy=0.0):
        def tp(p):
            return (p[0] * sx + ox, p[1] * sy + oy)

        for shape in scene:
            kind = shape[0]
            if kind == "rect":
                _, x0, y0, x1, y1, fill, outline = shape
                (x0, y0), (x1, y1) = tp((x0, y0)), tp((x1, y1))
                if outline is not None:
                    self.rect(x0, y0, x1, y1, outline)
                    x0, y0, x1, y1 = x0 + 1, y0 + 1, x1 - 1, y1 - 1
                if fill is not None:
                    self.rect(x0, y0, x1, y1, fill)
            elif kind == "ellipse":
                _, cx, cy, rx, ry, fill, outline = shape
                cx, cy = tp((cx, cy))
                rx, ry = rx * sx, ry * sy
                if outline is not None:
                    self.ellipse(cx, cy, rx, ry, outline)
                    if fill is None:
                        continue
                    rx, ry = rx - 1, ry - 1
                if fill is not None:
                    self.ellipse(cx, cy, rx, ry, fill)
            elif kind == "polygon":
                _, pts, fill, outline = shape
                pts = [tp(p) for p in pts]
                if fill is not None:
                    self.polygon(pts, fill)
                if outline is not None:
                    self.line(pts + pts[:1], outline, 1)
            elif kind == "polyline":
                _, pts, colour, width = shape
                self.line([tp(p) for p in pts], colour, max(1, width * min(sx, sy)))
            # text is left to the metafiles: the raster pictures carry none


def ring(cx, cy, r, colour, background):
    return [("ellipse", cx, cy, r, r, colour, None), ("ellipse", cx, cy, r - 2, r - 2, background, None)]


def treble(x, y):
    """A treble hook hanging down from an eyelet at (x, y)."""
    return [
        ("ellipse", x, y, 3, 3, None, STEEL),
        ("polyline", [(x, y + 3), (x, y + 12)], STEEL, 2),
        ("polyline", [(x, y + 12), (x + 2, y + 17), (x + 7, y + 17), (x + 9, y + 12), (x + 8, y + 10)], STEEL, 2),
        ("polyline", [(x, y + 12), (x - 2, y + 17), (x - 7, y + 17), (x - 9, y + 12), (x - 8, y + 10)], STEEL, 2),
    ]


def lure_scene(kind, body, accent, label=None):
    bg = (226, 236, 244)
    s = [("rect", 0, 0, 200, 100, bg, None)]
    if kind == "spinner":
        s += [("polyline", [(16, 50), (152, 50)], STEEL, 2)]
        s += ring(14, 50, 5, STEEL, bg)
        s += [
            ("ellipse", 60, 38, 30, 14, body, shade(body, 0.6)),
            ("ellipse", 54, 35, 12, 5, shade(body, 1.4), None),
            ("ellipse", 104, 50, 11, 7, accent, DARK),
            ("ellipse", 126, 50, 8, 6, accent, DARK),
            ("ellipse", 143, 50, 5, 5, shade(accent, 0.7), None),
        ]
        s += treble(158, 50)
    elif kind == "plug":
        s += [
            ("polygon", [(46, 56), (16, 70), (22, 76), (52, 62)], (200, 216, 228), (120, 140, 156)),
            ("ellipse", 100, 50, 60, 21, body, shade(body, 0.55)),
            ("ellipse", 102, 41, 50, 8, shade(body, 0.7), None),
            ("ellipse", 100, 60, 44, 6, shade(body, 1.5), None),
            ("polygon", [(152, 50), (178, 36), (178, 64)], accent, shade(accent, 0.6)),
            ("ellipse", 56, 45, 6, 6, WHITE, DARK),
            ("ellipse", 57, 45, 3, 3, BLACK, None),
            ("polyline", [(68, 34), (72, 50), (68, 64)], shade(body, 0.5), 1),
        ]
        s += treble(96, 72) + treble(150, 58)
    elif kind == "jerk":
        s += [("ellipse", 100, 50, 74, 15, body, shade(body, 0.55))]
        for x in (80, 104, 128, 150):
            s.append(("polygon", [(x, 37), (x + 8, 37), (x + 4, 52)], accent, None))
        s += [("ellipse", 42, 47, 5, 5, WHITE, DARK), ("ellipse", 43, 47, 2, 2, BLACK, None)]
        s += treble(84, 64) + treble(140, 63)
    else:  # spoon
        s += [
            ("polygon", [(40, 50), (70, 30), (120, 26), (158, 40), (166, 50), (158, 60), (120, 74), (70, 70)], body, shade(body, 0.55)),
            ("polygon", [(70, 44), (110, 34), (140, 40), (110, 46)], shade(body, 1.5), None),
            ("ellipse", 160, 50, 5, 9, accent, None),
        ]
        s += ring(36, 50, 5, STEEL, bg) + treble(172, 50)
    if label:
        s.append(("text", 8, 80, label))
    return s


def fly_scene(kind, body, accent, label=None):
    bg = (236, 240, 228)
    s = [("rect", 0, 0, 200, 100, bg, None)]
    s += [
        ("polyline", [(40, 40), (10, 30)], accent, 1),
        ("polyline", [(40, 40), (8, 38)], accent, 1),
        ("polyline", [(40, 40), (12, 46)], accent, 1),
        ("polyline", [(152, 40), (62, 40)], STEEL, 3),
        ("polyline", [(62, 40), (48, 44), (42, 56), (46, 68), (58, 72), (72, 68), (78, 58)], STEEL, 3),
        ("polyline", [(78, 58), (72, 63)], STEEL, 2),
    ]
    s += ring(158, 40, 6, STEEL, bg)
    s += [("ellipse", 104, 40, 42, 8, body, shade(body, 0.6))]
    for x in range(74, 140, 10):
        s.append(("polyline", [(x, 33), (x + 4, 47)], shade(body, 1.5), 1))
    if kind == "dry":
        s += [("ellipse", 128, 20, 6, 15, accent, shade(accent, 0.6)), ("ellipse", 138, 20, 6, 15, accent, shade(accent, 0.6))]
    elif kind == "wet":
        s += [("polygon", [(140, 32), (76, 16), (70, 24), (132, 36)], accent, shade(accent, 0.6))]
    else:  # nymph
        s += [
            ("ellipse", 138, 40, 13, 10, shade(body, 0.6), DARK),
            ("polygon", [(128, 31), (148, 31), (144, 38), (130, 38)], accent, None),
        ]
    for angle in range(0, 360, 30):
        a = math.radians(angle)
        s.append(("polyline", [(148, 40), (148 + 14 * math.cos(a), 40 + 14 * math.sin(a))], (150, 100, 60), 1))
    if label:
        s.append(("text", 8, 80, label))
    return s


def line_scene(rgb):
    bg = (240, 238, 230)
    s = [
        ("rect", 0, 0, 200, 100, bg, None),
        ("rect", 66, 20, 134, 80, rgb, shade(rgb, 0.6)),
    ]
    for y in range(26, 78, 6):
        s.append(("polyline", [(67, y), (133, y)], shade(rgb, 0.75), 1))
    s += [
        ("rect", 56, 8, 66, 92, GREY, DARK),
        ("rect", 134, 8, 144, 92, GREY, DARK),
        ("ellipse", 100, 50, 5, 5, bg, DARK),
        ("polyline", [(134, 76), (160, 84), (178, 70), (196, 78)], rgb, 2),
    ]
    return s


def float_scene(first, second, third):
    bg = (214, 232, 244)
    return [
        ("rect", 0, 0, 200, 100, bg, None),
        ("rect", 0, 62, 200, 100, (150, 190, 214), None),
        ("rect", 22, 48, 70, 53, DARK, None),
        ("ellipse", 18, 50, 4, 4, None, STEEL),
        ("ellipse", 104, 50, 38, 15, first, shade(first, 0.6)),
        ("rect", 136, 43, 148, 57, third, shade(third, 0.6)),
        ("rect", 148, 46, 184, 54, second, shade(second, 0.6)),
    ]


def reel_scene(rgb, big):
    bg = (236, 236, 236)
    r = 36 if big else 30
    return [
        ("rect", 0, 0, 200, 100, bg, None),
        ("rect", 84, 4, 116, 12, DARK, None),
        ("rect", 96, 12, 104, 30, DARK, None),
        ("ellipse", 100, 60, r, r, rgb, shade(rgb, 0.55)),
        ("ellipse", 100, 60, r - 9, r - 9, shade(rgb, 1.4), shade(rgb, 0.55)),
        ("ellipse", 100, 60, 6, 6, DARK, None),
        ("polyline", [(100, 60), (152, 82)], STEEL, 4),
        ("ellipse", 156, 84, 7, 7, (70, 46, 30), None),
    ]


def feeder_scene(kind, rgb):
    bg = (232, 230, 222)
    s = [("rect", 0, 0, 200, 100, bg, None)]
    if kind == "cage":
        s += [("rect", 50, 30, 150, 72, shade(rgb, 1.6), rgb)]
        for x in range(60, 150, 12):
            s.append(("polyline", [(x, 30), (x, 72)], rgb, 2))
        for y in (42, 54):
            s.append(("polyline", [(50, y), (150, y)], rgb, 2))
        s += [
            ("rect", 50, 64, 150, 74, GREY, DARK),
            ("rect", 44, 28, 52, 74, DARK, None),
            ("rect", 148, 28, 156, 74, DARK, None),
            ("polyline", [(156, 50), (172, 50)], STEEL, 2),
        ]
        s += ring(178, 50, 6, STEEL, bg)
    else:  # bomb
        s += [
            ("polygon", [(84, 44), (40, 48), (40, 52), (84, 66)], rgb, shade(rgb, 0.6)),
            ("ellipse", 112, 55, 34, 26, rgb, shade(rgb, 0.6)),
            ("ellipse", 104, 48, 12, 7, shade(rgb, 1.4), None),
            ("polyline", [(26, 50), (40, 50)], STEEL, 2),
        ]
        s += ring(20, 50, 6, STEEL, bg)
    return s


def rod_scene(rgb):
    bg = (238, 242, 236)
    s = [
        ("rect", 0, 0, 400, 100, bg, None),
        ("polygon", [(92, 46), (394, 49), (394, 51), (92, 54)], rgb, shade(rgb, 0.55)),
        ("rect", 10, 43, 72, 57, CORK, shade(CORK, 0.7)),
        ("rect", 72, 44, 94, 56, DARK, None),
        ("rect", 4, 44, 10, 56, DARK, None),
    ]
    x, r = 130, 8
    while x < 390:
        s += [("polyline", [(x, 47), (x, 42 - r)], STEEL, 1)]
        s += ring(x, 42 - r, r / 2 + 1, STEEL, bg)
        x += 58 - r * 2
        r = max(3, r - 1)
    s.append(("ellipse", 394, 50, 3, 3, STEEL, None))
    return s


def bait_scene(kind, rgb, seed):
    rng = random.Random(seed)
    bg = (242, 236, 224)
    s = [("rect", 0, 0, 200, 100, bg, None)]
    if kind == "grain":
        for _ in range(9):
            x, y = rng.uniform(25, 175), rng.uniform(22, 78)
            s += [("ellipse", x, y, 10, 8, rgb, shade(rgb, 0.6)), ("ellipse", x - 3, y - 3, 3, 2, shade(rgb, 1.5), None)]
    elif kind == "maggot":
        for _ in range(7):
            x, y = rng.uniform(30, 170), rng.uniform(25, 75)
            s += [("ellipse", x, y, 14, 5, rgb, shade(rgb, 0.7)), ("ellipse", x - 11, y, 2, 2, DARK, None)]
    elif kind == "ball":
        for x, y, r in ((60, 52, 26), (120, 44, 22), (166, 60, 18)):
            s += [("ellipse", x, y, r, r, rgb, shade(rgb, 0.6)), ("ellipse", x - r / 3, y - r / 3, r / 4, r / 5, shade(rgb, 1.5), None)]
    elif kind == "worm":
        pts = [(20 + i * 10, 50 + 18 * math.sin(i * 0.7)) for i in range(17)]
        s += [("polyline", pts, rgb, 10), ("ellipse", pts[5][0], pts[5][1], 8, 7, shade(rgb, 1.3), None)]
    elif kind == "strip":
        s += [
            ("polygon", [(20, 40), (150, 30), (184, 48), (150, 66), (20, 60)], rgb, shade(rgb, 0.6)),
            ("polygon", [(24, 44), (148, 36), (170, 48), (24, 50)], shade(rgb, 1.6), None),
        ]
    elif kind == "shell":
        s += [
            ("ellipse", 80, 50, 50, 28, (40, 44, 80), DARK),
            ("ellipse", 132, 54, 40, 22, rgb, shade(rgb, 0.6)),
            ("ellipse", 124, 50, 12, 6, shade(rgb, 1.3), None),
        ]
    elif kind == "leaf":
        for x, y in ((50, 40), (100, 60), (150, 42)):
            s += [
                ("polygon", [(x - 30, y), (x, y - 16), (x + 30, y), (x, y + 16)], rgb, shade(rgb, 0.6)),
                ("polyline", [(x - 28, y), (x + 28, y)], shade(rgb, 0.6), 1),
            ]
    elif kind == "insect":
        s += [
            ("polygon", [(90, 46), (70, 10), (104, 40)], (210, 210, 200), GREY),
            ("polygon", [(110, 46), (118, 8), (124, 42)], (210, 210, 200), GREY),
            ("ellipse", 100, 52, 44, 8, rgb, shade(rgb, 0.6)),
            ("polyline", [(58, 52), (24, 40)], DARK, 1),
            ("polyline", [(58, 52), (24, 60)], DARK, 1),
        ]
    elif kind == "cube":
        for x, y in ((40, 30), (96, 44), (140, 24)):
            s += [("rect", x, y, x + 36, y + 36, rgb, shade(rgb, 0.6)), ("rect", x + 4, y + 4, x + 14, y + 10, shade(rgb, 1.3), None)]
    else:  # crumb: groundbait
        for _ in range(60):
            x, y = rng.uniform(10, 190), rng.uniform(10, 90)
            s.append(("ellipse", x, y, 2.5, 2.5, shade(rgb, rng.uniform(0.7, 1.2)), None))
        s += [("ellipse", 100, 52, 30, 28, rgb, shade(rgb, 0.6)), ("ellipse", 92, 44, 8, 6, shade(rgb, 1.3), None)]
    return s


# ---------------------------------------------------------------------------
# Picture writers
# ---------------------------------------------------------------------------


def write_jpeg(path, scene, width=200, height=100):
    canvas = Canvas(width, height)
    canvas.draw(scene)
    with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
        ppm.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(canvas.px))
    try:
        subprocess.run(["cjpeg", "-quality", "85", "-optimize", "-outfile", str(path), ppm.name], check=True)
    finally:
        os.unlink(ppm.name)


def write_bmp(path, scene, width, height):
    """24-bit bottom-up Windows bitmap; rows padded to four bytes."""
    canvas = Canvas(width, height)
    canvas.draw(scene, width / 200, height / 100)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = canvas.px[y * width * 3 : (y + 1) * width * 3]
        bgr = bytearray(len(row))
        bgr[0::3], bgr[1::3], bgr[2::3] = row[2::3], row[1::3], row[0::3]
        rows.append(bytes(bgr) + b"\0" * (stride - width * 3))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    path.write_bytes(head + info + pixels)


def write_ico(path, scene, sizes, crop):
    """Icon with one 32-bit image per size, showing the crop box of the scene on a transparent ground."""
    key = (254, 0, 254)
    x0, y0, x1, y1 = crop
    images = []
    for size in sizes:
        canvas = Canvas(size, size, key)
        scale = size / max(x1 - x0, y1 - y0)
        ox = (size - (x1 - x0) * scale) / 2 - x0 * scale
        oy = (size - (y1 - y0) * scale) / 2 - y0 * scale
        canvas.draw(scene[1:], scale, scale, ox, oy)  # without the background rectangle
        xor = bytearray()
        mask_stride = ((size + 31) // 32) * 4
        mask = bytearray()
        for y in reversed(range(size)):
            bits = bytearray(mask_stride)
            for x in range(size):
                rgb = tuple(canvas.px[(y * size + x) * 3 : (y * size + x) * 3 + 3])
                clear = rgb == key
                xor += bytes((0, 0, 0, 0)) if clear else bytes((rgb[2], rgb[1], rgb[0], 255))
                if clear:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append((size, info + bytes(xor) + bytes(mask)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, blob in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    path.write_bytes(out + b"".join(blob for _, blob in images))


def colorref(rgb):
    return rgb[0] | rgb[1] << 8 | rgb[2] << 16


class MetafileWriter:
    """Turns scene shapes into pen and brush selections and drawing calls."""

    def __init__(self):
        self.pens = {}
        self.brushes = {}
        self.pen = self.brush = None

    def use(self, pen, brush):
        if pen not in self.pens:
            self.pens[pen] = self.create_pen(*pen)
        if brush not in self.brushes:
            self.brushes[brush] = self.create_brush(brush)
        if self.pen != pen:
            self.select(self.pens[pen])
            self.pen = pen
        if self.brush != brush:
            self.select(self.brushes[brush])
            self.brush = brush

    def draw(self, scene):
        for shape in scene:
            kind = shape[0]
            if kind == "rect":
                _, x0, y0, x1, y1, fill, outline = shape
                self.use((outline, 1), fill)
                self.rectangle(*(round(v) for v in (x0, y0, x1, y1)))
            elif kind == "ellipse":
                _, cx, cy, rx, ry, fill, outline = shape
                self.use((outline, 1), fill)
                self.ellipse(round(cx - rx), round(cy - ry), round(cx + rx), round(cy + ry))
            elif kind == "polygon":
                _, pts, fill, outline = shape
                self.use((outline, 1), fill)
                self.polygon([(round(x), round(y)) for x, y in pts])
            elif kind == "polyline":
                _, pts, colour, width = shape
                if len(pts) == 2:  # some metafile players draw nothing for a two-point polyline
                    pts = [pts[0], ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2), pts[1]]
                self.use((colour, round(width)), None)
                self.polyline([(round(x), round(y)) for x, y in pts])
            elif kind == "text":
                _, x, y, text = shape
                self.text(x, y, text)


class WmfWriter(MetafileWriter):
    """Placeable Windows metafile (16-bit records)."""

    def __init__(self, width, height):
        super().__init__()
        self.width, self.height = width, height
        self.records = []
        self.objects = 0

    def _record(self, function, params=b""):
        assert len(params) % 2 == 0
        self.records.append(struct.pack("<IH", 3 + len(params) // 2, function) + params)

    def _new_object(self):
        self.objects += 1
        return self.objects - 1  # objects fill the table from index 0, none is ever deleted

    def create_pen(self, colour, width):
        style = 5 if colour is None else 0  # PS_NULL, PS_SOLID
        self._record(0x02FA, struct.pack("<HhhI", style, width, 0, colorref(colour or BLACK)))
        return self._new_object()

    def create_brush(self, colour):
        style = 1 if colour is None else 0  # BS_NULL, BS_SOLID
        self._record(0x02FC, struct.pack("<HIH", style, colorref(colour or BLACK), 0))
        return self._new_object()

    def select(self, index):
        self._record(0x012D, struct.pack("<H", index))

    def rectangle(self, left, top, right, bottom):
        self._record(0x041B, struct.pack("<hhhh", bottom, right, top, left))

    def ellipse(self, left, top, right, bottom):
        self._record(0x0418, struct.pack("<hhhh", bottom, right, top, left))

    def polygon(self, pts):
        self._record(0x0324, struct.pack("<h", len(pts)) + b"".join(struct.pack("<hh", *p) for p in pts))

    def polyline(self, pts):
        self._record(0x0325, struct.pack("<h", len(pts)) + b"".join(struct.pack("<hh", *p) for p in pts))

    def text(self, x, y, text):
        raw = text.encode("ascii")
        padded = raw + b"\0" * (len(raw) % 2)
        self._record(0x0521, struct.pack("<h", len(raw)) + padded + struct.pack("<hh", y, x))

    def data(self):
        body = b"".join(self.records) + struct.pack("<IH", 3, 0)  # META_EOF
        largest = max(len(r) for r in self.records) // 2
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(body) // 2, self.objects, largest, 0)
        placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, self.width, self.height, 96, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", placeable):
            checksum ^= word
        return placeable + struct.pack("<H", checksum) + header + body


class EmfWriter(MetafileWriter):
    """Enhanced metafile (32-bit records), drawn in pixels of a 96 dpi reference device."""

    def __init__(self, width, height):
        super().__init__()
        self.width, self.height = width, height
        self.records = []
        self.handles = 0

    def _record(self, kind, payload=b""):
        assert len(payload) % 4 == 0
        self.records.append(struct.pack("<II", kind, 8 + len(payload)) + payload)

    def _new_handle(self):
        self.handles += 1
        return self.handles  # handle 0 stands for the metafile itself

    def create_pen(self, colour, width):
        handle = self._new_handle()
        style = 5 if colour is None else 0
        self._record(38, struct.pack("<IIiiI", handle, style, width, 0, colorref(colour or BLACK)))
        return handle

    def create_brush(self, colour):
        handle = self._new_handle()
        style = 1 if colour is None else 0
        self._record(39, struct.pack("<IIII", handle, style, colorref(colour or BLACK), 0))
        return handle

    def select(self, handle):
        self._record(37, struct.pack("<I", handle))

    def rectangle(self, left, top, right, bottom):
        self._record(43, struct.pack("<iiii", left, top, right, bottom))

    def ellipse(self, left, top, right, bottom):
        self._record(42, struct.pack("<iiii", left, top, right, bottom))

    def _poly16(self, kind, pts):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        bounds = struct.pack("<iiii", min(xs), min(ys), max(xs), max(ys))
        self._record(kind, bounds + struct.pack("<I", len(pts)) + b"".join(struct.pack("<hh", *p) for p in pts))

    def polygon(self, pts):
        self._poly16(86, pts)

    def polyline(self, pts):
        self._poly16(87, pts)

    def text(self, x, y, text):
        chars = text.encode("utf-16-le")
        chars += b"\0" * (-len(chars) % 4)
        count = len(text)
        bounds = struct.pack("<iiii", x, y, x + 7 * count, y + 13)
        fixed = 8 + 16 + 12 + 40
        payload = bounds + struct.pack("<Iff", 1, 26.458, 26.458)  # GM_COMPATIBLE
        payload += struct.pack("<iiIII", x, y, count, fixed, 0) + struct.pack("<iiii", 0, 0, 0, 0)
        payload += struct.pack("<I", fixed + len(chars)) + chars + struct.pack("<%dI" % count, *([7] * count))
        self._record(84, payload)

    def data(self):
        eof = struct.pack("<IIIII", 14, 20, 0, 16, 20)
        body = b"".join(self.records) + eof
        size = 108 + len(body)
        mm_w, mm_h = round(self.width * 2540 / 96), round(self.height * 2540 / 96)
        header = struct.pack(
            "<II4i4iIIIIHHIIIiiiiIIIii",
            1, 108,
            0, 0, self.width - 1, self.height - 1,  # bounds, device pixels
            0, 0, mm_w - 1, mm_h - 1,  # frame, hundredths of a millimetre
            0x464D4520, 0x10000, size, len(self.records) + 2, self.handles + 1, 0,
            0, 0, 0,  # no description, no palette
            1024, 768, 271, 203,  # reference device: pixels and millimetres
            0, 0, 0,  # no pixel format, no OpenGL
            270933, 203200,  # reference device in micrometres
        )
        return header + body


def write_metafile(path, scene, width=200, height=100):
    writer = WmfWriter(width, height) if path.suffix.lower() == ".wmf" else EmfWriter(width, height)
    writer.draw(scene)
    path.write_bytes(writer.data())


def write_picture(path, scene, fmt):
    path.parent.mkdir(parents=True, exist_ok=True)
    if fmt == "jpeg":
        write_jpeg(path, scene, 400 if path.parent.name == "rods" else 200)
    elif fmt == "bmp":
        write_bmp(path, scene, 200, 100)
    elif fmt == "bmp-small":
        write_bmp(path, scene, 150, 75)  # rows of 450 bytes: padded to 452
    elif fmt == "ico":
        write_ico(path, scene, [32], (4, 0, 170, 100))
    elif fmt == "ico-two":
        write_ico(path, scene, [32, 48], (56, 0, 166, 100))
    elif fmt in ("wmf", "emf"):
        write_metafile(path, scene)
    else:
        raise ValueError(fmt)


# ---------------------------------------------------------------------------
# Tables
# ---------------------------------------------------------------------------

# A picture to draw: (folder, name on disk, format, scene).
PICTURES = []
# Table picture cells that name a file on purpose absent from the game folder.
MISSING = set()


def picture(folder, cell, scene, disk_name=None, fmt=None, missing=False):
    """Registers the picture behind a table cell and returns the cell text."""
    if missing:
        MISSING.add((folder, cell))
        return cell
    disk_name = disk_name or cell.replace("\\", "/")
    if fmt is None:
        fmt = {".jpg": "jpeg", ".jpeg": "jpeg", ".bmp": "bmp", ".wmf": "wmf", ".emf": "emf"}[Path(disk_name).suffix.lower()]
    PICTURES.append((folder, disk_name, fmt, scene))
    return cell


def clamp(v):
    return max(0, min(100, int(round(v))))


def seasonal(rng, peak_month, base, amp):
    return [str(clamp(base + amp * math.cos((m - peak_month) * math.pi / 6) + rng.uniform(-6, 6))) for m in range(12)]


def banded(rng, peak_band, base, amp, width=3.0):
    return [str(clamp(base + amp * math.exp(-((b - peak_band) / width) ** 2) + rng.uniform(-5, 5))) for b in range(10)]


RUS_CREATOR = "Сергей Удочкин"  # written in Windows-1251 bytes
RUS_CREATOR_2 = "Артель «Поплавок»"

LURE_COLUMNS = 53
# name, type, weight, imitates, hooks, hook ref, colour, accent, picture cell, creator, add-on
LURES = [
    ("Rusty Tin Minnow", "0", "9", "Bleak", "1", "TR-6", (150, 92, 60), (90, 60, 40), "rustytin.jpg", "Weedline Works", "Loft Finds"),
    ("Kestrel Shallow Plug", "2", "14", "Roach", "2", "TR-6", (196, 198, 210), (220, 60, 40), "kestrel_shallow.jpg", "Harbour Tackle", "Base Set"),
    ("Silver Blade No. 1", "1", "5", "Minnow", "1", "SE-12", (222, 224, 232), (200, 40, 40), "Spinner1.jpg", "Harbour Tackle", "Base Set"),
    ("Gold Blade No. 3", "1", "8", "Dace", "1", "TR-4", (230, 190, 40), (40, 40, 40), "spinner3.jpg", "Harbour Tackle", "Base Set"),
    ("Perch & Roach Special", "2", "16", "Perch & Roach", "2", "TR-6", (120, 150, 60), (230, 100, 30), "perchroach.jpg", "Reed & Rush Studio", "Lake Pack 2"),
    ("Minnow Seven", "2", "7", "Minnow", "2", "TR-6", (90, 120, 160), (240, 240, 240), "MINNOW7.JPG", "Harbour Tackle", "Base Set"),
    ("Glide Jerk 11", "3", "42", "Roach", "2", "TR-4", (210, 210, 190), (60, 60, 60), "glidejerk.bmp", "J. Marsh", "Pike Season"),
    ("Pike Slab Jerk", "3", "60", "Bream", "2", "TR-4", (200, 170, 60), (50, 40, 30), "slabjerk.wmf", "J. Marsh", "Pike Season"),
    ("Ghost Shad", "2", "12", "Shad", "1", "TR-6", (230, 230, 240), (160, 170, 200), "ghostshad.jpg", "Reed & Rush Studio", "Lake Pack 2"),
    ("Bare Spoon", "1", "10", "", "1", "SE-12", (200, 200, 200), (200, 30, 30), "", "Weedline Works", "Loft Finds"),
    ("Tiger Spinner 2", "1", "18  ", "Perch", "1", "TR-4", (240, 150, 30), (30, 30, 30), "tigerspin.jpg", RUS_CREATOR, "Volga Box"),
    ("Night Crawler Plug", "2", "11", "Frog", "2", "TR-6", (30, 70, 40), (240, 220, 90), "nightcrawler.jpg", "Harbour Tackle", "Autumn Pack"),
    ("Hollow Jerk 9", "3", "35", "Rudd", "2", "TR-4", (140, 60, 50), (240, 200, 180), "hollowjerk.jpg", "J. Marsh", "Pike Season"),
    ("Zander Shad Plug", "4", "22", "Ruffe", "2", "TR-3", (160, 140, 110), (90, 60, 40), "zandershad.jpg", "J. Marsh", "Volga Box"),
    ("Surface Popper", "2", "13", "Frog", "1", "DS-6", (60, 160, 60), (250, 250, 250), "popper.jpg", "Reed & Rush Studio", "Lake Pack 2"),
    ("Copper Wobbler", "1", "15", "Gudgeon", "1", "SE-12", (184, 115, 51), (120, 60, 30), "copperwob.jpg", "Weedline Works", "Autumn Pack"),
    ("Sea Sandeel", "2", "28", "Sandeel", "1", "SC-2/0", (70, 130, 150), (230, 230, 230), "sandeel.jpg", "Harbour Tackle", "Sea Pack"),
    ("Red Head Jerk", "3", "48", "Chub", "2", "TR-4", (236, 236, 230), (210, 20, 20), "redhead.jpg", "J. Marsh", "Pike Season"),
]


def lure_rows():
    rows = []
    for name, kind, weight, imitates, hooks, ref, rgb, accent, pic, creator, addon in LURES:
        rng = random.Random(zlib.crc32(name.encode()))
        style = {"1": "spinner", "2": "plug", "3": "jerk"}.get(kind, "spoon")
        cell = pic
        if pic == "Spinner1.jpg":
            picture("lures", pic, lure_scene(style, rgb, accent), disk_name="spinner1.jpg")
        elif pic == "ghostshad.jpg":
            picture("lures", pic, None, missing=True)
        elif pic:
            picture("lures", pic, lure_scene(style, rgb, accent, "SLAB 60" if pic.endswith(".wmf") else None))
        quick, slow = (80, 45) if style == "spinner" else (55, 70) if style == "plug" else (40, 75)
        sea = name.startswith("Sea")
        effect = [quick, slow, rng.uniform(30, 70), 10 if style != "jerk" else 35, 60 if name == "Surface Popper" else 30, 70, 40, 15 if sea else 85, 90 if sea else 10]
        row = [name, kind, weight, imitates, hooks, ref, *map(str, rgb)]
        row += [str(clamp(v + rng.uniform(-8, 8))) for v in effect]
        row += seasonal(rng, 9 if style == "jerk" else 6, 50, 35)
        row += banded(rng, 2, 40, 50)
        row += banded(rng, 5, 20, 70)
        row += [creator, addon, cell]
        rows.append(row)
    return rows


FLY_COLUMNS = 52
# name, type, weight, hook ref, colour, accent, size, picture cell, creator, add-on
FLIES = [
    ("Grey Dun", "1", "0.2", "CB-14", (150, 150, 140), (180, 180, 190), "14", "greydun.jpg", "Harbour Tackle", "Base Set"),
    ("Hare & Copper", "3", "0.6", "NY-12", (170, 130, 90), (184, 115, 51), "12 & 14", "harecopper.jpg", "Reed & Rush Studio", "River Flies"),
    ("Black Gnat", "1", "0.1", "BM-18", (30, 30, 30), (200, 200, 210), "18", "blackgnat.jpg", "Harbour Tackle", "Base Set"),
    ("Red Tag", "2", "0.3", "CB-14", (120, 90, 50), (220, 30, 30), "14", "redtag.ico", "Harbour Tackle", "Base Set"),
    ("Pheasant Tail", "3", "0.4", "NY-12", (140, 80, 40), (184, 115, 51), "14", "pheasanttail.jpg", "J. Marsh", "River Flies"),
    ("Olive Sedge", "1", "0.3", "CB-10", (110, 120, 50), (150, 110, 60), "10", "olivesedge.jpg", "J. Marsh", "River Flies"),
    ("Stoat Tail Tube", "4", "1.2", "DT-10", (20, 20, 20), (240, 200, 40), "10", "stoattail.jpg", "Reed & Rush Studio", "Salmon Run"),
    ("Silver Invicta", "2", "0.4", "CB-10", (220, 220, 226), (160, 120, 60), "10", "invicta.emf", "Harbour Tackle", "Loch Pack"),
    ("Blue Marsh Streamer", "2", "0.9", "LS-6", (40, 70, 160), (230, 230, 240), "6", "bluestreamer.jpg", "Weedline Works", "Loch Pack"),
    ("Damsel Nymph", "3", "0.7", "NY-12", (100, 150, 60), (60, 90, 30), "10", "damsel.jpg", "Weedline Works", "Loch Pack"),
    ("Daddy Longlegs", "1", "0.3", "CB-10", (170, 140, 100), (220, 210, 180), "10", "daddy.jpg", "Reed & Rush Studio", "River Flies"),
    ("Sea Shrimp Fly", "2", "1.1", "SC-2/0", (240, 130, 110), (250, 210, 190), "2/0", "seashrimp.jpg", "Harbour Tackle", "Sea Pack"),
    ("Spade Nymph", "3", "0.5", "SE-12", (80, 60, 40), (200, 170, 60), "12", "spadenymph.jpg", "Weedline Works", "Volga Box"),
    ("Buzzer Black", "3", "0.2", "BM-18", (10, 10, 10), (220, 30, 30), "16", "", "Weedline Works", "Loch Pack"),
]


def fly_rows():
    rows = []
    for name, kind, weight, ref, rgb, accent, size, pic, creator, addon in FLIES:
        rng = random.Random(zlib.crc32(name.encode()))
        style = {"1": "dry", "2": "wet", "3": "nymph"}.get(kind, "wet")
        if pic.endswith(".ico"):
            picture("flies", pic, fly_scene(style, rgb, accent), fmt="ico")
        elif pic:
            picture("flies", pic, fly_scene(style, rgb, accent, "INVICTA" if pic.endswith(".emf") else None))
        splash = 75 if style == "dry" else 20
        sink = 80 if style == "nymph" else 40
        sea = name.startswith("Sea")
        effect = [splash, 60, sink, 50 if style == "dry" else 15, 80 if style == "dry" else 20, 55, 70 if style == "nymph" else 30, 10 if sea else 90, 85 if sea else 5]
        row = [name, kind, weight, ref, *map(str, rgb)]
        row += [str(clamp(v + rng.uniform(-8, 8))) for v in effect]
        row += seasonal(rng, 5, 45, 40)
        row += banded(rng, 4, 30, 55)
        row += banded(rng, 4, 25, 65)
        row += [creator, addon, size, pic]
        rows.append(row)
    return rows


HOOK_COLUMNS = 15
# name, ref, size, type, barb, weight, shank, shank mm, radius, colour, creator, add-on, note
HOOKS = [
    ("Crystal Bend 14", "CB-14", "14", "1", "1", "0.08", "0", "9", "3", (180, 180, 190), "Harbour Tackle", "Base Set", "old shank code"),
    ("Crystal Bend 10", "CB-10", "10", "1", "1", "0.15", "1", "12", "4", (180, 180, 190), "Harbour Tackle", "Base Set", ""),
    ("Wide Gape 8", "WG-8", "8", "1", "2", "0.22", "1", "13", "6", (40, 40, 40), "Harbour Tackle", "Base Set", ""),
    ("Barbless Match 18", "BM-18", "18", "1", "0", "0.03", "2", "6", "2", (200, 170, 60), "Weedline Works", "Match Day", ""),
    ("Spade End 12", "SE-12", "12", "1", "2", "0.11", "1", "10", "3", (200, 40, 40), "Weedline Works", "Match Day", "spade end, no eye"),
    ("Micro Barb Nymph 12", "NY-12", "12", "1", "3", "0.12", "1", "14", "3", (60, 60, 60), "J. Marsh", "River Flies", ""),
    ("Double Salmon 6", "DS-6", "6", "2", "1", "0.9", "1", "22", "6", (20, 20, 20), "Reed & Rush Studio", "Salmon Run", ""),
    ("Treble Round 6", "TR-6", "6", "3", "1", "0.6", "1", "16", "5", (150, 150, 160), "Harbour Tackle", "Base Set", ""),
    ("Treble Round 4", "TR-4", "4", "3", "1", "0.9", "1", "19", "6", (150, 150, 160), "Harbour Tackle", "Base Set", ""),
    ("Treble Round 4 Black", "TR-4", "4", "3", "1", "0.9", "1", "19", "6", (25, 25, 25), "J. Marsh", "Pike Season", "same REF as the bright one"),
    ("Sea Circle 2/0", "SC-2/0", "2/0", "1", "1", "1.6", "1", "28", "11", (110, 100, 90), "Harbour Tackle", "Sea Pack", ""),
    ("Twisted Shank 10", "TS-10", "10", "1", "4", "0.16", "2", "12", "4", (190, 150, 60), "Weedline Works", "Volga Box", "barb code unknown"),
    ("Long Shank Streamer 6", "LS-6", "6", "1", "1", "0.4", "1", "30", "5", (60, 60, 70), "Weedline Works", "Loch Pack", ""),
    ("Double Tube 10", "DT-10", "10", "2", "3", "0.3", "2", "11", "4", (30, 30, 30), "Reed & Rush Studio", "Salmon Run", ""),
    ("Bronze & Gold 16", "BG-16", "16", "1", "2", "0.05", "1", "8", "2", (205, 127, 50), "Reed & Rush Studio", "Match Day", ""),
]


def hook_rows():
    return [[n, ref, size, t, barb, w, shank, mm, rad, *map(str, rgb), c, a, note] for n, ref, size, t, barb, w, shank, mm, rad, rgb, c, a, note in HOOKS]


LINE_COLUMNS = 11
# name, type, strain kg, colour, trace cm, creator, add-on, note, picture cell
LINES = [
    ("Clear Nylon 2 kg", "1", "2", (230, 236, 240), "", "Harbour Tackle", "Base Set", "", "nylon2.jpg"),
    ("Clear Nylon 4 kg", "1", "4", (226, 232, 238), "", "Harbour Tackle", "Base Set", "", "nylon4.jpg"),
    ("Green Mono 6", "2", "6", (60, 130, 70), "", "Weedline Works", "Autumn Pack", "", "greenmono6.jpg"),
    ("Brown Mono 10", "2", "10", (120, 84, 50), "", "Weedline Works", "Autumn Pack", "", "brownmono10.jpg"),
    ("Moss Braid 15", "3", "15", (80, 110, 50), "", "J. Marsh", "Pike Season", "", "mossbraid.jpg"),
    ("Yellow Braid 30", "3", "30", (240, 220, 40), "", "J. Marsh", "Pike Season", "", "yellowbraid.jpg"),
    ("Floating Fly Line 5", "4", "5", (240, 200, 90), "", "Reed & Rush Studio", "River Flies", "", "flyline5.jpg"),
    ("Sinking Fly Line 7", "4", "7", (50, 60, 50), "", "Reed & Rush Studio", "Loch Pack", "", "flyline7.jpg"),
    ("Wire Trace 9", "5", "9", (150, 150, 160), "30", "J. Marsh", "Pike Season", "", "wire9.jpg"),
    ("Wire Trace 18", "5", "18", (120, 120, 130), "45", "J. Marsh", "Pike Season", "", "wire18.jpg"),
    ("Pole Elastic No. 6", "7", "3", (250, 250, 250), "", "Weedline Works", "Match Day", "type 7", "elastic6.jpg"),
    ("Pole Elastic No. 10", "6", "5", (240, 120, 30), "", "Weedline Works", "Match Day", "", ""),
    ("Mono with Trace", "2", "8", (200, 200, 200), "25", "Harbour Tackle", "Sea Pack", "", "monotrace.jpg"),
]


def line_rows():
    rows = []
    for name, kind, strain, rgb, trace, creator, addon, note, pic in LINES:
        if pic:
            picture("lines", pic, line_scene(rgb))
        rows.append([name, kind, strain, *map(str, rgb), trace, creator, addon, note, pic])
    return rows


FLOAT_COLUMNS = 21
# name, type, buoyancy, luminous, rec weight, weight, first, second, third colour, length, tip, picture, creator, add-on, note
FLOATS = [
    ("Loafer 6BB", "5", "1.6", "0", "6 BB", "2.2", (40, 40, 40), (240, 80, 20), (250, 250, 250), "14", "1.5", "loafer.jpg", "Harbour Tackle", "Base Set", "type 5"),
    ("Crystal Waggler 3BB", "1", "0.8", "0", "3 BB", "1.2", (230, 236, 240), (250, 60, 20), (30, 30, 30), "20", "2", "crystalwag.jpg", "Harbour Tackle", "Base Set", ""),
    ("Peacock Quill", "1", "1.0", "0", "2 AAA", "1.4", (120, 90, 60), (240, 200, 30), (20, 20, 20), "24", "3", "peacock.jpg", "Weedline Works", "Autumn Pack", ""),
    ("Pole Float 4x14", "2", "0.4", "0", "4x14", "0.5", (20, 20, 20), (240, 60, 20), (250, 250, 250), "12", "4", "pole414.jpg", "Weedline Works", "Match Day", ""),
    ("Stick Float 5 No4", "2", "0.6", "0", "5 No4", "0.9", (230, 220, 190), (250, 70, 20), (30, 30, 30), "16", "2", "stick5.jpg", RUS_CREATOR_2, "Volga Box", ""),
    ("Bubble Controller", "3", "12", "0", "none", "9", (250, 250, 250), (250, 250, 250), (240, 200, 30), "5", "0", "bubble.jpg", "J. Marsh", "Pike Season", ""),
    ("Sea Slider 20 g", "4", "20", "1", "20 g", "14", (250, 130, 20), (250, 240, 40), (20, 20, 20), "30", "5", "seaslider.jpg", "Harbour Tackle", "Sea Pack", ""),
    ("Night Glow Waggler", "1", "1.2", "1", "4 BB", "1.6", (30, 30, 30), (140, 250, 90), (250, 250, 250), "22", "4", "nightglow.jpg", "Reed & Rush Studio", "Lake Pack 2", ""),
    ("Bodied Waggler 4AAA", "1", "1.8", "0", "4 AAA", "2.4", (60, 80, 40), (250, 90, 20), (250, 250, 250), "26", "3", "bodiedwag.jpg", "Harbour Tackle", "Autumn Pack", ""),
    ("Dibber", "2", "0.3", "2", "3x10", "0.3", (30, 30, 30), (240, 240, 40), (240, 60, 20), "8", "1", "dibber.jpg", "Weedline Works", "Match Day", "luminous code 2"),
    ("Club Quill", "1", "0.7", "0", "2 BB", "1", (150, 120, 80), (230, 30, 30), (250, 250, 250), "18", "2", "club\\quill_red.jpg", "Weedline Works", "Volga Box", "picture in a sub-folder"),
    ("Zoomer 2SSG", "0", "2.2", "0", "2 SSG", "3", (120, 100, 70), (250, 70, 20), (30, 30, 30), "28", "2", "zoomer.jpg", "J. Marsh", "Autumn Pack", "type 0"),
    ("Slider Night Sea", "4", "30", "1", "30 g", "18", (20, 20, 20), (140, 250, 90), (250, 120, 20), "36", "6", "", "Harbour Tackle", "Sea Pack", ""),
]


def float_rows():
    rows = []
    for name, kind, buoy, lumin, rec, weight, c1, c2, c3, length, tip, pic, creator, addon, note in FLOATS:
        if pic:
            picture("floats", pic, float_scene(c1, c2, c3))
        rows.append([name, kind, buoy, lumin, rec, weight, *map(str, c1 + c2 + c3), length, tip, pic, creator, addon, note])
    return rows


REEL_COLUMNS = 14
# name, type, autoreel, spool m, drag min, max, speed min, max, creator, add-on, note, drag adj, speed adj, picture, colour
REELS = [
    ("Harbour 2500 FS", "1", "0", "150", "0.5", "6", "0.6", "0.9", "Harbour Tackle", "Base Set", "", "10", "3", "h2500.jpg", (40, 40, 44)),
    ("Harbour 4000 FS", "1", "0", "200", "1", "9", "0.7", "1.0", "Harbour Tackle", "Base Set", "", "12", "3", "h4000.jpg", (60, 60, 70)),
    ("Closed Face Match", "2", "0", "100", "0.2", "3", "0.5", "0.8", "Weedline Works", "Match Day", "", "8", "2", "closedface.jpg", (170, 170, 180)),
    ("Trotting Pin", "3", "0", "0", "0", "2", "0.3", "1.2", "Weedline Works", "River Flies", "spool 0", "1", "1", "trottingpin.jpg", (150, 110, 60)),
    ("Freespool Carp 6000", "4", "1", "300", "2", "14", "0.8", "1.1", "Reed & Rush Studio", "Lake Pack 2", "", "15", "4", "carp6000.jpg", (30, 50, 30)),
    ("Baitcaster 100", "5", "0", "120", "1", "8", "0.9", "1.3", "J. Marsh", "Pike Season", "", "10", "5", "baitcaster.jpg", (120, 20, 20)),
    ("Big Game Multiplier 30", "5", "0", "500", "4", "20", "0.7", "1.2", "Harbour Tackle", "Sea Pack", "", "20", "2", "multi30.jpg", (200, 160, 40)),
    ("Auto Retrieve Fly Reel", "6", "1", "60", "0.2", "2", "1.0", "1.0", "Reed & Rush Studio", "River Flies", "type 6", "4", "1", "autofly.ico", (80, 80, 90)),
    ("Ultralight Spin 1000", "4", "0", "100", "0.2", "3", "0.6", "0.9", "Harbour Tackle", "Volga Box", "", "9", "3", "ul1000.jpg", (200, 200, 210)),
    ("Surf 8000", "1", "0", "400", "3", "16", "0.8", "1.0", "Harbour Tackle", "Sea Pack", "", "14", "2", "surf8000.jpg", (40, 80, 140)),
    ("Centre Pin Deluxe", "3", "0", "0", "0", "3", "0.4", "1.4", "J. Marsh", "River Flies", "", "1", "1", "pindeluxe.jpg", (190, 190, 196)),
    ("Match Closed Face 2", "2", "1", "100", "0.2", "2.5", "0.5", "0.9", "Weedline Works", "Match Day", "", "8", "2", "missing_reel.jpg", (90, 90, 100)),
]


def reel_rows():
    rows = []
    for *cells, pic, rgb in REELS:
        if pic == "missing_reel.jpg":
            picture("reels", pic, None, missing=True)
        elif pic.endswith(".ico"):
            picture("reels", pic, reel_scene(rgb, False), fmt="ico-two")
        else:
            picture("reels", pic, reel_scene(rgb, cells[1] in ("4", "5")))
        rows.append([*cells, pic])
    return rows


FEEDER_COLUMNS = 8
# name, picture, weight, loose, gbait, note, creator, add-on; kind and colour for the picture
FEEDERS = [
    ("Cage Feeder 20 g", "cage20.jpg", "20", "1", "1", "", "Harbour Tackle", "Base Set", "cage", (60, 60, 64)),
    ("Open End 30 g", "openend30.jpg", "30", "1", "0", "", "Harbour Tackle", "Base Set", "cage", (40, 90, 40)),
    ("Block End 40 g", "blockend40.jpg", "40", "0", "1", "", "Weedline Works", "Autumn Pack", "cage", (20, 20, 20)),
    ("Method Flat 25 g", "method25.emf", "25", "0", "1", "", "Reed & Rush Studio", "Lake Pack 2", "cage", (140, 40, 30)),
    ("Pear Bomb 1 oz", "pear1oz.wmf", "28", "0", "0", "", "Harbour Tackle", "Base Set", "bomb", (120, 120, 128)),
    ("Watercraft Bomb 2 oz", "watercraft.jpg", "57", "0", "0", "", "J. Marsh", "Pike Season", "bomb", (100, 100, 96)),
    ("Grip Lead 5 oz", "grip5.jpg", "142", "0", "0", "wired grip", "Harbour Tackle", "Sea Pack", "bomb", (90, 96, 100)),
    ("Window Feeder 15 g", "window15.jpg", "15", "1", "1", "", "Weedline Works", "Volga Box", "cage", (200, 200, 60)),
    ("Mini Cage 10 g", "minicage10.jpg", "10", "1", "1", "", "Weedline Works", "Match Day", "cage", (30, 30, 120)),
    ("Heavy Swimfeeder 60 g", "swim60.jpg", "60", "1", "0", "", "Weedline Works", "Autumn Pack", "cage", (50, 50, 50)),
    ("Drilled Bullet 2 oz", "bullet2.jpg", "57", "0", "0", "", "J. Marsh", "Pike Season", "bomb", (70, 70, 74)),
    ("Inline Bomb 3 oz", "", "85", "0", "0", "no picture", "Reed & Rush Studio", "Lake Pack 2", "bomb", (80, 80, 80)),
]


def feeder_rows():
    rows = []
    for *cells, kind, rgb in FEEDERS:
        pic = cells[1]
        if pic:
            scene = feeder_scene(kind, rgb)
            if not pic.endswith(".jpg"):
                scene.append(("text", 8, 82, "METHOD" if kind == "cage" else "PEAR"))
            picture("bombs", pic, scene)
        rows.append(cells)
    return rows


ROD_COLUMNS = 14
# name, type, length m, thick, stiff, cast m, cast g, flex, line grade, creator, add-on, note, screw tip, picture, colour
RODS = [
    ("Float Rod 13 ft", "1", "3.9", "2", "3", "40", "15", "6", "3", "Harbour Tackle", "Base Set", "", "0", "float13.jpg", (40, 50, 60)),
    ("Match Rod 14 ft", "1", "4.2", "2", "2", "45", "12", "7", "2", "Weedline Works", "Match Day", "", "0", "match14.jpg", (90, 30, 30)),
    ("Ledger 12 ft", "2", "3.6", "3", "5", "60", "60", "5", "5", "Harbour Tackle", "Base Set", "", "0", "ledger12.jpg", (30, 40, 30)),
    ("Quiver Tip 11 ft", "2", "3.3", "3", "4", "55", "40", "6", "4", "Weedline Works", "Autumn Pack", "", "1", "quiver11.jpg", (20, 20, 24)),
    ("Spinning 2.7 m", "3", "2.7", "3", "6", "70", "40", "4", "6", "J. Marsh", "Pike Season", "", "0", "spin27.jpg", (60, 60, 80)),
    ("Ultralight Spin 2.1 m", "3", "2.1", "1", "3", "35", "8", "8", "2", "J. Marsh", "Volga Box", "", "0", "ulspin21.jpg", (140, 140, 150)),
    ("Carbon Pole 11 m", "4", "11", "4", "7", "0", "0", "3", "3", "Weedline Works", "Match Day", "", "0", "pole11.jpg", (20, 20, 20)),
    ("Whip 4 m", "5", "4", "1", "2", "0", "0", "9", "1", "Weedline Works", "Match Day", "", "0", "whip4.jpg", (150, 120, 60)),
    ("Fly Rod #5 9 ft", "6", "2.7", "1", "3", "25", "5", "8", "5", "Reed & Rush Studio", "River Flies", "", "0", "fly5.jpg", (80, 60, 40)),
    ("Fly Rod #8 10 ft", "6", "3.0", "2", "5", "35", "10", "6", "8", "Reed & Rush Studio", "Salmon Run", "", "0", "fly8.jpg", (30, 60, 90)),
    ("Beachcaster 13 ft", "7", "3.9", "5", "9", "150", "170", "3", "9", "Harbour Tackle", "Sea Pack", "", "1", "beach13.jpg", (200, 200, 40)),
    ("Boat Rod 7 ft", "8", "2.1", "6", "9", "20", "500", "2", "10", "Harbour Tackle", "Sea Pack", "type 8", "1", "boat7.jpg", (120, 30, 120)),
    ("Stalking Rod 9 ft", "2", "2.7", "3", "5", "40", "50", "5", "5", "J. Marsh", "Lake Pack 2", "", "0", "", (40, 70, 40)),
]


def rod_rows():
    rows = []
    for *cells, pic, rgb in RODS:
        if pic:
            picture("rods", pic, rod_scene(rgb))
        rows.append([*cells, pic])
    return rows


BAIT_COLUMNS = 39
# name, creator, add-on, hairrig, hookbait, multi, feeder, loose, fish base, fish step, adjust,
# dispersal, weight base, weight step, hook base, type, hardness, sight, move, smell, colour, sea, fresh,
# extra, picture, drawing
BAITS = [
    ("Maggot", "Harbour Tackle", "Base Set", "0", "1", "1", "1", "1", "50", "30", "3", "10", "0.05", "0.05", "18", "1", "2", "40", "90", "50", (240, 230, 200), "20", "90", "", "maggot.jpg", "maggot"),
    ("Hemp Seed", "Harbour Tackle", "Base Set", "0", "1", "1", "1", "1", "80", "40", "2", "20", "0.03", "0.03", "16", "2", "6", "30", "0", "80", (70, 60, 50), "0", "70", "", "hemp.jpg", "grain"),
    ("Sweetcorn", "Weedline Works", "Autumn Pack", "1", "1", "1", "0", "1", "300", "150", "3", "15", "0.3", "0.3", "12.0", "3", "4", "85", "0", "60", (250, 210, 40), "0", "85", "", "sweetcorn.jpg", "grain"),
    ("Cherry & Plum", "Reed & Rush Studio", "Lake Pack 2", "1", "1", "0", "0", "0", "600", "200", "2", "0", "2", "1", "8", "4", "5", "70", "0", "75", (160, 20, 40), "0", "60", "fruit mix", "cherryplum.jpg", "ball"),
    ("Pondweed Sprig", "Weedline Works", "Autumn Pack", "0", "1", "0", "0", "2", "200", "100", "1", "5", "0.2", "0", "10", "5", "2", "50", "20", "20", (60, 140, 50), "10", "50", "", "pondweed.jpg", "leaf"),
    ("Mayfly", "J. Marsh", "River Flies", "0", "1", "0", "0", "0", "150", "50", "2", "0", "0.2", "0.1", "12", "6", "1", "60", "70", "30", (200, 190, 120), "0", "80", "", "mayfly.jpg", "insect"),
    ("Mussel", "Harbour Tackle", "Sea Pack", "0", "1", "0", "1", "1", "900", "300", "3", "25", "3", "1.5", "4", "7", "3", "40", "0", "85", (230, 150, 80), "90", "30", "", "mussel.bmp", "shell"),
    ("Sandeel Strip", "Harbour Tackle", "Sea Pack", "0", "1", "0", "0", "0", "1500", "500", "4", "0", "4", "2", "2", "8", "4", "60", "50", "90", (150, 170, 180), "95", "5", "", "sandeel_strip.jpg", "strip"),
    ("Lobworm", "Weedline Works", "Base Set", "0", "1", "1", "1", "0", "700", "250", "3", "5", "2.5", "1", "8", "9", "2", "50", "80", "70", (160, 70, 70), "10", "90", "", "lobworm.jpg", "worm"),
    ("Bread Flake", "Harbour Tackle", "Base Set", "0", "1", "1", "0", "1", "400", "200", "4", "40", "0.4", "0.4", "10", "10", "1", "80", "10", "40", (246, 240, 226), "0", "70", "", "breadflake.jpg", "crumb"),
    ("Boilie 15 mm", "Reed & Rush Studio", "Lake Pack 2", "1", "0", "1", "1", "1", "1000", "500", "2", "5", "1.5 ", "0.5", "6", "10", "8", "50", "0", "90", (200, 120, 60), "0", "85", "hair rig only", "boilie15.jpg", "ball"),
    ("Luncheon Meat", "Harbour Tackle", "Volga Box", "0", "2", "0", "0", "1", "800", "300", "3", "10", "2", "1", "6", "11", "3", "70", "0", "80", (230, 150, 140), "0", "75", "type 11", "luncheon.jpg", "cube"),
    ("Bloodworm", "J. Marsh", "Match Day", "0", "1", "1", "1", "1", "20", "10", "1", "30", "0.01", "0.01", "22", "1", "1", "40", "70", "60", (180, 20, 30), "0", "80", "", "", "maggot"),
    ("Caster", "Weedline Works", "Match Day", "0", "1", "1", "0", "1", "60", "30", "2", "10", "0.06", "0.04", "18", "1", "3", "50", "0", "40", (170, 90, 40), "0", "85", "", "caster.jpg", "maggot"),
]


def bait_rows():
    rows = []
    for rec in BAITS:
        (name, creator, addon, hair, hookb, multi, feeder, loose, fish, fish_step, adjust, dispers, weight, weight_step,
         hook, kind, hard, sight, move, smell, rgb, sea, fresh, extra, pic, drawing) = rec
        rng = random.Random(zlib.crc32(name.encode()))
        nutrients = [str(rng.randint(0, 60)) for _ in range(11)]
        if pic.endswith(".bmp"):
            picture("bait", pic, bait_scene(drawing, rgb, name), fmt="bmp-small")
        elif pic:
            picture("bait", pic, bait_scene(drawing, rgb, name))
        rows.append([name, creator, addon, hair, hookb, multi, feeder, loose, fish, fish_step, adjust, dispers, weight,
                     weight_step, hook, "", kind, *nutrients, hard, sight, move, smell, *map(str, rgb), sea, fresh, extra, pic])
    return rows


GBAIT_COLUMNS = 28
# name, creator, add-on, type, multi, feeder, sight, move, smell, colour, fresh, sea, extra, dispersal, picture
GBAITS = [
    ("Brown Crumb", "Harbour Tackle", "Base Set", "10", "1", "1", "40", "0", "50", (140, 100, 60), "80", "0", "", "40", "browncrumb.jpg"),
    ("Hemp Groundbait", "Harbour Tackle", "Base Set", "2", "1", "1", "30", "0", "80", (70, 60, 50), "70", "0", "shares the hemp picture", "30", "hemp.jpg"),
    ("Caster Crush", "Weedline Works", "Match Day", "1", "1", "0", "35", "10", "60", (170, 90, 40), "85", "0", "", "25", "castercrush.jpg"),
    ("Vegetable Crush", "Weedline Works", "Autumn Pack", "3", "0", "1", "50", "0", "40", (200, 180, 60), "75", "0", "", "35", "vegcrush.jpg"),
    ("Strawberry Mix", "Reed & Rush Studio", "Lake Pack 2", "4", "1", "1", "60", "0", "85", (220, 60, 80), "80", "0", "", "45", "strawberry.jpg"),
    ("Green Weed Mix", "Weedline Works", "Autumn Pack", "5", "0", "0", "30", "0", "30", (70, 130, 60), "60", "10", "", "20", "greenweed.jpg"),
    ("Swarm Mix", "J. Marsh", "River Flies", "6", "1", "0", "40", "30", "50", (120, 110, 80), "70", "0", "", "50", "swarm.jpg"),
    ("Shell Grit Mix", "Harbour Tackle", "Sea Pack", "7", "0", "1", "20", "0", "70", (190, 180, 170), "10", "80", "", "15", "shellgrit.jpg"),
    ("Fishmeal Mix", "Harbour Tackle", "Volga Box", "8", "1", "1", "30", "0", "95", (120, 80, 50), "60", "70", "", "35", "fishmeal.jpg"),
    ("Worm Extract Mix", "Weedline Works", "Base Set", "9", "1", "2", "30", "20", "80", (90, 50, 40), "80", "10", "", "30", "wormextract.jpg"),
    ("Sea Rubby Dubby", "Harbour Tackle", "Sea Pack", "8", "0", "0", "20", "0", "100", (150, 130, 110), "0", "95", "", "60", "rubbydubby.jpg"),
    ("Method Pellet Mix", "Reed & Rush Studio", "Lake Pack 2", "12", "1", "1", "40", "0", "85", (100, 60, 30), "75", "0", "type 12", "20", "methodpellet.jpg"),
    ("Sweet Corn Crush", "Weedline Works", "Autumn Pack", "3", "", "1", "70", "0", "65", (240, 200, 50), "80", "0", "", "40", ""),
]


def gbait_rows():
    rows = []
    for name, creator, addon, kind, multi, feeder, sight, move, smell, rgb, fresh, sea, extra, dispers, pic in GBAITS:
        rng = random.Random(zlib.crc32(name.encode()))
        nutrients = [str(rng.randint(0, 60)) for _ in range(11)]
        if pic and pic != "hemp.jpg":  # the hemp picture is drawn for the Baits table
            picture("bait", pic, bait_scene("crumb", rgb, name))
        rows.append([name, creator, addon, kind, multi, feeder, *nutrients, sight, move, smell, *map(str, rgb),
                     fresh, sea, extra, dispers, pic])
    return rows


# file name, column count, rows, picture folder, picture column
CATEGORIES = [
    ("lures.st3", LURE_COLUMNS, lure_rows, "lures", 52),
    ("flies.st3", FLY_COLUMNS, fly_rows, "flies", 51),
    ("hooks.st3", HOOK_COLUMNS, hook_rows, None, None),
    ("lines.st3", LINE_COLUMNS, line_rows, "lines", 10),
    ("floats.st3", FLOAT_COLUMNS, float_rows, "floats", 17),
    ("reels.st3", REEL_COLUMNS, reel_rows, "reels", 13),
    ("feeders.st3", FEEDER_COLUMNS, feeder_rows, "bombs", 1),
    ("rods.st3", ROD_COLUMNS, rod_rows, "rods", 13),
    ("baits.st3", BAIT_COLUMNS, bait_rows, "bait", 38),
    ("gbaits.st3", GBAIT_COLUMNS, gbait_rows, "bait", 27),
]

# Every code the pages decode must turn up at least once: (table, column, codes).
DECODED = [
    ("lures.st3", 1, ["1", "2", "3"]),
    ("flies.st3", 1, ["1", "2", "3"]),
    ("hooks.st3", 3, ["1", "2", "3"]),
    ("hooks.st3", 4, ["0", "1", "2", "3"]),
    ("hooks.st3", 6, ["1", "2"]),
    ("lines.st3", 1, ["1", "2", "3", "4", "5", "7"]),
    ("floats.st3", 1, ["1", "2", "3", "4"]),
    ("floats.st3", 3, ["0", "1"]),
    ("reels.st3", 1, ["1", "2", "3", "4", "5"]),
    ("reels.st3", 2, ["0", "1"]),
    ("reels.st3", 3, ["0"]),
    ("rods.st3", 1, ["1", "2", "3", "4", "5", "6", "7", "8"]),
    ("rods.st3", 12, ["0", "1"]),
    ("baits.st3", 16, [str(i) for i in range(1, 12)]),
    ("baits.st3", 3, ["0", "1"]),
    ("baits.st3", 4, ["0", "1", "2"]),
    ("baits.st3", 5, ["0", "1"]),
    ("baits.st3", 6, ["0", "1"]),
    ("baits.st3", 7, ["0", "1", "2"]),
    ("baits.st3", 12, ["1.5 "]),
    ("gbaits.st3", 3, [str(i) for i in range(1, 11)] + ["12"]),
    ("gbaits.st3", 4, ["0", "1", ""]),
    ("gbaits.st3", 5, ["0", "1", "2"]),
]

CREATOR_COLUMNS = {"lures.st3": 50, "flies.st3": 48, "hooks.st3": 12, "lines.st3": 7, "floats.st3": 18, "reels.st3": 8,
                   "feeders.st3": 6, "rods.st3": 9, "baits.st3": 1, "gbaits.st3": 1}


def encode_cell(text):
    data = text.encode("cp1251")
    assert b"\r" not in data and b"\n" not in data, text
    return data


def write_table(path, columns, rows):
    """Record count, then the cells one per line, all of column 0 first."""
    for row in rows:
        assert len(row) == columns, (path.name, row[0], len(row))
    lines = [str(len(rows)).encode()]
    for c in range(columns):
        lines += [encode_cell(row[c]) for row in rows]
    path.write_bytes(b"\r\n".join(lines) + b"\r\n")


def read_table(path, columns):
    """Reads a table back the simple way: every line must end in CR LF."""
    data = path.read_bytes()
    assert data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n") == data.count(b"\r"), path.name
    lines = data[:-2].split(b"\r\n")
    count = int(lines[0])
    assert 12 <= count <= 40, (path.name, count)
    assert len(lines) == columns * count + 1, (path.name, len(lines))
    return [[lines[1 + c * count + r] for c in range(columns)] for r in range(count)]


def find_ignoring_case(folder, cell):
    """The picture file that a cell names, matched part by part without regard to case."""
    here = GRAPHICS / folder
    for part in cell.split("\\"):
        if not here.is_dir():
            return None
        matches = [p for p in here.iterdir() if p.name.lower() == part.lower()]
        if len(matches) != 1:
            return None
        here = matches[0]
    return here if here.is_file() else None


def check(tables):
    # decode codes, the odd numbers and the unlisted codes
    for name, column, codes in DECODED:
        present = {row[column].decode("cp1251") for row in tables[name]}
        missing = [c for c in codes if c not in present]
        assert not missing, (name, column, missing)
    assert tables["lures.st3"][0][1] not in (b"1", b"2", b"3") and tables["lures.st3"][1][1] in (b"1", b"2", b"3")
    assert any(row[6] == b"" for row in tables["lines.st3"]) and any(row[6] != b"" for row in tables["lines.st3"])

    # only creators carry other than ASCII, and those are Windows-1251, not UTF-8
    russian = 0
    for name, rows in tables.items():
        for row in rows:
            for c, cell in enumerate(row):
                if any(b > 0x7F for b in cell):
                    assert c == CREATOR_COLUMNS[name], (name, c, cell)
                    russian += 1
                    try:
                        cell.decode("utf-8")
                        raise AssertionError("a Russian cell happens to be valid UTF-8")
                    except UnicodeDecodeError:
                        pass
    assert russian == 2

    # ampersands in a name and in an imitated fish, trailing blanks
    assert any(b"&" in row[0] for row in tables["lures.st3"])
    assert any(row[3] == b"Perch & Roach" for row in tables["lures.st3"])
    assert any(cell.endswith(b" ") for rows in tables.values() for row in rows for cell in row)

    # hook references: the fifth hook is named, two hooks share a REF code, one reference finds nothing
    refs = [row[1] for row in tables["hooks.st3"]]
    assert len(set(refs)) == len(refs) - 1
    named = [row[5] for row in tables["lures.st3"]] + [row[3] for row in tables["flies.st3"]]
    assert refs[4] in [row[5] for row in tables["lures.st3"]] and refs[4] in [row[3] for row in tables["flies.st3"]]
    assert [r for r in named if r not in refs] == [b"TR-3"]

    # pictures: every cell resolves, except the empty ones and those meant to be missing
    used = set()
    kinds = {"case": 0, "capitals": 0, "empty": 0, "missing": 0}
    for table, _, _, folder, column in CATEGORIES:
        if folder is None:
            continue
        for row in tables[table]:
            cell = row[column].decode("ascii")
            if not cell:
                kinds["empty"] += 1
                continue
            found = find_ignoring_case(folder, cell)
            if (folder, cell) in MISSING:
                assert found is None, cell
                kinds["missing"] += 1
                continue
            assert found is not None, (table, cell)
            used.add(found)
            if found.name != cell.split("\\")[-1]:
                kinds["case"] += 1
            if cell.endswith(".JPG"):
                kinds["capitals"] += 1
    drawn = {p for p in GRAPHICS.rglob("*") if p.is_file()}
    assert drawn == used, sorted(str(p) for p in drawn - used)
    assert all(kinds.values()), kinds
    suffixes = {p.suffix.lower() for p in drawn}
    assert {".jpg", ".bmp", ".ico", ".emf", ".wmf"} <= suffixes, suffixes

    check_metafiles(drawn)
    size = sum(p.stat().st_size for p in SAMPLE.rglob("*") if p.is_file())
    assert size < 1_000_000, size
    return size


def check_metafiles(files):
    for path in files:
        data = path.read_bytes()
        if path.suffix.lower() == ".wmf":
            key, *_ = struct.unpack_from("<I", data)
            assert key == 0x9AC6CDD7
            checksum = 0
            for (word,) in struct.iter_unpack("<H", data[:20]):
                checksum ^= word
            assert checksum == struct.unpack_from("<H", data, 20)[0]
            pos = 22 + 18
            assert struct.unpack_from("<I", data, 22 + 6)[0] * 2 == len(data) - 22
            while True:
                size, function = struct.unpack_from("<IH", data, pos)
                pos += size * 2
                if function == 0:
                    break
            assert pos == len(data), path
        elif path.suffix.lower() == ".emf":
            kind, size = struct.unpack_from("<II", data)
            assert kind == 1 and data[40:44] == b" EMF"
            assert struct.unpack_from("<I", data, 48)[0] == len(data)
            pos, records = 0, 0
            while pos < len(data):
                kind, size = struct.unpack_from("<II", data, pos)
                pos += size
                records += 1
            assert pos == len(data) and kind == 14
            assert struct.unpack_from("<I", data, 52)[0] == records


def main():
    if shutil.which("cjpeg") is None:
        sys.exit("cjpeg not found: install libjpeg-turbo-progs")
    for folder in (TABLES, GAME):
        if folder.exists():
            shutil.rmtree(folder)
    TABLES.mkdir(parents=True)
    GRAPHICS.mkdir(parents=True)
    (GAME / "fishsim2.exe").write_bytes(b"")
    (TABLES / "sample-tables").write_text(SAMPLE_MARK)

    tables = {}
    for name, columns, make_rows, _, _ in CATEGORIES:
        rows = make_rows()
        write_table(TABLES / name, columns, rows)
        tables[name] = read_table(TABLES / name, columns)
        assert tables[name] == [[encode_cell(cell) for cell in row] for row in rows], name
    for folder in ("lures", "flies", "lines", "floats", "reels", "bombs", "rods", "bait"):
        (GRAPHICS / folder).mkdir(exist_ok=True)
    for folder, disk_name, fmt, scene in PICTURES:
        write_picture(GRAPHICS / folder / disk_name, scene, fmt)

    size = check(tables)
    counts = ", ".join(f"{name} {len(rows)}" for name, rows in tables.items())
    print(f"sample written: {counts}; {len(PICTURES)} pictures; {size} bytes")


if __name__ == "__main__":
    main()
