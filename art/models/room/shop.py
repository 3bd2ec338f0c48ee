"""The shell of the shop and its kitchen, and the cover that hides the kitchen until it opens."""

import numpy as np

from kit import *
from palette import *

from .layout import *

TILE_A, TILE_B = "#FFF1DE", "#F6CBA8"
KITCHEN_TILE_A, KITCHEN_TILE_B = "#FFFFFF", "#CDEBF8"
PAPER_A, PAPER_B = tint(MINT, 0.62), tint(MINT, 0.76)
WAINSCOT = tint(STRAWBERRY, 0.55)
TRIM = CREAM
WOOD = "#E9B07A"
CLOTH = tint(LAVENDER, 0.3)


def floor(x_range, z_range, tile, colours):
    """Tiles of about this size that fit the floor exactly, in a check of the two colours."""
    width, depth = x_range[1] - x_range[0], z_range[1] - z_range[0]
    across, along = width / round(width / tile), depth / round(depth / tile)
    top = sheet(width, depth, (across, along)).turned(x=-90).at((x_range[0] + x_range[1]) / 2, 0,
                                                               (z_range[0] + z_range[1]) / 2)
    top = top.paint_faces(lambda p: colours[(int((p.x - x_range[0]) / across) + int((p.z - z_range[0]) / along)) % 2])
    edge = box(width + 0.1, 0.29, depth + 0.1, 0.05).at((x_range[0] + x_range[1]) / 2, -0.3,
                                                      (z_range[0] + z_range[1]) / 2).paint(tint(COCOA, 0.55))
    return top + edge


def wall(length, holes=(), cell=0.4, stripes=(PAPER_A, PAPER_B), stripe=0.4):
    """A papered wall seen from its +Z side, from x = 0 to `length`, with rectangular `holes` (x0, x1, y0, y1)."""
    xs = sorted({0, length, *(edge for hole in holes for edge in hole[:2])})
    ys = sorted({0, 1.0, WALL_HEIGHT, *(edge for hole in holes for edge in hole[2:])})
    ys = [y for y in ys if 0 <= y <= WALL_HEIGHT]

    def inside(x, y):
        return any(x0 < x < x1 and y0 < y < y1 for x0, x1, y0, y1 in holes)

    pieces = []
    for left, right in zip(xs, xs[1:]):
        for bottom, top in zip(ys, ys[1:]):
            if inside((left + right) / 2, (bottom + top) / 2):
                continue
            width, height = right - left, top - bottom
            pieces.append(sheet(width, height, (cell, cell)).at((left + right) / 2, (bottom + top) / 2, 0))
    face = group(pieces).paint_faces(lambda p: WAINSCOT if p.y < 1.0 else stripes[int(p.x / stripe + 1e-6) % 2])

    def solid(p):
        return not inside(p.x, p.y)

    rail = box(length, 0.08, 0.06, 0.02).at(length / 2, 0.98, 0.03).paint(TRIM)
    skirting = box(length, 0.16, 0.05, 0.02).at(length / 2, 0, 0.025).paint(tint(COCOA, 0.35))
    cap = box(length + WALL, 0.1, WALL + 0.06, 0.03).at(length / 2, WALL_HEIGHT - 0.05, -WALL / 2).paint(TRIM)
    pieces = [face, rail.where(solid), skirting.where(solid), cap]
    for x0, x1, y0, y1 in holes:  # Reveals, so that the wall shows its thickness.
        for x in (x0, x1):
            pieces.append(box(0.02, y1 - max(y0, 0), WALL, 0.0).at(x, max(y0, 0), -WALL / 2).paint(TRIM))
        pieces.append(box(x1 - x0, 0.02, WALL, 0.0).at((x0 + x1) / 2, y1 - 0.01, -WALL / 2).paint(TRIM))
    return group(pieces)


