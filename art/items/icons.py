"""Draws each item's icon (Icon/Items/<key>) and the tool texture of its bag or spray can (Textures/Tools/<key>) from the
colours of its definition, and names both in that definition.

An icon shows the item as it comes out: a swirl of cream with the ridges of the star nozzle, the decoration piece itself,
a heap of the sprinkle's candies, a splash of the paint, or the stencil's sheet with its pattern cut out. Special items
sparkle. A tool texture is laid round the bag's cloth or the can's label (U round the tool, V along it)."""

import base64
import colorsys
import io
import json
import math
import random
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

import palette
from output import CONTENT, content_file, render_svg
from palette import to_hex, to_rgb

SIZE = 160
CLOTH_SIZE = (64, 128)
LABEL_SIZE = (128, 64)
SHADOW = "#5B3A32"
ICON_FOLDER = "Icon/Items"
TOOL_FOLDER = "Textures/Tools"
# Which field names the icon, by folder: the bag items keep theirs under another name.
ICON_FIELD = {"Squeeze": "buttonIcon", "Placement": "buttonIcon", "Paint": "icon", "Sprinkle": "icon",
              "MaskDecal_Enter": "icon"}
TOOLED = {"Squeeze", "Placement", "Paint"}
PIECE_COLOURS = {"SprinklePink": "#FF7FA5", "SprinkleMint": "#7FD8BE", "SprinkleButter": "#FFD66B",
                 "SprinkleSky": "#8ECDF5", "SprinkleLavender": "#B9A2F0", "Pearl": "#FFF6E9", "GoldPearl": "#F2C14E",
                 "StarButter": "#FFD66B", "StarPink": "#FF7FA5", "MarshmallowWhite": "#FFF6E9",
                 "MarshmallowPink": "#FFC2D3", "MarshmallowButter": "#FFE9A8"}
DECORATIONS = ("CatEars", "Catears", "Floret", "Flower", "Paper", "Rose", "Wool", "GoldPearl")


# Colours ---------------------------------------------------------------------------------------------------------------

def light(colour, amount):
    return palette.tint(colour, amount)


def dark(colour, amount):
    return palette.shade(colour, amount)


def luminance(colour):
    r, g, b = to_rgb(colour)
    return 0.3 * r + 0.59 * g + 0.11 * b


def deepen(colour):
    """Pale colours drawn a little richer, so that cream on a white slot still reads as a colour."""
    h, l, s = colorsys.rgb_to_hls(*to_rgb(colour))
    if l > 0.9 and s < 0.05:
        return "#F3EEF2"
    if l > 0.9 and s < 0.5:
        return to_hex(colorsys.hls_to_rgb(h, 0.9, max(s, 0.25)))
    return colour


def hex_of(value):
    """A definition's colour as "#RRGGBB", and its alpha from 0 to 1."""
    text = value.lstrip("#")
    alpha = int(text[6:8], 16) / 255 if len(text) == 8 else 1.0
    return "#" + text[:6].upper(), alpha


def evaluate(gradient, t):
    keys = [(key["time"], hex_of(key["color"])[0]) for key in gradient["colors"]]
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, c0), (t1, c1) in zip(keys, keys[1:]):
        if t <= t1:
            return palette.mix(c0, c1, (t - t0) / max(t1 - t0, 1e-6))
    return keys[-1][1]


def material_colour(material):
    return hex_of(material.get("colors", {}).get("_Color", "#FFFFFF"))[0]


# SVG pieces ------------------------------------------------------------------------------------------------------------

class Drawing:
    """An SVG document that gathers its gradients and clip paths as it is drawn."""

    def __init__(self, width=SIZE, height=SIZE):
        self.width, self.height = width, height
        self.definitions, self.body, self.count = [], [], 0

    def unique(self, stem):
        self.count += 1
        return f"{stem}{self.count}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        name = self.unique("l")
        keys = "".join(f'<stop offset="{o:.3f}" stop-color="{c}" stop-opacity="{a:.3f}"/>' for o, c, a in stops)
        self.definitions.append(f'<linearGradient id="{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" '
                                f'gradientUnits="{units}">{keys}</linearGradient>')
        return f"url(#{name})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        name = self.unique("r")
        keys = "".join(f'<stop offset="{o:.3f}" stop-color="{c}" stop-opacity="{a:.3f}"/>' for o, c, a in stops)
        focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        self.definitions.append(f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}"{focus}>{keys}</radialGradient>')
        return f"url(#{name})"

    def clip(self, shape):
        name = self.unique("c")
        self.definitions.append(f'<clipPath id="{name}">{shape}</clipPath>')
        return f"url(#{name})"

    def blur(self, deviation):
        name = self.unique("b")
        self.definitions.append(f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%">'
                                f'<feGaussianBlur stdDeviation="{deviation}"/></filter>')
        return f"url(#{name})"

    def add(self, element):
        self.body.append(element)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
                f'<defs>{"".join(self.definitions)}</defs>{"".join(self.body)}</svg>')

    def render(self):
        return render_svg(self.svg())


