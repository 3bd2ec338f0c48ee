#!/usr/bin/python3
"""Bakes the small pieces that go on cakes into content/Models/Cake: sugar pearls and sprinkles. They are lathed shapes
with occlusion in their vertex colours, written as binary glTF with nothing but the standard library."""

import json
import math
import struct
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content" / "Models" / "Cake"
SIDES = 16

SPRINKLES = {"Pink": "#FF7FA5", "Mint": "#7FD8BE", "Butter": "#FFD66B", "Sky": "#8ECDF5", "Lavender": "#B9A2F0"}


def rgb(hex_color):
    return [int(hex_color[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def lathe(profile, color, occlusion=0.35, ripple=None):
    """Turns (radius, height) points, bottom to top, about +Y. The underside darkens as if it sat on something.

    A ripple (count, depth, twist) scales the radius round the axis by 1 + depth·cos(count·angle + twist·height share),
    which makes petals, flutes and strands, and darkens the grooves between them."""
    positions, normals, colors, indices = [], [], [], []
    sides = SIDES * 3 if ripple else SIDES
    low, high = profile[0][1], profile[-1][1]
    for i, (radius, height) in enumerate(profile):
        before, after = profile[max(i - 1, 0)], profile[min(i + 1, len(profile) - 1)]
        tangent = (after[0] - before[0], after[1] - before[1])
        length = math.hypot(*tangent) or 1
        outward, up = tangent[1] / length, -tangent[0] / length
        shade = 1 - occlusion * (1 - (height - low) / (high - low)) ** 2
        share = (height - low) / (high - low)
        for k in range(sides + 1):
            angle = 2 * math.pi * k / sides
            s, c = math.sin(angle), math.cos(angle)
            wave = math.cos(ripple[0] * angle + ripple[2] * share) if ripple else 1.0
            scale = 1 + ripple[1] * wave if ripple else 1.0
            groove = 1 - 0.25 * (1 - wave) / 2 if ripple else 1.0
            positions.append((radius * scale * s, height, radius * scale * c))
            normals.append((outward * s, up, outward * c))
            colors.append((*[channel * shade * groove for channel in color], 1.0))
    for i in range(len(profile) - 1):
        for k in range(sides):
            a, b = i * (sides + 1) + k, (i + 1) * (sides + 1) + k
            indices += [a, a + 1, b + 1, a, b + 1, b]
    return positions, normals, colors, indices


def ball(radius, rings=10):
    return [(radius * math.sin(math.pi * i / rings), -radius * math.cos(math.pi * i / rings)) for i in range(rings + 1)]


def capsule(radius, length, rings=4):
    bottom = [(radius * math.sin(math.pi / 2 * i / rings), -length / 2 - radius * math.cos(math.pi / 2 * i / rings))
              for i in range(rings + 1)]
    return bottom + [(r, -y) for r, y in reversed(bottom)]


def lying(shape):
    """Turns a shape that stands on +Y to lie along +Z, as pieces lie along a line."""
    positions, normals, colors, indices = shape
    turn = lambda v: (v[0], -v[2], v[1])
    return [turn(p) for p in positions], [turn(n) for n in normals], colors, indices


def write_glb(file, node_name, shape, material):
    positions, normals, colors, indices = shape
    blobs, views, accessors = bytearray(), [], []

    def add(values, fmt, kind, component, extra=None):
        data = b"".join(struct.pack(fmt, *v) if isinstance(v, tuple) else struct.pack(fmt, v) for v in values)
        views.append({"buffer": 0, "byteOffset": len(blobs), "byteLength": len(data)})
        blobs.extend(data + b"\0" * (-len(data) % 4))
        accessor = {"bufferView": len(views) - 1, "componentType": component, "count": len(values), "type": kind}
        accessors.append({**accessor, **(extra or {})})
        return len(accessors) - 1

    xs = [[p[axis] for p in positions] for axis in range(3)]
    bounds = {"min": [min(x) for x in xs], "max": [max(x) for x in xs]}
    attributes = {"POSITION": add(positions, "<3f", "VEC3", 5126, bounds), "NORMAL": add(normals, "<3f", "VEC3", 5126),
                  "COLOR_0": add(colors, "<4f", "VEC4", 5126)}
    primitive = {"attributes": attributes, "indices": add(indices, "<H", "SCALAR", 5123), "material": 0}
    document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
                "nodes": [{"name": node_name, "mesh": 0}], "meshes": [{"primitives": [primitive]}],
                "materials": [{"name": material}], "buffers": [{"byteLength": len(blobs)}], "bufferViews": views,
                "accessors": accessors}
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blobs), 0x004E4942) + blobs
    file.write_bytes(struct.pack("<III", 0x46546C67, 2, 12 + len(chunks)) + chunks)


# The decorations of the placement steps. They stand on +Y, which the line turns away from the cake, with their foot
# sunk a little below 0 because the line runs a little off the surface. White, so that the item's material colours them.
SINK = -0.04
DECORATIONS = {
    "Floret": ([(0.05, SINK), (0.07, -0.025), (0.06, 0.0), (0.035, 0.025), (0.008, 0.05)], (6, 0.3, 2)),
    "Flower": ([(0.02, SINK), (0.09, -0.02), (0.095, -0.005), (0.03, 0.0), (0.025, 0.02), (0.004, 0.024)],
               (5, 0.35, 0)),
    "Paper": ([(0.035, SINK), (0.045, -0.03), (0.08, 0.03), (0.085, 0.035), (0.02, 0.036)], (16, 0.06, 0)),
    "CatEars": ([(0.06, SINK), (0.055, -0.02), (0.03, 0.03), (0.006, 0.07)], (2, 0.55, 0)),
    "Wool": ([(0.01, SINK - 0.01), (0.05, -0.035), (0.07, 0.0), (0.05, 0.035), (0.01, 0.05)], (7, 0.08, 14)),
}


