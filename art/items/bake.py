#!/usr/bin/python3
"""Writes the item definitions of the item table into content/DefineData/<Type>/<key>.json.

The key tells the look: the family (Wave, Gold, Rose, Paper, Sugar_Candy, Paint_S_Pumpkin ...), the colour word ("Ching"
is teal) and "_S_" for a special item, which gets a rainbow, a gradient, a pattern of colours or sparkle. The number at
the end turns the colour a little, so that no two items of one bar look alike. Icons and tool textures are
pictures are drawn afterwards by icons.py, which adds those fields."""

import colorsys
import json
import math
import random
import re
from pathlib import Path

from PIL import Image, ImageDraw

import icons
from output import content_file
from palette import to_hex, to_rgb

TABLE = Path(__file__).resolve().parents[2] / "src" / "tables" / "ScrollItemTemplate.cpp"
LEVEL_TABLE = TABLE.parent / "LevelTemplate.cpp"

COLOURS = {
    "pink": "#FF8FB1", "purple": "#B48BEA", "green": "#8FD46B", "blue": "#7DB8F0", "bule": "#7DB8F0",
    "yellow": "#FFD86B", "ching": "#4FC9C0", "white": "#FFF8EE", "red": "#F0506A", "orange": "#FFA552",
    "gray": "#B9B4C2", "beige": "#EBCFA8", "black": "#4A3A3F", "raspberry": "#E8457A", "blueberry": "#5E6FD8",
    "snow": "#FFFFFF", "pearl": "#F7EEF4", "goldfoil": "#FFC53A", "gold": "#FFC53A",
}
RAINBOW = ["#FF7F9E", "#FFB36B", "#FFE27A", "#8EDC8A", "#7FC8F5", "#B9A2F0"]

# Themed paints: the colours that the cake of their theme is sprayed in, one list per numbered variant.
THEMES = {
    "Pumpkin": [["#FF9A3C", "#F07A22"], ["#FFB45E", "#F28B2E"], ["#E8772A", "#C95E1C"]],
    "IceCream": [["#FFD3E0", "#FFF2C9"], ["#C9F0E0", "#FFE3EE"], ["#F3D6B0", "#FFF6E9"]],
    "Watermelon": [["#FF5F73", "#FF7F8C"], ["#6CC66A", "#3E9E4E"], ["#F6FFE9", "#D9F5C0"]],
    "WatermelonSeedse": [["#3A2A2A"], ["#8A5230"], ["#FFF6E0"]],
    # Sprayed through the leopard stencil: dark and solid, so that each cut-out rosette comes out whole.
    "Leopard": [["#6E4528", "#8A5A32"], ["#3F4A5A", "#56647A"], ["#7A4A5A", "#945D70"]],
    "Starrysky": [["#2C3A7A", "#4B3C8E", "#FFE27A"]],
    "StarrySky": [["#5A2E7A", "#C44E8E", "#FFF1A8"]],
    "Pinkching": [["#FF8FB1", "#4FC9C0"], ["#FFB0C8", "#6ED8CF"]],
    "Christmas": [["#3E9E5A"], ["#E8455A"], ["#FFFFFF"]],
    "Egg": [["#FFF3DC"], ["#BFE3F5"], ["#FFE08A"]],
    "Mushroom": [["#F59AB4"], ["#E8455A"], ["#D9B48A"]],
    "Wedding": [["#FFF8EE"], ["#FFD9E2"], ["#E6E1EC"]],
    "Man": [["#FFFFFF"], ["#E8504A"], ["#FF9A3C"]],
    "monster": [["#8FD46B", "#6FB84E"], ["#B48BEA", "#8E63D6"], ["#FFD86B", "#F0A83A"]],
}

