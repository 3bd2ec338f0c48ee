"""The guests: round figures with big heads, each its own face, hair and clothes, from rigid parts that the room's
animations swing. Every guest has the same joints, so one set of clips moves them all; they are drawn at 0.6 of this.
"""

from dataclasses import dataclass, field
from math import cos, radians, sin

import numpy as np

from kit import *
from palette import *

HIP = 0.5  # Where the legs meet the body.
SHOULDER = (0.4, 1.12)
NECK = 1.36
HEAD_Y, HEAD_R = 1.9, 0.56
EYE = "#3A2420"


@dataclass(frozen=True)
class Guest:
    key: str
    icon: str
    skin: str
    hair: str
    top: str
    bottom: str
    shoes: str
    style: str  # Of the hair, or the hat.
    woman: bool = False
    vip: bool = False
    extras: tuple = field(default_factory=tuple)


GUESTS = [
    Guest("man_01", "Icon_Customer_01", "#FFD9C2", "#7A4A32", SKY, "#4E6FA8", COCOA, "quiff", extras=("bowtie",)),
    Guest("man_03", "Icon_Customer_03", "#F6C9A8", "#E07A3A", BUTTER, "#6C8F5A", "#8A5A3C", "curls",
          extras=("stripes", "freckles")),
    Guest("man_05", "Icon_Customer_02", "#B97B56", "#2E211C", MINT, "#5B5F8A", "#FFFFFF", "beanie", extras=("hood",)),
    Guest("man_06", "Icon_Customer_04", "#FFE0CC", "#CFCFD8", LAVENDER, "#4A3A6A", COCOA, "tophat", vip=True,
          extras=("moustache", "vest")),
    Guest("woman_02", "Icon_Customer_08", "#FFDCC8", "#F4C45A", STRAWBERRY, "#FFFFFF", CHERRY, "pigtails", woman=True,
          extras=("collar",)),
    Guest("woman_05", "Icon_Customer_06", "#F1C3A0", "#2A2230", LAVENDER, LAVENDER, COCOA, "bob", woman=True,
          extras=("headband",)),
    Guest("woman_06", "Icon_Customer_07", "#FFE6D6", "#F7D27A", "#F59AC0", "#F59AC0", GOLD, "long", woman=True,
          vip=True, extras=("tiara", "pearls")),
    Guest("woman_08", "Icon_Customer_05", "#A8694A", "#4A2C22", MINT, MINT, "#B05A3A", "bun", woman=True,
          extras=("apron",)),
]


def on_head(shape, yaw, pitch, lift=0.0):
    """A feature modelled facing +Z at the origin, set on the face at this yaw and pitch (degrees, up positive)."""
    return shape.at(z=HEAD_R + lift).turned(x=-pitch, y=yaw).at(y=HEAD_Y)


def head_point(yaw, pitch, lift=0.0):
    r = HEAD_R + lift
    y, p = radians(yaw), radians(pitch)
    return (r * cos(p) * sin(y), HEAD_Y + r * sin(p), r * cos(p) * cos(y))


def face(guest):
    eye = ball(0.075, 0.1, 0.04, 10).paint(EYE, "Glossy")
    glint = ball(0.026, 0.026, 0.01, 6).at(0.022, 0.035, 0.035).paint(WHITE, "Glossy")
    eyes = group(on_head(eye + glint, side * 21, 2, -0.01) for side in (1, -1))
    cheek = patch(oval(0.085, 0.06)).paint(rgba(STRAWBERRY, 0.55), "Shadow")
    cheeks = group(on_head(cheek, side * 34, -12, 0.006) for side in (1, -1))
    smile = tube([head_point(yaw, -18 - 6 * cos(radians(yaw * 5)), 0.004) for yaw in steps(-13, 13, 7)], 0.022, 5)
    brows = group(tube([head_point(side * yaw, 19 + 2 * cos(radians(yaw * 4 - 80)), 0.006) for yaw in steps(12, 30, 4)],
                       0.018, 4) for side in (1, -1))
    nose = on_head(ball(0.05, 0.04, 0.035, 8), 0, -6, -0.01).paint(mix(guest.skin, STRAWBERRY, 0.25))
    parts = [eyes, smile.paint(mix(EYE, CHERRY, 0.4)), brows.paint(mix(guest.hair, EYE, 0.4)), nose]
    if "freckles" in guest.extras:
        dot = patch(oval(0.014)).paint(rgba("#C8703E", 0.8), "Shadow")
        parts.append(group(on_head(dot, side * (28 + dx), -6 + dy, 0.008)
                           for side in (1, -1) for dx, dy in ((0, 0), (6, -3), (3, 4))))
    if "moustache" in guest.extras:
        def curl(side):
            return tube([head_point(side * yaw, -11 - 0.22 * yaw + 0.012 * yaw * yaw, 0.02) for yaw in steps(1, 18, 5)],
                        [0.04, 0.05, 0.03], 6)
        parts.append(group(curl(side) for side in (1, -1)).paint(guest.hair))
    return group(parts), cheeks


