"""Where baked files go, and how a drawing becomes one."""

import io
import subprocess
from pathlib import Path

from PIL import Image

CONTENT = Path(__file__).resolve().parent.parent / "content"


def content_file(relative_path):
    """The path of a file under content/, with its folder made."""
    path = CONTENT / relative_path
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def render_svg(svg):
    """Draws SVG text at its own size, into an RGBA image."""
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
