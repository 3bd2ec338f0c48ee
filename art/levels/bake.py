#!/usr/bin/python3
"""Writes the level files of content/Levels from the designs below, and the stencil items and line patterns they use.

A design gives the cake's outline, its tiers and colours, its background, and its steps in the order of the level
table's slots, each with its items (first item first), the preferred one and its lines. Heights lie on the 0.025 grid
of the cake's rings. `art/bake levels` rewrites them; edit a design here, not the file it makes."""

import json
import math

from output import content_file

STAND = "Models/Tools/CakeStand"
# Level 1007 gives a crown for the top of its cake: its stand carries a mount at the cake's top.
CROWNED_STAND, CROWN, CROWN_MOUNT = "Prefabs/CakeStandTopper", "Models/Rewards/Crown", "Topper"
# The decoration popup shows the crown at a thousand times this scale, in the units of its interface: the crown, about
# 1.05 tall from its pick's end, then fills about 440 of them, lowered so that its middle is at the preview's centre.
CROWN_PREVIEW = {"smallDecorateScale": 0.42, "smallDecorateOffset": [0, -170, 0], "smallDecorateRotate": [15, 0, 0]}
# Cakes that wear their theme as a model: eyes, a hat or a stalk made in art/models/toppers.py to fit these outlines,
# on a stand of their own that carries it from the first step, so the order picture shows it too.
TOPPER_STAND, TOPPER_MOUNT = "Prefabs/CakeStand{}", "Topper"
STAR = "DefineData/Sections/StarNozzle"
TWIST, WAVE, SHELL = "DefineData/Segments/StarTwist", "DefineData/Segments/Wave", "DefineData/Segments/Shell"
# The decoration that a placement step lays, by the family in its items' keys.
PIECES = {"Rose": "Models/Cake/Rose", "Paper": "Models/Cake/Paper", "Flower": "Models/Cake/Flower",
          "Floret": "Models/Cake/Floret", "CatEars": "Models/Cake/CatEars", "Wool": "Models/Cake/Wool"}


def grid(value):
    return round(round(value / 0.025) * 0.025, 3)


def drum(radius, top):
    return [[radius, top], [radius, 0.0]]


def soft_drum(radius, top, bevel=0.05):
    return [[radius - bevel, top], [radius, grid(top - bevel)], [radius, 0.0]]


def tiers(*rings):
    """(radius, top) of each tier from the highest down; a tier's side runs from its top to the next one's."""
    outline = []
    for i, (radius, top) in enumerate(rings):
        outline.append([radius, grid(top)])
        below = rings[i + 1][1] if i + 1 < len(rings) else 0.0
        outline.append([radius, grid(below + 0.025)] if i + 1 < len(rings) else [radius, 0.0])
    return outline


def lathe(radius_at, top, steps=12, least=0.08):
    """An outline that follows radius_at(share of the height from the top) on the grid."""
    points, seen = [], set()
    for i in range(steps + 1):
        height = grid(top * (1 - i / steps))
        if height in seen:
            continue
        seen.add(height)
        points.append([round(max(radius_at(i / steps), least), 3), height])
    return points


def dome(radius, top, flat=0.35):
    return lathe(lambda s: radius * math.sqrt(1 - (1 - min(s / (1 - flat), 1)) ** 2) if s < 1 - flat else radius, top)


def egg(radius, top):
    return lathe(lambda s: radius * math.sin(math.pi * (0.12 + 0.8 * s) ** 0.9) * (1.0 if s > 0.55 else 0.93), top)


def cone(bottom, tip, top):
    return lathe(lambda s: tip + (bottom - tip) * s, top, steps=4)


def barrel(radius, top, bulge=0.1):
    return lathe(lambda s: radius - bulge + bulge * math.sin(math.pi * s), top)


MUSHROOM = [[0.25, 1.0], [0.55, 0.95], [0.8, 0.85], [0.9, 0.725], [0.6, 0.65], [0.35, 0.6], [0.35, 0.1],
            [0.45, 0.0]]
# A knob for the hat to sit over, a round head and a rounder body.
SNOWMAN = [[0.24, 1.3], [0.24, 1.225], [0.36, 1.2], [0.45, 1.15], [0.5, 1.075], [0.49, 1.0], [0.42, 0.925],
           [0.36, 0.9], [0.62, 0.825], [0.78, 0.7], [0.82, 0.55], [0.79, 0.4], [0.7, 0.25], [0.55, 0.1], [0.45, 0.0]]
