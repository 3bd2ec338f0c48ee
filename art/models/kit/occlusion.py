"""Darkens vertex colours where a model hides the sky from itself."""

from dataclasses import replace

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .colors import rgba
from .shape import group

RAYS = 64  # Over the whole sphere, and the same for every vertex, which leaves no noise.
DEEPEST = rgba("#A8687A")  # What a fully hidden colour is multiplied by.
CLEAR_MATERIALS = ["Shadow", "Glass", "Glow"]  # Neither cast occlusion nor take it.
BURIED = 0.3  # How much a ray counts that starts inside another part: such a vertex tints what shows of its triangle.


def _directions():
    heights = 1 - (2 * np.arange(RAYS) + 1) / RAYS
    angles = np.arange(RAYS) * np.pi * (3 - 5**0.5)
    radii = np.sqrt(1 - heights**2)
    return np.stack([radii * np.cos(angles), heights, radii * np.sin(angles)], 1)


def _solid(shape):
    return ~np.isin(shape.materials, CLEAR_MATERIALS)


def _tree(shapes, floor):
    whole = group(shapes)
    triangles = whole.points[_solid(whole)].tolist()
    if floor:
        triangles.append([(-99, -0.001, -99), (0, -0.001, 99), (99, -0.001, -99)])
    return BVHTree.FromPolygons([corner for triangle in triangles for corner in triangle],
                                np.arange(3 * len(triangles)).reshape(-1, 3).tolist())


def _hidden_shares(vertices, tree, reach):
    directions = _directions()
    rays = [Vector(direction) for direction in directions]
    for point, normal in zip(vertices[:, :3], vertices[:, 3:]):
        origin = Vector(point + normal * reach * 0.02)
        weights = np.maximum(directions @ normal, 0)
        hidden = 0
        for i in np.flatnonzero(weights > 0.1):
            _, facing, _, distance = tree.ray_cast(origin, rays[i], reach)
            if facing is not None:
                hidden += weights[i] * (1 - (distance / reach) ** 2) * (1 if facing.dot(rays[i]) < 0 else BURIED)
        yield hidden / max(weights.sum(), 1e-6)


def occluded(root, reach, strength, floor):
    """The tree with occlusion multiplied into its colours."""
    if not strength:
        return root
    reach = reach or np.ptp(root.merged().points.reshape(-1, 3), axis=0).max() / 4
    still = [part.shape for part in root.walk() if part.shape and not part.moves]
    shared = _tree(still, floor) if still else None

    def darken(part):
        shape = part.shape
        corners = np.concatenate([shape.points, shape.normals], 2).reshape(-1, 6).round(5)
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        tree = _tree([shape], floor) if part.moves else shared
        shares = np.fromiter(_hidden_shares(vertices, tree, reach), float)[indices].reshape(-1, 3, 1)
        shares = np.minimum(shares * strength, 1) * _solid(shape)[:, None, None]
        return replace(shape, colors=shape.colors * (1 + (DEEPEST - 1) * shares))

    return root.map(darken)
