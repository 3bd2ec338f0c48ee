#!/usr/bin/python3
"""Draws the stencils' pictures in content/Stencils. A picture is one square tile of the stencil, repeated round and up
the cake: what is drawn opaque is cut out of the sheet, so paint goes through there. Every shape is drawn wrapped round
the tile's edges, so that the tiles meet without a seam, at four times the size and then scaled down for soft edges."""

import math
import random

from PIL import Image, ImageDraw

from output import content_file

SIZE = 256
SCALE = 4
OPEN = (0, 0, 0, 255)


def wrapped(draw_shape):
    """Draws a shape at its place and again one tile over in each direction, so that what leaves one edge enters the
    opposite one."""
    def draw(draw, *args):
        for dx in (-SIZE, 0, SIZE):
            for dy in (-SIZE, 0, SIZE):
                draw_shape(draw, dx, dy, *args)
    return draw


@wrapped
def blob(draw, dx, dy, x, y, rx, ry, angle):
    """A rounded spot, a little pinched, turned by the angle."""
    points = []
    for k in range(36):
        t = 2 * math.pi * k / 36
        wobble = 1 + 0.12 * math.sin(3 * t + angle) + 0.06 * math.cos(5 * t)
        px, py = math.cos(t) * rx * wobble, math.sin(t) * ry * wobble
        c, s = math.cos(angle), math.sin(angle)
        points.append(((x + dx + px * c - py * s) * SCALE, (y + dy + px * s + py * c) * SCALE))
    draw.polygon(points, fill=OPEN)


@wrapped
def disc(draw, dx, dy, x, y, r):
    draw.ellipse([(x + dx - r) * SCALE, (y + dy - r) * SCALE, (x + dx + r) * SCALE, (y + dy + r) * SCALE], fill=OPEN)


def rosette(draw, x, y, size, rng):
    """A leopard's rosette: four or five spots round an empty heart."""
    count = rng.choice((4, 5, 5))
    turn = rng.uniform(0, 2 * math.pi)
    for k in range(count):
        t = turn + 2 * math.pi * k / count + rng.uniform(-0.2, 0.2)
        reach = size * rng.uniform(0.62, 0.75)
        blob(draw, x + math.cos(t) * reach, y + math.sin(t) * reach, size * 0.5, size * 0.31, t + math.pi / 2)


def leopard():
    rng = random.Random(26)
    picture, draw = canvas()
    # Rosettes on a jittered grid, so that they fill the tile evenly without lining up.
    cells = 3
    for row in range(cells):
        for column in range(cells):
            x = (column + 0.5 + (row % 2) * 0.5) * SIZE / cells + rng.uniform(-10, 10)
            y = (row + 0.5) * SIZE / cells + rng.uniform(-8, 8)
            rosette(draw, x, y, rng.uniform(30, 36), rng)
    for _ in range(10):
        disc(draw, rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(6, 9))
    return finish(picture)


def lace():
    """Three rows of eyelet lace a tile: a flower of petals over each scallop of a scalloped edge, seed dots between."""
    picture, draw = canvas()
    motifs = 4
    width = SIZE / motifs
    for row in range(3):
        base = row * SIZE / 3
        for k in range(motifs):
            cx = (k + 0.5) * width
            flower(draw, cx, base + 30, 15)
            disc(draw, cx - width * 0.5, base + 22, 5)
            disc(draw, cx - width * 0.5, base + 40, 4)
            scallop(draw, cx, base + 58, width * 0.5, 7)
    return finish(picture)


def flower(draw, x, y, reach):
    for k in range(6):
        t = 2 * math.pi * k / 6
        blob(draw, x + math.cos(t) * reach, y + math.sin(t) * reach, reach * 0.55, reach * 0.3, t)
    disc(draw, x, y, reach * 0.28)


@wrapped
def scallop(draw, dx, dy, x, y, r, width):
    """A hanging arc, one of the edge's scallops."""
    box = [(x + dx - r) * SCALE, (y + dy - r) * SCALE, (x + dx + r) * SCALE, (y + dy + r) * SCALE]
    draw.arc(box, 0, 180, fill=OPEN, width=round(width * SCALE))


def canvas():
    picture = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
    return picture, ImageDraw.Draw(picture)


def finish(picture):
    return picture.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    # Drawn as seen on the cake: the picture's top is towards the cake's top.
    leopard().save(content_file("Stencils/Leopard.png"))
    lace().save(content_file("Stencils/Lace.png"))


if __name__ == "__main__":
    main()