MONSTER = [[0.5, 1.1], [0.75, 1.025], [0.85, 0.85], [0.7, 0.7], [0.85, 0.55], [0.85, 0.2], [0.7, 0.0]]
PUMPKIN = [[0.1, 0.9], [0.1, 0.8], [0.45, 0.775]] + barrel(0.9, 0.75, 0.15)
KITTY = dome(0.8, 0.85, 0.5)
IGLOO = dome(0.85, 0.95, 0.3)
ICE_CREAM = [[0.3, 1.1], [0.55, 1.05], [0.7, 0.95], [0.75, 0.8], [0.65, 0.7], [0.45, 0.5], [0.3, 0.25], [0.2, 0.0]]
CACTUS = barrel(0.75, 1.2, 0.1)
WATERMELON = dome(0.85, 0.75, 0.2)
BURGER = [[0.3, 0.95], [0.6, 0.9], [0.8, 0.775], [0.85, 0.625], [0.85, 0.525], [0.8, 0.45], [0.85, 0.375], [0.85, 0.1],
          [0.8, 0.0]]
FIR_TREE = cone(0.85, 0.15, 1.3)


def icing(colour, gloss=0.55):
    return {"shader": "Shader Graphs/Cake", "colors": {"_Color": colour},
            "floats": {"_Gloss": gloss, "_Highlight": 0.32, "_Pores": 0, "_FillHeight": 0}}


def sponge(colour="#F7D8A0", filling="#FFF6E9"):
    return {"shader": "Shader Graphs/Cake", "colors": {"_Color": colour, "_FillColor": filling},
            "floats": {"_Gloss": 0.1, "_Highlight": 0.06, "_Pores": 1, "_FillHeight": 0.08}}


def backdrop(colour):
    return {"shader": "Unlit", "colors": {"_Color": colour}}


def ring(height, width=0.1, offset=0.03, span=0.05, segment=TWIST, spacing=None, **more):
    line = {"lineTpye": "Layered", "startPos": [0, height, 1], "height": span, "layerHeight": width,
            "surfaceOffset": offset, "objectHeight": width}
    if segment:
        line["segmentDefineAsset"] = segment
    if spacing:
        line["placementSpacing"] = spacing
    line.update(more)
    return line


def rings(low, high, width=0.1, **more):
    return ring(low, width, span=round(high - low, 3), **more)


def stripes(low, high, spacing=0.3, offset=0.03, segment=None, **more):
    line = {"lineTpye": "Vertical", "startPos": [0, low, 1], "height": round(high - low, 3),
            "placementSpacing": spacing, "surfaceOffset": offset}
    if segment:
        line["segmentDefineAsset"] = segment
    line.update(more)
    return line


def zigzag(low, high, turns=8, points=48):
    """A closed path round the cake that rises and falls between two heights."""
    path = []
    for i in range(points):
        angle = 2 * math.pi * i / points
        height = low + (high - low) * (0.5 + 0.5 * math.cos(turns * angle))
        path.append([round(math.sin(angle), 4), round(height, 4), round(math.cos(angle), 4)])
    return {"position": path + [path[0]]}


def drips(low, high, count=10):
    """Open paths straight down the side, like icing running off the top."""
    paths = []
    for k in range(count):
        angle = 2 * math.pi * k / count
        length = (high - low) * (0.55 + 0.45 * ((k * 7) % 5) / 4)
        paths.append({"position": [[round(math.sin(angle), 4), round(high - length * t / 3, 4),
                                    round(math.cos(angle), 4)] for t in range(4)]})
    return paths


# Paths kept in files of their own, so that the path editor can reach them; a level names one by its resource path.
PATH_FILES = {"Zigzag": zigzag(0.35, 0.65)}


def path_file(name):
    return f"DefineData/CustomLines/{name}"


def custom(paths, width=0.08, offset=0.03, segment=None, **more):
    line = {"lineTpye": "Custom", "customLines": paths, "layerHeight": width, "surfaceOffset": offset}
    if segment:
        line["segmentDefineAsset"] = segment
    line.update(more)
    return line


def prefer(index, *lines):
    return {"preferredIndex": index, "lineIndexes": list(lines)}


def shape():
    return {"stepType": "Shape"}


