"""Shapes take the palette's "#RRGGBB", and keep colours as rows of four numbers in display space."""

import numpy as np

from palette import to_rgb


def rgba(color, alpha=1.0):
    return np.array([*to_rgb(color), alpha]) if isinstance(color, str) else np.array(color, float)


def blend(a, b, amount):
    """For painting by position: `amount` is clamped to 0 to 1."""
    return rgba(a) + (rgba(b) - rgba(a)) * min(max(amount, 0), 1)


def to_linear(display):
    return np.where(display <= 0.04045, display / 12.92, ((display + 0.055) / 1.055) ** 2.4)