def door_frame():
    x0, x1 = DOOR_X
    post = box(0.14, DOOR_TOP + 0.1, WALL + 0.1, 0.04)
    frame = post.at(x0 - 0.05, 0, 0) + post.at(x1 + 0.05, 0, 0) + box(x1 - x0 + 0.24, 0.16, WALL + 0.1, 0.04).at(
        (x0 + x1) / 2, DOOR_TOP, 0)
    sign = slab(rounded([(-0.5, -0.17), (0.5, -0.17), (0.5, 0.17), (-0.5, 0.17)], 0.1, 2, True), 0.06).paint(STRAWBERRY)
    letters = lettering("OPEN", 0.22).at(z=0.035).paint(WHITE)
    awning = group(box(0.2, 0.04, 0.5, 0.02).turned(x=-25).at((x0 - 0.12) + 0.2 * i + 0.1, DOOR_TOP + 0.32, 0.28)
                   .paint(STRAWBERRY if i % 2 else WHITE) for i in range(int((x1 - x0 + 0.24) / 0.2)))
    return (frame.paint(MINT, "Glossy") + (sign + letters).at((x0 + x1) / 2, DOOR_TOP + 0.5, 0.2) + awning) \
        .at(z=-WALL / 2)


def door_leaf(x_centre):
    width = (DOOR_X[1] - DOOR_X[0]) / 2
    outline = rounded([(-width / 2, 0), (width / 2, 0), (width / 2, DOOR_TOP - 0.05), (-width / 2, DOOR_TOP - 0.05)],
                      0.06, 2, True)
    frame = group([box(0.08, DOOR_TOP - 0.05, 0.07, 0.03).at(side * (width / 2 - 0.04), 0, 0) for side in (1, -1)] +
                  [box(width, 0.1, 0.07, 0.03).at(0, y, 0) for y in (0, 0.95, DOOR_TOP - 0.15)])
    glass = patch(outline).two_sided().paint(tint(SKY, 0.55), "Glass")
    handle = box(0.04, 0.4, 0.06, 0.02).at(-np.sign(x_centre - sum(DOOR_X) / 2) * (width / 2 - 0.12), 1.0, 0.05)
    return (frame.paint(WHITE, "Glossy") + glass + handle.paint(GOLD, "Gold")).at(x_centre, 0, SHOP_Z[0] - WALL / 2)


def window():
    x0, x1 = WINDOW_X
    y0, y1 = WINDOW_Y
    cx, width, height = (x0 + x1) / 2, x1 - x0, y1 - y0
    bars = [box(0.1, height + 0.1, 0.12, 0.03).at(x, y0 - 0.05, 0) for x in (x0, cx, x1)]
    bars += [box(width + 0.1, 0.1, 0.12, 0.03).at(cx, y, 0) for y in (y0 - 0.05, (y0 + y1) / 2 - 0.05, y1 - 0.05)]
    sill = box(width + 0.4, 0.08, 0.34, 0.03).at(cx, y0 - 0.1, 0.12).paint(TRIM)
    glass = sheet(width, height, (width, height)).at(cx, (y0 + y1) / 2, -0.05).paint(tint(SKY, 0.6), "Glass")
    curtain = lathe([(0.16, 0), (0.13, 0.5), (0.08, 0.8), (0.2, 1.6)], 10, ribs=5, depth=0.3).scaled(1, 1, 0.45)
    curtains = group(curtain.at(x, y0 - 0.25, 0.14) for x in (x0 - 0.18, x1 + 0.18)).paint(tint(STRAWBERRY, 0.35))
    ties = group(torus(0.12, 0.03, 10).at(x, y0 + 0.45, 0.14) for x in (x0 - 0.18, x1 + 0.18)).paint(BUTTER)
    valance = group(ball(0.2, 0.14, 0.1, 8).at(x0 - 0.2 + 0.3 * i, y1 + 0.25, 0.14)
                    .paint(STRAWBERRY if i % 2 else WHITE) for i in range(int((width + 0.5) / 0.3) + 1))
    rod = tube([(x0 - 0.45, y1 + 0.32, 0.12), (x1 + 0.45, y1 + 0.32, 0.12)], 0.03, 6).paint(GOLD, "Gold")
    return group(bars).paint(WHITE, "Glossy") + sill + glass + curtains + ties + valance + rod


