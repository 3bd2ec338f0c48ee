"""Lists of points: profiles for lathes, paths for tubes, and counter-clockwise outlines for slabs and patches."""

from math import cos, radians, sin

import numpy as np


def steps(start, end, count):
    """`count` evenly spaced numbers or points, both ends included."""
    return list(np.linspace(start, end, count))


def polar(radius, degrees):
    return radius * cos(radians(degrees)), radius * sin(radians(degrees))


def arc(radius, start, end, count=8, centre=(0, 0)):
    return [tuple(np.add(centre, polar(radius, angle))) for angle in steps(start, end, count)]


def oval(rx, ry=None, count=16):
    return [(x * rx, y * (ry or rx)) for x, y in arc(1, 0, 360, count + 1)[:-1]]


def star(outer, inner, points=5):
    return [polar(inner if i % 2 else outer, 90 + 180 * i / points) for i in range(2 * points)]


def heart(radius, count=20):
    angles = [-radians(angle) for angle in steps(0, 360, count + 1)[:-1]]
    return [(radius * sin(a) ** 3, radius * (13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a) + 2) / 16)
            for a in angles]


def spline(points, detail=3):
    """A smooth curve through the points, with `detail` segments between each two."""
    points = np.array(points, float)
    padded = [2 * points[0] - points[1], *points, 2 * points[-1] - points[-2]]
    curve = [0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t**2 + (3 * (b - c) + d - a) * t**3)
             for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
             for t in np.arange(detail) / detail]
    return [tuple(point) for point in [*curve, points[-1]]]


def rounded(points, radius, detail=2, closed=False):
    """The same polyline with each corner replaced by a curve of `detail` segments."""
    points = np.array(points, float)

    def towards(corner, neighbour):
        return corner + (neighbour - corner) * min(0.48, radius / np.linalg.norm(neighbour - corner))

    curve = []
    for i, corner in enumerate(points):
        if not closed and i in (0, len(points) - 1):
            curve.append(corner)
            continue
        start, end = towards(corner, points[i - 1]), towards(corner, points[(i + 1) % len(points)])
        curve += [(1 - t) ** 2 * start + 2 * t * (1 - t) * corner + t**2 * end for t in steps(0, 1, detail + 1)]
    return [tuple(point) for point in curve]