# A rose is a spiral of cupped petals: tight and tall at the heart, wider, lower and more open toward the rim, each
# lapping over the one before. Petals are two-sided so that their insides show, and darker toward the heart.
ROSE_PETALS = 9
ROSE_ACROSS, ROSE_UP = 7, 3


def rose():
    positions, normals, colors, indices = [], [], [], []
    for k in range(ROSE_PETALS):
        share = k / (ROSE_PETALS - 1)
        start = math.radians(k * 137.5)
        span = math.radians(150 + 60 * share)
        radius = 0.01 + 0.056 * share ** 0.8
        top = 0.06 - 0.032 * share
        flare = 0.12 + 0.45 * share
        grid = []
        for j in range(ROSE_UP + 1):
            v = j / ROSE_UP
            row = []
            for i in range(ROSE_ACROSS + 1):
                u = i / ROSE_ACROSS
                angle = start + span * u
                # The petal cups inward in the middle of its width and curls out at its rim.
                r = radius * (0.8 + 0.2 * math.sin(math.pi * u)) * (1 + flare * v * v) + 0.004 * v
                y = SINK + (top - SINK) * v * (1 - 0.25 * share * v) - 0.01 * math.sin(math.pi * u) * v
                row.append((r * math.sin(angle), y, r * math.cos(angle)))
            grid.append(row)
        shade_heart = 0.55 + 0.45 * share
        for side in (1, -1):
            base = len(positions)
            for j in range(ROSE_UP + 1):
                for i in range(ROSE_ACROSS + 1):
                    a = grid[j][min(i + 1, ROSE_ACROSS)]
                    b = grid[j][max(i - 1, 0)]
                    c = grid[min(j + 1, ROSE_UP)][i]
                    d = grid[max(j - 1, 0)][i]
                    du = [a[n] - b[n] for n in range(3)]
                    dv = [c[n] - d[n] for n in range(3)]
                    normal = [du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2],
                              du[0] * dv[1] - du[1] * dv[0]]
                    length = math.sqrt(sum(n * n for n in normal)) or 1
                    normal = [side * n / length for n in normal]
                    point = grid[j][i]
                    positions.append(tuple(point[n] + 0.0015 * normal[n] for n in range(3)))
                    normals.append(tuple(normal))
                    shade = shade_heart * (0.62 + 0.38 * j / ROSE_UP) * (1 if side > 0 else 0.85)
                    colors.append((shade, shade, shade, 1.0))
            for j in range(ROSE_UP):
                for i in range(ROSE_ACROSS):
                    a = base + j * (ROSE_ACROSS + 1) + i
                    b = a + ROSE_ACROSS + 1
                    quad = [a, a + 1, b + 1, a, b + 1, b]
                    indices += quad if side > 0 else [quad[0], quad[2], quad[1], quad[3], quad[5], quad[4]]
    return positions, normals, colors, indices


# Sugar stars, flat and five-pointed, and marshmallows, short soft cylinders: larger pieces among the sprinkles.
STAR = [(0.0, -0.008), (0.028, -0.005), (0.034, 0.0), (0.028, 0.005), (0.0, 0.008)]
MARSHMALLOW = [(0.0, -0.022), (0.022, -0.02), (0.028, -0.012), (0.028, 0.012), (0.022, 0.02), (0.0, 0.022)]


def main():
    CONTENT.mkdir(parents=True, exist_ok=True)
    write_glb(CONTENT / "Pearl.glb", "Pearl", lathe(ball(0.055), rgb("#FFF6E9"), 0.3), "Sugar")
    write_glb(CONTENT / "GoldPearl.glb", "Pearl", lathe(ball(0.045), rgb("#F2C14E"), 0.3), "SugarGold")
    write_glb(CONTENT / "Rose.glb", "Rose", rose(), "Satin")
    for name, (profile, ripple) in DECORATIONS.items():
        write_glb(CONTENT / f"{name}.glb", name, lathe(profile, rgb("#FFFFFF"), 0.35, ripple), "Satin")
    for name, color in {"Butter": "#FFD66B", "Pink": "#FF7FA5"}.items():
        write_glb(CONTENT / f"Star{name}.glb", "Star", lathe(STAR, rgb(color), 0.25, (5, 0.45, 0)), "Sugar")
    for name, color in {"White": "#FFF6E9", "Pink": "#FFC2D3", "Butter": "#FFE9A8"}.items():
        write_glb(CONTENT / f"Marshmallow{name}.glb", "Marshmallow", lathe(MARSHMALLOW, rgb(color), 0.2), "Matte")
    for name, color in SPRINKLES.items():
        write_glb(CONTENT / f"Sprinkle{name}.glb", "Sprinkle", lying(lathe(capsule(0.011, 0.05), rgb(color), 0.2)),
                  "Sugar")


if __name__ == "__main__":
    main()