def cream(items, preferred, *lines, **more):
    step = {"stepType": "Squeeze", "sectionDefineAsset": STAR, "preferredIndex": preferred,
            "squeezes": [f"DefineData/Squeeze/{key}" for key in items], "lines": list(lines)}
    step.update(more)
    return step


def place(items, preferred, scale, *lines, **more):
    family = next(name for name in PIECES if name.lower() in items[0].lower())
    for line in lines:
        # A pattern's twist would tip the decorations over; they follow the plain line.
        line.pop("segmentDefineAsset", None)
    step = {"stepType": "Placement", "objectPrefabs": [PIECES[family]], "placementScale": round(scale / 1.5, 3),
            "preferredIndex": preferred,
            "placements": [f"DefineData/Placement/{key}" for key in items], "lines": list(lines)}
    step.update(more)
    return step


def sprinkle(items, preferred, top=False):
    return {"stepType": "Sprinkle", "sprinkleType": "Top" if top else "EitherSide", "preferredIndex": preferred,
            "sprinkeles": [f"DefineData/Sprinkle/{key}" for key in items]}


def paint(items, preferred):
    return {"stepType": "Paint", "preferredIndex": preferred, "paintColors": [f"DefineData/Paint/{key}" for key in items]}


def stencil(name):
    return {"stepType": "MaskDecal_Enter", "decals": [f"DefineData/MaskDecal_Enter/{name}"]}


def peel():
    return {"stepType": "MaskDecal_Exit"}


def level(key, path, origin, target, layers, top_colour, tier_colours, background, steps):
    tier_materials = [sponge(*c) if isinstance(c, tuple) else icing(c) for c in tier_colours]
    return path, {"cakeName": key, "bgMateial": backdrop(background), "cakeMateial": icing(top_colour),
                  "originShape": origin, "targetShape": target or origin, "cakeLayer": layers,
                  "layerMaterials": tier_materials, "modelPrefab": STAND, "steps": steps}


def crowned(design):
    """The design with the crown as its reward decoration, on a stand whose mount stands on the cake's top."""
    path, level_file = design
    level_file.update({"modelPrefab": CROWNED_STAND, "decoratePrefab": CROWN, "decorateRootName": CROWN_MOUNT,
                       **CROWN_PREVIEW})
    write(f"{CROWNED_STAND}.json", {"name": "CakeStandTopper", "template": STAND, "children": [
        {"name": CROWN_MOUNT, "position": [0, level_file["originShape"][0][1], 0]}]})
    return design


def topped(design, name):
    """The design on a stand that carries the topper Models/Toppers/<name>, made to fit its target outline."""
    path, level_file = design
    stand = TOPPER_STAND.format(name)
    level_file["modelPrefab"] = stand
    write(f"{stand}.json", {"name": f"CakeStand{name}", "template": STAND, "children": [
        {"name": TOPPER_MOUNT, "template": f"Models/Toppers/{name}"}]})
    return design


