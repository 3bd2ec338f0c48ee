"""The furniture that build mode offers, each standing at its slot's origin with its front towards +Z, and its icon."""

from kit import *
from palette import *

WOOD, WOOD_DARK = "#EDB57E", "#C98B58"
STEEL_LIGHT = "#E4EAF4"
ICONS = "Icon/FitmentIcon/"


def piece(name, icon, reach=0.3, view=(25, 20), yaw=25, pitch=22):
    return model(f"Models/Room/Furniture/{name}", reach=reach, occlusion=0.8, view=view,
                 icons=[Icon(ICONS + icon, 256, yaw, pitch)])


def legs(width, depth, height, radius=0.05, colour=WOOD_DARK, inset=0.08):
    leg = cylinder(radius, height, 0.02, top=radius * 0.7, sides=8)
    return group(leg.at(sx * (width / 2 - inset), 0, sz * (depth / 2 - inset)) for sx in (1, -1) for sz in (1, -1)) \
        .paint(colour)


def cake(radius, height, sponge, icing, berry=CHERRY, tiers=1):
    parts, y = [], 0
    for tier in range(tiers):
        r = radius * (1 - 0.28 * tier)
        parts.append(cylinder(r, height, height * 0.3, sides=20).at(y=y).paint(icing))
        parts.append(torus(r, height * 0.12, 20, 4).at(y=y + height).paint(tint(icing, 0.5)))
        dollop = ball(r * 0.16, r * 0.12, r * 0.16, 6).paint(WHITE)
        parts.append(dollop.at(z=r * 0.8).at(y=y + height).around(8))
        y += height
    parts.append(ball(radius * 0.18, sides=8).at(y=y + radius * 0.1).paint(berry, "Glossy"))
    return group(parts)


def chair(seat_colour):
    seat = cylinder(0.26, 0.08, 0.035, sides=16).at(y=0.5).paint(seat_colour, "Glossy")
    back = tube(arc(0.24, 20, 160, 8), 0.03, 5).turned(x=90).at(0, 0.95, -0.2) + \
        group(tube([(x, 0.55, -0.2), (x, 0.95, -0.22)], 0.025, 5) for x in (-0.2, 0, 0.2))
    return seat + legs(0.4, 0.4, 0.5, 0.03, WHITE, 0.06) + back.paint(WHITE, "Glossy") + shadow(0.3, strength=0.25)


@piece("Table_Chair_02", "Icon_Table_Chair_01", view=(30, 25))
def table_and_chairs():
    top = cylinder(0.5, 0.06, 0.03, sides=24).at(y=0.78).paint(WHITE, "Glossy")
    cloth = lathe([(0.56, 0.62), (0.55, 0.7), (0.52, 0.8), (0, 0.82)], 24, ribs=12, depth=0.05).paint_faces(
        lambda p: STRAWBERRY if int((p.x + 2) * 6) % 2 == int((p.z + 2) * 6) % 2 else WHITE)
    stem = cylinder(0.06, 0.78, 0.02, sides=10).paint(WOOD_DARK) + cylinder(0.3, 0.05, 0.02, sides=16).paint(WOOD_DARK)
    vase = lathe([(0.05, 0), (0.08, 0.08), (0.04, 0.18), (0.05, 0.22)], 10).at(y=0.84).paint(SKY, "Glossy")
    bloom = group(ball(0.06, sides=6).at(x, 1.1 + y, z).paint(colour)
                  for (x, y, z), colour in zip(((0, 0.02, 0), (0.07, -0.03, 0.03), (-0.06, -0.04, -0.02)),
                                               (BUTTER, STRAWBERRY, WHITE)))
    stems = group(tube([(0, 1.0, 0), (x, 1.08 + y, z)], 0.01, 3) for x, y, z in ((0, 0.02, 0), (0.07, -0.03, 0.03),
                                                                                 (-0.06, -0.04, -0.02))).paint(LEAF)
    cup = cylinder(0.06, 0.08, 0.02, sides=10).paint(WHITE, "Glossy").at(0.22, 0.84, 0.12)
    chairs = [chair(tint(MINT, 0.1)).turned(y=angle).at(dx, 0, dz) for angle, dx, dz in ((90, -0.75, 0), (-90, 0.75, 0))]
    table = top + cloth + stem + vase + bloom + stems + cup + shadow(0.6, strength=0.35)
    return group([table, *chairs])


