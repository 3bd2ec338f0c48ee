"""The cake stand and the decorating tools. A hand tool works at its origin and points along +Z."""

import numpy as np

from kit import *
from palette import *

PORCELAIN = "#FFFDF8"
STEEL = "#E4EAF4"
SIDE_VIEW = (-65, 20)


def pointing_forward(shape):
    """Lays down a tool that was modelled standing on its tip."""
    return shape.turned(x=-90)


@model("Models/Tools/CakeStand", reach=0.5, occlusion=0.7, view=(0, 18))
def cake_stand():
    radius, height, scallops = 1.08, 0.56, 24
    top = lathe([(radius - 0.03, 0.012), (radius - 0.07, 0), (0.9, 0), (0, 0)], 48).paint(PORCELAIN)
    underside = lathe([(0.15, -0.14), (0.6, -0.09), (radius - 0.02, -0.06)], 24).paint(PORCELAIN)
    band = lathe([(radius - 0.02, -0.07), (radius + 0.012, -0.06), (radius + 0.012, 0)], 48)
    scallop = slab(arc(0.14, 180, 360, 9), 0.035, 0.012).scaled(1, 0.8, 1).turned(x=-8).at(y=-0.05, z=radius - 0.008)
    pearl = ball(0.024, sides=6).at(y=-0.085, z=radius + 0.016).paint(PORCELAIN)
    stem = spline([(0.56, 0.02), (0.5, 0.065), (0.26, 0.12), (0.13, 0.21), (0.19, 0.3), (0.14, 0.37), (0.3, 0.46)], 3)
    foot = lathe(stem, 48, ribs=12, depth=0.09).at(y=-height).gradient(MINT, tint(MINT, 0.3))
    china = top + underside + foot + (band + scallop.around(scallops)).paint(tint(MINT, 0.2)) + pearl.around(scallops)
    gilding = torus(radius - 0.005, 0.026, 48) + torus(0.55, 0.028, 32).at(y=0.024 - height)
    return [node("Stand", china.made_of("Glossy"), gilding.paint(GOLD, "Gold")),
            node("FootShadow", shadow(1.0, strength=0.28).at(y=-height), pivot=(0, -height, 0)),
            node("CakeShadow", shadow(1.0, strength=0.5).at(y=-0.008))]


@model("Models/Tools/Knife", reach=0.1, view=SIDE_VIEW)
def palette_knife():
    half = [*arc(0.085, -90, 0, 6, (0, 0.085)), (0.1, 0.52), (0.092, 0.6), (0.05, 0.66), (0.032, 0.7), (0.03, 0.8)]
    blade = slab(half + [(-x, y) for x, y in half[:0:-1]], 0.022, 0.011).gradient(WHITE, "#C3CFE4")
    ferrule = cylinder(0.06, 0.09, 0.015).at(y=0.74).paint(STEEL)
    grip = lathe(spline([(0.05, 0.82), (0.072, 0.88), (0.068, 0.98), (0.09, 1.14), (0.08, 1.25), (0, 1.3)]), 16)
    badge = slab(heart(0.042), 0.03).turned(z=180).at(y=1.16, z=0.068).paint(CREAM)
    handle = grip.scaled(1, 1, 0.85).gradient(STRAWBERRY, tint(STRAWBERRY, 0.15)) + badge.around(2)
    return [node("Blade", pointing_forward((blade + ferrule).made_of("Steel").turned(y=90))),
            node("Handle", pointing_forward(handle.made_of("Glossy").turned(y=90)))]


def piping_bag(nozzle, ribbon, stripe=None):
    """The cloth is white, for an item's texture to colour it, with stripes of `stripe` down it when given."""
    belly = spline([(0.085, 0.2), (0.17, 0.4), (0.255, 0.62), (0.265, 0.76), (0.18, 0.89), (0.06, 0.96), (0.075, 1.01),
                    (0.16, 1.12)], 3)

    def gathered(x, y, z):
        pleat = 1 + 0.2 * np.clip((y - 0.66) / 0.35, 0, 1) ** 1.5 * np.cos(8 * np.arctan2(x, z) + 5 * y)
        return x * pleat, y, z * pleat

    cloth = lathe(belly + [(0.14, 1.125), (0, 1.03)], 48)
    if stripe:
        # Four of the lathe's sides a stripe, so that the stripes' edges run along its seams.
        cloth = cloth.paint_faces(lambda centre: stripe if int(np.floor(
            (np.arctan2(centre.x, centre.z) + np.pi) / (2 * np.pi) * 12 + 1e-6)) % 2 else WHITE)
    cloth = cloth.bent(gathered)
    loop = ball(0.075, 0.045, 0.025, 10).at(x=0.075).turned(z=18)
    tail = ball(0.028, 0.075, 0.014, 8).at(y=-0.07).turned(z=30)
    bow = ((loop + tail).paired() + ball(0.034, sides=8)).turned(z=180).at(y=0.965, z=0.1)
    tie = torus(0.07, 0.028).at(y=0.965) + bow.around(2, 90)
    coupler = cylinder(0.108, 0.07, 0.018, sides=32, ribs=16, depth=0.06).at(y=0.17).paint(CREAM)
    return [node("Nozzle", pointing_forward(nozzle)),
            node("Cloth", pointing_forward(cloth), textured=True),
            node("Trim", pointing_forward((tie.paint(ribbon) + coupler).made_of("Glossy")))]