def counter():
    x0, x1 = COUNTER_X
    z0, z1 = COUNTER_Z
    cx, cz, width, depth = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    body = box(width, COUNTER_TOP - 0.08, depth - 0.1, 0.06, 2).at(cx, 0, cz).paint(tint(STRAWBERRY, 0.25))
    top = box(width + 0.14, 0.1, depth + 0.12, 0.045, 2).at(cx, COUNTER_TOP - 0.1, cz).paint(WOOD, "Glossy")
    base = box(width - 0.05, 0.12, depth - 0.05, 0.03).at(cx, 0, cz).paint(tint(COCOA, 0.4))
    panels = []
    for i in range(int(width / 0.72)):
        px = x0 + 0.4 + i * 0.72
        panel = box(0.58, 0.62, 0.04, 0.03).at(px, 0.2, z1 - 0.04).paint(tint(STRAWBERRY, 0.45))
        knob = ball(0.04, sides=6).at(px, 0.72, z1).paint(GOLD, "Gold")
        panels += [panel, knob]
    # A scalloped trim on the side the guests see, just below the top.
    scallop = slab(arc(0.12, 180, 360, 7), 0.04, 0.012).paint(CREAM)
    trim = group(scallop.at(x0 + 0.12 + 0.24 * i, COUNTER_TOP - 0.12, z0 - 0.02) for i in range(int(width / 0.24)))
    return body + top + base + group(panels) + trim


def register():
    body = box(0.6, 0.34, 0.46, 0.08, 2).paint(tint(MINT, 0.15), "Glossy")
    screen = box(0.36, 0.2, 0.05, 0.02).turned(x=-20).at(0, 0.36, -0.05).paint(tint(SKY, 0.1), "Glossy")
    keys = group(box(0.07, 0.03, 0.07, 0.015).at(-0.12 + 0.12 * i, 0.34, 0.04 + 0.1 * j)
                 .paint(CREAM if (i + j) % 2 else tint(STRAWBERRY, 0.3)) for i in range(3) for j in range(2))
    drawer = box(0.56, 0.06, 0.05, 0.02).at(0, 0.04, 0.22).paint(tint(MINT, 0.4))
    bell = lathe([(0.1, 0), (0.09, 0.04), (0.06, 0.09), (0, 0.11)], 12).paint(GOLD, "Gold") + \
        cylinder(0.12, 0.02, 0.01, sides=12).paint(COCOA)
    return body + screen + keys + drawer + bell.at(0.5, 0, 0.1)


def lamp(height):
    shade = lathe([(0.05, 0.0), (0.12, 0.02), (0.38, -0.3), (0.4, -0.36), (0.36, -0.36)], 18).two_sided()
    bulb = ball(0.11, sides=8).at(y=-0.3).paint(rgba("#FFF3C4"), "Glow")
    cord = tube([(0, 0, 0), (0, 16 - height, 0)], 0.015, 4).paint(COCOA)
    return shade.paint(BUTTER, "Glossy") + bulb + cord


def clock():
    face = cylinder(0.34, 0.06, 0.03, sides=20).turned(x=90).paint(WHITE)
    rim = torus(0.34, 0.045, 20, 5).turned(x=90).paint(STRAWBERRY, "Glossy")
    hands = box(0.03, 0.22, 0.02, 0.01).at(0, 0, 0.07) + box(0.03, 0.15, 0.02, 0.01).turned(z=-110).at(0, 0, 0.07)
    ticks = group(ball(0.025, sides=4).at(0, 0.26, 0.07).turned(z=30 * i) for i in range(12))
    return face + rim + (hands + ticks).paint(COCOA)


def window_box():
    """Flowers on the sill, so that the window is cheerful before anything is bought."""
    planter = box(1.2, 0.16, 0.2, 0.04).paint(tint(MINT, 0.2), "Glossy")
    blooms = group(ball(0.075, sides=6).at(-0.48 + 0.16 * i, 0.2 + 0.03 * (i % 2), 0).paint(
        [STRAWBERRY, BUTTER, WHITE, LAVENDER][i % 4]) for i in range(7))
    leaves = group(ball(0.07, 0.05, 0.07, 6).at(-0.4 + 0.16 * i, 0.14, 0.03) for i in range(6)).paint(LEAF)
    return planter + blooms + leaves


def poster():
    """A framed picture of a cake on the side wall, facing +Z as modelled."""
    frame = slab(rounded([(-0.45, -0.6), (0.45, -0.6), (0.45, 0.6), (-0.45, 0.6)], 0.06, 2, True), 0.05).paint(
        WOOD, "Glossy")
    card = sheet(0.74, 1.04, (0.74, 1.04)).at(z=0.03).paint(lambda p: blend(tint(SKY, 0.5), CREAM, p.y + 0.5))
    tiers = group(box(w, 0.18, 0.01, 0.06).at(0, y, 0.04).paint(colour) for w, y, colour in (
        (0.5, -0.38, tint(STRAWBERRY, 0.3)), (0.36, -0.2, CREAM), (0.22, -0.02, tint(LAVENDER, 0.3))))
    cherry = ball(0.05, 0.05, 0.02, 6).at(0, 0.2, 0.045).paint(CHERRY, "Glossy")
    return frame + card + tiers + cherry


