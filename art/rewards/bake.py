#!/usr/bin/python3
"""Makes what the levels' rewards show: the three reward cakes (Unlock/Cakeshape_*), the progress icons of all ten
rewards (Icon/Account_Grogress<N> and the pale outline behind each, Icon/Account_Plan<N>) and the two clips of a tool at
work (Unlock/Blade, the knife smoothing cream; Unlock/Spray_Gun, the can colouring a cake), upright like a phone's
screen.

The pictures and the clips' frames are drawn by Blender with the model kit (scenes.py); the posed figures and the stands
themselves are models of art/models/rewards.py."""

import importlib.machinery
import json
import os
import subprocess
import sys
import tempfile
import types
from pathlib import Path

from PIL import Image, ImageFilter

from output import content_file

HERE = Path(__file__).resolve().parent
ART = HERE.parent
CLIP_SIZE = (336, 512)
CLIP_RATE = 24
CLIP_QUALITY = 6
ICON_SIZE = 256
OUTLINE_FILL = (236, 226, 242, 255)
OUTLINE_RIM = (196, 178, 214, 255)
RIM_PIXELS = 5
CLIP_BACKGROUND = ("#FFF1DA", "#FFE3EC")


def level_bake():
    loader = importlib.machinery.SourceFileLoader("level_bake", str(ART / "levels" / "bake.py"))
    module = types.ModuleType(loader.name)
    loader.exec_module(module)
    return module


def reward_cakes():
    """Level-style definitions that are built unfinished: their look is the outline, the tiers and the stand."""
    levels = level_bake()
    icing, sponge = levels.icing, levels.sponge
    return {
        # Two scoops, strawberry over mint, on a waffle cone.
        "Cakeshape_iceCream": {
            "cakeName": "Cakeshape_iceCream", "cakeMateial": icing("#FFB8CB", 0.35),
            "originShape": [[0.15, 1.15], [0.42, 1.1], [0.6, 1.0], [0.68, 0.875], [0.66, 0.75], [0.56, 0.65],
                            [0.74, 0.575], [0.8, 0.45], [0.78, 0.3], [0.7, 0.175], [0.82, 0.075], [0.8, 0.0]],
            "cakeLayer": [0.625], "layerMaterials": [icing("#A8E6CF", 0.35), icing("#FFB8CB", 0.35)],
            "modelPrefab": "Models/Rewards/IceCreamCone"},
        # A ribbed barrel in its pot, with a pink bloom on its crown.
        "Cakeshape_Cactus": {
            "cakeName": "Cakeshape_Cactus", "cakeMateial": icing("#7DC383"),
            "originShape": [[0.12, 1.35], [0.3, 1.325], [0.45, 1.25], [0.58, 1.1], [0.64, 0.9], [0.66, 0.6],
                            [0.66, 0.3], [0.7, 0.1], [0.72, 0.0]],
            "cakeLayer": [1.2], "layerMaterials": [icing("#7DC383"), icing("#FF8FB1")],
            "modelPrefab": "Models/Rewards/CactusPot"},
        # Bun, patty, cheese, lettuce and a domed bun.
        "Cakeshape_Hamburger": {
            "cakeName": "Cakeshape_Hamburger", "cakeMateial": sponge("#E8A25C", "#FFF6E9"),
            "originShape": [[0.4, 1.0], [0.68, 0.95], [0.84, 0.85], [0.9, 0.725], [0.9, 0.625], [0.96, 0.575],
                            [0.96, 0.475], [0.92, 0.425], [0.94, 0.375], [0.94, 0.25], [0.88, 0.2], [0.88, 0.05],
                            [0.84, 0.0]],
            "cakeLayer": [0.225, 0.4, 0.475, 0.575],
            "layerMaterials": [sponge("#E8A25C", "#FFF6E9"), icing("#7A4A3A", 0.4), icing("#FFD66B"),
                               icing("#8FD46B", 0.4), icing("#E8A25C", 0.45)],
            "modelPrefab": "Models/Rewards/BurgerPlate"},
    }


def write_cakes(cakes):
    for name, cake in cakes.items():
        cake["targetShape"] = cake["originShape"]
        with open(content_file(f"Unlock/{name}.json"), "w") as file:
            json.dump(cake, file, indent=1)
            file.write("\n")


def render(folder, cakes):
    """Runs scenes.py in Blender, which writes the icons and the clips' frames into `folder`."""
    command = ["blender", "--background", "--factory-startup", "--threads", "4", "--python-exit-code", "1",
               "--python", str(HERE / "scenes.py"), "--", str(folder), json.dumps(cakes)]
    environment = {**os.environ, "PATH": os.defpath, "PYTHONDONTWRITEBYTECODE": "1",
                   "PYTHONPATH": os.pathsep.join([str(ART / "models"), str(ART)])}
    if subprocess.run(command, env=environment, stdout=subprocess.DEVNULL).returncode != 0:
        sys.exit("art/rewards: Blender failed")


def save_picture(picture, relative_path):
    file = content_file(relative_path)
    picture.quantize(256, method=Image.Quantize.FASTOCTREE).save(file, optimize=True)


def write_icons(folder):
    """The coloured icon fills up as the reward comes nearer; behind it stands its pale outline."""
    for rendered in sorted(folder.glob("icon-*.png")):
        number = rendered.stem.split("-")[1]
        picture = Image.open(rendered).convert("RGBA")
        alpha = picture.getchannel("A").point(lambda a: 255 if a > 90 else 0)
        rim = alpha.filter(ImageFilter.MaxFilter(RIM_PIXELS * 2 + 1)).filter(ImageFilter.GaussianBlur(1))
        outline = Image.new("RGBA", picture.size, OUTLINE_RIM)
        outline.putalpha(rim)
        inner = Image.new("RGBA", picture.size, OUTLINE_FILL)
        inner.putalpha(alpha.filter(ImageFilter.GaussianBlur(0.8)))
        outline.alpha_composite(inner)
        save_picture(outline, f"Icon/Account_Plan{number}.png")
        filled = Image.new("RGBA", picture.size, (255, 255, 255, 0))
        white_rim = Image.new("RGBA", picture.size, (255, 255, 255, 255))
        white_rim.putalpha(rim)
        filled.alpha_composite(white_rim)
        filled.alpha_composite(picture)
        save_picture(filled, f"Icon/Account_Grogress{number}.png")


def backdrop(size):
    """A soft wash from top to bottom, as behind the cake in the game."""
    width, height = size
    top, bottom = (tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)) for colour in CLIP_BACKGROUND)
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / (height - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize((width, height))


def write_clips(folder):
    for clip in ("Blade", "Spray_Gun"):
        frames = sorted(folder.glob(f"{clip}-*.png"))
        with tempfile.TemporaryDirectory() as flat:
            for i, frame in enumerate(frames):
                picture = backdrop(CLIP_SIZE).convert("RGBA")
                picture.alpha_composite(Image.open(frame).convert("RGBA"))
                picture.convert("RGB").save(Path(flat) / f"{i:04d}.png")
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", str(CLIP_RATE), "-i",
                            str(Path(flat) / "%04d.png"), "-c:v", "libtheora", "-q:v", str(CLIP_QUALITY),
                            "-pix_fmt", "yuv420p", "-map_metadata", "-1", "-fflags", "+bitexact",
                            str(content_file(f"Unlock/{clip}.ogv"))], check=True)


def main():
    cakes = reward_cakes()
    write_cakes(cakes)
    with tempfile.TemporaryDirectory() as folder:
        render(Path(folder), cakes)
        write_icons(Path(folder))
        write_clips(Path(folder))


if __name__ == "__main__":
    main()
