#!/usr/bin/env python3
"""Writes small seed files for the picture fuzzers into fuzz/corpus/picture_*.

Every seed is made here from scratch: plain colour blocks and shapes.
Run from anywhere: python3 tests/data/pictures/make_fuzz_seeds.py
JPEG seeds need cjpeg (libjpeg-turbo-progs); the CMYK one needs ImageMagick.
"""
import os
import shutil
import struct
import subprocess
import tempfile
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def write(kind, name, data):
    folder = os.path.join(CORPUS, "picture_" + kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# --- JPEG -----------------------------------------------------------------------

def ppm(width, height, gray=False):
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            if gray:
                pixels.append((x * 7 + y * 3) & 0xFF)
            else:
                pixels += bytes(((x * 8) & 0xFF, (y * 8) & 0xFF, ((x + y) * 4) & 0xFF))
    magic = b"P5" if gray else b"P6"
    return magic + b"\n%d %d\n255\n" % (width, height) + bytes(pixels)


def jpeg_seeds():
    if shutil.which("cjpeg") is None:
        print("cjpeg not found: no JPEG seeds")
        return
    with tempfile.TemporaryDirectory() as tmp:
        colour = os.path.join(tmp, "colour.ppm")
        gray = os.path.join(tmp, "gray.pgm")
        with open(colour, "wb") as f:
            f.write(ppm(48, 32))
        with open(gray, "wb") as f:
            f.write(ppm(40, 24, gray=True))
        variants = {
            "baseline.jpg": ["-quality", "90", colour],
            "progressive.jpg": ["-progressive", colour],
            "grayscale.jpg": [gray],
            "restart.jpg": ["-restart", "1", "-sample", "1x1", colour],
            "arithmetic.jpg": ["-arithmetic", colour],
        }
        for name, args in variants.items():
            out = subprocess.run(["cjpeg"] + args, capture_output=True, check=False)
            if out.returncode == 0:
                write("jpeg", name, out.stdout)
        if shutil.which("convert") is not None:
            cmyk = os.path.join(tmp, "cmyk.jpg")
            if subprocess.run(["convert", colour, "-colorspace", "CMYK", cmyk], check=False).returncode == 0:
                with open(cmyk, "rb") as f:
                    write("jpeg", "cmyk.jpg", f.read())


# --- BMP and ICO ----------------------------------------------------------------------

def info_header(width, height, bits, compression=0, image_size=0, colours=0, size=40):
    return struct.pack("<IiiHHIIiiII", size, width, height, 1, bits, compression, image_size, 2835, 2835, colours, 0)


def bmp(info, extra, pixels):
    offset = 14 + len(info) + len(extra)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + extra + pixels


def palette(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)


FOUR = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]


def bmp_seeds():
    rows = b"".join(bytes((x * 40) & 0xFF for x in range(3 * 6)) + b"\0\0" for _ in range(5))
    write("bmp", "rgb24.bmp", bmp(info_header(6, 5, 24), b"", rows))
    write("bmp", "topdown32.bmp", bmp(info_header(3, -2, 32), b"", bytes(range(24))))
    write("bmp", "pal8.bmp", bmp(info_header(4, 2, 8, colours=4), palette(FOUR), bytes([0, 1, 2, 3, 3, 2, 1, 0])))
    write("bmp", "pal4.bmp", bmp(info_header(5, 2, 4, colours=4), palette(FOUR), bytes([0x01, 0x23, 0x10, 0, 0x32, 0x10, 0x30, 0])))
    write("bmp", "mono.bmp", bmp(info_header(9, 2, 1), palette(FOUR[:2]), bytes([0xAA, 0x80, 0, 0, 0x55, 0x00, 0, 0])))
    rle8 = bytes([3, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 1, 2, 2, 0, 1])
    write("bmp", "rle8.bmp", bmp(info_header(6, 3, 8, 1, len(rle8), 4), palette(FOUR), rle8))
    rle4 = bytes([4, 0x12, 0, 3, 0x31, 0x20, 0, 0, 0, 2, 1, 0, 2, 0x33, 0, 1])
    write("bmp", "rle4.bmp", bmp(info_header(6, 3, 4, 2, len(rle4), 4), palette(FOUR), rle4))
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    write("bmp", "bitfields16.bmp", bmp(info_header(2, 2, 16, 3), masks, bytes([0, 0xF8, 0xE0, 0x07, 0x1F, 0, 0xFF, 0xFF])))
    v5 = info_header(2, 1, 32, 3, 8, size=124)[:40] + struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000) + bytes(124 - 56)
    write("bmp", "v5alpha.bmp", bmp(v5, b"", bytes([0, 0, 255, 128, 255, 0, 0, 255])))
    core = struct.pack("<IhhHH", 12, 2, 2, 1, 8)
    write("bmp", "core.bmp", bmp(core, b"".join(struct.pack("<BBB", b, g, r) for r, g, b in FOUR) + bytes(3 * 252), bytes([1, 2, 0, 0, 3, 0, 0, 0])))