def points(coordinates):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in coordinates)


def smooth_path(coordinates, closed=True):
    """A path through the points, rounded by Catmull-Rom curves."""
    n = len(coordinates)
    text = f"M{coordinates[0][0]:.2f},{coordinates[0][1]:.2f}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = coordinates[(i - 1) % n] if closed or i > 0 else coordinates[0]
        p1, p2 = coordinates[i], coordinates[(i + 1) % n]
        p3 = coordinates[(i + 2) % n] if closed or i + 2 < n else coordinates[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        text += f" C{c1[0]:.2f},{c1[1]:.2f} {c2[0]:.2f},{c2[1]:.2f} {p2[0]:.2f},{p2[1]:.2f}"
    return text + (" Z" if closed else "")


def contact_shadow(drawing, cx, cy, rx, ry, strength=0.22):
    drawing.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{SHADOW}" fill-opacity="{strength}" '
                f'filter="{drawing.blur(3)}"/>')


def sparkle(drawing, x, y, size, colour="#FFFFFF", glow="#FFE27A"):
    """A four-pointed glint with a soft halo."""
    drawing.add(f'<circle cx="{x}" cy="{y}" r="{size * 0.9:.2f}" fill="{glow}" fill-opacity="0.45" '
                f'filter="{drawing.blur(size * 0.3)}"/>')
    w = size * 0.22
    star = [(x, y - size), (x + w, y - w), (x + size, y), (x + w, y + w), (x, y + size), (x - w, y + w), (x - size, y),
            (x - w, y - w)]
    drawing.add(f'<polygon points="{points(star)}" fill="{colour}" stroke="{dark(glow, 0.35)}" stroke-width="0.8" '
                f'stroke-opacity="0.5"/>')


def special_glints(drawing, key, spots=((128, 34, 13), (30, 52, 9), (134, 96, 7))):
    rng = random.Random(key)
    for x, y, size in spots:
        sparkle(drawing, x + rng.uniform(-4, 4), y + rng.uniform(-4, 4), size)


def star_polygon(x, y, outer, inner, tips=5, turn=-90):
    corners = []
    for i in range(tips * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / tips)
        corners.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
    return corners


# Cream -----------------------------------------------------------------------------------------------------------------

# Tiers of the swirl from the bottom up: centre height, half width, thickness.
TIERS = [(116, 58, 34), (91, 47, 30), (69, 35, 26)]
RIDGES = 9


def cream_colours(definition):
    """The colour of each ridge, and of each stretch along the tube."""
    gradient = definition["vertextColors"][0]
    kind = definition.get("colorfulType", "None")
    coefficient = definition.get("segmentColorCoef", 1) or 1
    if kind == "Vertical":
        across = [evaluate(gradient, (i / RIDGES * min(coefficient, 2)) % 1.0001) for i in range(RIDGES)]
        return across, None
    if kind == "Horizontal":
        along = [evaluate(gradient, (i / 12 * coefficient) % 1.0001) for i in range(13)]
        return None, along
    return None, None


