#!/usr/bin/python3
"""Bakes content/Models and the icons that show them. Every module in this folder registers its models with the kit."""

import argparse
import importlib
import os
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parents[1] / "content"
SHEET_CELL = 320
SHEET_COLUMNS = 5
SHEET_GROUND = "#CFE3EE"


def parse(arguments):
    parser = argparse.ArgumentParser(prog="art/models/bake.py", description=__doc__)
    parser.add_argument("names", nargs="*", help="bake only the models whose path contains one of these")
    parser.add_argument("--sheet", type=Path, help="also write a contact sheet of them to this PNG")
    parser.add_argument("--view", type=float, nargs=2, metavar=("YAW", "PITCH"), help="the sheet's point of view")
    return parser.parse_args(arguments)


def run_in_blender():
    """Runs this script again inside Blender, and passes on its report without the renderer's chatter."""
    command = ["blender", "--background", "--factory-startup", "--threads", "2", "--python-exit-code", "1",
               "--python", __file__, "--", *sys.argv[1:]]
    # Blender takes the first Python on the path for its own, and it needs the system's.
    environment = {**os.environ, "PATH": os.defpath, "PYTHONDONTWRITEBYTECODE": "1"}
    return subprocess.run(command, env=environment, stdout=subprocess.DEVNULL).returncode


def save_icon(root, icon):
    from PIL import Image
    from kit.studio import photograph

    shape = icon.shape(root) if icon.shape else root.merged()
    file = CONTENT / f"{icon.path}.png"
    photograph(shape.select(shape.materials != "Shadow"), file, icon.size, icon.yaw, icon.pitch, icon.frame)
    Image.open(file).save(file, optimize=True)  # Drops the render's time stamps, so that a second bake changes nothing.


def save_sheet(views, file):
    from PIL import Image
    from kit.studio import photograph

    columns = min(len(views), SHEET_COLUMNS)
    sheet = Image.new("RGBA", (columns * SHEET_CELL, -(-len(views) // columns) * SHEET_CELL), SHEET_GROUND)
    with tempfile.NamedTemporaryFile(suffix=".png") as cell:
        for i, (shape, view) in enumerate(views):
            photograph(shape, cell.name, SHEET_CELL, *view)
            sheet.alpha_composite(Image.open(cell.name), (i % columns * SHEET_CELL, i // columns * SHEET_CELL))
    sheet.save(file)


def bake(options):
    sys.path[:0] = [str(HERE), str(HERE.parent)]
    from kit.catalogue import entries
    from kit.export import write_model

    for module in sorted(HERE.glob("*.py")):
        importlib.import_module(module.stem)
    for package in sorted(folder for folder in HERE.glob("*/__init__.py") if folder.parent.name != "kit"):
        importlib.import_module(package.parent.name)
    chosen = [entry for entry in entries if any(name in entry.path for name in options.names or [""])]
    if not chosen:
        sys.exit(f"No model is named {' or '.join(options.names)}")

    views = []
    for entry in chosen:
        root = entry.finished()
        write_model(root, CONTENT / f"{entry.path}.glb")
        for icon in entry.icons:
            save_icon(root, icon)
        views.append((root.merged(), options.view or entry.view))
        print(f"{entry.path}: {len(root.merged())} triangles, {root.draw_calls()} draw calls", file=sys.stderr)
    if options.sheet:
        save_sheet(views, options.sheet)


if __name__ == "__main__":
    if "bpy" in sys.modules:
        bake(parse(sys.argv[sys.argv.index("--") + 1:]))
    else:
        parse(sys.argv[1:])
        sys.exit(run_in_blender())
