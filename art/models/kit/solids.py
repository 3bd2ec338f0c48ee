"""The shapes that models are made of. Round ones stand on the Y axis; flat ones lie in the XY plane and face +Z."""

import subprocess
from dataclasses import replace
from math import ceil, cos, pi, radians, sin

import bpy
import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from .colors import rgba
from .curves import arc, oval, rounded, steps
from .shape import Shape, group, unit

SHADOW_COLOR = "#6B3050"  # Plum, never grey.


def _grid_triangles(rows, columns):
    corners = [row * columns + column for row in range(rows - 1) for column in range(columns - 1)]
    return [triangle for i in corners for triangle in ((i, i + 1, i + columns + 1), (i, i + columns + 1, i + columns))]


def _differences(grid, axis, closed):
    padded = np.pad(grid, [(1, 1) if i == axis else (0, 0) for i in range(grid.ndim)], "wrap" if closed else "edge")
    return np.delete(padded, [0, 1], axis) - np.delete(padded, [-2, -1], axis)


def loft(rows, closed=True):
    """A smooth skin over rows of equally many points, closed into rings or not. A repeated row makes a crease.

    Seen from outside with the rows rising, each row runs to the left. U runs to the right and V up the rows.
    """
    grid = np.array(rows, float)
    normals = unit(np.cross(_differences(grid, 1, closed), _differences(grid, 0, False)))
    for pole, neighbour in ((0, 1), (-1, -2)):
        if np.ptp(grid[pole], axis=0).max() < 1e-7:
            normals[pole] = unit(normals[neighbour].sum(0))
    if closed:
        grid, normals = (np.concatenate([values, values[:, :1]], 1) for values in (grid, normals))
    height, width = grid.shape[:2]
    lengths = np.cumsum([0, *np.linalg.norm(np.diff(grid, axis=0), axis=2).mean(1)])
    uvs = [(u, v) for v in lengths / lengths[-1] for u in steps(1, 0, width)]
    return Shape.of(grid.reshape(-1, 3), normals.reshape(-1, 3), _grid_triangles(height, width), uvs)


def lathe(profile, sides=16, ribs=0, depth=0.08, twist=0, sweep=360):
    """(radius, height) points, from the bottom up the outside, turned about Y.

    `ribs` flutes it by `depth` of the radius (give it two sides or more a rib), and they wind by `twist` degrees from
    bottom to top. A `sweep` under 360 leaves the back open.
    """
    closed = sweep == 360
    angles = [radians(angle) for angle in steps(-sweep / 2, sweep / 2, sides + 1)][:sides if closed else None]
    rows = []
    for (radius, height), wind in zip(profile, steps(0, radians(twist), len(profile))):
        radii = [radius * (1 - depth * (1 - abs(cos(ribs * angle / 2)))) for angle in angles]
        rows.append([(r * sin(angle + wind), height, r * cos(angle + wind)) for r, angle in zip(radii, angles)])
    return loft(rows, closed)