def cream_icon(key, definition):
    drawing = Drawing()
    contact_shadow(drawing, 80, 146, 56, 8)
    base = deepen(evaluate(definition["vertextColors"][0], 0))
    gold = key.startswith("Gold_")
    across, along = cream_colours(definition)
    tiers = TIERS + [(50, 22, 24)]
    for index, (cy, half, thick) in enumerate(tiers):
        top = index == len(tiers) - 1
        if top:
            outline = (f"M{80 - half},{cy + 6} C{80 - half},{cy - 10} {72},{cy - 20} {84},{cy - 34} "
                       f"C{86},{cy - 24} {80 + half},{cy - 12} {80 + half},{cy + 6} "
                       f"C{80 + half * 0.5},{cy + 14} {80 - half * 0.5},{cy + 14} {80 - half},{cy + 6} Z")
        else:
            outline = (f"M{80 - half},{cy} C{80 - half},{cy - thick * 0.75} {80 + half},{cy - thick * 0.75} "
                       f"{80 + half},{cy} C{80 + half},{cy + thick * 0.7} {80 - half},{cy + thick * 0.7} "
                       f"{80 - half},{cy} Z")
        clip = drawing.clip(f'<path d="{outline}"/>')
        group = [f'<g clip-path="{clip}">']
        if along:
            stretch = along[index * 3:index * 3 + 4]
            fill = drawing.linear([(i / 3, deepen(c), 1) for i, c in enumerate(stretch)], 0, 0, 1, 0.3)
        else:
            fill = base
        group.append(f'<rect x="0" y="{cy - 60}" width="{SIZE}" height="120" fill="{fill}"/>')
        width = 2 * half / RIDGES
        tilt = thick * 0.45
        for ridge in range(RIDGES + 2):
            x = 80 - half + (ridge - 1) * width
            if across:
                colour = deepen(across[(ridge + index * 3) % RIDGES])
                band = [(x, cy + thick), (x + width, cy + thick), (x + width + tilt, cy - thick - 20),
                        (x + tilt, cy - thick - 20)]
                group.append(f'<polygon points="{points(band)}" fill="{colour}"/>')
            groove = f"M{x},{cy + thick} Q{x + tilt * 0.2},{cy} {x + tilt},{cy - thick - 20}"
            shade = dark(base if not across else across[ridge % RIDGES], 0.45)
            group.append(f'<path d="{groove}" stroke="{shade}" stroke-width="2.4" stroke-opacity="0.5" fill="none"/>')
            crest = f"M{x + width * 0.5},{cy + thick} Q{x + width * 0.5 + tilt * 0.2},{cy} {x + width * 0.5 + tilt},{cy - thick - 20}"
            group.append(f'<path d="{crest}" stroke="#FFFFFF" stroke-width="1.6" stroke-opacity="0.35" fill="none"/>')
        light_top = drawing.linear([(0, "#FFFFFF", 0.55 if gold else 0.42), (0.45, "#FFFFFF", 0),
                                    (0.7, dark(base, 0.5), 0), (1, dark(base, 0.55), 0.5)])
        group.append(f'<path d="{outline}" fill="{light_top}"/>')
        group.append("</g>")
        drawing.add("".join(group))
        drawing.add(f'<path d="{outline}" fill="none" stroke="{dark(base, 0.55)}" stroke-width="1.6" '
                    f'stroke-opacity="0.55"/>')
    if gold:
        for x, y in ((58, 110), (96, 88), (70, 66), (104, 114)):
            drawing.add(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="2.6" fill="#FFF3B0" fill-opacity="0.85" '
                        f'transform="rotate(-20 {x} {y})"/>')
    if "_S_" in key or gold:
        special_glints(drawing, key)
    return drawing.render()


# Decorations -----------------------------------------------------------------------------------------------------------

def ring_of(count, radius, squash, start=0):
    return [(80 + radius * math.cos(math.radians(start + i * 360 / count)),
             84 + radius * squash * math.sin(math.radians(start + i * 360 / count))) for i in range(count)]


def petal_fill(drawing, colour, centre=0.5, inner=0.4):
    return drawing.radial([(0, light(colour, inner), 1), (centre, colour, 1), (1, dark(colour, 0.35), 1)],
                          0.5, 0.75, 0.7)


def rose(drawing, colours):
    outer, middle, inner = colours[0], colours[1 % len(colours)], colours[2 % len(colours)]
    for count, radius, size, colour, start in ((6, 34, 30, outer, 0), (5, 20, 24, middle, 36), (4, 9, 18, inner, 10)):
        for x, y in ring_of(count, radius, 0.82, start):
            angle = math.degrees(math.atan2(y - 84, x - 80)) + 90
            drawing.add(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{size * 0.62:.1f}" ry="{size * 0.5:.1f}" '
                        f'transform="rotate({angle:.1f} {x:.1f} {y:.1f})" fill="{petal_fill(drawing, colour)}" '
                        f'stroke="{dark(colour, 0.45)}" stroke-width="1.4" stroke-opacity="0.6"/>')
    spiral = []
    for step in range(60):
        t = step / 59
        angle = t * 3.2 * math.pi
        spiral.append((80 + (2 + 15 * t) * math.cos(angle), 82 + (2 + 15 * t) * 0.82 * math.sin(angle)))
    drawing.add(f'<path d="{smooth_path(spiral, False)}" fill="none" stroke="{dark(inner, 0.5)}" stroke-width="2.6" '
                f'stroke-linecap="round" stroke-opacity="0.75"/>')
    drawing.add(f'<path d="{smooth_path(spiral, False)}" fill="none" stroke="{light(inner, 0.6)}" stroke-width="1" '
                f'stroke-linecap="round" stroke-opacity="0.6" transform="translate(-1.2 -1.4)"/>')


def flower(drawing, colours):
    for i, (x, y) in enumerate(ring_of(5, 30, 0.85, -90)):
        colour = colours[i % len(colours)]
        angle = math.degrees(math.atan2(y - 84, x - 80)) + 90
        drawing.add(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="24" ry="31" transform="rotate({angle:.1f} {x:.1f} {y:.1f})" '
                    f'fill="{petal_fill(drawing, colour, 0.55, 0.5)}" stroke="{dark(colour, 0.45)}" stroke-width="1.5" '
                    f'stroke-opacity="0.6"/>')
        tip_x, tip_y = 80 + (x - 80) * 1.5, 84 + (y - 84) * 1.5
        drawing.add(f'<path d="M80,84 L{tip_x:.1f},{tip_y:.1f}" stroke="{dark(colour, 0.3)}" stroke-width="1.6" '
                    f'stroke-opacity="0.4"/>')
    heart = "#FFC53A" if luminance(colours[0]) < 0.78 or colours[0][1:3] != "FF" else "#F08A3A"
    drawing.add(f'<circle cx="80" cy="84" r="13" fill="{drawing.radial([(0, light(heart, 0.5), 1), (1, dark(heart, 0.3), 1)], 0.4, 0.35, 0.7)}" '
                f'stroke="{dark(heart, 0.45)}" stroke-width="1.4"/>')
    for x, y in ring_of(7, 6, 1, 20):
        drawing.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.6" fill="{dark(heart, 0.5)}"/>')