SPARKLE = "Particles/Sparkle"
PATTERN_SIZE = 256
# Paints that spray a picture: seeds on clear, so the cake shows between them, and a night sky.
PATTERNS = {"WatermelonSeedse": "seeds", "Starrysky": "sky", "StarrySky": "sky"}
PIECES = {
    "pink": "SprinklePink", "mint": "SprinkleMint", "butter": "SprinkleButter", "sky": "SprinkleSky",
    "lavender": "SprinkleLavender", "pearl": "Pearl", "gold": "GoldPearl", "star": "StarButter",
    "pinkstar": "StarPink", "mallow": "MarshmallowWhite", "pinkmallow": "MarshmallowPink",
    "buttermallow": "MarshmallowButter",
}
# Which pieces a sprinkle pours, by the word in its key, and how large they come.
SPRINKLES = {
    "Sticks": (["pink", "butter", "sky"], [0.9, 1.3]), "Raspberry": (["pink"], [0.9, 1.2]),
    "Blueberry": (["sky", "lavender"], [0.9, 1.2]), "Snow": (["pearl"], [0.6, 0.9]),
    "Pearl": (["pearl", "gold"], [0.9, 1.3]), "Goldfoil": (["gold"], [0.7, 1.1]),
    "Star": (["star", "gold"], [0.9, 1.2]), "Marshmallow": (["mallow", "pinkmallow"], [0.9, 1.2]),
    "Heart": (["pinkstar", "pink"], [1.0, 1.3]), "Rainbow": (["pink", "mint", "butter", "sky", "lavender"], [0.8, 1.2]),
    "Strip": (["pink", "mint", "butter"], [1.0, 1.4]), "Candy": (["mint", "pink", "sky"], [0.8, 1.2]),
}
STRIP_COLOURS = {"Yellow": ["butter", "gold"], "Red": ["pink", "pearl"], "Green": ["mint", "butter"]}
# A second piece for a later variant of a family, so that it differs from the first.
ACCENTS = ["pearl", "gold", "mint", "sky", "lavender", "butter"]
CANDY_SETS = [["pink", "mint"], ["butter", "sky"], ["lavender", "pink"], ["mint", "butter", "pearl"],
              ["sky", "lavender", "pearl"], ["pink", "butter", "sky", "mint"], ["gold", "pink"], ["lavender", "mint"],
              ["butter", "pink", "pearl"], ["sky", "gold"]]


def table_items():
    """(type, key) of every decoration row, in table order."""
    text = TABLE.read_text().split("FurnitureRows")[0]
    items, kind = [], None
    pattern = r'\{"(Squeeze|Placement|Paint|Sprinkle)",|"[A-J]", "(\w+)",|\{"(\w+)"(?:, \d+)?(?:, "\w+")?\}'
    for match in re.finditer(pattern, text):
        if match.group(1) or match.group(2):
            kind = match.group(1) or match.group(2)
        else:
            items.append((kind, match.group(3)))
    return items


# Pool items share their names' tails with items of the levels' own lists, and may stand in one bar with them.
POOL_TURN = 3


def number_of(key):
    found = re.search(r"_(\d+)(?:_NorM)?$", key) or re.search(r"LV(\d+)$", key)
    number = int(found.group(1)) if found else 1
    return number + POOL_TURN if key.startswith("S5_") else number


def colour_word(key):
    """The colour that the key names; gold is the finish of a gold item, so another colour beside it wins."""
    words = [word for word in key.lower().replace("_", " ").split() if word in COLOURS]
    plain = [word for word in words if word != "gold"]
    return (plain or words or ["pink"])[0]


# Whites stay white: their variants lean warm, cool, rosy or minty instead of turning darker, which would make them
# beige or yellow.
WHITES = ["#FFF8EE", "#FFFDF9", "#FFF0F4", "#F3F6FF", "#FFF6E0", "#F0FAF5"]


def shade(colour, number):
    """The colour turned by its variant number: lighter, darker and a little round the hue, in turn."""
    h, l, s = colorsys.rgb_to_hls(*to_rgb(colour))
    step = (number - 1) % 6
    if l > 0.93:
        return WHITES[step] if colour.upper() in WHITES else colour
    lightness = [0, 0.1, -0.1, 0.17, -0.16, 0.05][step]
    hue = [0, 0.02, -0.02, 0.035, 0.04, -0.04][step]
    return to_hex(colorsys.hls_to_rgb((h + hue) % 1, min(max(l + lightness, 0.2), 0.96), s))


def rotated(colours, number):
    turn = (number - 1) % len(colours)
    return colours[turn:] + colours[:turn]


def gradient(colours):
    if len(colours) == 1:
        return {"colors": [{"time": 0, "color": colours[0]}]}
    last = len(colours) - 1
    return {"colors": [{"time": round(i / last, 3), "color": c} for i, c in enumerate(colours)]}