def designs():
    return [
        level("1003", "B_Level_03", drum(0.9, 0.9), soft_drum(0.8, 0.9, 0.075), [0.45], "#FFF6E9",
              [("#F7D8A0", "#FF9FBA"), "#FFF6E9"], "#DDEFFA",
              [shape(), cream(["Gold_Green_02", "Gold_Pink_01", "Gold_Blue_01"], 1, ring(0.05), ring(0.8, 0.08)),
               sprinkle(["Sugar_Sticks_01", "Sugar_Raspberry_01", "Sugar_Blueberry_01"], 1, top=True)]),
        level("1004", "Level_04", soft_drum(0.82, 0.85), None, [0.4], "#B9E4F7", ["#B9E4F7", "#B9E4F7"], "#FFE9F0",
              [place(["Rose_S_Blue_01", "Rose_S_Purple_01", "Rose_S_Yellow_01"], 1, 1.6,
                     ring(0.7, 0.1, 0.05, spacing=0.2)),
               sprinkle(["Sugar_Snow_01", "Sugar_Pearl_01", "Sugar_Goldfoil_01"], 0)]),
        level("1005", "Level_05", drum(0.95, 1.0), dome(0.85, 1.0), [], "#E9DDFB", ["#E9DDFB"], "#FFF4D6",
              [shape(), cream(["Wave_Purple_05", "Wave_Yellow_01", "Wave_S_Rainbow_02"], 0,
                              rings(0.05, 0.45, 0.1, segment=SHELL,
                                    linePreferredIndex=[prefer(1, 1, 3)]))]),
        level("1006", "Level_06", tiers((0.55, 1.1), (0.85, 0.575)), None, [0.575], "#FFFFFF",
              ["#F3E6D3", "#FFFFFF"], "#E3F5EE",
              [place(["Paper_White_01", "Paper_Beige_01", "Paper_Black_01"], 1, 1.3,
                     ring(0.05, 0.1, 0.04, spacing=0.16), ring(0.65, 0.1, 0.04, spacing=0.14,
                     linePreferredIndex=[prefer(0, 0)]))]),
        crowned(level("1007", "Level_07", soft_drum(0.85, 0.9), None, [0.45], "#FFFFFF",
                      [("#E9C49A", "#B9A2F0"), "#FFFFFF"], "#FFF1DA",
                      [paint(["Paint_S_purple_01", "Paint_S_Pinkching_02", "Paint_S_Starrysky_03"], 1),
                       sprinkle(["Sugar_Star_01", "Sugar_Pearl_02", "Sugar_Marshmallow_01"], 0, top=True)])),
        level("1008", "Level_08", drum(0.9, 1.0), tiers((0.6, 1.0), (0.85, 0.5)), [0.5], "#FFE1EA",
              ["#FFE1EA", "#FFF6E9"], "#E5F3E0",
              [shape(), cream(["Wave_Purple_06", "Wave_Pink_01", "Wave_Ching_03"], 1, ring(0.05),
                              ring(0.55, 0.08, linePreferredIndex=[prefer(0, 0)]), ring(0.93, 0.08))]),
        level("1009", "Level_09", soft_drum(0.85, 0.95), None, [0.475], "#FFFFFF", ["#F7D8A0", "#FFFFFF"], "#FDEBD8",
              [paint(["Paint_Purple_01", "Paint_Gray_01", "Paint_S_Blue_01"], 0),
               place(["Rose_Yellow_01", "Rose_Blue_01", "Rose_Purple_02"], 1, 1.7,
                     ring(0.82, 0.1, 0.05, spacing=0.22), needShowPaintArea=True)]),
        level("1010", "Level_10", drum(0.95, 0.9), barrel(0.85, 0.9, 0.08), [0.45], "#FFF6E9",
              ["#D6F2E8", "#FFF6E9"], "#FBE4EC",
              [shape(), place(["Floret_Pink_01", "Floret_Beige_01", "Floret_Purple_01"], 0, 1.2,
                              ring(0.1, 0.1, 0.04, spacing=0.15), ring(0.45, 0.1, 0.04, spacing=0.15),
                              ring(0.8, 0.1, 0.04, spacing=0.15, linePreferredIndex=[prefer(1, 0)]))]),
        topped(level("1011", "Level_11", PUMPKIN, None, [0.775], "#FFC98A", ["#FFC98A", "#6FB84E"], "#E4EAFB",
                     [paint(["Paint_S_Pumpkin_01", "Paint_S_Pumpkin_02", "Paint_S_Pumpkin_03"], 0)]), "Pumpkin"),
        topped(level("1012", "Level_12", drum(0.9, 1.1), ICE_CREAM, [0.7], "#FFF2C9",
                     [("#E8B27A", "#F3CF96"), "#FFD3E0"], "#E0F4F7",
                     [shape(), paint(["Paint_S_IceCream_01", "Paint_S_IceCream_02", "Paint_S_IceCream_03"], 1),
                      sprinkle(["Sugar_Raspberry_01", "Sugar_Pearl_02", "Sugar_Marshmallow_Pink_01"], 0, top=True)]),
               "IceCream"),
        topped(level("1013", "Level_13", drum(0.9, 0.85), KITTY, [], "#FFFFFF", ["#FFFFFF"], "#FFE9D6",
                     [shape(), place(["Catears_Green_03", "Catears_Purple_02", "CatEars_Pink_02"], 1, 2.4,
                                     ring(0.05, 0.1, 0.04, spacing=0.18))]), "Kitty"),
        level("1014", "Level_14", drum(0.9, 1.0), cone(0.85, 0.45, 1.0), [0.5], "#FFF6E9", ["#FFF6E9", "#FFF6E9"],
              "#E2F4EA",
              [shape(), cream(["Wave_Purple_01", "Wave_Purple_02", "Wave_Yellow_04"], 1,
                              rings(0.05, 0.9, 0.12, segment=WAVE, linePreferredIndex=[prefer(0, 1, 3, 5)]))]),
        topped(level("1015", "Level_15", WATERMELON, None, [], "#FF7F8C", ["#FF7F8C"], "#F0F7DA",
                     [paint(["Paint_S_Watermelon_01", "Paint_S_Watermelon_02", "Paint_S_Watermelon_03"], 1),
                      paint(["Paint_WatermelonSeedse_01", "Paint_WatermelonSeedse_02", "Paint_WatermelonSeedse_03"],
                            0)]), "Watermelon"),
        level("1016", "Level_16", tiers((0.6, 1.05), (0.85, 0.55)), None, [0.55], "#FFFFFF", ["#FFE1EA", "#FFFFFF"],
              "#E6EEFB",
              [place(["Rose_Purple_01", "Rose_S_Blue_02", "Rose_Ching_01"], 0, 1.6,
                     ring(0.1, 0.1, 0.05, spacing=0.22), ring(0.65, 0.1, 0.05, spacing=0.2,
                     linePreferredIndex=[prefer(1, 0)]), needShowPaintArea=True),
               sprinkle(["Sugar_Heart_01", "Sugar_Candy_07", "Sugar_Rainbow_01"], 0)]),
        level("1017", "Level_17", drum(0.9, 1.0), soft_drum(0.8, 1.0, 0.1), [0.5], "#DDEBFF", ["#DDEBFF", "#FFF6E9"],
              "#FFF0DC",
              [shape(), cream(["Wave_Blue_01", "Wave_white_01", "Wave_S_Rainbow_01"], 1,
                              custom([path_file("Zigzag")], segment=None), ring(0.05))]),
        topped(level("1018", "Level_18", CACTUS, None, [], "#8FD46B", ["#8FD46B"], "#FBE9D2",
                     [cream(["Wave_Blue_04", "Wave_Pink_07", "Wave_Green_04"], 1, ring(1.1, 0.08, span=0.05)),
                      cream(["Wave_Pink_08", "Wave_Yellow_02", "Wave_Purple_03"], 1, stripes(0.1, 1.0, 0.35))]),
               "Cactus"),
        level("1019", "Level_19", soft_drum(0.85, 0.9), None, [0.45], "#FFE1EA", ["#FFE1EA", "#FFE1EA"], "#E4F1FB",
              [cream(["Wave_S_Rainbow_04", "Wave_Pink_01", "Wave_Red_01"], 1, ring(0.05),
                     custom(drips(0.45, 0.85, 10), 0.05)),
               sprinkle(["Sugar_Heart_01", "Sugar_Candy_10", "Sugar_Marshmallow_Yellow_01"], 0, top=True)]),
        level("1020", "Level_20", egg(0.8, 1.0), None, [], "#FFF6E9", ["#FFF6E9"], "#E6E0FA",
              [place(["Wool_White_01", "Wool_Pink_01", "Wool_Purple_01"], 1, 1.8,
                     ring(0.15, 0.12, 0.05, spacing=0.18), ring(0.5, 0.12, 0.05, spacing=0.18)),
               sprinkle(["Sugar_Candy_02", "Sugar_Candy_06", "Sugar_Candy_09"], 1, top=True)]),
        level("1021", "Level_21", tiers((0.55, 1.15), (0.75, 0.775), (0.9, 0.4)), None, [0.4, 0.775], "#FFF6E9",
              ["#FFE9B0", "#FFF6E9", "#FFE9B0"], "#E3F0FA",
              [cream(["Wave_Yellow_02", "Wave_Yellow_01", "Wave_Orange_05"], 0, ring(0.05), ring(0.425, 0.08)),
               cream(["Wave_Green_03", "Wave_Yellow_02", "Wave_Green_01"], 0, ring(0.8, 0.08),
                     rings(1.1, 1.125, 0.08, segment=SHELL))]),
        level("1022", "Level_22", soft_drum(0.85, 1.0), None, [0.5], "#FFFFFF", ["#FFFFFF", "#FFFFFF"], "#FFF3D9",
              [paint(["Paint_Pink_01", "Paint_Purple_01", "Paint_Pink_02"], 0),
               cream(["Wave_Orange_03", "Wave_Pink_07", "Wave_white_02"], 1, ring(0.05, segment=SHELL)),
               cream(["Wave_white_01", "Wave_Ching_01", "Wave_Pink_09"], 0, custom([zigzag(0.55, 0.8, 6)]),
                     ring(0.9, 0.08, linePreferredIndex=[prefer(1, 0)]))]),
        topped(level("1023", "Level_23", IGLOO, None, [0.3, 0.6], "#FFFFFF", ["#CFE6FA", "#E9DDFB", "#FFE1EA"],
                     "#FDF3DC", [paint(["Paint_S_Blue_02", "Paint_S_purple_01", "Paint_S_Pinkching_01"], 0)]), "Igloo"),
        topped(level("1024", "Level_24", drum(0.95, 0.95), BURGER, [0.375, 0.525], "#E8A25C",
                     [("#F3CF96", "#FFF6E9"), "#7A4A3A", "#E8A25C"], "#E5F4EC",
                     [shape(), cream(["Wave_Green_03", "Wave_Yellow_01", "Wave_Orange_01"], 0,
                                     ring(0.575, 0.1, 0.04, segment=WAVE, linePreferredIndex=[prefer(1, 1)]),
                                     ring(0.45, 0.08, 0.04, segment=WAVE))]), "Burger"),
        level("1025", "Level_25", soft_drum(0.85, 0.85), None, [0.425], "#FFD3E0", ["#FFF6E9", "#FFD3E0"], "#E5EEFB",
              [place(["CatEars_Pink_03", "CatEars_Pink_05", "Catears_Green_01"], 0, 1.5,
                     ring(0.75, 0.1, 0.04, spacing=0.2, linePreferredIndex=[prefer(1, 0)])),
               sprinkle(["Sugar_Snow_01", "Sugar_Raspberry_01", "Sugar_Candy_04"], 1)]),
        level("1026", "Level_26", soft_drum(0.85, 0.9), None, [0.45], "#FFF1DA", ["#F3CF96", "#FFF1DA"], "#E8E2FA",
              [stencil("Stencil_Leopard"), paint(["Paint_S_Leopard_03", "Paint_S_Leopard_01", "Paint_S_Leopard_02"], 1),
               peel()]),
        level("1027", "Level_27", drum(0.9, 1.0), tiers((0.6, 1.0), (0.85, 0.5)), [0.5], "#E9DDFB",
              ["#FFF6E9", "#E9DDFB"], "#FFF0DC",
              [shape(), place(["Catears_Green_03", "Catears_Purple_02", "CatEars_Pink_04"], 0, 1.4,
                              ring(0.55, 0.1, 0.04, spacing=0.18), ring(0.05, 0.1, 0.04, spacing=0.2,
                              linePreferredIndex=[prefer(1, 0)]))]),
        level("1028", "Level_28", drum(0.95, 1.0), barrel(0.85, 1.0, 0.12), [0.5], "#FFFFFF", ["#DFF5EC", "#FFFFFF"],
              "#FDE9E0",
              [shape(), cream(["Wave_S_Rainbow_03", "Gold_Orange_01", "Gold_Green_01"], 0,
                              stripes(0.05, 0.95, 0.4, segment=TWIST), ring(0.05, linePreferredIndex=[prefer(1, 0)])),
               sprinkle(["Sugar_Strip_Yellow", "Sugar_Strip_Red", "Sugar_Strip_Green"], 1, top=True)]),
        level("1029", "Level_29", tiers((0.5, 1.15), (0.7, 0.775), (0.9, 0.4)), None, [0.4, 0.775], "#FFF6E9",
              ["#FFE1EA", "#FFF6E9", "#FFE1EA"], "#E0F1F5",
              [place(["Floret_Beige_01", "Floret_Pink_01", "Floret_Blue_01"], 1, 1.2,
                     ring(0.05, 0.1, 0.04, spacing=0.15), ring(0.425, 0.1, 0.04, spacing=0.15,
                     linePreferredIndex=[prefer(0, 0)]), ring(0.8, 0.1, 0.04, spacing=0.15),
                     needShowPaintArea=True, isPainAreaOverAll=True)]),
        level("1030", "Level_30", drum(0.95, 1.1), egg(0.85, 1.1), [0.55], "#D6F2EF", ["#FFF6E9", "#D6F2EF"],
              "#FFF1DA",
              [shape(), cream(["Wave_Ching_04", "Wave_white_03", "Wave_Pink_03"], 1,
                              rings(0.1, 0.7, 0.12, segment=SHELL, linePreferredIndex=[prefer(0, 0, 2, 4)])),
               sprinkle(["Sugar_Candy_07", "Sugar_Candy_02", "Sugar_Candy_03"], 0, top=True)]),
        topped(level("2001", "Level_VIP_01", FIR_TREE, None, [], "#3E9E5A", ["#3E9E5A"], "#FBE8EC",
                     [paint(["Paint_Christmas_01", "Paint_Christmas_02", "Paint_Christmas_03"], 0),
                      cream(["Wave_white_05", "S5_Wave_S_Pink_01_NorM", "Wave_Green_05"], 0,
                            rings(0.1, 1.0, 0.08, segment=WAVE))]), "FirTree"),
        level("2002", "Level_VIP_02", egg(0.75, 1.2), None, [], "#FFF3DC", ["#FFF3DC"], "#E4F4E6",
              [paint(["Paint_Egg_01", "Paint_Egg_02", "Paint_Egg_03"], 1),
               place(["Rose_Pink_01", "Rose_Yellow_02"], 0, 1.6, ring(0.45, 0.1, 0.05, spacing=0.2))]),
        topped(level("2003", "Level_VIP_03", drum(0.95, 1.0), MUSHROOM, [0.625], "#E8455A",
                     [("#FFF6E9", "#F3E6D3"), "#E8455A"], "#E6F2FB",
                     [shape(), paint(["Paint_Mushroom_02", "Paint_Mushroom_03", "Paint_Mushroom_01"], 0)]), "Mushroom"),
        level("2004", "Level_VIP_04", tiers((0.45, 1.3), (0.65, 0.875), (0.85, 0.45)), None, [0.45, 0.875],
              "#FFF8EE", ["#FFF8EE", "#FFE6EC", "#FFF8EE"], "#F1E6F7",
              [stencil("Stencil_Lace"), paint(["Paint_Wedding_Cake_02", "Paint_Wedding_Cake_03",
                                               "Paint_Wedding_Cake_01"], 1), peel()]),
        topped(level("2005", "Level_VIP_05", drum(0.9, 1.3), SNOWMAN, [0.9, 1.2], "#5B3A32",
                     ["#FFFFFF", "#FFFFFF", "#5B3A32"], "#DDEBFA",
                     [shape(), paint(["Paint_Man_01", "Paint_Man_02", "Paint_Man_03"], 0)]), "Snowman"),
        topped(level("2006", "Level_VIP_06", drum(0.95, 1.1), MONSTER, [0.55], "#8FD46B",
                     [("#B48BEA", "#FFF6E9"), "#8FD46B"], "#FFF1D6",
                     [shape(), paint(["Paint_S_monster_01", "Paint_S_monster_02", "Paint_S_monster_03"], 1)]), "Monster"),
    ]