def cap_of_hair(guest, front=28, back=-70, puff=0.06):
    """Hair hugging the top and back of the head, down to `front` degrees above the brow at the front."""
    def keep(point):
        y, z = point.y - HEAD_Y, point.z
        angle = np.degrees(np.arctan2(y, z))  # 90 on top, 0 at the face, 180 at the back
        return angle > front if z > 0 else angle > 180 + back or y > 0 or z < -0.1
    return ball(HEAD_R + puff, HEAD_R + puff * 1.1, HEAD_R + puff, 16).at(y=HEAD_Y + 0.02).where(keep)


def hair(guest):
    color = guest.hair
    parts = []
    style = guest.style
    if style == "quiff":
        parts += [cap_of_hair(guest, 35), ball(0.3, 0.17, 0.24, 10).turned(x=-25).at(0.08, HEAD_Y + 0.5, 0.2)]
    elif style == "curls":
        curl = ball(0.15, sides=8)
        parts += [cap_of_hair(guest, 40, puff=0.04)]
        parts += [on_head(curl, yaw, pitch, -0.05) for yaw in range(-150, 180, 40) for pitch in (22, 50)]
        parts += [curl.at(0, HEAD_Y + HEAD_R + 0.02, 0)]
    elif style == "beanie":
        hat = lathe([(HEAD_R + 0.07, HEAD_Y + 0.12), (HEAD_R + 0.06, HEAD_Y + 0.3), (0.42, HEAD_Y + 0.55),
                     (0.2, HEAD_Y + 0.66), (0, HEAD_Y + 0.68)], 20).turned(x=-8, about=(0, HEAD_Y, 0))
        brim = torus(HEAD_R + 0.06, 0.08, 20).scaled(1, 1.3, 1).at(y=HEAD_Y + 0.15).turned(x=-8, about=(0, HEAD_Y, 0))
        pompom = ball(0.13, sides=8).at(0, HEAD_Y + 0.78, -0.08)
        parts += [cap_of_hair(guest, 20, -80, 0.03)]
        return group(parts).paint(color), (hat + pompom).paint(CHERRY) + brim.paint(tint(CHERRY, 0.35))
    elif style == "tophat":
        parts += [cap_of_hair(guest, 30, -85, 0.04)]
        hat = cylinder(0.36, 0.62, 0.04, top=0.4, sides=20).at(y=HEAD_Y + 0.38)
        brim = cylinder(0.58, 0.06, 0.03, sides=24).at(y=HEAD_Y + 0.36)
        band = cylinder(0.375, 0.13, 0.02, sides=20).at(y=HEAD_Y + 0.42)
        hat = (hat + brim).paint("#3B2E4A", "Glossy") + band.paint(GOLD, "Gold")
        return group(parts).paint(color), hat.turned(z=-8, about=(0, HEAD_Y, 0))
    elif style == "pigtails":
        parts += [cap_of_hair(guest, 30)]
        for side in (1, -1):
            parts.append(ball(0.2, 0.3, 0.2, 10).turned(z=side * 30).at(side * 0.66, HEAD_Y - 0.05, -0.1))
        bows = group(ball(0.1, 0.07, 0.05, 8).at(side * 0.56, HEAD_Y + 0.22, -0.05) for side in (1, -1))
        return group(parts).paint(color), bows.paint(CHERRY, "Glossy")
    elif style == "bob":
        shell = ball(HEAD_R + 0.09, HEAD_R + 0.08, HEAD_R + 0.08, 18).at(y=HEAD_Y + 0.03)
        parts += [shell.where(lambda p: p.y > HEAD_Y - 0.28 and (p.z < 0.12 or p.y > HEAD_Y + 0.28))]
        fringe = ball(0.5, 0.14, 0.2, 12).at(0, HEAD_Y + 0.36, 0.36)
        parts.append(fringe)
    elif style == "long":
        shell = ball(HEAD_R + 0.07, HEAD_R + 0.07, HEAD_R + 0.07, 18).at(y=HEAD_Y + 0.02)
        parts += [shell.where(lambda p: p.z < 0.1 or p.y > HEAD_Y + 0.3)]
        parts.append(lathe([(0.5, HEAD_Y - 0.75), (0.6, HEAD_Y - 0.4), (0.62, HEAD_Y)], 16, sweep=200)
                     .turned(y=180).at(z=-0.08))
        for side in (1, -1):
            parts.append(ball(0.17, 0.42, 0.16, 10).at(side * 0.5, HEAD_Y - 0.42, 0.08))
    elif style == "bun":
        parts += [cap_of_hair(guest, 32), ball(0.24, sides=12).at(0, HEAD_Y + HEAD_R + 0.1, -0.12)]
    return group(parts).paint(color), None