def floret(drawing, colours):
    for i, (x, y) in enumerate(ring_of(6, 30, 0.85, -90)):
        colour = colours[i % len(colours)]
        angle = math.degrees(math.atan2(y - 84, x - 80)) - 90
        lobe = "M0,-8 C26,-6 28,22 0,46 C-28,22 -26,-6 0,-8 Z"
        drawing.add(f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.1f}) translate(0 -20)">'
                    f'<path d="{lobe}" fill="{petal_fill(drawing, colour, 0.5, 0.45)}" stroke="{dark(colour, 0.45)}" '
                    f'stroke-width="1.5" stroke-opacity="0.65"/>'
                    f'<path d="M0,-2 L0,40" stroke="{dark(colour, 0.4)}" stroke-width="2" stroke-opacity="0.45"/>'
                    f'<path d="M-5,2 Q-10,18 -2,38" stroke="#FFFFFF" stroke-width="1.4" stroke-opacity="0.45" fill="none"/>'
                    f'</g>')
    drawing.add(f'<polygon points="{points(star_polygon(80, 84, 11, 5, 6))}" fill="{dark(colours[0], 0.45)}" '
                f'fill-opacity="0.8"/>')


def paper(drawing, colours):
    """A pleated paper rosette: folds that catch the light in turn, round a button."""
    pleats = 18
    for layer, (radius, colour) in enumerate(((54, colours[0]), (34, colours[1 % len(colours)]))):
        cy = 86 - layer * 4
        for i in range(pleats):
            a0, a1 = 2 * math.pi * i / pleats, 2 * math.pi * (i + 1) / pleats
            middle = (a0 + a1) / 2
            tip = (80 + radius * 1.06 * math.cos(middle), cy + radius * 0.8 * math.sin(middle))
            corners = [(80, cy), (80 + radius * 0.94 * math.cos(a0), cy + radius * 0.74 * math.sin(a0)), tip,
                       (80 + radius * 0.94 * math.cos(a1), cy + radius * 0.74 * math.sin(a1))]
            lit = 0.5 + 0.5 * math.cos(middle + 2.2)
            fold = light(colour, 0.35 * lit) if i % 2 else dark(colour, 0.12 + 0.18 * (1 - lit))
            drawing.add(f'<polygon points="{points(corners)}" fill="{fold}" stroke="{dark(colour, 0.45)}" '
                        f'stroke-width="0.9" stroke-opacity="0.5" stroke-linejoin="round"/>')
    button = colours[2 % len(colours)] if len(colours) > 2 else dark(colours[0], 0.3)
    drawing.add(f'<circle cx="80" cy="82" r="11" fill="{drawing.radial([(0, light(button, 0.5), 1), (1, button, 1)], 0.4, 0.35, 0.7)}" '
                f'stroke="{dark(button, 0.45)}" stroke-width="1.4"/>')


def cat_ears(drawing, colours):
    colour = colours[0]
    inner = palette.mix(colour, "#FF9FBF", 0.5) if luminance(colour) > 0.3 else light(colour, 0.4)
    for side in (-1, 1):
        x = 80 + side * 28
        ear = f"M{x - 24},{112} C{x - 22},{80} {x - side * 2 - 6},{46} {x + side * 6},{36} C{x + side * 2 + 14},{52} {x + 26},{84} {x + 22},{112} Z"
        drawing.add(f'<path d="{ear}" fill="{petal_fill(drawing, colour, 0.55, 0.35)}" stroke="{dark(colour, 0.5)}" '
                    f'stroke-width="1.8" stroke-opacity="0.65"/>')
        cup = f"M{x - 12},{104} C{x - 10},{82} {x - side},{62} {x + side * 5},{54} C{x + side * 4 + 8},{68} {x + 14},{86} {x + 12},{104} Z"
        drawing.add(f'<path d="{cup}" fill="{inner}" fill-opacity="0.9"/>')
    band = drawing.linear([(0, light(colours[-1], 0.35), 1), (1, dark(colours[-1], 0.3), 1)])
    drawing.add(f'<rect x="24" y="104" width="112" height="22" rx="11" fill="{band}" stroke="{dark(colours[-1], 0.5)}" '
                f'stroke-width="1.6" stroke-opacity="0.6"/>')