def segment(points, spacing=0.0125):
    return {"pointInfos": [{"position": p, "rotation": [0, 0, 0, 1]} for p in points], "sliceSpacing": spacing}


def write_patterns():
    count = 16
    wave = [[round(0.035 * math.sin(2 * math.pi * i / count), 4), 0, round(0.24 * i / count, 4)]
            for i in range(count + 1)]
    shell = [[0, round(0.02 * (1 - math.cos(2 * math.pi * i / count)) / 2, 4),
              round(0.12 * i / count - 0.025 * math.sin(2 * math.pi * i / count), 4)] for i in range(count + 1)]
    for name, points in (("Wave", wave), ("Shell", shell)):
        write(f"DefineData/Segments/{name}.json", segment(points))


def write_stencils():
    """The stencil items; their pictures come from art/stencils."""
    for name, picture in (("Stencil_Leopard", "Stencils/Leopard"), ("Stencil_Lace", "Stencils/Lace")):
        # The icon is drawn by the item bake, from this picture.
        write(f"DefineData/MaskDecal_Enter/{name}.json", {"decals": [{"decal": picture}], "icon": f"Icon/Items/{name}"})


def write_paths():
    for name, path in PATH_FILES.items():
        write(f"{path_file(name)}.json", path)


def write(relative_path, value):
    with open(content_file(relative_path), "w") as file:
        json.dump(value, file, indent=1)
        file.write("\n")


def main():
    write_patterns()
    write_stencils()
    write_paths()
    for path, design in designs():
        write(f"Levels/{path}.json", design)


if __name__ == "__main__":
    main()
