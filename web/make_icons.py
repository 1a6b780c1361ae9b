"""Draws the game's icons as PNG files: a small crossword on the bar colour.

The regular icon is a rounded tile; the maskable one fills its whole square
and keeps the grid inside the middle 80 %, where every launcher's mask
leaves it whole. Plain Python (zlib) so that the build needs nothing more.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

BAR = (0x27, 0x46, 0x6E)
PLAIN = (0xFF, 0xFF, 0xFF)
LOCKED = (0xF7, 0xEB, 0xBA)
SELECTED = (0xB6, 0xD2, 0x99)
BLANK = (0x2B, 0x34, 0x40)

# A 4 x 4 board: P plain, L locked (a solved word), S selected, # blank.
GRID = ["LLLL",
        "P#S#",
        "PSSS",
        "P#S#"]
COLOURS = {"P": PLAIN, "L": LOCKED, "S": SELECTED, "#": None}


def inside_rounded(x, y, x0, y0, x1, y1, r):
    """Coverage (0..1) of the pixel centred at x, y by a rounded rectangle."""
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    d = r - math.hypot(x - cx, y - cy) if r > 0 else min(x - x0, x1 - x, y - y0, y1 - y)
    if x < x0 or x > x1 or y < y0 or y > y1:
        return 0.0
    return max(0.0, min(1.0, d + 0.5))


def draw(size, maskable):
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    tile_r = 0 if maskable else size * 0.18
    area = 0.62 if maskable else 0.74  # of the side, for the grid
    cells = len(GRID)
    pitch = size * area / cells
    gap = max(1.0, pitch * 0.08)
    origin = (size - pitch * cells) / 2
    for y in range(size):
        for x in range(size):
            fx, fy = x + 0.5, y + 0.5
            a = 1.0 if maskable else inside_rounded(fx, fy, 0, 0, size, size, tile_r)
            if a <= 0:
                continue
            colour = BAR
            col = int((fx - origin) // pitch)
            row = int((fy - origin) // pitch)
            if 0 <= col < cells and 0 <= row < cells:
                c = COLOURS[GRID[row][col]]
                if c is not None:
                    x0 = origin + col * pitch + gap / 2
                    y0 = origin + row * pitch + gap / 2
                    k = inside_rounded(fx, fy, x0, y0, x0 + pitch - gap, y0 + pitch - gap,
                                       pitch * 0.12)
                    colour = tuple(round(c[i] * k + BAR[i] * (1 - k)) for i in range(3))
            px[y][x] = colour + (round(a * 255),)
    return px


def png(pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The sizes a desktop's icon theme looks for, each in its own folder.
HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def main(out):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    for name, size, maskable in [("icon-192.png", 192, False), ("icon-512.png", 512, False),
                                 ("icon-maskable-512.png", 512, True)]:
        (out / name).write_bytes(png(draw(size, maskable)))


def hicolor(out, name):
    """The desktop's icons: OUT/NxN/apps/NAME.png for every size."""
    for size in HICOLOR_SIZES:
        folder = Path(out) / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{name}.png").write_bytes(png(draw(size, False)))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--hicolor":
        hicolor(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1])