def wool(drawing, colours):
    colour = colours[0]
    ball = '<circle cx="80" cy="84" r="48"/>'
    clip = drawing.clip(ball)
    fill = drawing.radial([(0, light(colour, 0.4), 1), (0.65, colour, 1), (1, dark(colour, 0.4), 1)], 0.42, 0.38, 0.65)
    drawing.add(f'<circle cx="80" cy="84" r="48" fill="{fill}"/>')
    strands = []
    for turn, (angle, count) in enumerate(((-35, 8), (50, 7), (95, 6))):
        strand_colour = colours[turn % len(colours)]
        for i in range(count):
            offset = -44 + i * 88 / (count - 1)
            strands.append(f'<path d="M{80 - 60},{84 + offset} Q80,{84 + offset - 18} {80 + 60},{84 + offset}" '
                           f'transform="rotate({angle} 80 84)" fill="none" stroke="{dark(strand_colour, 0.35)}" '
                           f'stroke-width="2.4" stroke-opacity="0.55"/>'
                           f'<path d="M{80 - 60},{84 + offset - 2.5} Q80,{84 + offset - 20} {80 + 60},{84 + offset - 2.5}" '
                           f'transform="rotate({angle} 80 84)" fill="none" stroke="{light(strand_colour, 0.55)}" '
                           f'stroke-width="1.4" stroke-opacity="0.55"/>')
    drawing.add(f'<g clip-path="{clip}">{"".join(strands)}</g>')
    drawing.add(f'<circle cx="80" cy="84" r="48" fill="none" stroke="{dark(colour, 0.5)}" stroke-width="1.8" '
                f'stroke-opacity="0.6"/>')
    drawing.add(f'<path d="M112,118 C126,130 136,120 130,110 C124,100 140,94 146,104" fill="none" '
                f'stroke="{dark(colour, 0.3)}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M112,118 C126,130 136,120 130,110 C124,100 140,94 146,104" fill="none" '
                f'stroke="{light(colour, 0.3)}" stroke-width="1.6" stroke-linecap="round"/>')


def pearls(drawing, colours):
    for x, y, r in ((58, 96, 20), (100, 98, 22), (80, 66, 21), (78, 110, 18), (116, 70, 14), (44, 68, 13)):
        pearl(drawing, x, y, r, "#F2C14E")


def pearl(drawing, x, y, r, colour):
    fill = drawing.radial([(0, "#FFFFFF", 1), (0.25, light(colour, 0.5), 1), (0.8, colour, 1), (1, dark(colour, 0.45), 1)],
                          0.38, 0.32, 0.7)
    drawing.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}" stroke="{dark(colour, 0.55)}" '
                f'stroke-width="{max(0.8, r / 14):.2f}" stroke-opacity="0.55"/>')


PIECES = {"Rose": rose, "Flower": flower, "Floret": floret, "Paper": paper, "CatEars": cat_ears, "Catears": cat_ears,
          "Wool": wool, "GoldPearl": pearls}


def decoration_of(key):
    return next(word for word in DECORATIONS if word in key)


def placement_icon(key, definition):
    drawing = Drawing()
    contact_shadow(drawing, 80, 138, 54, 9)
    colours = [deepen(material_colour(m)) for m in definition["materials"]]
    PIECES[decoration_of(key)](drawing, colours)
    if "_S_" in key or "Gold" in key:
        special_glints(drawing, key, ((132, 30, 12), (26, 40, 9), (138, 126, 7)))
    return drawing.render()


# Sprinkles -------------------------------------------------------------------------------------------------------------

def candy(drawing, piece, x, y, scale, rng):
    colour = PIECE_COLOURS[piece]
    if piece.startswith("Sprinkle"):
        angle = rng.uniform(0, 180)
        length, width = 17 * scale, 6.4 * scale
        drawing.add(f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f})">'
                    f'<rect x="{-length / 2:.1f}" y="{-width / 2:.1f}" width="{length:.1f}" height="{width:.1f}" '
                    f'rx="{width / 2:.1f}" fill="{colour}" stroke="{dark(colour, 0.5)}" stroke-width="0.9"/>'
                    f'<rect x="{-length / 2 + 2:.1f}" y="{-width / 2 + 1:.1f}" width="{length - 5:.1f}" height="1.6" '
                    f'rx="0.8" fill="#FFFFFF" fill-opacity="0.6"/></g>')
    elif piece in ("Pearl", "GoldPearl"):
        pearl(drawing, x, y, (6.4 if piece == "Pearl" else 5.6) * scale, "#EDE0EA" if piece == "Pearl" else colour)
    elif piece.startswith("Star"):
        corners = star_polygon(x, y, 10 * scale, 4.6 * scale, 5, rng.uniform(-110, -70))
        fill = drawing.radial([(0, light(colour, 0.5), 1), (1, dark(colour, 0.2), 1)], 0.4, 0.35, 0.7)
        drawing.add(f'<polygon points="{points(corners)}" fill="{fill}" stroke="{dark(colour, 0.5)}" '
                    f'stroke-width="1" stroke-linejoin="round"/>')
    else:
        w, h = 15 * scale, 13 * scale
        angle = rng.uniform(-25, 25)
        side = drawing.linear([(0, light(colour, 0.2), 1), (1, dark(colour, 0.25), 1)], 0, 0, 1, 0)
        drawing.add(f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f})">'
                    f'<rect x="{-w / 2:.1f}" y="{-h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{w * 0.3:.1f}" '
                    f'fill="{side}" stroke="{dark(colour, 0.4)}" stroke-width="0.9"/>'
                    f'<ellipse cx="0" cy="{-h / 2 + 2.5 * scale:.1f}" rx="{w / 2 - 0.8:.1f}" ry="{3 * scale:.1f}" '
                    f'fill="{light(colour, 0.5)}" stroke="{dark(colour, 0.3)}" stroke-width="0.6"/></g>')