def lit(colour, gloss, highlight, rim=0.2):
    return {"shader": "Lit", "colors": {"_Color": colour},
            "floats": {"_Gloss": gloss, "_Highlight": highlight, "_Rim": rim, "_Wrap": 0.6}}


def squeeze(key, number):
    special, gold = "_S_" in key, key.startswith("Gold_")
    if gold:
        material = lit("#FFFFFF", 0.9, 0.75, 0.4)
        base = shade(COLOURS[colour_word(key)], number)
        colours = [[base, "#FFE9A0", base]]
        return {"mainMaiteral": material, "vertextColors": [gradient(c) for c in colours],
                "colorfulType": "Horizontal", "segmentColorCoef": 2}
    material = lit("#FFFFFF", 0.55, 0.3)
    if special and "Rainbow" in key:
        colours = rotated(RAINBOW, number)
        roll = "Roll" in key
        return {"mainMaiteral": material, "vertextColors": [gradient(colours + colours[:1])],
                "colorfulType": "Horizontal" if roll else "Vertical", "segmentColorCoef": 1 if roll else 0.5 + number / 4}
    base = shade(COLOURS[colour_word(key)], number)
    if special:
        light = shade(base, 4)
        return {"mainMaiteral": material, "vertextColors": [gradient([base, light, "#FFFFFF", light, base])],
                "colorfulType": "Horizontal" if "Roll" in key else "Vertical", "segmentColorCoef": 2}
    return {"mainMaiteral": material, "vertextColors": [gradient([base])], "colorfulType": "None",
            "segmentColorCoef": 1}


def placement(key, number):
    special = "_S_" in key
    base = shade(COLOURS[colour_word(key)], number)
    gloss = 0.35 if "Paper" in key or "Wool" in key else 0.6
    if special:
        colours = [base, shade(base, 4), shade(base, 3)]
        return {"materials": [lit(c, 0.85, 0.6, 0.35) for c in colours]}
    return {"materials": [lit(base, gloss, 0.3)]}


def theme_of(key):
    """The theme that the key names, in its own spelling where two themes differ only in case."""
    themes = sorted(THEMES, key=len, reverse=True)
    compact = key.replace("_", "")
    exact = [theme for theme in themes if theme in compact]
    return (exact or [theme for theme in themes if theme.lower() in compact.lower()] or [None])[0]


def paint_colour(colour, time=0.0, sparkle=False, alpha=0.85):
    entry = {"changeColorTime": time, "color": colour + f"{round(alpha * 255):02X}"}
    if sparkle:
        entry["sparkleTexture"] = SPARKLE
    return entry


def draw_pattern(kind, colours, seed):
    """A tile of the pattern in the paint's colours; clear where the cake should show through."""
    rng = random.Random(seed)
    clear = kind != "sky"
    picture = Image.new("RGBA", (PATTERN_SIZE, PATTERN_SIZE), (0, 0, 0, 0) if clear else to_rgba(colours[0]))
    draw = ImageDraw.Draw(picture)
    if kind == "sky":
        for y in range(PATTERN_SIZE):
            draw.line([(0, y), (PATTERN_SIZE, y)], fill=to_rgba(mix_hex(colours[0], colours[1], y / PATTERN_SIZE)))
    for _ in range({"seeds": 34, "sky": 60}[kind]):
        x, y = rng.uniform(0, PATTERN_SIZE), rng.uniform(0, PATTERN_SIZE)
        if kind == "seeds":
            angle = rng.uniform(0, math.pi)
            dx, dy = 7 * math.cos(angle), 7 * math.sin(angle)
            draw.ellipse([x - 5, y - 5, x + 5, y + 5], fill=to_rgba(colours[0]))
            draw.polygon([(x - dy * 0.7, y + dx * 0.7), (x + dy * 0.7, y - dx * 0.7), (x + dx * 1.6, y + dy * 1.6)],
                         fill=to_rgba(colours[0]))
        else:
            r = rng.uniform(1.2, 3.2)
            draw.ellipse([x - r, y - r, x + r, y + r], fill=to_rgba(colours[-1]))
    return picture


def to_rgba(colour):
    return tuple(round(c * 255) for c in to_rgb(colour)) + (255,)


def mix_hex(start, end, amount):
    return to_hex(a + (b - a) * amount for a, b in zip(to_rgb(start), to_rgb(end)))


