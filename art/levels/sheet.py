#!/usr/bin/python3
"""Lays the finished cakes that LevelLookTest draws side by side, in the order of their level ids, for docs/cakes.png.

    VELMORA_TEST_SHOTS=/tmp/cakes build/release/bin/velmora-tests --gtest_filter='Levels/LevelLookTest.*'
    art/levels/sheet.py /tmp/cakes docs/cakes.png
"""

import argparse
import re
from pathlib import Path

from PIL import Image

COLUMNS = 9
CELL = (200, 160)
# The part of a 540 × 960 shot that holds the cake on its stand, which the test frames alike for every level.
FRAME = (0, 262, 540, 694)


def parse():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("shots", type=Path, help="the folder of level-<id>.png shots")
    parser.add_argument("sheet", type=Path, help="the PNG to write")
    return parser.parse_args()


def main():
    options = parse()
    shots = sorted(options.shots.glob("level-*.png"), key=lambda path: int(re.findall(r"\d+", path.stem)[0]))
    if not shots:
        raise SystemExit(f"No level-<id>.png in {options.shots}")
    rows = -(-len(shots) // COLUMNS)
    sheet = Image.new("RGB", (COLUMNS * CELL[0], rows * CELL[1]))
    for i, shot in enumerate(shots):
        cake = Image.open(shot).convert("RGB").crop(FRAME).resize(CELL, Image.LANCZOS)
        sheet.paste(cake, (i % COLUMNS * CELL[0], i // COLUMNS * CELL[1]))
    # A palette keeps the picture small enough for the README; the cakes' soft shading survives 256 colours.
    sheet.quantize(256, dither=Image.Dither.FLOYDSTEINBERG).save(options.sheet, optimize=True)


if __name__ == "__main__":
    main()
