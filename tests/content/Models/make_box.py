#!/usr/bin/python3
"""Writes Box.glb beside this file: a rounded box, 0.4 on a side, with a pink body and butter edges, for the tests."""

import json
import struct
from pathlib import Path

import numpy as np

SIDE = 0.4
ROUND = 0.06
STEPS = 12
PINK = (1.0, 0.5, 0.65, 1.0)
BUTTER = (1.0, 0.84, 0.42, 1.0)


def face(axis, sign):
    """A grid on one face of the unit cube, wound counter-clockwise seen from outside."""
    u_axis, v_axis = [a for a in range(3) if a != axis]
    points, triangles = [], []
    for i in range(STEPS + 1):
        for j in range(STEPS + 1):
            p = [0.0, 0.0, 0.0]
            p[axis] = sign
            p[u_axis] = -1 + 2 * i / STEPS
            p[v_axis] = -1 + 2 * j / STEPS
            points.append(p)
    for i in range(STEPS):
        for j in range(STEPS):
            a, b, c, d = i * (STEPS + 1) + j, (i + 1) * (STEPS + 1) + j, (i + 1) * (STEPS + 1) + j + 1, i * (STEPS + 1) + j + 1
            right_handed = (u_axis, v_axis, axis) in [(0, 1, 2), (1, 2, 0), (2, 0, 1)]
            flip = (sign > 0) != right_handed
            triangles += [(a, c, b), (a, d, c)] if flip else [(a, b, c), (a, c, d)]
    return np.array(points), triangles


def build():
    positions, normals, colors, indices = [], [], [], []
    inner = SIDE / 2 - ROUND
    for axis in range(3):
        for sign in (-1, 1):
            grid, triangles = face(axis, sign)
            base = len(positions)
            for p in grid:
                p = p * (SIDE / 2)
                core = np.clip(p, -inner, inner)
                direction = p - core
                direction /= np.linalg.norm(direction)
                positions.append(core + direction * ROUND)
                normals.append(direction)
                edge = np.sum(np.abs(core) >= inner - 1e-6) >= 2
                colors.append(BUTTER if edge else PINK)
            indices += [base + k for triangle in triangles for k in triangle]
    return (np.array(positions, "<f4"), np.array(normals, "<f4"), np.array(colors, "<f4"), np.array(indices, "<u4"))


def write(path):
    positions, normals, colors, indices = build()
    blobs = [positions.tobytes(), normals.tobytes(), colors.tobytes(), indices.tobytes()]
    offsets = np.cumsum([0] + [len(blob) for blob in blobs]).tolist()
    views = [{"buffer": 0, "byteOffset": offsets[k], "byteLength": len(blobs[k])} for k in range(4)]
    accessors = [
        {"bufferView": 0, "componentType": 5126, "count": len(positions), "type": "VEC3",
         "min": positions.min(0).tolist(), "max": positions.max(0).tolist()},
        {"bufferView": 1, "componentType": 5126, "count": len(normals), "type": "VEC3"},
        {"bufferView": 2, "componentType": 5126, "count": len(colors), "type": "VEC4"},
        {"bufferView": 3, "componentType": 5125, "count": len(indices), "type": "SCALAR"},
    ]
    document = {
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Box", "mesh": 0}],
        "materials": [{"name": "Satin"}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2}, "indices": 3,
                                    "material": 0}]}],
        "buffers": [{"byteLength": offsets[-1]}], "bufferViews": views, "accessors": accessors,
    }
    text = json.dumps(document).encode()
    text += b" " * (-len(text) % 4)
    binary = b"".join(blobs)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    path.write_bytes(struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A) + text +
                     struct.pack("<II", len(binary), 0x004E4942) + binary)


if __name__ == "__main__":
    write(Path(__file__).resolve().parent / "Box.glb")