def ball(rx, ry=None, rz=None, sides=12):
    """A sphere or an ellipsoid about the origin."""
    return lathe(arc(1, -90, 90, max(4, sides * 2 // 3 + 1)), sides).scaled(rx, ry or rx, rz or rx)


def cylinder(radius, height, bevel=0.02, top=None, sides=16, **fluting):
    """Stands on y = 0, and tapers if `top` gives another radius."""
    corners = [(0, 0), (radius, 0), (radius if top is None else top, height), (0, height)]
    profile = rounded(corners, bevel, 1) if bevel else [corners[i] for i in (0, 1, 1, 2, 2, 3)]
    return lathe(profile, sides, **fluting)


def cone(radius, height, sides=12, **fluting):
    """Stands on y = 0, with a blunt tip."""
    profile = [(0, 0), (radius, 0), (radius, 0), (radius * 0.12, height * 0.95), (0, height)]
    return lathe(profile, sides, **fluting)


def torus(radius, thickness, sides=16, detail=6):
    """A ring about Y; `thickness` is the radius of its section."""
    return tube([(x, 0, z) for x, z in oval(radius, count=sides)], thickness, detail, closed=True)


def box(width, height, depth, bevel=0.03, detail=1):
    """A box with rounded edges, standing on y = 0."""
    size = np.array([width, height, depth], float)
    bevel = min(bevel, size.min() * 0.499)
    core = size / 2 - bevel
    quarter = steps(0, pi / 2, detail + 1)
    points, normals = [], []
    columns = [(turn * pi / 2 + angle, corner) for turn, corner in enumerate([(1, 1), (1, -1), (-1, -1), (-1, 1)])
               for angle in quarter]
    for latitude, y in [(angle - pi / 2, -1) for angle in quarter] + [(angle, 1) for angle in quarter]:
        for longitude, (x, z) in columns + columns[:1]:
            normals.append(np.array([cos(latitude) * sin(longitude), sin(latitude), cos(latitude) * cos(longitude)]))
            points.append(core * (x, y, z) + normals[-1] * bevel)
    rows, stride = 2 * len(quarter), len(columns) + 1
    caps = [[row * stride + len(quarter) * corner for corner in triangle]
            for row in (0, rows - 1) for triangle in ((0, 1, 2), (0, 2, 3))]
    return Shape.of(points, normals, _grid_triangles(rows, stride) + caps).at(y=height / 2)


def tube(path, radius, sides=6, closed=False):
    """A rod with round ends along 3D points (2D ones lie in XY). `radius` may be a list, spread along the path."""
    path = np.array([(*point, 0)[:3] for point in path], float)
    radii = np.interp(steps(0, 1, len(path)), steps(0, 1, np.size(radius)), np.ravel(radius))
    tangents = unit(_differences(path, 0, closed))
    rings = list(zip(path, tangents, radii))
    if closed:
        rings = rings[-1:] + rings + rings[:2]  # The extra rings give the joint smooth normals, and are cut off below.
    else:
        def cap(end, outward):
            centre, tangent, r = rings[end]
            return [(centre + tangent * outward * r * along, tangent, r * out) for along, out in ((0.7, 0.7), (1, 0))]
        rings = cap(0, -1)[::-1] + rings + cap(-1, 1)
    across = np.linalg.svd(path - path.mean(0))[2][2]  # Square to the path's plane, so a flat loop never twists.
    rows = []
    for centre, tangent, r in rings:
        across = unit(across - tangent * across.dot(tangent))
        rows.append([centre + across * x + np.cross(tangent, across) * y for x, y in oval(1, count=sides) * np.array(r)])
    rod = loft(rows)
    return rod.select(slice(2 * sides, -2 * sides)) if closed else rod


def _counter_clockwise(outline):
    outline = np.array(outline, float)
    return outline if np.cross(outline, np.roll(outline, -1, 0)).sum() > 0 else outline[::-1]


def patch(outline, dome=None):
    """A flat, filled outline. With `dome` it is a fan about its middle, which is raised by that much."""
    points = [(x, y, 0) for x, y in outline]
    if dome is None:
        triangles = tessellate_polygon([[Vector(point) for point in points]])
    else:
        triangles = [(i, (i + 1) % len(points), len(points)) for i in range(len(points))]
        points.append((*np.mean(outline, 0), dome))
    return Shape.of(points, [(0, 0, 1)] * len(points), triangles)


def slab(outline, thickness, bevel=None):
    """An outline cut like a biscuit, centred on z = 0, with rounded edges."""
    outline = _counter_clockwise(outline)
    bevel = min(thickness / 3 if bevel is None else bevel, thickness / 2)
    edges = unit(np.roll(outline, -1, 0) - outline)
    outward = unit(edges + np.roll(edges, 1, 0))[:, ::-1] * (1, -1)
    face = outline - outward * bevel
    rows = [(face, -thickness / 2, -1), (outline, bevel - thickness / 2, 0),
            (outline, thickness / 2 - bevel, 0), (face, thickness / 2, 1)]
    loop = [*range(len(outline)), 0]
    points = [(*ring[i], z) for ring, z, _ in rows for i in loop]
    normals = [(0, 0, facing) if facing else (*outward[i], 0) for _, _, facing in rows for i in loop]
    front = patch(face).at(z=thickness / 2)
    return Shape.of(points, normals, _grid_triangles(len(rows), len(loop))) + front + front.scaled(1, 1, -1)


def sheet(width, height, cell=(1e9, 1e9)):
    """A rectangle about the origin, cut into cells of at most this size so that it can take occlusion or bend."""
    xs, ys = (steps(-size / 2, size / 2, ceil(size / step - 1e-6) + 1) for size, step in zip((width, height), cell))
    return loft([[(x, y, 0) for x in xs] for y in ys], closed=False)


def lettering(text, size, detail=2):
    """Flat text in the game's typeface, centred on the origin, that reads from the front."""
    curve = bpy.data.curves.new("Lettering", "FONT")
    curve.font = bpy.data.fonts.load(subprocess.check_output(["fc-match", "-f", "%{file}", "Quicksand:bold"], text=True))
    curve.body, curve.size, curve.resolution_u, curve.align_x, curve.align_y = text, size, detail, "CENTER", "CENTER"
    mesh = bpy.data.objects.new("Lettering", curve).to_mesh()
    mesh.calc_loop_triangles()
    points = [(-vertex.co.x, vertex.co.y, 0) for vertex in mesh.vertices]
    return Shape.of(points, [(0, 0, 1)] * len(points), [triangle.vertices[:] for triangle in mesh.loop_triangles])


def shadow(rx, rz=None, strength=0.3, square=False):
    """A soft contact shadow just above y = 0 that fades out at these half sizes, for a round or a boxy thing."""
    size = np.array([rx, rz or rx])
    blur = min(size.min() * 0.6, 0.3 if square else 1e9)
    rings = []
    for inset, alpha in ((0, 0), (0.4, 0.3), (0.75, 0.85), (1, 1)):
        if square:
            corners = [(size - blur * 1.1) * sign for sign in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
            ring = [point for i, corner in enumerate(corners)
                    for point in arc(blur * (1.1 - inset), 90 * i, 90 * i + 90, 3, corner)]
        else:
            ring = oval(*(size - blur * inset), count=16 if rx < 0.8 else 32)
        rings.append((ring, rgba(SHADOW_COLOR, strength * alpha)))
    loops = [[(*point, 0) for point in ring + ring[:1]] for ring, _ in rings]
    triangles = np.array(_grid_triangles(len(loops), len(loops[0])))
    alphas = {point: color for loop, (_, color) in zip(loops, rings) for point in loop}
    rim = Shape.of(list(np.concatenate(loops)), [(0, 0, 1)] * (triangles.max() + 1), triangles)
    rim = replace(rim, colors=np.array([[alphas[tuple(point)] for point in corners] for corners in rim.points]))
    return group([rim, patch(rings[-1][0]).paint(rings[-1][1])]).made_of("Shadow").turned(x=-90).at(y=0.012)
