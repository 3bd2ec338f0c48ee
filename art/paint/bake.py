"""The brush shapes and the pattern of the canvas scenes, computed pixel by pixel: a soft round stamp, a dome as a
normal map, a drop as a height map, and a shimmering stripe in the palette's colours; and the decal tool's pictures."""

import math
import struct
import zlib
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent.parent / "content"
SIZE = 64
# Butter, lavender and cream, from the palette.
STRIPES = [(0xFF, 0xD6, 0x6B), (0xB9, 0xA2, 0xF0), (0xFF, 0xF6, 0xE9)]


def write_png(name, pixel, folder="Paint/Brushes"):
    """Writes SIZE x SIZE RGBA pixels, pixel(x, y) with y from the top, as content/<folder>/<name>.png."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    path = CONTENT / folder / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def centred(x, y):
    """The pixel's place from -1 to 1 across the picture, and its distance from the centre."""
    u = (x + 0.5) / SIZE * 2 - 1
    v = (y + 0.5) / SIZE * 2 - 1
    return u, v, math.hypot(u, v)


def soft_edge(r):
    """Full inside, fading over the outer fifth, nothing beyond."""
    t = min(max((1 - r) / 0.2, 0), 1)
    return t * t * (3 - 2 * t)


def byte(value):
    return max(0, min(255, round(value * 255)))


def round_stamp(x, y):
    return (255, 255, 255, byte(soft_edge(centred(x, y)[2])))


def dome(x, y):
    u, v, r = centred(x, y)
    z = math.sqrt(max(1 - r * r, 0))
    # Rows run from the top, and the normal's y points up the picture.
    return (byte(u * 0.5 + 0.5), byte(-v * 0.5 + 0.5), byte(z * 0.5 + 0.5), byte(soft_edge(r)))


def drop(x, y):
    r = centred(x, y)[2]
    height = byte(max(1 - r * r, 0))
    return (height, height, height, 255)


def shimmer(x, y):
    band = (x + y) / SIZE * len(STRIPES)
    colour = STRIPES[int(band) % len(STRIPES)]
    glow = 0.85 + 0.15 * math.sin(band * math.pi * 2)
    return (*(byte(c / 255 * glow) for c in colour), 255)


def heart(x, y):
    """Strawberry, with a soft edge."""
    u, v, _ = centred(x, y)
    u, v = u * 1.25, -v * 1.25 + 0.25
    inside = (u * u + v * v - 1) ** 3 - u * u * v ** 3
    return (0xFF, 0x7F, 0xA5, byte(min(max(-inside * 12, 0), 1)))


def star(x, y):
    """Butter, five-pointed."""
    u, v, r = centred(x, y)
    angle = math.atan2(u, -v)
    reach = 0.55 + 0.4 * abs(math.cos(angle * 2.5))
    return (0xFF, 0xD6, 0x6B, byte(min(max((reach - r) * 20, 0), 1)))


def main():
    write_png("Round", round_stamp)
    write_png("Dome", dome)
    write_png("Drop", drop)
    write_png("Shimmer", shimmer)
    write_png("Heart", heart, "Texture/Decal")
    write_png("Star", star, "Texture/Decal")


if __name__ == "__main__":
    main()