def sprinkle_icon(key, definition):
    drawing = Drawing()
    contact_shadow(drawing, 80, 138, 62, 9)
    pieces = [path.split("/")[-1] for path in definition["objectPrefabs"]]
    low, high = definition["scaleRange"]
    scale = 0.8 + 0.25 * (low + high) / 2
    rng = random.Random(key)
    heap = []
    for _ in range(int(90 / scale)):
        # A mound: wide at its foot, round at its top.
        height = rng.random() ** 0.8
        half_width = 62 * math.sqrt(max(0.0, 1 - height)) + 4
        x = 80 + rng.uniform(-1, 1) * half_width
        y = 134 - height * 80
        heap.append((y, x))
    heap.sort()
    for i, (y, x) in enumerate(heap):
        candy(drawing, pieces[rng.randrange(len(pieces))], x, y, scale * rng.uniform(0.9, 1.1), rng)
    if any(p in ("GoldPearl", "StarButter") for p in pieces) or "Rainbow" in key:
        special_glints(drawing, key, ((134, 36, 10), (24, 60, 8)))
    return drawing.render()


# Paints ----------------------------------------------------------------------------------------------------------------

def splash_outline(rng):
    """A round blob with a few rounded spikes, as a drop lands."""
    outline = []
    count = 40
    spikes = {rng.randrange(i * 5, i * 5 + 5) for i in range(count // 5)}
    for i in range(count):
        angle = 2 * math.pi * i / count
        radius = 44 + rng.uniform(-2, 2) + (12 if i in spikes else 0)
        outline.append((80 + radius * math.cos(angle), 80 + radius * 0.9 * math.sin(angle)))
    return outline


def picture_uri(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG")
    return "data:image/png;base64," + base64.b64encode(buffer.getvalue()).decode()


def paint_fill(drawing, definition):
    colours = [deepen(hex_of(entry["color"])[0]) for entry in definition["paintColors"]]
    if len(colours) == 1:
        edge = 0.5 if luminance(colours[0]) > 0.85 else 0.3
        return drawing.radial([(0, light(colours[0], 0.45), 1), (0.6, colours[0], 1), (1, dark(colours[0], edge), 1)],
                              0.42, 0.38, 0.65)
    if definition.get("useBlendSmooth"):
        return drawing.linear([(0, colours[0], 1), (0.45, light(colours[0], 0.3), 1), (0.7, colours[1], 1),
                               (1, dark(colours[1], 0.2), 1)], 0, 0, 1, 1)
    stops = []
    for i, colour in enumerate(colours * (2 if len(colours) < 3 else 1)):
        count = len(colours) * (2 if len(colours) < 3 else 1)
        stops += [(i / count, colour, 1), ((i + 1) / count - 0.001, colour, 1)]
    return drawing.linear(stops, 0, 0, 1, 0.6)


def paint_icon(key, definition):
    drawing = Drawing()
    rng = random.Random(key)
    entries = definition["paintColors"]
    colours = [deepen(hex_of(entry["color"])[0]) for entry in entries]
    outline = smooth_path(splash_outline(rng))
    shape = f'<path d="{outline}"/>'
    contact_shadow(drawing, 82, 140, 46, 7, 0.18)
    clip = drawing.clip(shape)
    texture = entries[0].get("colorTexture")
    if texture:
        picture = Image.open(CONTENT / f"{texture}.png").convert("RGBA")
        hollow = entries[0].get("isHollow")
        base = None
        if hollow:
            marks = [c for c in colours]
            base = "#FF9FB5" if luminance(marks[0]) > 0.8 else "#FFF1DC"
        tile = picture.resize((96, 96), Image.LANCZOS)
        body = f'<rect width="{SIZE}" height="{SIZE}" fill="{base}"/>' if base else ""
        for ty in range(0, SIZE, 96):
            for tx in range(0, SIZE, 96):
                body += f'<image x="{tx}" y="{ty}" width="96" height="96" xlink:href="{picture_uri(tile)}"/>'
        shading = drawing.radial([(0, "#FFFFFF", 0.35), (0.6, "#FFFFFF", 0), (1, SHADOW, 0.3)], 0.42, 0.38, 0.65)
        drawing.add(f'<g clip-path="{clip}">{body}<rect width="{SIZE}" height="{SIZE}" fill="{shading}"/></g>')
        edge = dark(colours[-1] if not base else base, 0.4)
    else:
        fill = paint_fill(drawing, definition)
        shading = drawing.radial([(0, "#FFFFFF", 0.4), (0.55, "#FFFFFF", 0), (1, SHADOW, 0.25)], 0.4, 0.36, 0.65)
        drawing.add(f'<g clip-path="{clip}"><rect width="{SIZE}" height="{SIZE}" fill="{fill}"/>'
                    f'<rect width="{SIZE}" height="{SIZE}" fill="{shading}"/></g>')
        edge = dark(colours[0], 0.45)
    drawing.add(f'<g fill="none" stroke="{edge}" stroke-width="2" stroke-opacity="{0.85 if luminance(colours[0]) > 0.85 else 0.6}">{shape}</g>')
    for i in range(7):
        angle = rng.uniform(0, 2 * math.pi)
        distance = rng.uniform(58, 70)
        x, y = 80 + distance * math.cos(angle), 78 + distance * 0.9 * math.sin(angle)
        if 8 < x < 152 and 8 < y < 150:
            colour = colours[i % len(colours)]
            drawing.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.uniform(3, 6.5):.1f}" fill="{colour}" '
                        f'stroke="{dark(colour, 0.45)}" stroke-width="1" stroke-opacity="0.6"/>')
    drawing.add(f'<ellipse cx="62" cy="58" rx="16" ry="8" transform="rotate(-30 62 58)" fill="#FFFFFF" '
                f'fill-opacity="0.45"/>')
    sparkling = any("sparkleTexture" in entry for entry in entries)
    if sparkling:
        for _ in range(26):
            x, y = rng.uniform(40, 120), rng.uniform(40, 112)
            drawing.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.uniform(0.8, 2):.1f}" fill="#FFFFFF" '
                        f'fill-opacity="0.9"/>')
    if "_S_" in key or sparkling:
        special_glints(drawing, key, ((130, 30, 13), (28, 36, 9), (136, 118, 8)))
    return drawing.render()