def torso(guest):
    """The body from the hips up, and what dresses it."""
    if guest.woman:
        profile = [(0.0, HIP - 0.08), (0.52, HIP - 0.06), (0.56, HIP + 0.02), (0.46, HIP + 0.3), (0.38, NECK - 0.2),
                   (0.3, NECK - 0.06), (0.14, NECK + 0.02), (0, NECK + 0.04)]
    else:
        profile = [(0.0, HIP - 0.04), (0.4, HIP - 0.02), (0.46, HIP + 0.12), (0.46, NECK - 0.3), (0.38, NECK - 0.1),
                   (0.16, NECK + 0.02), (0, NECK + 0.04)]
    body = lathe(spline(profile, 2), 20).scaled(1, 1, 0.86)
    split = HIP + (0.26 if guest.woman else 0.16)
    body = body.paint_faces(lambda p: guest.top if p.y > split else guest.bottom)
    parts = [body]
    if "stripes" in guest.extras:
        parts += [torus(0.47, 0.035, 20).scaled(1, 1, 0.86).at(y=y).paint(CREAM) for y in (HIP + 0.3, HIP + 0.45)]
    neck = cylinder(0.16, 0.16, 0.03, sides=10).at(y=NECK - 0.06).paint(guest.skin)
    parts.append(neck)
    if "bowtie" in guest.extras:
        wing = ball(0.11, 0.07, 0.04, 8).at(x=0.09)
        parts.append((wing.paired() + ball(0.04, sides=6)).at(0, NECK - 0.09, 0.33).paint(CHERRY, "Glossy"))
    if "collar" in guest.extras or "pearls" in guest.extras:
        ring = torus(0.24, 0.045 if "collar" in guest.extras else 0.03, 16).scaled(1, 1, 0.86).at(y=NECK - 0.1)
        parts.append(ring.paint(WHITE if "collar" in guest.extras else "#FFF8EE", "Glossy"))
    if "vest" in guest.extras:
        vest = lathe([(0.47, HIP + 0.2), (0.47, NECK - 0.3), (0.4, NECK - 0.12)], 20, sweep=80).scaled(1, 1, 0.87)
        parts.append(vest.paint(GOLD, "Gold"))
        parts += [ball(0.035, sides=6).at(0, y, 0.41).paint(WHITE, "Glossy") for y in (HIP + 0.35, HIP + 0.5)]
    if "apron" in guest.extras:
        apron = sheet(0.5, 0.55, (0.1, 0.1)).bent(lambda x, y, z: (x, y, z + 0.05 - x * x * 1.2)).at(0, HIP + 0.18, 0.42)
        parts.append(apron.paint(WHITE).two_sided())
        parts.append(torus(0.09, 0.02, 10).turned(x=90).at(0, HIP + 0.25, 0.45).paint(STRAWBERRY))
    if "hood" in guest.extras:
        parts.append(torus(0.3, 0.09, 16).scaled(1, 1, 0.9).turned(x=-20).at(0, NECK - 0.06, -0.08)
                     .paint(tint(guest.top, 0.15)))
    if guest.woman:
        skirt = lathe([(0.5, HIP - 0.14), (0.66, HIP - 0.2), (0.7, HIP - 0.16), (0.47, HIP + 0.28)], 22,
                      ribs=11, depth=0.06)
        parts.append(skirt.scaled(1, 1, 0.9).paint(guest.bottom if guest.bottom != WHITE else guest.top))
        if guest.vip:
            parts.append(torus(0.68, 0.035, 24).scaled(1, 1, 0.9).at(y=HIP - 0.17).paint(GOLD, "Gold"))
    buttons = not guest.woman and "vest" not in guest.extras and "stripes" not in guest.extras
    if buttons:
        parts += [ball(0.03, sides=6).at(0, y, 0.41).paint(CREAM, "Glossy") for y in (HIP + 0.3, HIP + 0.45)]
    return group(parts)


