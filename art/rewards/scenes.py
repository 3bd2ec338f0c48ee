"""Run by Blender for art/rewards/bake.py: draws the rewards' progress icons and the frames of the two clips.

Arguments after "--": the folder to write into, and the reward cakes' definitions as JSON."""

import importlib
import json
import math
import sys
from pathlib import Path

import numpy as np

from kit import ball, blend, group, lathe, loft, steps
from kit.catalogue import entries
from kit.studio import photograph

FRAMES = 48
# Upright, as the screen of a phone that shows the tool at work.
FRAME_SIZE = (336, 512)
ICON_SIZE = 256
CREAM_PINK = "#FFD3DF"
PAINT_LOW, PAINT_HIGH = "#FF8FB1", "#B9A2F0"
CAKE_RADIUS, CAKE_HEIGHT = 0.82, 0.9
CLIP_VIEW = (np.array([0.0, 0.5, 0.0]), 3.9)
# Progress icons by their number in the reward table, and what each shows.
ICONS = {"01": "Blade", "014": "Unlock/Action_S5_05", "04": "Spray_Gun", "012": "Unlock/Action_Princess",
         "010": "Cakeshape_iceCream", "08": "Unlock/Action_New_New", "011": "Cakeshape_Cactus",
         "09": "Unlock/Action_Tamberlyne_Shrug", "06": "Cakeshape_Hamburger", "03": "Unlock/Action_Freedom"}
CAKE_STANDS = {"Cakeshape_iceCream": "Models/Rewards/IceCreamCone", "Cakeshape_Cactus": "Models/Rewards/CactusPot",
               "Cakeshape_Hamburger": "Models/Rewards/BurgerPlate"}


def built(path):
    entry = next(entry for entry in entries if entry.path == path)
    return entry.finished().merged()


def without_shadow(shape):
    return shape.select(shape.materials != "Shadow")


def tier_colour(cake, height):
    layers = cake.get("cakeLayer", [])
    tier = sum(1 for boundary in layers if height > boundary)
    materials = cake.get("layerMaterials", [])
    material = materials[tier] if tier < len(materials) else cake["cakeMateial"]
    return material["colors"]["_Color"]


def reward_cake(cake):
    """The cake as the game builds it unfinished: its outline turned about the axis, each tier in its colour."""
    outline = [(radius, height) for radius, height in reversed(cake["originShape"])]
    body = lathe([(0.0, 0.0), *outline, (0.0, outline[-1][1])], 48)
    body = body.paint_faces(lambda p: tier_colour(cake, p.y)).made_of("Satin")
    return body + built(CAKE_STANDS[cake["cakeName"]])


def tool(path, yaw, pitch):
    return without_shadow(built(path)).turned(x=pitch, y=yaw)


def write_icons(folder, cakes):
    for number, subject in ICONS.items():
        if subject == "Blade":
            shape, view = tool("Models/Tools/Knife", 90, 90).turned(z=-40), (0, 0)
        elif subject == "Spray_Gun":
            shape, view = tool("Models/Tools/SprayCan", 30, 0), (0, 10)
        elif subject in cakes:
            shape, view = without_shadow(reward_cake(cakes[subject])), (20, 18)
        else:
            shape, view = without_shadow(built(subject)), (18, 6)
        photograph(shape, folder / f"icon-{number}.png", ICON_SIZE, *view)


def rough_cream(angle_from_knife, turned):
    """Cream on the side: ridged where the knife has not yet been, smooth where it has."""
    rows = []
    heights = steps(0.0, CAKE_HEIGHT, 16)
    for y in heights:
        row = []
        for a in steps(0, 360, 73)[:-1]:
            passed = (a - angle_from_knife) % 360 < turned
            # The ridges belong to the cake, which turns on the stand under the knife.
            own = math.radians(a - turned)
            bump = 0 if passed else 0.03 * math.sin(own * 9 + y * 14) + 0.018 * math.sin(own * 23 - y * 31)
            radius = CAKE_RADIUS + max(bump, -0.02) + 0.012
            row.append((radius * math.sin(math.radians(a)), y, radius * math.cos(math.radians(a))))
        rows.append(row)
    top = [[(r * math.sin(math.radians(a)), CAKE_HEIGHT, r * math.cos(math.radians(a)))
            for a in steps(0, 360, 73)[:-1]] for r in (CAKE_RADIUS + 0.012, 0.001)]
    return (loft(rows) + loft(top)).paint(CREAM_PINK).made_of("Satin")


def write_blade_frames(folder):
    stand = built("Models/Tools/CakeStand")
    knife_at = -30
    for frame in range(FRAMES):
        turned = 340 * frame / (FRAMES - 1)
        cake = rough_cream(knife_at, turned)
        touching = np.array([math.sin(math.radians(knife_at)), 0, math.cos(math.radians(knife_at))]) * 0.87
        knife = tool("Models/Tools/Knife", knife_at - 90, 90).at(*(touching + (0, 0.06, 0)))
        photograph(group([stand, cake, knife]), folder / f"Blade-{frame:03d}.png", FRAME_SIZE, 0, 18, CLIP_VIEW)


def painted_cake(can_at, turned):
    rows = []
    for y in steps(0.0, CAKE_HEIGHT, 12):
        rows.append([(CAKE_RADIUS * math.sin(math.radians(a)), y, CAKE_RADIUS * math.cos(math.radians(a)))
                     for a in steps(0, 360, 73)[:-1]])
    top = [[(r * math.sin(math.radians(a)), CAKE_HEIGHT, r * math.cos(math.radians(a)))
            for a in steps(0, 360, 73)[:-1]] for r in (CAKE_RADIUS, 0.001)]

    def colour(point):
        a = math.degrees(math.atan2(point.x, point.z))
        if (a - can_at) % 360 >= turned:
            return "#FFFDF8"
        return blend(PAINT_LOW, PAINT_HIGH, point.y / CAKE_HEIGHT)
    return (loft(rows) + loft(top)).paint_faces(colour).made_of("Satin")


def write_spray_frames(folder):
    stand = built("Models/Tools/CakeStand")
    can_at = -40
    rng = np.random.default_rng(7)
    outward = np.array([math.sin(math.radians(can_at)), 0, math.cos(math.radians(can_at))])
    for frame in range(FRAMES):
        turned = 340 * frame / (FRAMES - 1)
        height = 0.45 + 0.3 * math.sin(frame / FRAMES * 6 * math.pi)
        nozzle = outward * 1.45 + (0, height + 0.35, 0)
        can = tool("Models/Tools/SprayCan", can_at + 180, 0).at(*nozzle)
        mist = []
        for _ in range(26):
            t = rng.uniform(0.05, 1)
            spread = rng.normal(0, 0.09 * t, 3)
            point = nozzle * (1 - t) + (outward * CAKE_RADIUS + (0, height + 0.2, 0)) * t + spread
            colour = PAINT_LOW if point[1] < 0.6 else PAINT_HIGH
            mist.append(ball(0.018 + 0.02 * t).at(*point).paint(colour, "Matte"))
        photograph(group([stand, painted_cake(can_at, turned), can, *mist]), folder / f"Spray_Gun-{frame:03d}.png",
                   FRAME_SIZE, 0, 18, CLIP_VIEW)


def main():
    arguments = sys.argv[sys.argv.index("--") + 1:]
    folder, cakes = Path(arguments[0]), json.loads(arguments[1])
    for module in ("tools", "rewards"):
        importlib.import_module(module)
    write_icons(folder, cakes)
    write_blade_frames(folder)
    write_spray_frames(folder)


main()
