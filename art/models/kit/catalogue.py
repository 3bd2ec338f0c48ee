"""Models as trees of named rigid nodes, and the list of those that can be baked."""

from dataclasses import dataclass, field, replace
from typing import Callable, Optional

from .occlusion import occluded
from .shape import Shape, group


@dataclass(frozen=True)
class Node:
    """A rigid part. Its shape and its pivot are both given in the model's space, whatever its parent."""

    name: str
    shape: Optional[Shape]
    children: tuple
    pivot: tuple
    textured: bool
    moves: bool

    def walk(self):
        return [self] + [descendant for child in self.children for descendant in child.walk()]

    def map(self, change):
        """The same tree with `change(node)` as the shape of each node that has one."""
        return replace(self, shape=self.shape and change(self),
                       children=tuple(child.map(change) for child in self.children))

    def merged(self):
        return group(part.shape for part in self.walk() if part.shape)

    def draw_calls(self):
        return sum(len(set(part.shape.materials)) for part in self.walk() if part.shape)


def node(name, *parts, pivot=(0, 0, 0), textured=False, moves=False):
    """A node of these shapes and child nodes, or an empty marker. It costs one draw call for each material.

    Only a `textured` node keeps its UVs. One that `moves` away leaves no occlusion on the others.
    """
    shapes = [part for part in parts if isinstance(part, Shape)]
    children = tuple(part for part in parts if isinstance(part, Node))
    return Node(name, group(shapes) if shapes else None, children, tuple(pivot), textured, moves)


@dataclass(frozen=True)
class Icon:
    """A picture of a model on a clear ground. At yaw 0 it shows the front; `frame` is a centre and a width to show."""

    path: str
    size: int = 256
    yaw: float = 25
    pitch: float = 22
    frame: Optional[tuple] = None
    shape: Optional[Callable] = None  # Picks what to show of the finished model's tree; by default all of it.


@dataclass(frozen=True)
class Entry:
    path: str
    build: Callable
    reach: Optional[float] = None
    occlusion: float = 1.0
    floor: bool = False
    icons: list = field(default_factory=list)
    view: tuple = (25, 20)

    def finished(self):
        built = self.build()
        parts = [node("Body", built)] if isinstance(built, Shape) else built
        return occluded(node(self.path, *parts), self.reach, self.occlusion, self.floor)


entries = []


def model(path, **options):
    """Registers a function as the maker of `content/<path>.glb`. It returns one shape or a list of nodes.

    Options: `reach`, how far occlusion carries (by default a quarter of the model's size); `occlusion`, its strength;
    `floor`, whether the ground at y = 0 occludes too; `icons`; and `view`, its yaw and pitch on a contact sheet.
    """
    def register(build):
        entries.append(Entry(path, build, **options))
        return build
    return register