def jar_shelf():
    board = box(1.0, 0.05, 0.26, 0.02).paint(WOOD, "Glossy")
    brackets = group(box(0.04, 0.16, 0.2, 0.01).at(x, -0.16, -0.02) for x in (-0.4, 0.4)).paint(WHITE)
    jars = group((lathe([(0.08, 0), (0.09, 0.2), (0.06, 0.24)], 10).paint(tint(SKY, 0.6), "Glass") +
                  cylinder(0.075, 0.12, 0.02, sides=10).at(y=0.02).paint(colour) +
                  cylinder(0.07, 0.05, 0.015, sides=10).at(y=0.23).paint(CHERRY, "Glossy")).at(x, 0.05, 0)
                 for x, colour in ((-0.3, STRAWBERRY), (0, BUTTER), (0.3, MINT)))
    return board + brackets + jars


def backdrop():
    """What shows through the door and the window: a pavement, hedges and the sky."""
    pavement = sheet(4.5, 3.0, (0.5, 0.5)).turned(x=-90).at(0, 0, -7.1)
    pavement = pavement.paint_faces(lambda p: "#F2E4D6" if (int(p.x * 2 + 10) + int(p.z * 2 + 20)) % 2 else "#E6D3C0")
    sky = sheet(16, 8, (16, 1)).at(2.0, 3.0, -9.2).paint(lambda p: blend(tint(SKY, 0.55), tint(SKY, 0.1), p.y / 7))
    hedge = group(ball(0.5 + 0.15 * (i % 3), 0.45, 0.4, 8).at(-3.2 + 0.75 * i, 0.25, -8.6)
                  .paint(mix(LEAF, MINT, 0.3 * (i % 2))) for i in range(10))
    lamp_post = tube([(0.8, 0, -8.0), (0.8, 2.4, -8.0)], 0.05, 6).paint(COCOA) + ball(0.16, sides=8).at(0.8, 2.5, -8.0) \
        .paint(BUTTER, "Glossy")
    return pavement + hedge.made_of("Matte") + lamp_post + sky.made_of("Matte")


@model("Models/Room/Shop", reach=0.9, occlusion=0.8, view=(0, 30))
def shop():
    x0, x1 = SHOP_X
    z0, z1 = SHOP_Z
    shop_floor = floor(SHOP_X, SHOP_Z, 0.6, (TILE_A, TILE_B))
    mat = box(1.3, 0.03, 0.7, 0.02).at(sum(DOOR_X) / 2, 0, z0 + 0.45).paint(tint(STRAWBERRY, 0.2), "Matte")
    back = wall(KITCHEN_X[1] - x0 + WALL, [(DOOR_X[0] - x0, DOOR_X[1] - x0, -1, DOOR_TOP),
                                           (WINDOW_X[0] - x0, WINDOW_X[1] - x0, *WINDOW_Y)]).at(x0 - WALL, 0, z0)
    side = wall(z1 - z0 + WALL).turned(y=90).at(x0, 0, z1)
    partition = group(box(WALL, PARTITION_HEIGHT, back_z - front_z, 0.05).at(x1 + WALL / 2, 0, (back_z + front_z) / 2)
                      for front_z, back_z in ((z0, PARTITION_GAP[0]), (PARTITION_GAP[1], KITCHEN_Z[1])))
    partition = partition.paint(lambda p: TRIM if p.y > PARTITION_HEIGHT - 0.12 else WAINSCOT)
    kitchen_floor = floor((x1, KITCHEN_X[1]), KITCHEN_Z, 0.45, (KITCHEN_TILE_A, KITCHEN_TILE_B))
    far = wall(KITCHEN_Z[1] - z0 + WALL, cell=0.45, stripes=(KITCHEN_TILE_A, tint(SKY, 0.7)), stripe=0.45).turned(y=-90) \
        .at(KITCHEN_X[1], 0, z0 - WALL)
    still = [shop_floor, mat, back, side, partition, kitchen_floor, far, door_frame().at(z=z0), window().at(z=z0),
             counter(), register().at(-1.3, COUNTER_TOP, 1.9),
             window_box().at(sum(WINDOW_X) / 2, WINDOW_Y[0] - 0.06, z0 + 0.2),
             poster().turned(y=90).at(x0 + 0.02, 2.2, -3.4), jar_shelf().turned(y=90).at(x0 + 0.14, 1.85, -0.6), clock().at(x0 + 0.04, 2.6, -2.0).turned(y=90, about=(
                 x0 + 0.04, 2.6, -2.0)), backdrop(),
             shadow(2.6, 0.5, 0.35, square=True).at(sum(COUNTER_X) / 2, 0, sum(COUNTER_Z) / 2)]
    lamps = [lamp(3.4).at(x, 3.4, z) for x, z in ((-1.5, -3.4), (1.5, -3.4))]
    door_y = 0
    width = (DOOR_X[1] - DOOR_X[0]) / 2
    leaves = [node(name, door_leaf(x), pivot=(x, door_y, z0 - WALL / 2), moves=True)
              for name, x in (("DoorLeafL", DOOR_X[1] - width / 2), ("DoorLeafR", DOOR_X[0] + width / 2))]
    return [node("Shell", *still), node("Lamps", *lamps, moves=True), *leaves]


