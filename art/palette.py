"""The game's colours, as "#RRGGBB", and the ways to derive one from another."""

import colorsys

CREAM = "#FFF6E9"
STRAWBERRY = "#FF7FA5"
MINT = "#7FD8BE"
BUTTER = "#FFD66B"
SKY = "#8ECDF5"
LAVENDER = "#B9A2F0"
COCOA = "#5B3A32"

WHITE = "#FFFFFF"
CHERRY = "#F0435F"
CARAMEL = "#E8A25C"
GOLD = "#FFC53A"
LEAF = "#5DBE6E"


def to_rgb(colour):
    """The three channels from 0 to 1, in display space."""
    return tuple(int(colour[start:start + 2], 16) / 255 for start in (1, 3, 5))


def to_hex(rgb):
    return "#" + "".join(f"{round(min(max(channel, 0), 1) * 255):02X}" for channel in rgb)


def to_linear(colour):
    """The three channels in linear light, as glTF wants them."""
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in to_rgb(colour))


def mix(start, end, amount):
    return to_hex(a + (b - a) * amount for a, b in zip(to_rgb(start), to_rgb(end)))


def tint(colour, amount):
    """The colour in the light: 0 leaves it, 1 is white."""
    return mix(colour, WHITE, amount)


def shade(colour, amount):
    """The colour in the shade: darker but also richer, and yellows turn to amber, so that nothing goes grey or olive."""
    hue, saturation, value = colorsys.rgb_to_hsv(*to_rgb(colour))
    if 0.05 < hue < 0.19:
        hue -= (hue - 0.03) * amount * 0.7
    richer = saturation + (1 - saturation) * min(1, amount * 1.4) * min(1, saturation * 2.5)
    return to_hex(colorsys.hsv_to_rgb(hue, richer, value * (1 - amount * 0.52)))
