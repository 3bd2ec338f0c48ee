"""Bakes the interface kit (content/UI) and the particle pictures (content/Particles) from the SVG files in sheets/.

A sheet is a library of drawings that may use one another, across sheets too. One that has a `data-view` becomes a picture:

    <g id="Button" data-view="0 0 176 144" data-border="60 66 60 54" data-variants="Pink Mint">

    data-view      the part to draw, as x, y, width and height; one unit is one pixel
    data-name      the picture's name, where that is not the id
    data-scale     pixels per unit, where that is not 1
    data-border    nine-slice border in pixels: left, bottom, right, top
    data-wrap      "Repeat" for a tile
    data-variants  rows of VARIANTS; each gives one picture (ButtonPink), in which $main is that row's colour

"$mint" is a colour of the palette, "$mint+40" that colour 40 % towards white, "$mint-25" that colour 25 % into the shade.
"""

import json
import re
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image

import palette
from output import content_file, render_svg

HERE = Path(__file__).resolve().parent
SUPERSAMPLING = 2
BLEED_PIXELS = 6

COLOURS = {name.lower(): value for name, value in vars(palette).items() if name.isupper()}

# Richer than the palette's pastels, so that white lettering stands out on them.
VARIANTS = {
    "Pink": "#FF6C9B",
    "Mint": "#43CFA3",
    "Butter": "#FFBE35",
    "Sky": "#55B5F5",
    "Lavender": "#A283F0",
    "Cream": "#FFEBD2",
    "Disabled": "#CFC3C2",
}


@dataclass
class Picture:
    """One PNG to bake: a drawing of a sheet in one variant."""

    folder: str
    name: str
    drawing: dict  # The attributes of its element.
    main_colour: str

    @property
    def size(self):
        scale = float(self.drawing.get("data-scale", 1))
        return [round(float(length) * scale) for length in self.drawing["data-view"].split()[2:]]

    @property
    def settings(self):
        """Its entry in pictures.json."""
        settings = {}
        if "data-border" in self.drawing:
            settings["border"] = [int(side) for side in self.drawing["data-border"].split()]
        if "data-wrap" in self.drawing:
            settings["wrap"] = self.drawing["data-wrap"]
        return settings


def pictures_of(sheet):
    root = ElementTree.fromstring(sheet)
    folder = root.get("data-folder")
    for drawing in root.findall("*[@data-view]"):
        name = drawing.get("data-name", drawing.get("id"))
        for variant in drawing.get("data-variants", "").split() or [""]:
            yield Picture(folder, name + variant, drawing.attrib, VARIANTS[variant or "Pink"])


def gather_library(sheets):
    """Every sheet, and the gradients once for each colour."""
    gradients = (HERE / "gradients.svg").read_text()
    return "".join([gradients.replace("main", colour) for colour in ["main", *COLOURS]] + sheets)


def resolve_colours(svg, colours):
    def resolve(match):
        name, sign, percent = match.groups()
        if not sign:
            return colours[name]
        return (palette.tint if sign == "+" else palette.shade)(colours[name], int(percent) / 100)

    return re.sub(r"\$([a-z]+)(?:([+-])(\d+))?", resolve, svg)


def draw(picture, library):
    width, height = (length * SUPERSAMPLING for length in picture.size)
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{picture.drawing["data-view"]}"
                   stroke-linecap="round" stroke-linejoin="round" color-interpolation-filters="sRGB">
                <defs>{library}</defs><use href="#{picture.drawing["id"]}"/>
              </svg>"""
    return render_svg(resolve_colours(svg, {**COLOURS, "main": picture.main_colour})).reduce(SUPERSAMPLING)


def sum_of_neighbours(values):
    padded = np.pad(values, ((1, 1), (1, 1), (0, 0)))
    return padded[:-2, 1:-1] + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]


def bleed(image):
    """Spreads the edge colours into the clear pixels, which would otherwise filter into a dark fringe."""
    pixels = np.array(image, dtype=float)
    colour, known = pixels[..., :3], pixels[..., 3:] > 0
    for _ in range(BLEED_PIXELS):
        count = sum_of_neighbours(known.astype(float))
        colour = np.where(known, colour, sum_of_neighbours(colour * known) / np.maximum(count, 1))
        known = known | (count > 0)
    pixels[..., :3] = np.where(known, colour, 255)
    return Image.fromarray(pixels.round().astype(np.uint8))


def bake(picture, library):
    bleed(draw(picture, library)).save(content_file(f"{picture.folder}/{picture.name}.png"), optimize=True)


def write_settings(pictures):
    for folder in {picture.folder for picture in pictures if picture.settings}:
        lines = [f'  "{p.name}": {json.dumps(p.settings)}' for p in pictures if p.folder == folder and p.settings]
        content_file(f"{folder}/pictures.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


def main():
    sheets = [path.read_text() for path in sorted(HERE.glob("sheets/*.svg"))]
    library = gather_library(sheets)
    pictures = [picture for sheet in sheets for picture in pictures_of(sheet)]
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda picture: bake(picture, library), pictures))
    write_settings(pictures)


if __name__ == "__main__":
    main()