def icon_image(size, bits, colour):
    info = info_header(size, size * 2, bits, colours=(2 ** bits if bits <= 8 else 0))
    table = palette(FOUR + [(255, 255, 255)] * (2 ** bits - 4)) if bits == 8 else b""
    row = bytes((colour * (bits // 8)) if bits > 8 else [1] * size)
    row += b"\0" * ((-len(row)) % 4)
    mask = b"\0" * ((size + 31) // 32 * 4) * size
    return info + table + row * size + mask


def png(width, height):
    raw = b"".join(b"\0" + bytes([200, 50, 50, 255]) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in images)


def ico_seeds():
    write("ico", "single32.ico", ico([(4, 32, icon_image(4, 32, [0, 0, 255, 255]))]))
    write("ico", "pal8.ico", ico([(3, 8, icon_image(3, 8, None))]))
    write("ico", "two.ico", ico([(2, 24, icon_image(2, 24, [255, 0, 0])), (4, 32, icon_image(4, 32, [0, 255, 0, 255]))]))
    write("ico", "png.ico", ico([(5, 32, png(5, 4))]))


# --- EMF --------------------------------------------------------------------------------

def emr(kind, *values, raw=b""):
    body = struct.pack("<%di" % len(values), *values) + raw
    body += b"\0" * ((-len(body)) % 4)
    return struct.pack("<II", kind, 8 + len(body)) + body


def emf(records):
    body = b"".join(records) + emr(14, 0, 16, 20)
    header = struct.pack("<II4i4iIIIIHHIIIiiii", 1, 88, 0, 0, 95, 95, 0, 0, 2540, 2540, 0x464D4520, 0x10000,
                         88 + len(body), len(records) + 2, 8, 0, 0, 0, 0, 960, 960, 254, 254)
    return header + body


def points16(points):
    return b"".join(struct.pack("<hh", x, y) for x, y in points)


def emf_seeds():
    red = [emr(39, 1, 0, 0x0000FF, 0), emr(37, 1), emr(38, 2, 0, 3, 0, 0x00FF00), emr(37, 2)]
    write("emf", "shapes.emf", emf(red + [
        emr(43, 5, 5, 30, 30), emr(42, 40, 5, 90, 40), emr(44, 5, 50, 40, 90, 10, 10),
        emr(45, 50, 50, 90, 90, 90, 70, 50, 70), emr(46, 50, 50, 90, 90, 70, 50, 70, 90),
        emr(47, 10, 10, 60, 60, 60, 35, 35, 10), emr(15, 3, 3, 0xFF00FF)]))
    write("emf", "polys.emf", emf(red + [
        emr(3, 0, 0, 0, 0, 3, 10, 10, 60, 10, 10, 60),
        emr(86, 0, 0, 0, 0, 3, raw=points16([(1, 1), (20, 1), (1, 20)])),
        emr(87, 0, 0, 0, 0, 4, raw=points16([(0, 90), (30, 60), (60, 90), (90, 60)])),
        emr(91, 0, 0, 0, 0, 2, 6, 3, 3, raw=points16([(0, 0), (20, 0), (0, 20), (50, 50), (90, 50), (50, 90)])),
        emr(90, 0, 0, 0, 0, 1, 3, 3, raw=points16([(5, 5), (50, 80), (80, 5)])),
        emr(27, 10, 10), emr(54, 80, 80), emr(89, 0, 0, 0, 0, 2, raw=points16([(5, 80), (80, 5)])),
        emr(2, 0, 0, 0, 0, 4, 0, 0, 30, 90, 60, -10, 90, 80),
        emr(88, 0, 0, 0, 0, 3, raw=points16([(20, 20), (40, 0), (60, 60)]))]))
    write("emf", "mapping.emf", emf(red + [
        emr(17, 8), emr(9, 100, 100), emr(11, 96, -96), emr(10, 0, 0), emr(12, 0, 96), emr(33),
        emr(35, raw=struct.pack("<6f", 0.5, 0.2, -0.2, 0.5, 10, 10)), emr(43, 10, 10, 60, 60), emr(34, -1),
        emr(36, raw=struct.pack("<6fI", 1, 0, 0, 1, 5, 5, 3)), emr(17, 2), emr(42, 0, 0, 200, -200),
        emr(30, 0, 0, 50, 50), emr(75, 0, 5)]))
    text = "Tackle 12".encode("utf-16-le")
    font = struct.pack("<5i8B", -20, 0, 0, 0, 700, 1, 1, 0, 204, 0, 0, 0, 0) + "Arial".encode("utf-16-le").ljust(64, b"\0")
    emrtext = struct.pack("<iiIII4iI", 5, 5, 9, 76, 2, 0, 0, 90, 30, 0)
    write("emf", "text.emf", emf([
        emr(82, 3, raw=font), emr(37, 3), emr(24, 0x0000FF), emr(25, 0xFFFF00), emr(18, 2), emr(22, 24),
        emr(84, 0, 0, 0, 0, 1, 0, 0, raw=emrtext + text),
        emr(83, 0, 0, 0, 0, 1, 0, 0, raw=struct.pack("<iiIII4iI", 50, 60, 5, 76, 0, 0, 0, 0, 0, 0) + b"\xc0\xc1\xc2ab\0\0\0")]))
    dib = info_header(2, 2, 24, 0, 16) + bytes([255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0])
    stretch = struct.pack("<4i6i4I2I2i", 0, 0, 0, 0, 10, 10, 0, 0, 2, 2, 80, 40, 120, 16, 0, 0x00CC0020, 40, 40)
    write("emf", "bitmap.emf", emf([emr(81, raw=stretch + dib)]))
    def bitblt(x, y, rop, info, bits):
        # bounds, target, raster operation, source origin, source transform,
        # background colour, colour usage, then where the bitmap lies
        offset = 100 if info else 0
        return struct.pack("<4i4iI2i6fIIIIII", 0, 0, 0, 0, x, y, 20, 20, rop, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0,
                           offset, info, offset + info if info else 0, bits)

    write("emf", "bitblt.emf", emf(red[:2] + [emr(76, raw=bitblt(50, 50, 0x00CC0020, 40, 16) + dib),
                                               emr(76, raw=bitblt(5, 5, 0x00F00021, 0, 0))]))
    write("emf", "path.emf", emf(red + [
        emr(59), emr(27, 10, 10), emr(54, 80, 10), emr(54, 45, 80), emr(61), emr(43, 50, 50, 70, 70), emr(60),
        emr(63), emr(59), emr(42, 0, 0, 40, 40), emr(60), emr(67, 5), emr(43, 0, 0, 96, 96),
        emr(95, 4, 0, 0, 0, 0, 0x00010000 | 1, 6, 0, 0x00808080, 0, 0), emr(37, 4), emr(4, 0, 0, 0, 0, 2, 0, 0, 90, 90),
        emr(40, 4), emr(19, 2), emr(39, 5, 2, 0xFF0000, 3), emr(37, 5), emr(43, 60, 0, 96, 30)]))


# --- WMF --------------------------------------------------------------------------------

def meta(function, *words, raw=b""):
    body = struct.pack("<%dH" % len(words), *(w & 0xFFFF for w in words)) + raw
    body += b"\0" * (len(body) % 2)
    return struct.pack("<IH", 3 + len(body) // 2, function) + body


def wmf(records, box=(0, 0, 1440, 1440), inch=1440):
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, *box, inch, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable):
        checksum ^= word
    body = b"".join(records) + meta(0)
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, 9 + len(body) // 2, 8, 64, 0)
    return placeable + struct.pack("<H", checksum) + header + body


def colour(value):
    return (value & 0xFFFF, value >> 16)


def wmf_seeds():
    red = [meta(0x02FC, 0, *colour(0x0000FF), 0), meta(0x012D, 0), meta(0x02FA, 0, 30, 0, *colour(0x00FF00)), meta(0x012D, 1)]
    write("wmf", "shapes.wmf", wmf(red + [
        meta(0x041B, 600, 600, 150, 150), meta(0x0418, 900, 1400, 100, 700), meta(0x061C, 200, 200, 1400, 600, 800, 100),
        meta(0x0817, 1000, 1400, 1000, 800, 1400, 1400, 800, 800), meta(0x081A, 800, 1000, 1000, 800, 1400, 1400, 800, 800),
        meta(0x0830, 800, 1000, 1000, 1200, 1200, 1200, 600, 600), meta(0x041F, *colour(0xFF00FF), 30, 30)]))
    write("wmf", "polys.wmf", wmf(red + [
        meta(0x0324, 3, 150, 150, 900, 150, 150, 900), meta(0x0325, 4, 0, 1400, 400, 900, 900, 1400, 1400, 900),
        meta(0x0538, 2, 3, 3, 0, 0, 300, 0, 0, 300, 700, 700, 1300, 700, 700, 1300),
        meta(0x0214, 100, 100), meta(0x0213, 1300, 1300), meta(0x0106, 2)]))
    write("wmf", "mapping.wmf", wmf(red + [
        meta(0x0103, 8), meta(0x020B, 0, 0), meta(0x020C, 100, 100), meta(0x020D, 10, 10), meta(0x020E, -80, 80),
        meta(0x001E), meta(0x041B, 40, 40, 10, 10), meta(0x0127, -1), meta(0x0416, 50, 50, 0, 0),
        meta(0x0103, 7), meta(0x0418, 90, 90, 20, 20)]))
    font = struct.pack("<5h8B", -300, 0, 0, 0, 400, 0, 1, 1, 204, 0, 0, 0, 0) + b"Arial\0"
    text = b"\xcb\xe5\xf1\xea\xe0"
    write("wmf", "text.wmf", wmf([
        meta(0x00F7, 0x300, 0), meta(0x02FB, raw=font), meta(0x012D, 1), meta(0x0209, *colour(0x000080)),
        meta(0x0102, 2), meta(0x0201, *colour(0xCCCCCC)), meta(0x012E, 6),
        meta(0x0521, len(text), raw=text + b"\0" + struct.pack("<hh", 600, 700)),
        meta(0x0A32, 1200, 100, 4, 2, 100, 1000, 900, 1300, raw=b"Bait")]))
    dib = info_header(2, 2, 8, colours=4) + palette(FOUR) + bytes([1, 2, 0, 0, 3, 1, 0, 0])
    write("wmf", "bitmaps.wmf", wmf([
        meta(0x0B41, 0x0020, 0x00CC, 2, 2, 0, 0, 600, 600, 150, 150, raw=dib),
        meta(0x0F43, 0x0020, 0x00CC, 0, 2, 2, 0, 0, 400, 400, 900, 900, raw=dib),
        meta(0x0940, 0x0020, 0x00CC, 0, 0, 300, 300, 1000, 100, raw=dib),
        meta(0x0142, 5, 0, raw=dib), meta(0x012D, 0), meta(0x041B, 1400, 1400, 1100, 1100),
        meta(0x0B41, 0x0021, 0x00F0, 0, 0, 0, 0, 0, 200, 200, 0, 1200)]))


def main():
    jpeg_seeds()
    bmp_seeds()
    ico_seeds()
    emf_seeds()
    wmf_seeds()


if __name__ == "__main__":
    main()
