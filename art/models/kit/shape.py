"""The value that every solid is, and what can be done to it."""

from dataclasses import dataclass, fields, replace
from math import radians

import numpy as np
from mathutils import Euler, Vector

from .colors import blend, rgba


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0, y=0, z=0):
    """The game's Euler angles: about Z, then X, then Y. A yaw of 90 turns +Z to +X; a pitch of 90 turns +Y to +Z."""
    return np.array(Euler((radians(x), radians(y), radians(z)), "ZXY").to_matrix())


@dataclass(frozen=True, eq=False)
class Shape:
    """Loose triangles, as arrays indexed by triangle and corner. Methods return new shapes, and `+` joins two."""

    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    colors: np.ndarray
    materials: np.ndarray  # One name a triangle.

    @staticmethod
    def of(points, normals, triangles, uvs=None):
        """White satin from indexed triangles, each wound to agree with its normals. Those without area are dropped."""
        triangles = np.array(triangles)
        points, normals = np.array(points, float), np.array(normals, float)
        uvs = np.zeros((len(points), 2)) if uvs is None else np.array(uvs, float)
        a, b, c = points[triangles].swapaxes(0, 1)
        facing = (np.cross(b - a, c - a) * normals[triangles].sum(1)).sum(1)
        triangles = np.where(facing[:, None] < 0, triangles[:, ::-1], triangles)[np.abs(facing) > 1e-11]
        return Shape(points[triangles], normals[triangles], uvs[triangles], np.ones((len(triangles), 3, 4)),
                     np.full(len(triangles), "Satin", object))

    def __add__(self, other):
        return group([self, other])

    def __len__(self):
        return len(self.points)

    def at(self, x=0, y=0, z=0):
        """Moved by this much."""
        return replace(self, points=self.points + (x, y, z))

    def turned(self, x=0, y=0, z=0, about=(0, 0, 0)):
        return self.at(*np.negative(about))._mapped(rotation(x, y, z)).at(*about)

    def scaled(self, x, y=None, z=None):
        return self._mapped(np.diag([x, x, x] if y is None else [x, y, z]))

    def aimed(self, direction):
        """Turned so that its +Y points in `direction`."""
        return self._mapped(np.array(Vector((0, 1, 0)).rotation_difference(Vector(direction)).to_matrix()))

    def paired(self):
        """With its mirror image across x = 0."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count, start=0):
        """`count` copies turned evenly about the Y axis."""
        return group(self.turned(y=start + 360 * i / count) for i in range(count))

    def bent(self, move):
        """With each point put at `move(x, y, z)`, which is given whole arrays. Normals follow, and creases stay."""
        def moved(points):
            return np.stack(np.broadcast_arrays(*move(*np.moveaxis(points, -1, 0))), -1)

        points = moved(self.points)
        dx, dy, dz = ((moved(self.points + step) - points) * 1e5 for step in np.eye(3) * 1e-5)
        nx, ny, nz = np.moveaxis(self.normals, -1, 0)[..., None]
        normals = nx * np.cross(dy, dz) + ny * np.cross(dz, dx) + nz * np.cross(dx, dy)
        return replace(self, points=points, normals=unit(normals))

    def where(self, keep):
        """Only the triangles for whose centre `keep(point)` holds."""
        return self.select(np.array([bool(keep(Vector(centre))) for centre in self.points.mean(1)]))

    def select(self, mask):
        return Shape(*(getattr(self, field.name)[mask] for field in fields(self)))

    def inside_out(self):
        return replace(self._rewound(), normals=-self.normals[:, ::-1])

    def two_sided(self):
        lining = self.inside_out()
        return self + replace(lining, points=lining.points + lining.normals * 0.002)

    def paint(self, color, material=None):
        """In one colour, or blending smoothly between `color(point)` at the corners."""
        if callable(color):
            colors = np.array([rgba(color(Vector(point))) for point in self.points.reshape(-1, 3)]).reshape(-1, 3, 4)
        else:
            colors = np.tile(rgba(color), (len(self), 3, 1))
        painted = replace(self, colors=colors)
        return painted.made_of(material) if material else painted

    def paint_faces(self, color):
        """Each triangle in `color(its centre)`: stripes and checks with sharp edges."""
        colors = np.array([rgba(color(Vector(centre))) for centre in self.points.mean(1)])
        return replace(self, colors=np.repeat(colors[:, None], 3, 1))

    def gradient(self, bottom, top):
        low, high = self.points[..., 1].min(), self.points[..., 1].max()
        return self.paint(lambda point: blend(bottom, top, (point.y - low) / (high - low)))

    def made_of(self, material):
        """Drawn with the resource "Materials/<material>". Shadows stay shadows."""
        return replace(self, materials=np.where(self.materials == "Shadow", "Shadow", material).astype(object))

    def _mapped(self, matrix):
        mapped = replace(self, points=self.points @ matrix.T, normals=unit(self.normals @ np.linalg.inv(matrix)))
        return mapped._rewound() if np.linalg.det(matrix) < 0 else mapped

    def _rewound(self):
        return Shape(self.points[:, ::-1], self.normals[:, ::-1], self.uvs[:, ::-1], self.colors[:, ::-1],
                     self.materials)


def group(shapes):
    """One shape out of many."""
    shapes = list(shapes)
    return Shape(*(np.concatenate([getattr(shape, field.name) for shape in shapes]) for field in fields(Shape)))