# Stencils --------------------------------------------------------------------------------------------------------------

def stencil_icon(key, definition):
    drawing = Drawing()
    contact_shadow(drawing, 82, 146, 60, 7)
    sheet = '<rect x="14" y="16" width="132" height="124" rx="20"/>'
    clip = drawing.clip(sheet)
    picture = Image.open(CONTENT / f"{definition['decals'][0]['decal']}.png").convert("RGBA")
    holes = Image.new("RGBA", picture.size, to_rgba(palette.CREAM))
    holes.putalpha(picture.getchannel("A"))
    holes = holes.resize((150, 150), Image.LANCZOS)
    fill = drawing.linear([(0, light(palette.LAVENDER, 0.2), 1), (1, dark(palette.LAVENDER, 0.15), 1)])
    drawing.add(f'<g clip-path="{clip}"><rect width="{SIZE}" height="{SIZE}" fill="{fill}"/>'
                f'<image x="5" y="3" width="150" height="150" xlink:href="{picture_uri(holes)}"/>'
                f'<rect x="14" y="16" width="132" height="30" fill="#FFFFFF" fill-opacity="0.18"/></g>')
    drawing.add(f'<rect x="14" y="16" width="132" height="124" rx="20" fill="none" stroke="{dark(palette.LAVENDER, 0.5)}" '
                f'stroke-width="3"/>')
    drawing.add(f'<path d="M30,28 L60,28" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.7"/>')
    return drawing.render()


def to_rgba(colour):
    return tuple(round(c * 255) for c in to_rgb(colour)) + (255,)


# Tool textures ---------------------------------------------------------------------------------------------------------