def patterned(key, theme, colours, number):
    kind = PATTERNS[theme]
    name = f"Paint/{theme}_{number:02d}"
    PATTERN_PICTURES[name] = (kind, colours, key)
    entry = paint_colour(colours[0], 0.6, kind == "sky")
    entry["colorTexture"] = f"Textures/{name}"
    entry["isHollow"] = kind != "sky"
    return {"paintColors": [entry]}


# The pattern pictures that the paints tried so far would spray; only those of the final definitions are drawn.
PATTERN_PICTURES = {}


def paint(key, number):
    special = "_S_" in key
    compact = key.replace("Wedding_Cake", "Wedding")
    theme = theme_of(compact)
    if theme in PATTERNS:
        variants = THEMES[theme]
        return patterned(key, theme, variants[(number - 1) % len(variants)], number)
    if theme:
        variants = THEMES[theme]
        colours = variants[(number - 1) % len(variants)]
        lap = (number - 1) // len(variants)
        if lap:
            colours = [shade(c, lap + 1) for c in rotated(colours, lap + 1)]
        sparkle = special and theme in ("Starrysky", "StarrySky", "Pinkching")
        return {"paintColors": [paint_colour(c, 0.6, sparkle) for c in colours]}
    if "Rainbow" in key or "rainbow" in key:
        colours = rotated(RAINBOW, number)
        return {"paintColors": [paint_colour(c, 0.35, "Gold" in key) for c in colours]}
    base = shade(COLOURS[colour_word(key)], number)
    if "Gold" in key:
        return {"paintColors": [paint_colour(base, 0.5, True), paint_colour("#FFC53A", 0.3, True)],
                "useBlendSmooth": True, "blendSmooth": 0.3}
    if special:
        return {"paintColors": [paint_colour(base, 0.5, True), paint_colour(shade(base, 4), 0.5, True)]}
    return {"paintColors": [paint_colour(base)]}


def sprinkle(key, number):
    family = next((word for word in SPRINKLES if word in key), "Candy")
    pieces, scale = SPRINKLES[family]
    strip = re.search(r"Strip_(Yellow|Red|Green)", key)
    if strip:
        pieces = STRIP_COLOURS[strip.group(1)]
    elif family == "Candy":
        pieces = CANDY_SETS[(number - 1 + (5 if key.startswith("S5_") else 0)) % len(CANDY_SETS)]
    elif family == "Strip":
        pieces = rotated(pieces, number)[:2]
    if "Pink" in key:
        pieces = ["pinkmallow"] if family == "Marshmallow" else ["pink", "pearl"]
    if "Yellow" in key and not strip:
        pieces = ["buttermallow"] if family == "Marshmallow" else ["butter", "pearl"]
    lap = number - 1
    if lap and family not in ("Candy",):
        pieces = rotated(pieces, lap)
        if len(pieces) == 1 or lap > 1:
            pieces = pieces + [ACCENTS[lap % len(ACCENTS)]]
    grow = 0.05 * (lap % 4)
    return {"objectPrefabs": [f"Models/Cake/{PIECES[p]}" for p in dict.fromkeys(pieces)],
            "scaleRange": [round(scale[0] + grow, 2), round(scale[1] + grow, 2)]}


MOST_TURNS = 40


def family_of(key):
    """What a bar holds several of: the kind of decoration, or for paints their theme or colour."""
    words = [word for word in re.sub(r"^S5_", "", key).split("_") if word != "S"]
    return (words[1] if words[0] == "Paint" and len(words) > 2 else words[0]).lower()
MAKERS = {"Squeeze": squeeze, "Placement": placement, "Paint": paint, "Sprinkle": sprinkle}
POOL_KINDS = {"A": "Squeeze", "G": "Squeeze", "F": "Paint", "H": "Sprinkle"}
# Two items of one bar whose main colours lie closer than this (in CIE Lab) read as one.
LEAST_COLOUR_DISTANCE = 18


def table_pools():
    """The keys of each item pool, by its letter."""
    text = TABLE.read_text().split("FurnitureRows")[0]
    pools = {}
    for match in re.finditer(r'\{"([A-J])", "\w+", \{(.*?)\}\}', text, re.S):
        pools[match.group(1)] = re.findall(r'\{"(\w+)"', match.group(2))
    return pools