@model("Models/Tools/PipingBag", reach=0.12, view=SIDE_VIEW)
def star_bag():
    funnel = lathe([(0.047, 0.055), (0.085, 0.18)], 16)
    tooth = slab([(-0.019, 0.065), (0, 0), (0.019, 0.065)], 0.012, 0.003).turned(x=16).at(z=0.027)
    return piping_bag((funnel.two_sided() + tooth.around(8)).paint(STEEL, "Steel"), CHERRY)


@model("Models/Tools/DecorationBag", reach=0.12, view=SIDE_VIEW)
def decoration_bag():
    funnel = lathe([(0, 0.04), (0.05, 0), (0.062, 0.005), (0.058, 0.04), (0.088, 0.18)], 24, ribs=6, depth=0.15)
    return piping_bag(funnel.paint(GOLD, "Gold"), LAVENDER, tint(LAVENDER, 0.6))


@model("Models/Tools/SprayCan", reach=0.1, view=SIDE_VIEW)
def spray_can():
    radius, axis = 0.17, -0.085
    shoulder = lathe(spline([(radius - 0.01, -0.22), (0.14, -0.14), (0.07, -0.095), (0, -0.09)]), 24)
    rims = group(torus(radius - 0.004, 0.019, 24).at(y=y) for y in (-0.22, -0.74))
    metal = shoulder + rims + torus(0.07, 0.016).at(y=-0.09) + cylinder(radius - 0.005, 0.03, 0.01, sides=24).at(y=-0.76)
    button = cylinder(0.058, 0.135, 0.02, top=0.052).at(y=-0.085).paint(CREAM)
    spout = lathe([(0.03, 0), (0.03, 0.04), (0.016, 0.045), (0, 0.03)], 10).turned(x=90).at(z=0.04).paint(CHERRY)
    label = lathe([(radius, y) for y in steps(-0.74, -0.22, 5)], 24)
    badge = slab(oval(0.085), 0.036).paint(CREAM) + slab(rounded(star(0.07, 0.036), 0.012, closed=True), 0.056).paint(GOLD)
    badge = badge.bent(lambda x, y, z: (x, y - 0.48, z + radius - x**2 / radius / 2))
    return [node("Can", metal.paint(STEEL, "Steel").at(z=axis)),
            node("Label", label.at(z=axis), textured=True),
            node("Button", (button + spout + badge.around(2, 90)).made_of("Glossy").at(z=axis))]


def shaker(radius, length, lid):
    """A jar whose perforated lid faces +Y, with its top at y = 0."""
    neck, lid_height = radius * 0.92, radius * 0.42
    wall = rounded([(0, -length), (radius, -length), (radius, -lid_height * 1.3), (neck * 0.92, -lid_height * 0.9)],
                   radius * 0.3, 3)
    gleam = tube([(0, -length * 0.82, 0), (0, -lid_height * 1.9, 0)], radius * 0.035, 4).at(z=radius)
    collar = cylinder(neck, lid_height * 0.75, radius * 0.06, sides=48, ribs=24, depth=0.05).at(y=-lid_height)
    dome = lathe([(neck * 0.9, -lid_height * 0.3), (neck * 0.72, -lid_height * 0.08), (neck * 0.4, 0), (0, 0)], 24)
    hole = ball(radius * 0.085, radius * 0.035, radius * 0.085, 8).paint(COCOA)
    holes = hole + hole.at(z=neck * 0.36).around(6) + hole.turned(x=12).at(0, -lid_height * 0.06, neck * 0.66).around(12)
    base = torus(radius * 0.9, radius * 0.09, 24).at(y=radius * 0.08 - length)
    return (lathe(wall, 24).paint(tint(SKY, 0.65), "Glass"),
            ((collar + base).paint(lid) + dome.paint(STEEL) + holes + gleam.turned(y=220)).made_of("Glossy"))


@model("Models/Tools/ShakerTop", reach=0.08, view=(0, -15))
def top_shaker():
    glass, lid = (part.turned(z=180).at(y=-1.4) for part in shaker(0.4, 1.3, STRAWBERRY))
    return [node("Lid", lid), node("Glass", glass)]


@model("Models/Tools/ShakerSide", reach=0.05)
def side_shaker():
    glass, lid = (part.at(y=0.8) for part in shaker(0.25, 0.85, STRAWBERRY))
    return [node("Lid", lid), node("Glass", glass)]