def stripes_around(colours, size):
    """Bands that run along the tool, one colour after another round it."""
    picture = Image.new("RGB", size)
    width = size[0]
    for x in range(width):
        picture.paste(to_rgba(colours[x * len(colours) // width])[:3], (x, 0, x + 1, size[1]))
    return picture


def bands_along(colours, size):
    picture = Image.new("RGB", size)
    for y in range(size[1]):
        t = y / (size[1] - 1) * (len(colours) - 1)
        low = int(t)
        colour = palette.mix(colours[low], colours[min(low + 1, len(colours) - 1)], t - low)
        picture.paste(to_rgba(colour)[:3], (0, y, size[0], y + 1))
    return picture


def dotted(base, dots, size, spacing=16):
    """A cloth of one colour with dots of others, so that even a plain colour reads as fabric."""
    drawing = Drawing(*size)
    drawing.add(f'<rect width="{size[0]}" height="{size[1]}" fill="{base}"/>')
    for row, y in enumerate(range(spacing // 2, size[1], spacing)):
        for column, x in enumerate(range((row % 2) * spacing // 2, size[0] + spacing, spacing)):
            colour = dots[(row + column) % len(dots)]
            drawing.add(f'<circle cx="{x}" cy="{y}" r="{spacing * 0.22:.1f}" fill="{colour}"/>')
            if x + size[0] - spacing < size[0]:
                drawing.add(f'<circle cx="{x + size[0]}" cy="{y}" r="{spacing * 0.22:.1f}" fill="{colour}"/>')
    return drawing.render().convert("RGB")


def cream_texture(key, definition):
    gradient = definition["vertextColors"][0]
    kind = definition.get("colorfulType", "None")
    base = evaluate(gradient, 0)
    if key.startswith("Gold_"):
        return stripes_around([base, base, "#FFD45A", base, base, "#FFD45A"] * 2, CLOTH_SIZE)
    if kind == "Vertical":
        return stripes_around([evaluate(gradient, i / 8) for i in range(8)], CLOTH_SIZE)
    if kind == "Horizontal":
        return bands_along([evaluate(gradient, i / 6) for i in range(7)], CLOTH_SIZE)
    return dotted(base, [light(base, 0.55)], CLOTH_SIZE)


def placement_texture(key, definition):
    colours = [material_colour(m) for m in definition["materials"]]
    if key.startswith("P_"):
        colours = ["#F2C14E"]
    dots = colours[1:] if len(colours) > 1 else [light(colours[0], 0.55)]
    return dotted(colours[0], dots, CLOTH_SIZE, 12 if "_S_" in key else 16)


def paint_texture(key, definition):
    entries = definition["paintColors"]
    colours = [hex_of(entry["color"])[0] for entry in entries]
    texture = entries[0].get("colorTexture")
    if texture:
        tile = Image.open(CONTENT / f"{texture}.png").convert("RGBA").resize((64, 64), Image.LANCZOS)
        picture = Image.new("RGBA", LABEL_SIZE, to_rgba("#FFF1DC" if luminance(colours[0]) < 0.8 else "#FF9FB5"))
        for x in range(0, LABEL_SIZE[0], 64):
            picture.alpha_composite(tile, (x, 0))
        return picture.convert("RGB")
    picture = bands_along(colours + colours[:1] if len(colours) > 1 else colours * 2, LABEL_SIZE)
    if any("sparkleTexture" in entry for entry in entries):
        rng = random.Random(key)
        pixels = picture.load()
        for _ in range(60):
            x, y = rng.randrange(LABEL_SIZE[0]), rng.randrange(LABEL_SIZE[1])
            pixels[x, y] = (255, 255, 255)
    return picture


# Files -----------------------------------------------------------------------------------------------------------------

def packed(picture):
    """Saved with a palette where that keeps the look: icons are soft, so 256 colours hold them."""
    buffer = io.BytesIO()
    if picture.mode == "RGBA":
        picture.quantize(256, method=Image.Quantize.FASTOCTREE).save(buffer, "PNG", optimize=True)
    else:
        picture.quantize(128, method=Image.Quantize.MEDIANCUT).save(buffer, "PNG", optimize=True)
    return buffer.getvalue()


ICONS = {"Squeeze": cream_icon, "Placement": placement_icon, "Sprinkle": sprinkle_icon, "Paint": paint_icon,
         "MaskDecal_Enter": stencil_icon}
TEXTURES = {"Squeeze": cream_texture, "Placement": placement_texture, "Paint": paint_texture}


def items():
    for folder in ICONS:
        for file in sorted((CONTENT / "DefineData" / folder).glob("*.json")):
            yield folder, file


def bake_item(entry):
    folder, file = entry
    key = file.stem
    definition = json.loads(file.read_text())
    content_file(f"{ICON_FOLDER}/{key}.png").write_bytes(packed(ICONS[folder](key, definition)))
    definition[ICON_FIELD[folder]] = f"{ICON_FOLDER}/{key}"
    if folder in TOOLED:
        content_file(f"{TOOL_FOLDER}/{key}.png").write_bytes(packed(TEXTURES[folder](key, definition)))
        definition["modelTexture"] = f"{TOOL_FOLDER}/{key}"
    with open(file, "w") as out:
        json.dump(definition, out, indent=1)
        out.write("\n")
    return key


def main():
    with ThreadPoolExecutor(6) as pool:
        baked = list(pool.map(bake_item, items()))
    print(f"{len(baked)} icons")


if __name__ == "__main__":
    main()