def arm(guest, side):
    x, y = SHOULDER
    sleeve = tube([(side * x, y, 0), (side * (x + 0.1), y - 0.3, 0.02), (side * (x + 0.12), y - 0.5, 0.04)],
                  [0.13, 0.12, 0.11], 8)
    hand = ball(0.12, sides=10).at(side * (x + 0.13), y - 0.6, 0.05)
    cuff = torus(0.11, 0.03, 10).at(0, -0.48, 0).at(side * (x + 0.12), y, 0.04)
    sleeve_colour = guest.top if "stripes" not in guest.extras else guest.top
    return sleeve.paint(sleeve_colour) + hand.paint(guest.skin) + cuff.paint(tint(sleeve_colour, 0.4))


def leg(guest, side):
    x = 0.19 * side
    trouser = tube([(x, HIP, 0), (x, 0.14, 0)], 0.13, 8).paint(guest.skin if guest.woman else guest.bottom)
    shoe = ball(0.16, 0.1, 0.22, 10).at(x, 0.08, 0.05).paint(guest.shoes, "Glossy")
    return trouser + shoe


def crown_of(guest):
    if "tiara" in guest.extras:
        points = [(0.0, 0), (0.07, 0.22), (0.14, 0.06), (0.22, 0.3), (0.3, 0.06), (0.37, 0.22), (0.44, 0)]
        tiara = slab([(x - 0.22, y) for x, y in points] + [(0.22, -0.06), (-0.22, -0.06)], 0.05, 0.015)
        gem = ball(0.05, sides=8).at(0, 0.17, 0.03).paint(STRAWBERRY, "Glossy")
        return (tiara.paint(GOLD, "Gold") + gem).turned(x=-20).at(0, HEAD_Y + HEAD_R + 0.02, 0.18)
    if "headband" in guest.extras:
        band = torus(HEAD_R + 0.07, 0.045, 20).turned(x=-70).at(y=HEAD_Y + 0.12)
        return (band.where(lambda p: p.y > HEAD_Y + 0.05) + ball(0.1, 0.07, 0.05, 8).at(0.32, HEAD_Y + 0.5, 0.3)) \
            .paint(BUTTER, "Glossy")
    return None


def ears(guest):
    ear = ball(0.1, 0.13, 0.06, 8)
    return group(ear.at(side * (HEAD_R - 0.03), HEAD_Y - 0.02, -0.02) for side in (1, -1)).paint(guest.skin)


def head_shapes(guest):
    skull = ball(HEAD_R, HEAD_R * 0.96, HEAD_R * 0.95, 18).at(y=HEAD_Y).paint(guest.skin)
    features, cheeks = face(guest)
    locks, hat = hair(guest)
    parts = [skull, features, cheeks, locks, ears(guest)]
    if hat is not None:
        parts.append(hat)
    crown = crown_of(guest)
    if crown is not None:
        parts.append(crown)
    return group(parts)


def build(guest):
    head = head_shapes(guest)
    return [
        node("Body", node("Torso", torso(guest), pivot=(0, HIP, 0)),
             node("Head", head, pivot=(0, NECK, 0)),
             node("ArmL", arm(guest, 1), pivot=(SHOULDER[0], SHOULDER[1], 0)),
             node("ArmR", arm(guest, -1), pivot=(-SHOULDER[0], SHOULDER[1], 0)),
             pivot=(0, HIP, 0)),
        node("LegL", leg(guest, 1), pivot=(0.19, HIP, 0)),
        node("LegR", leg(guest, -1), pivot=(-0.19, HIP, 0)),
        node("Shadow", shadow(0.62, 0.5, strength=0.35)),
    ]


def head_only(root):
    return next(part for part in root.walk() if part.name == "Head").shape


for each in GUESTS:
    model(f"Models/Room/Guests/{each.key}", reach=0.35, occlusion=0.7, view=(20, 8),
          icons=[Icon(f"Icon/{each.icon}", 256, 12, 4, shape=head_only)])(
        lambda guest=each: build(guest))