def cloth_cover():
    x0, x1 = KITCHEN_X[0] - 0.1, KITCHEN_X[1] + 0.05
    z0, z1 = KITCHEN_Z[0] + 0.05, KITCHEN_Z[1] + 0.12
    width, depth, height = x1 - x0, z1 - z0, 2.7
    drape = box(width, height, depth, 0.6, 4)

    def folds(x, y, z):
        sag = 1 - 0.05 * np.sin(x * 3.1) * np.sin(z * 2.3) * np.clip(y / height, 0, 1)
        hem = 1 + 0.06 * np.clip(1 - y / 0.6, 0, 1) * np.sin(x * 9 + z * 7)
        return x * hem, y * sag, z * hem

    drape = drape.bent(folds).at((x0 + x1) / 2, 0, (z0 + z1) / 2)
    return drape.paint(lambda p: blend(tint(LAVENDER, 0.15), tint(LAVENDER, 0.55), p.y / height)), (x0, x1, z0, z1,
                                                                                                     height)


@model("Models/Room/KitchenCover", reach=0.8, occlusion=0.6, view=(-30, 25))
def kitchen_cover():
    drape, (x0, x1, z0, z1, height) = cloth_cover()
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    band_x = box(x1 - x0 + 0.06, height + 0.06, 0.36, 0.16, 2).at(cx, -0.03, cz)
    band_z = box(0.36, height + 0.06, z1 - z0 + 0.06, 0.16, 2).at(cx, -0.03, cz)
    loop = torus(0.34, 0.12, 14, 6).scaled(1, 0.55, 1).turned(z=90).at(0.36)
    bow = (loop.paired().turned(y=90) + loop.paired() + ball(0.2, sides=10)).at(cx, height + 0.12, cz)
    tails = group(tube([(cx, height, cz), (cx + dx, height - 0.5, cz + dz)], 0.09, 6)
                  for dx, dz in ((0.4, 0.5), (-0.4, 0.5)))
    ribbon = (band_x + band_z + bow + tails).paint(STRAWBERRY, "Glossy")
    lock_body = box(0.62, 0.5, 0.2, 0.1, 2).paint(GOLD, "Gold")
    shackle = tube(arc(0.2, 0, 180, 9), 0.06, 8).at(y=0.5).paint(tint(COCOA, 0.6), "Steel")
    keyhole = (ball(0.06, sides=8).at(0, 0.3, 0.1) + box(0.04, 0.14, 0.02, 0.01).at(0, 0.14, 0.1)).paint(COCOA)
    padlock = (lock_body + shackle + keyhole).at(cx, 1.05, z1 + 0.12)
    heart = slab(heart_outline(), 0.06).paint(WHITE).at(cx + 0.0, 0.75, z1 + 0.24)
    return [node("Drape", drape.made_of("Matte"), shadow((x1 - x0) / 2 + 0.3, (z1 - z0) / 2 + 0.3, 0.4, True)
                 .at(cx, 0, cz)),
            node("Ribbon", ribbon, padlock, heart)]


def heart_outline():
    from kit import heart
    return heart(0.12)