def bars():
    """Every set of items that can share one item bar: a step's own items with those of the pools it draws from."""
    pools = table_pools()
    rows = re.findall(r'\{\{\}, "(\d+)", "([\w/]+)", "((?:[^"]|"\s*")*)", "([^"]*)"', LEVEL_TABLE.read_text())
    groups = []
    for _, path, select_ids, slot_ids in rows:
        letters = set(re.findall(r"[A-J]", slot_ids))
        own = [segment.split("|") for segment in re.sub(r'"\s*"', "", select_ids).split(";")]
        level = Path(content_file(f"{path}.json"))
        if level.exists():
            for step in json.loads(level.read_text()).get("steps", []):
                for value in step.values():
                    if isinstance(value, list) and value and isinstance(value[0], str) and "DefineData/" in value[0]:
                        own.append([item.split("/")[-1] for item in value])
        for keys in own:
            group = set(filter(None, keys))
            kinds = {KINDS.get(key) for key in group}
            for letter in letters:
                if POOL_KINDS.get(letter, "Placement") in kinds:
                    group.update(pools.get(letter, []))
            if len(group) > 1:
                groups.append(group)
    return groups


KINDS = {}


def to_lab(colour):
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in to_rgb(colour[:7]))
    xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505, 0.2126 * r + 0.7152 * g + 0.0722 * b, \
        (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in xyz]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def look(kind, definition):
    """What the eye takes from an item in the bar: how it is patterned, and its main colours."""
    if kind == "Squeeze":
        keys = definition["vertextColors"][0]["colors"]
        colours = [min(keys, key=lambda k: abs(k["time"] - t))["color"] for t in (0, 0.25, 0.5, 0.75, 1)]
        return definition["colorfulType"], colours
    if kind == "Placement":
        return len(definition["materials"]), [m["colors"]["_Color"] for m in definition["materials"]]
    if kind == "Paint":
        entries = definition["paintColors"]
        return (len(entries), "colorTexture" in entries[0]), [entry["color"] for entry in entries]
    return tuple(definition["objectPrefabs"]), []


def alike(first, second):
    (pattern, colours), (other_pattern, other_colours) = first, second
    if pattern != other_pattern or len(colours) != len(other_colours):
        return False
    return all(math.dist(to_lab(a), to_lab(b)) < LEAST_COLOUR_DISTANCE for a, b in zip(colours, other_colours))


def write_patterns(used):
    """Draws the pattern pictures that the paints use, and clears away those that none uses any more."""
    folder = content_file("Textures/Paint/pictures.json").parent
    for stale in folder.glob("*.png"):
        if f"Textures/Paint/{stale.stem}" not in used:
            stale.unlink()
    pictures = {}
    for texture in sorted(used):
        name = texture.removeprefix("Textures/")
        kind, colours, seed = PATTERN_PICTURES[name]
        draw_pattern(kind, colours, seed).save(content_file(f"{texture}.png"))
        pictures[name.split("/")[1]] = {"wrap": "Repeat"}
    with open(folder / "pictures.json", "w") as file:
        json.dump(pictures, file, indent=1, sort_keys=True)
        file.write("\n")


def main():
    items = table_items()
    assert len(items) == 222, f"the item table has {len(items)} decoration rows, not 222"
    KINDS.update({key: kind for kind, key in items})
    groups = bars()
    seen, looks, used = set(), {}, set()
    for kind, key in items:
        number = number_of(key)
        family = family_of(key)
        neighbours = {other for group in groups if key in group for other in group} - {key}
        definition = MAKERS[kind](key, number)
        # Two keys of one family may describe the same look, or two items of one bar may look alike; the later one
        # turns until it has a look of its own.
        for turn in range(1, MOST_TURNS):
            clash = any(alike(look(kind, definition), looks[other]) for other in neighbours if other in looks)
            if json.dumps([kind, family, definition]) not in seen and not clash:
                break
            definition = MAKERS[kind](key, number + turn)
        seen.add(json.dumps([kind, family, definition]))
        used.update(entry["colorTexture"] for entry in definition.get("paintColors", []) if "colorTexture" in entry)
        looks[key] = look(kind, definition)
        with open(content_file(f"DefineData/{kind}/{key}.json"), "w") as file:
            json.dump(definition, file, indent=1)
            file.write("\n")
    write_patterns(used)
    icons.main()


if __name__ == "__main__":
    main()