@piece("Carpet_02", "Icon_Carpet_01", reach=0.2, view=(20, 50), pitch=55)
def carpet():
    rug = slab(oval(1.5, 1.05, 40), 0.04, 0.015).turned(x=-90).at(y=0.02)
    rug = rug.paint(lambda p: blend(tint(LAVENDER, 0.3), tint(STRAWBERRY, 0.4),
                                    ((p.x / 1.5) ** 2 + (p.z / 1.05) ** 2) ** 0.5 * 1.4 - 0.3))
    border = torus(1.0, 0.04, 40, 4).scaled(1.45, 1, 1.0).at(y=0.04).paint(CREAM)
    hearts = group(slab(heart(0.13), 0.01).turned(x=-90).at(x * 0.6, 0.045, z * 0.42).paint(CREAM)
                   for x, z in ((-1, 0), (1, 0), (0, -1), (0, 1)))
    tassels = group(cylinder(0.03, 0.015, 0.005, sides=5).at(1.52 * sx, 0.005, z) for sx in (1, -1)
                    for z in (-0.5, -0.25, 0, 0.25, 0.5)).paint(CREAM)
    return rug + border + hearts + tassels


@piece("PottedPlant_01", "Icon_PottedPlant_01", view=(20, 15))
def potted_plant():
    pot = lathe([(0.2, 0), (0.28, 0.05), (0.32, 0.45), (0.36, 0.5), (0.35, 0.56), (0.28, 0.54)], 18).paint(
        tint(STRAWBERRY, 0.2), "Glossy")
    soil = cylinder(0.29, 0.02, 0.01, sides=14).at(y=0.5).paint(COCOA)
    leaf = lathe([(0, 0), (0.09, 0.15), (0.1, 0.35), (0, 0.55)], 6).scaled(1, 1, 0.25)
    leaves = group(leaf.turned(x=tilt).turned(y=yaw).at(y=0.5).paint(mix(LEAF, MINT, 0.15 * (i % 3)))
                   for i, (tilt, yaw) in enumerate((t, y) for t in (20, 45, 70) for y in range(t // 2, 360 + t // 2, 60)))
    return pot + soil + leaves + shadow(0.38, strength=0.35)


@piece("Plant_02", "Icon_Plant_02", view=(20, 10))
def hanging_plant():
    basket = lathe([(0.06, -0.3), (0.22, -0.22), (0.26, -0.05), (0.27, 0)], 16).paint(WOOD, "Matte")
    rim = torus(0.26, 0.03, 16, 4).paint(WOOD_DARK)
    ropes = group(tube([(0.24 * x, 0, 0.24 * z), (0, 0.7, 0)], 0.01, 3) for x, z in ((1, 0), (-0.5, 0.86), (-0.5, -0.86)))
    hook = tube([(0, 0.7, 0), (0, 0.75, 0), (0, 0.8, -0.25)], 0.02, 4).paint(GOLD, "Gold")
    leaf = ball(0.06, 0.022, 0.035, 6)

    def trail(x, z, length):
        path = [(x * (1 + 0.3 * t), -length * t, z * (1 + 0.3 * t)) for t in steps(0, 1, 5)]
        leaves = group(leaf.turned(z=side * 40).at(px + side * 0.04, py, pz) for i, (px, py, pz) in enumerate(path[1:])
                       for side in ((1, -1) if i % 2 else (-1, 1))[:1])
        return tube(path, 0.012, 3).paint(mix(LEAF, COCOA, 0.2)) + leaves.paint(mix(LEAF, MINT, 0.25))

    vine = group(trail(x, z, 0.5 + 0.12 * i)
                 for i, (x, z) in enumerate(((0.2, 0.06), (-0.16, 0.14), (0.05, -0.2), (-0.18, -0.1), (0.12, 0.18))))
    tuft = group(ball(0.12, sides=6).at(x, 0.06, z) for x, z in ((0.1, 0), (-0.08, 0.08), (0, -0.1), (0, 0.02)))
    return (basket + rim + ropes.paint(CREAM) + hook + vine + tuft.paint(LEAF)).at(y=1.2)


@piece("Bar_02", "Icon_Bar_02", view=(25, 20))
def window_bar():
    top = box(1.9, 0.07, 0.5, 0.03).at(y=1.0).paint(WOOD, "Glossy")
    brackets = group(box(0.06, 0.3, 0.4, 0.02).at(x, 0.72, -0.05) for x in (-0.8, 0.8)).paint(WHITE)
    stool = cylinder(0.2, 0.07, 0.03, sides=14).at(y=0.72).paint(STRAWBERRY, "Glossy") + \
        cylinder(0.03, 0.72, 0.01, sides=6).paint(STEEL_LIGHT, "Steel") + \
        torus(0.14, 0.015, 12, 3).at(y=0.3).paint(STEEL_LIGHT, "Steel") + \
        cylinder(0.18, 0.03, 0.01, sides=12).paint(STEEL_LIGHT, "Steel") + shadow(0.24, strength=0.3)
    stools = group(stool.at(x, 0, 0.45) for x in (-0.5, 0.5))
    jar = lathe([(0.07, 0), (0.08, 0.14), (0.05, 0.17)], 10).paint(tint(SKY, 0.5), "Glass").at(0, 1.07, 0)
    cookies = group(cylinder(0.04, 0.015, 0.005, sides=8).at(0, 1.08 + 0.016 * i, 0).paint(CARAMEL) for i in range(5))
    return top + brackets + stools + jar + cookies + shadow(1.0, 0.3, 0.2, True).at(z=-0.05)


@piece("CakeTable_02", "Icon_CakeTable_02", view=(25, 20))
def cake_table():
    top = box(1.1, 0.06, 0.7, 0.03).at(y=0.8).paint(WHITE, "Glossy")
    skirt = lathe([(0.6, 0.3), (0.58, 0.82)], 20, ribs=10, depth=0.08).scaled(1, 1, 0.65).paint(tint(BUTTER, 0.3))
    stand = (cylinder(0.26, 0.03, 0.01, sides=16).at(y=0.86) + cylinder(0.04, 0.14, 0.01, sides=8).at(y=0.86)) \
        .paint(tint(MINT, 0.2), "Glossy")
    cake_a = cake(0.22, 0.16, CARAMEL, tint(STRAWBERRY, 0.3), tiers=2).at(-0.2, 1.0, 0)
    cake_b = cake(0.14, 0.12, CARAMEL, tint(BUTTER, 0.2), berry=LAVENDER).at(0.32, 0.86, 0.12)
    return top + legs(1.0, 0.6, 0.8, 0.04, WHITE) + skirt + stand.at(x=-0.2) + cake_a + cake_b + \
        shadow(0.65, 0.45, 0.35, True)


@piece("MenuPlate_02", "Icon_MenuPlate_01", reach=0.15, view=(0, 5), yaw=0, pitch=5)
def menu_board():
    board = box(1.6, 1.0, 0.06, 0.03).at(y=-0.5).paint("#4C5E58", "Matte")
    frame = group([box(1.72, 0.08, 0.1, 0.03).at(0, y, 0) for y in (-0.54, 0.46)] +
                  [box(0.08, 1.08, 0.1, 0.03).at(x, -0.54, 0) for x in (-0.82, 0.82)]).paint(WOOD, "Glossy")
    title = lettering("MENU", 0.2).at(0, 0.28, 0.04).paint(WHITE)
    lines = group(box(0.5 if i % 2 else 0.7, 0.03, 0.01, 0.005).at(-0.32, 0.08 - 0.14 * i, 0.035) for i in range(5))
    prices = group(box(0.16, 0.03, 0.01, 0.005).at(0.22, 0.08 - 0.14 * i, 0.035) for i in range(5))
    drawn_cake = cake(0.13, 0.1, CARAMEL, STRAWBERRY).turned(x=90).scaled(1, 1, 0.15).at(0.56, -0.2, 0.04)
    bunting = group(slab([(-0.06, 0), (0.06, 0), (0, -0.1)], 0.01).at(-0.7 + 0.2 * i, 0.44, 0.06)
                    .paint([STRAWBERRY, BUTTER, MINT, SKY][i % 4]) for i in range(8))
    return board + frame + title + lines.paint(tint(BUTTER, 0.5)) + prices.paint(tint(STRAWBERRY, 0.4)) + \
        drawn_cake + bunting


@piece("ColuredRibbon_01", "Icon_ColuredRibbon_01", reach=0.1, view=(0, 5), yaw=0, pitch=5)
def bunting():
    parts = []
    colours = [STRAWBERRY, BUTTER, MINT, SKY, LAVENDER]
    for half in (-1, 1):
        points = [(half * 3.0 * t, -0.5 * (1 - (2 * t - 1) ** 2) * 0.9 + 0.0, 0) for t in steps(0, 1, 9)]
        parts.append(tube(points, 0.015, 4).paint(CREAM))
        for i, (x, y, _) in enumerate(points[:-1]):
            nx, ny, _ = points[i + 1]
            flag = slab([(-0.13, 0), (0.13, 0), (0, -0.3)], 0.015, 0.005)
            parts.append(flag.at((x + nx) / 2, (y + ny) / 2 - 0.01, 0.01).paint(colours[(i + (half > 0)) % 5]))
    return group(parts)


@piece("SpecialCake_02", "Icon_SpecialCake_01", view=(25, 15))
def showcase_cake():
    plinth = cylinder(0.4, 0.08, 0.03, sides=20).paint(GOLD, "Gold")
    tiers = cake(0.34, 0.2, CARAMEL, WHITE, tiers=3).at(y=0.08)
    roses = group(ball(0.06, 0.05, 0.06, 6).at(z=0.34).turned(y=45 * i).at(y=0.26).paint(STRAWBERRY, "Glossy")
                  for i in range(8))
    pearls = group(ball(0.025, sides=4).at(z=0.25).turned(y=30 * i).at(y=0.47).paint(GOLD, "Gold") for i in range(12))
    dome = lathe(arc(0.48, -90, 90, 10), 20).scaled(1, 1.6, 1).where(lambda p: p.y > 0).paint(tint(SKY, 0.5), "Glass")
    knob = ball(0.05, sides=6).at(y=0.8).paint(GOLD, "Gold")
    return plinth + tiers + roses + pearls + dome + knob + shadow(0.45, strength=0.4)


@piece("MainScene_SCake", "Icon_MainScene_SCake_04", view=(25, 15))
def cupcake_tower():
    pole = cylinder(0.03, 0.75, 0.01, sides=6).paint(GOLD, "Gold")
    cupcake = (lathe([(0.05, 0), (0.075, 0.08)], 10, ribs=5).paint(tint(SKY, 0.2)) +
               lathe(spline([(0.085, 0.07), (0.07, 0.12), (0.03, 0.16), (0, 0.17)]), 10).paint(tint(STRAWBERRY, 0.45))
               + ball(0.02, sides=4).at(y=0.18).paint(CHERRY, "Glossy"))
    parts = [pole]
    for level, (radius, y, count) in enumerate(((0.32, 0.0, 7), (0.22, 0.28, 5), (0.0, 0.56, 1))):
        parts.append(cylinder(radius + 0.1, 0.02, 0.01, sides=18).at(y=y).paint(WHITE, "Glossy"))
        parts.append(group(cupcake.at(z=radius).turned(y=360 * i / count).at(y=y + 0.02) for i in range(count)))
    return group(parts) + shadow(0.4, strength=0.3)


@piece("Refrigerator_01", "Icon_Refrigerator_01", view=(25, 15))
def refrigerator():
    body = box(0.9, 2.0, 0.75, 0.12, 2).paint(tint(SKY, 0.45), "Glossy")
    split = box(0.86, 0.03, 0.02, 0.01).at(0, 1.3, 0.375).paint(tint(SKY, 0.1))
    handles = group(box(0.05, h, 0.06, 0.02).at(0.34, y, 0.4) for y, h in ((1.45, 0.4), (0.75, 0.45))) \
        .paint(STEEL_LIGHT, "Steel")
    magnets = group(ball(0.04, 0.04, 0.015, 6).at(x, y, 0.38).paint(colour, "Glossy")
                    for x, y, colour in ((-0.2, 1.6, STRAWBERRY), (0.0, 1.7, BUTTER), (-0.1, 0.9, MINT)))
    note = box(0.16, 0.2, 0.01, 0.003).at(-0.12, 1.5, 0.38).paint(WHITE)
    return body + split + handles + magnets + note + shadow(0.5, 0.42, 0.4, True)


@piece("Oven_01", "Icon_Oven_01", view=(25, 15))
def oven():
    body = box(1.0, 0.95, 0.75, 0.06, 2).paint(tint(STRAWBERRY, 0.3), "Glossy")
    top = box(1.04, 0.05, 0.78, 0.02).at(y=0.93).paint(WHITE)
    window = box(0.6, 0.36, 0.02, 0.04).at(0, 0.22, 0.375).paint("#5E4B58", "Glossy")
    glow = box(0.5, 0.26, 0.01, 0.02).at(0, 0.27, 0.385).paint(rgba("#FFB36B", 0.75), "Glow")
    bar = tube([(-0.35, 0.68, 0.43), (0.35, 0.68, 0.43)], 0.025, 6).paint(STEEL_LIGHT, "Steel")
    knobs = group(cylinder(0.045, 0.04, 0.01, sides=8).turned(x=90).at(-0.3 + 0.2 * i, 0.82, 0.375) for i in range(4)) \
        .paint(WHITE, "Glossy")
    return body + top + window + glow + bar + knobs + shadow(0.55, 0.42, 0.4, True)


@piece("WashBasin_01", "Icon_WashBasin_01", view=(25, 25))
def sink_unit():
    cabinet = box(1.2, 0.85, 0.7, 0.05, 2).paint(tint(MINT, 0.35))
    doors = group(box(0.5, 0.6, 0.03, 0.02).at(x, 0.1, 0.35) for x in (-0.28, 0.28)).paint(tint(MINT, 0.55))
    top = box(1.26, 0.08, 0.74, 0.03).at(y=0.85).paint(WHITE, "Glossy")
    basin = box(0.56, 0.03, 0.4, 0.05).at(0, 0.92, 0).paint("#C8D6E6", "Steel")
    tap = tube([(0, 0.93, -0.28), (0, 1.2, -0.28), (0, 1.22, -0.12), (0, 1.14, -0.08)], 0.03, 6).paint(STEEL_LIGHT,
                                                                                                       "Steel")
    bottle = lathe([(0.05, 0), (0.05, 0.14), (0.02, 0.18), (0.02, 0.22)], 8).at(0.42, 0.93, -0.1).paint(STRAWBERRY,
                                                                                                      "Glossy")
    return cabinet + doors + top + basin + tap + bottle + shadow(0.65, 0.4, 0.4, True)


@piece("WashBasin_02", "Icon_WashBasin_02", view=(25, 20))
def hand_basin():
    pedestal = lathe([(0.14, 0), (0.1, 0.1), (0.08, 0.6), (0.12, 0.75)], 12).paint(WHITE, "Glossy")
    bowl = lathe([(0.12, 0.72), (0.3, 0.8), (0.32, 0.9), (0.28, 0.91), (0.1, 0.84)], 16).scaled(1, 1, 0.8).paint(
        WHITE, "Glossy")
    tap = tube([(0, 0.9, -0.2), (0, 1.05, -0.2), (0, 1.05, -0.08)], 0.025, 6).paint(GOLD, "Gold")
    mirror = slab(oval(0.26, 0.34, 20), 0.04).at(0, 1.55, -0.22).paint(tint(SKY, 0.4), "Glossy") + \
        torus(0.3, 0.03, 20, 4).turned(x=90).scaled(1, 1.25, 1).at(0, 1.55, -0.22).paint(GOLD, "Gold")
    soap = box(0.1, 0.05, 0.06, 0.02).at(0.18, 0.9, -0.05).paint(STRAWBERRY)
    return pedestal + bowl + tap + mirror + soap + shadow(0.3, strength=0.3)


@piece("BigWorkbench_01", "Icon_BigWorkbench_01", view=(25, 25))
def kitchen_island():
    body = box(2.0, 0.85, 0.9, 0.06, 2).paint(tint(LAVENDER, 0.4))
    drawers = group(box(0.56, 0.24, 0.03, 0.02).at(-0.64 + 0.64 * i, 0.5, 0.45) for i in range(3)).paint(
        tint(LAVENDER, 0.6))
    pulls = group(box(0.16, 0.03, 0.04, 0.01).at(-0.64 + 0.64 * i, 0.62, 0.47) for i in range(3)).paint(GOLD, "Gold")
    top = box(2.08, 0.09, 0.98, 0.03).at(y=0.85).paint(WOOD, "Glossy")
    bowl = lathe([(0.1, 0), (0.22, 0.06), (0.26, 0.18)], 16).two_sided().at(-0.5, 0.94, 0).paint(WHITE, "Glossy")
    dough = ball(0.16, 0.08, 0.16, 8).at(-0.5, 1.04, 0).paint(CREAM)
    pin = tube([(0.1, 1.0, 0.1), (0.7, 1.0, -0.05)], 0.05, 8).paint(WOOD_DARK)
    flour = ball(0.18, 0.03, 0.14, 8).at(0.4, 0.94, 0.06).paint(WHITE, "Matte")
    return body + drawers + pulls + top + bowl + dough + pin + flour + shadow(1.1, 0.55, 0.4, True)


@piece("SmallWorkbench_01", "Icon_SmallWorkbench_01", view=(25, 25))
def work_table():
    top = box(1.0, 0.07, 0.66, 0.03).at(y=0.82).paint(WOOD, "Glossy")
    shelf = box(0.9, 0.04, 0.56, 0.015).at(y=0.25).paint(WOOD_DARK)
    mixer = box(0.26, 0.12, 0.2, 0.04).at(0.1, 0.89, 0) + box(0.08, 0.3, 0.1, 0.03).at(0.2, 0.89, -0.04) + \
        box(0.32, 0.12, 0.16, 0.05).at(0.08, 1.16, -0.02)
    mixer_bowl = lathe([(0.05, 0), (0.12, 0.05), (0.13, 0.14)], 12).two_sided().at(0.05, 0.96, 0)
    jars = group(lathe([(0.07, 0), (0.07, 0.16), (0.05, 0.18)], 10).at(x, 0.29, 0).paint(colour, "Glossy")
                 for x, colour in ((-0.25, BUTTER), (0.0, tint(STRAWBERRY, 0.3)), (0.25, MINT)))
    return top + shelf + legs(0.94, 0.6, 0.82, 0.035, WHITE, 0.05) + (mixer.paint(STRAWBERRY, "Glossy") +
                                                                     mixer_bowl.paint(STEEL_LIGHT, "Steel")) + jars + \
        shadow(0.55, 0.38, 0.35, True)


@piece("Seasoning_01", "Icon_Seasoning_01", reach=0.15, view=(0, 10), yaw=10, pitch=10)
def spice_rack():
    shelves = group(box(1.1, 0.04, 0.22, 0.015).at(0, y, 0.11) for y in (0.0, 0.36)).paint(WOOD, "Glossy")
    ends = group(box(0.04, 0.5, 0.22, 0.015).at(x, -0.04, 0.11) for x in (-0.55, 0.55)).paint(WOOD_DARK)
    jar = lathe([(0.05, 0), (0.05, 0.16), (0.035, 0.18)], 8)
    lid = cylinder(0.045, 0.04, 0.01, sides=8)
    colours = [STRAWBERRY, BUTTER, MINT, SKY, LAVENDER, CARAMEL]
    jars = group((jar.paint(tint(SKY, 0.6), "Glass") + lid.at(y=0.17).paint(colours[i % 6], "Glossy") +
                  cylinder(0.043, 0.1, 0.01, sides=8).at(y=0.01).paint(tint(colours[(i + 2) % 6], 0.2)))
                 .at(-0.42 + 0.17 * (i % 6), 0.04 + 0.36 * (i // 6), 0.11) for i in range(12))
    return shelves + ends + jars


@piece("KitchenCupboard_01", "Icon_kitchenCupboard_01", reach=0.2, view=(10, 10), yaw=10, pitch=10)
def wall_cupboard():
    body = box(1.3, 0.8, 0.4, 0.05, 2).at(z=0.2).paint(tint(BUTTER, 0.45))
    doors = group(box(0.6, 0.7, 0.03, 0.03).at(x, 0.05, 0.41) for x in (-0.32, 0.32)).paint(tint(BUTTER, 0.65))
    panes = group(box(0.4, 0.4, 0.01, 0.02).at(x, 0.2, 0.43) for x in (-0.32, 0.32)).paint(tint(SKY, 0.5), "Glass")
    knobs = group(ball(0.035, sides=6).at(x, 0.35, 0.44) for x in (-0.06, 0.06)).paint(WOOD_DARK)
    cornice = box(1.4, 0.08, 0.46, 0.03).at(0, 0.8, 0.21).paint(WHITE)
    cups = group(cylinder(0.06, 0.1, 0.02, sides=8).at(x, 0.26, 0.3).paint(colour, "Glossy")
                 for x, colour in ((-0.4, STRAWBERRY), (-0.22, MINT), (0.25, SKY), (0.42, LAVENDER)))
    return body + doors + panes + knobs + cornice + cups


@piece("CookingBench_01", "Icon_CookingBench_01", view=(25, 25))
def stove():
    body = box(1.2, 0.85, 0.7, 0.05, 2).paint(tint(MINT, 0.2))
    top = box(1.24, 0.06, 0.74, 0.02).at(y=0.85).paint("#4E4550", "Glossy")
    rings = group(torus(0.13, 0.02, 12, 3).at(x, 0.92, z) for x in (-0.3, 0.3) for z in (-0.15, 0.15)).paint(
        "#8A8090", "Steel")
    pot = cylinder(0.18, 0.2, 0.03, sides=14).at(-0.3, 0.91, 0.15).paint(STRAWBERRY, "Glossy")
    pot_lid = lathe([(0.19, 0), (0.12, 0.04), (0.03, 0.05), (0.03, 0.08), (0, 0.08)], 14).at(-0.3, 1.11, 0.15) \
        .paint(WHITE, "Glossy")
    pan = cylinder(0.2, 0.06, 0.02, sides=14).at(0.3, 0.91, -0.15).paint("#5A5260", "Steel") + \
        tube([(0.5, 0.96, -0.15), (0.85, 0.98, -0.2)], 0.025, 5).paint(WOOD_DARK)
    knobs = group(cylinder(0.04, 0.04, 0.01, sides=8).turned(x=90).at(-0.36 + 0.24 * i, 0.74, 0.36) for i in range(4)) \
        .paint(WHITE, "Glossy")
    door = box(0.9, 0.45, 0.03, 0.04).at(0, 0.12, 0.35).paint(tint(MINT, 0.45))
    return body + top + rings + pot + pot_lid + pan + knobs + door + shadow(0.65, 0.4, 0.4, True)


@piece("CakeTool", "Icon_CakeTool", reach=0.12, view=(0, 10), yaw=0, pitch=8)
def tool_rack():
    rail = tube([(-0.6, 0, 0.06), (0.6, 0, 0.06)], 0.025, 6).paint(GOLD, "Gold")
    plate = box(1.3, 0.1, 0.04, 0.02).at(0, -0.05, 0.0).paint(WOOD, "Glossy")
    hooks = group(tube([(x, 0, 0.06), (x, -0.06, 0.1), (x, -0.02, 0.12)], 0.012, 4) for x in (-0.45, -0.15, 0.15, 0.45)) \
        .paint(STEEL_LIGHT, "Steel")
    whisk = group(tube([(0, -0.12, 0.12), (0.06 * s, -0.3, 0.12 + 0.04 * c), (0, -0.46, 0.12)], 0.008, 3)
                  for s, c in ((1, 0), (-1, 0), (0.5, 1), (-0.5, -1))).paint(STEEL_LIGHT, "Steel") + \
        tube([(0, -0.02, 0.12), (0, -0.12, 0.12)], 0.025, 6).paint(STRAWBERRY)
    spatula = tube([(0, -0.02, 0.12), (0, -0.3, 0.12)], 0.015, 5).paint(WOOD_DARK) + \
        slab(rounded([(-0.06, 0), (0.06, 0), (0.06, -0.16), (-0.06, -0.16)], 0.04, 2, True), 0.02).at(0, -0.3, 0.12) \
        .paint(MINT)
    ladle = tube([(0, -0.02, 0.12), (0, -0.32, 0.12)], 0.015, 5).paint(STEEL_LIGHT, "Steel") + \
        lathe(arc(0.08, -90, 0, 5), 10).scaled(1, 0.8, 1).at(0, -0.34, 0.14).paint(STEEL_LIGHT, "Steel")
    pin = tube([(-0.3, 0, 0), (0.3, 0, 0)], 0.05, 8).paint(WOOD) + group(tube([(x, 0, 0), (x * 1.25, 0, 0)], 0.025, 5)
                                                                   for x in (0.3, -0.3)).paint(WOOD_DARK)
    return rail + plate + hooks + whisk.at(x=-0.45) + spatula.at(x=-0.15) + ladle.at(x=0.15) + \
        pin.turned(z=80).at(0.45, -0.3, 0.14)
