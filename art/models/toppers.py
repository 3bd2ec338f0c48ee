"""What a themed cake wears from its first step: a snowman's hat and face, a monster's eyes and horns, a toadstool's
spots, a pumpkin's stalk and ribs, a kitten's ears and face, an igloo's blocks and door with penguins, an ice cream's
cherry, wafer and waffle cone, a cactus's arms and flowers, slices of watermelon, a burger's sesame and flag, a fir
tree's star and baubles. Each is made in the cake's own space, its foot at y = 0 and its front towards +Z, to
fit the target outline that art/levels/bake.py gives the level, so that it sits on the carved cake's surface."""

from math import cos, radians, sin

import numpy as np

from kit import *
from levels.bake import (BURGER, CACTUS, FIR_TREE, ICE_CREAM, IGLOO, KITTY, MONSTER, MUSHROOM, PUMPKIN, SNOWMAN,
                         WATERMELON)
from palette import *

COAL = "#3A2B2E"
FUR, EAR_PINK, NOSE_PINK = "#FFFDF8", "#FFB3C9", "#FF7FA5"
ICE, PENGUIN = "#F2FAFF", "#33395A"
WAFFLE, WAFER = "#C98A4A", "#F0C98A"
CACTUS_GREEN, BLOSSOM = "#8FD46B", "#FF7FA5"
FLESH, PITH, RIND, SEED = "#FF5F73", "#F6FFE9", "#3E9E4E", "#3A2A2A"
CARROT = "#FF8A3C"
SCARF, SCARF_STRIPE = "#E8504A", "#FFF6E9"
HORN = "#FFE3A0"
STALK = "#7E9A48"
TOPPER_VIEW = (0, 15)
# The order picture shows the cake from its front (+Z). The result's photo is taken while the turntable, which turns on
# as the cake is brought round to its front, stands this far past it: what lies between the two shows in both.
PHOTO_SIDE = -135
# How far a piece that is stuck on the cake stands off its surface, so that the surface never shows through it.
LIFT = 0.012


def radius_at(outline, height):
    """The outline's radius at this height, as the cake's body follows it: straight from point to point."""
    for (upper_radius, upper), (lower_radius, lower) in zip(outline, outline[1:]):
        if height >= lower:
            if upper == lower:
                return upper_radius
            return lower_radius + (upper_radius - lower_radius) * min((height - lower) / (upper - lower), 1)
    return outline[-1][0]


def outward(outline, height, degrees):
    """The surface's point at this height and angle from the front, and its outward normal there."""
    rise = 0.01
    slope = (radius_at(outline, height + rise) - radius_at(outline, height - rise)) / (2 * rise)
    across = np.array([sin(radians(degrees)), 0, cos(radians(degrees))])
    normal = across - slope * np.array([0, 1, 0])
    return across * radius_at(outline, height) + (0, height, 0), normal / np.linalg.norm(normal)


def height_at(outline, radius):
    """The height at which the top of the outline, where it widens going down, reaches this radius."""
    for (upper_radius, upper), (lower_radius, lower) in zip(outline, outline[1:]):
        if upper_radius <= radius <= lower_radius and lower_radius > upper_radius:
            return upper + (lower - upper) * (radius - upper_radius) / (lower_radius - upper_radius)
    return outline[0][1]


def stuck(piece, outline, height, degrees, lift=LIFT):
    """A piece modelled with its +Y as its outside, laid on the surface there."""
    point, normal = outward(outline, height, degrees)
    return piece.aimed(normal).at(*(point + normal * lift))


def along_surface(outline, heights, degrees, lift):
    """Points that follow the surface down the given heights at one angle."""
    points = [outward(outline, height, degrees) for height in heights]
    return [tuple(point + normal * lift) for point, normal in points]


def coal(size):
    return ball(size, size * 0.6, size, 8).paint(COAL, "Glossy")


# The snowman

@model("Models/Toppers/Snowman", reach=0.08, view=TOPPER_VIEW)
def snowman():
    """A top hat with a holly sprig over the cake's knob, a coal face with a carrot nose, a scarf and twig arms."""
    brim_height = 1.2
    hat = (cylinder(0.44, 0.035, 0.015, sides=32).at(y=brim_height)
           + cylinder(0.28, 0.32, 0.03, top=0.29, sides=32).at(y=brim_height)).paint(COAL, "Glossy")
    band = cylinder(0.288, 0.075, 0.01, sides=32).at(y=brim_height + 0.035).paint(SCARF, "Satin")
    holly = holly_sprig().at(0.11, brim_height + 0.08, 0.265)
    eyes = group(stuck(coal(0.05), SNOWMAN, 1.11, 22 * side) for side in (-1, 1))
    mouth = group(stuck(coal(0.027), SNOWMAN, 0.985 + 0.014 * abs(i) ** 1.5, 12 * i) for i in range(-2, 3))
    nose_root, nose_out = outward(SNOWMAN, 1.05, 0)
    nose = cone(0.055, 0.26, 10).aimed(nose_out + (0, -0.1, 0)).at(*(nose_root - nose_out * 0.02))
    nose = nose.paint(lambda p: CARROT if (p.z * 40) % 2 > 0.35 else "#F07A22", "Satin")
    buttons = group(stuck(coal(0.055), SNOWMAN, height, 0) for height in (0.72, 0.57, 0.42))
    body = hat + band + holly.turned(y=PHOTO_SIDE / 3 - 22.5) + eyes + mouth + nose + buttons + scarf() + arms()
    return [node("Body", body)]


def holly_sprig():
    leaf = slab([(0, 0), (0.04, 0.03), (0.05, 0.07), (0.03, 0.1), (0, 0.13), (-0.03, 0.1), (-0.05, 0.07),
                 (-0.04, 0.03)], 0.012).paint(LEAF, "Glossy")
    leaves = leaf.turned(z=-60) + leaf.turned(z=60) + leaf.turned(z=-5)
    berries = group(ball(0.028, sides=8).at(x, y, 0.01) for x, y in ((-0.025, 0.0), (0.025, 0.005), (0, 0.035)))
    return leaves.turned(y=25) + berries.paint(CHERRY, "Glossy")


def scarf():
    neck = 0.905
    stripes = lambda p: SCARF_STRIPE if (np.arctan2(p.x, p.z) * 8 + 20) % 2 < 0.45 else SCARF
    wrap = torus(radius_at(SNOWMAN, neck) + 0.05, 0.07, 32, 8).scaled(1, 0.85, 1).at(y=neck).paint(stripes, "Satin")
    knot = PHOTO_SIDE / 2
    tails = [scarf_tail(knot + 12, 0.5), scarf_tail(knot - 14, 0.58)]
    point, normal = outward(SNOWMAN, neck - 0.01, knot)
    knot_ball = ball(0.075, 0.07, 0.06, 10).aimed(normal).at(*(point + normal * 0.09)).paint(SCARF, "Satin")
    return wrap + knot_ball + group(tails)


def scarf_tail(degrees, end):
    """One end of the scarf, hanging from the knot down the body, striped and fringed at its foot."""
    tail = strip(SNOWMAN, steps(end, 0.88, 8), degrees, 0.05, 0.07, 0.02)
    tail = tail.paint(lambda p: SCARF_STRIPE if 0 < p.y - end - 0.04 < 0.04 or 0 < p.y - end - 0.12 < 0.04 else SCARF,
                      "Satin")
    point, normal = outward(SNOWMAN, end, degrees)
    across = np.array([cos(radians(degrees)), 0, -sin(radians(degrees))])
    fringe = group(tube([point + normal * 0.05 + across * w, point + normal * 0.055 + across * w * 1.1 - (0, 0.06, 0)],
                        0.012, 5) for w in steps(-0.055, 0.055, 5))
    return tail + fringe.paint(SCARF, "Satin")


def strip(outline, heights, degrees, lift, half_width, half_thickness):
    """A flat band that lies down the surface at one angle, like the end of a scarf."""
    across = np.array([cos(radians(degrees)), 0, -sin(radians(degrees))])
    rows = []
    for height in heights:
        point, normal = outward(outline, height, degrees)
        centre = point + normal * lift
        rows.append([centre + across * w + normal * t for w, t in
                     ((half_width, -half_thickness), (half_width, half_thickness), (-half_width, half_thickness),
                      (-half_width, -half_thickness))])
    return loft(rows).two_sided()


def arms():
    parts = []
    for side in (-1, 1):
        root, normal = outward(SNOWMAN, 0.7, 82 * side)
        tip = root + normal * 0.5 + (0, 0.28, 0)
        twig = tube([root - normal * 0.05, root + normal * 0.25 + (0, 0.12, 0), tip], [0.032, 0.02], 6)
        fork = tube([root + normal * 0.3 + (0, 0.15, 0), root + normal * 0.42 + (0, 0.3, 0) + (0, 0, 0.04)], 0.015, 5)
        fingers = group(tube([tip, tip + normal * 0.1 + (0, 0.02 + 0.06 * k, 0)], 0.013, 5) for k in (-1, 1))
        parts.append((twig + fork + fingers).paint("#7A5238", "Satin"))
    return group(parts)


# The monster

@model("Models/Toppers/Monster", reach=0.08, view=TOPPER_VIEW)
def monster():
    """Two big googly eyes, curly horns, fangs over the groove that is its mouth, and spines towards the photo's side."""
    eyes = group(googly_eye(0.17, -7 * side).aimed(outward(MONSTER, 0.9, 21 * side)[1])
                 .at(*outward(MONSTER, 0.9, 21 * side)[0]) for side in (-1, 1))
    horns = group(horn(side) for side in (-1, 1))
    fangs = group(fang(0.07, 0.14, 12 * side) for side in (-1, 1)) + group(fang(0.035, 0.07, a) for a in (-30, 30))
    top = MONSTER[0][1]
    spines = [spine(0.075 - 0.01 * i).at(z=-0.14 - 0.13 * i, y=top - 0.01) for i in range(3)]
    spines += [stuck(spine(0.055 - 0.008 * i), MONSTER, height, 180, -0.01) for i, height in enumerate((1.06, 0.96))]
    return [node("Body", eyes + horns + fangs + group(spines).turned(y=PHOTO_SIDE - 180))]


def spine(size):
    return cone(size, size * 1.7, 10).paint(lambda p: blend(HORN, "#F5C96A", p.y / size), "Satin")


def googly_eye(size, look):
    """An eye that bulges out of the surface along +Y, its pupil turned `look` degrees towards the middle, and a lid."""
    white = ball(size, size * 0.8, size, 16).paint(WHITE, "Glossy")
    pupil = ball(size * 0.5, size * 0.3, size * 0.5, 12).at(y=size * 0.62).turned(z=look, x=8)
    glint = ball(size * 0.16, size * 0.1, size * 0.16, 8).at(x=size * 0.16, y=size * 0.82, z=-size * 0.14)
    lid = ball(size * 1.06, size * 0.5, size * 1.06, 16).where(lambda p: p.y > 0.0 and p.z < -size * 0.35)
    return white + pupil.paint(COAL, "Glossy") + glint.paint(WHITE, "Glossy") + lid.paint("#8E63D6", "Satin")


def horn(side):
    base = np.array([0.32 * side, 1.04, -0.05])
    path = [base, base + (0.06 * side, 0.14, 0), base + (0.17 * side, 0.24, 0.01), base + (0.27 * side, 0.26, 0.03)]
    radii = [0.1, 0.085, 0.055, 0.02]
    curve = spline(path, 4)
    shaft = tube(curve, list(np.interp(np.linspace(0, 1, len(curve)), np.linspace(0, 1, 4), radii)), 12)
    return shaft.paint(lambda p: HORN if (p.y * 30) % 2 < 1.4 else "#F5C96A", "Satin")


def fang(width, length, degrees):
    """A tooth that hangs from the upper lip, over the groove of the mouth."""
    lip = 0.77
    tooth = cone(width, length, 8).scaled(1, 1, 0.6).turned(x=180).at(z=radius_at(MONSTER, lip) + 0.005, y=lip)
    return tooth.turned(y=degrees).paint(WHITE, "Glossy")


# The toadstool

@model("Models/Toppers/Mushroom", reach=0.08, view=TOPPER_VIEW)
def mushroom():
    """White spots over the cap, a frilled ring round the stem, and little toadstools in the moss at its foot."""
    spots = [stuck(spot(0.12), MUSHROOM, 0.99, 0)]
    spots += [stuck(spot(0.12), MUSHROOM, 0.915, 72 * i + 20) for i in range(5)]
    spots += [stuck(spot(0.105 - 0.02 * (i % 2)), MUSHROOM, 0.79 + 0.02 * (i % 2), 45 * i + 2) for i in range(8)]
    ring_height = 0.47
    frill = lathe([(0.34, ring_height + 0.03), (0.42, ring_height - 0.02), (0.47, ring_height - 0.08),
                   (0.455, ring_height - 0.085), (0.4, ring_height - 0.03), (0.34, ring_height)], 36, ribs=18,
                  depth=0.06).two_sided().paint(CREAM, "Satin")
    foot = group(toadstool(size).turned(y=angle * 2).at(*around_foot(angle, 0.66)) for angle, size in
                 ((30, 1.0), (62, 0.7), (165, 0.9), (250, 1.0), (285, 0.65)))
    moss = group(ball(0.07, 0.045, 0.07, 6).at(*around_foot(angle, 0.53 + 0.04 * (i % 2)))
                 for i, angle in enumerate(range(0, 360, 30)))
    return [node("Body", group(spots) + frill + foot + moss.paint("#7CC46A", "Satin"))]


def around_foot(degrees, distance):
    return distance * sin(radians(degrees)), 0, distance * cos(radians(degrees))


def toadstool(size):
    """A small toadstool standing on y = 0, red with white dots."""
    stem = cylinder(0.045, 0.12, 0.015, top=0.035, sides=8).paint(CREAM, "Satin")
    cap = ball(0.11, 0.075, 0.11, 10).where(lambda p: p.y > -0.01).at(y=0.11).paint(CHERRY, "Glossy")
    dots = group(ball(0.022, 0.01, 0.022, 4).aimed((sin(radians(a)) * 0.7, 1, cos(radians(a)) * 0.7)).at(
        0.065 * sin(radians(a)), 0.165, 0.065 * cos(radians(a))) for a in range(0, 360, 90))
    return (stem + cap + dots.paint(WHITE, "Satin") + ball(0.025, 0.01, 0.025, 6).at(y=0.188).paint(WHITE)).scaled(
        size)


def spot(size):
    return ball(size, size * 0.22, size, 10).paint(lambda p: "#FFFDF8" if p.y > 0 else "#F3E6D3", "Satin")


# The pumpkin

@model("Models/Toppers/Pumpkin", reach=0.1, view=TOPPER_VIEW)
def pumpkin():
    """A woody stalk over the cake's own, a leaf and a curling tendril on the top, and the grooves of its ribs."""
    top = PUMPKIN[2][1]
    stalk = cylinder(0.17, 0.3, 0.04, top=0.13, sides=12, ribs=6, depth=0.14)
    stalk = stalk.bent(lambda x, y, z: (x + 0.05 * (y / 0.3) ** 3, y, z)).at(y=top - 0.04)
    stalk = stalk.paint(lambda p: blend(STALK, "#A07A48", (p.y - top) / 0.3), "Satin")
    cut = ball(0.115, 0.03, 0.115, 10).at(x=0.05, y=top + 0.255).paint("#C9B07A", "Satin")
    leaf = pumpkin_leaf().scaled(1.3).turned(x=52, y=-35).at(-0.05, top + 0.02, 0.08)
    coil = [(0.14 + 0.05 * t + 0.06 * cos(t * 9), top + 0.03 + 0.015 * sin(t * 9), -0.1 + 0.06 * sin(t * 9) - 0.2 * t)
            for t in steps(0, 1.4, 40)]
    tendril = tube(coil, 0.016, 6).turned(y=140).paint(LEAF, "Satin")
    grooves = group(rib_groove(360 * i / 10 + 18) for i in range(10))
    return [node("Body", stalk + cut + leaf + tendril + grooves)]


def pumpkin_leaf():
    """A lobed leaf in the XY plane, its stem at the origin, with its veins raised."""
    outline = []
    for angle in steps(-100, 100, 41):
        lobe = 0.22 + 0.06 * cos(radians(angle) * 5) ** 2
        outline.append((lobe * sin(radians(angle)), 0.2 + lobe * cos(radians(angle))))
    leaf = slab([(0, 0.02)] + outline, 0.018).paint(lambda p: blend("#4FA85E", LEAF, p.y / 0.45), "Satin")
    veins = group(tube([(0, 0.04, 0.01), (0.2 * sin(radians(a)), 0.2 + 0.2 * cos(radians(a)), 0.01)], 0.01, 5)
                  for a in (-60, 0, 60))
    return leaf + veins.paint("#8ED47B", "Satin")


def rib_groove(degrees):
    """A dark line down the pumpkin between two ribs, from near the stalk to its foot."""
    inner = [tuple(np.array([sin(radians(degrees)), 0, cos(radians(degrees))]) * r + (0, PUMPKIN[2][1] + 0.006, 0))
             for r in (0.2, 0.3, 0.4)]
    side = along_surface(PUMPKIN, steps(0.76, 0.05, 16), degrees, 0.004)
    return tube(inner + side, 0.022, 6).paint("#D9661A", "Satin")


# The kitten

@model("Models/Toppers/Kitty", reach=0.08, view=TOPPER_VIEW)
def kitty():
    """Pointed ears, one with a bow, big shining eyes, a pink nose and mouth, whiskers, paws in front and a tail."""
    ears = group(cat_ear().turned(z=-28 * side).at(x=0.36 * side, y=0.74).turned(y=-10 * side) for side in (-1, 1))
    bow = ribbon_bow().turned(z=24).at(-0.5, 0.88, 0.14)
    eyes = group(stuck(cat_eye(), KITTY, 0.52, 27 * side) for side in (-1, 1))
    nose = stuck(ball(0.05, 0.03, 0.038, 10).paint(NOSE_PINK, "Glossy"), KITTY, 0.43, 0)
    mouth_points = [outward(KITTY, 0.4 - 0.035 * sin(radians(a * 18)) ** 2, a)[0] * 1.012 for a in steps(-10, 10, 13)]
    mouth = tube(mouth_points, 0.01, 5).paint(COAL, "Satin")
    cheeks = group(stuck(ball(0.09, 0.01, 0.06, 10), KITTY, 0.4, 40 * side) for side in (-1, 1)).paint(EAR_PINK)
    whiskers = group(whisker(side, rise) for side in (-1, 1) for rise in (-0.03, 0.0, 0.03)).paint(COAL, "Satin")
    paws = group(paw().at(0.2 * side, 0, radius_at(KITTY, 0.05) + 0.13) for side in (-1, 1))
    return [node("Body", ears + bow + eyes + nose + mouth + cheeks + whiskers + paws + cat_tail())]


def cat_ear():
    """A rounded triangle standing on y = 0 in the XY plane, white outside and pink within."""
    outline = rounded([(-0.17, 0), (0.17, 0), (0.02, 0.34)], 0.05, 3, closed=True)
    outside = slab(outline, 0.07).paint(FUR, "Satin")
    inside = slab([(x * 0.6, y * 0.62 + 0.03) for x, y in outline], 0.02).at(z=0.03).paint(EAR_PINK, "Satin")
    return outside + inside


def ribbon_bow():
    loop = ball(0.1, 0.06, 0.04, 10).at(x=0.085)
    return (loop.turned(z=12) + loop.turned(z=168) + ball(0.04, 0.045, 0.045, 8)).paint(NOSE_PINK, "Glossy")


def cat_eye():
    eye = ball(0.07, 0.03, 0.09, 14).paint(COAL, "Glossy")
    glints = ball(0.026, 0.01, 0.026, 8).at(0.02, 0.028, -0.03) + ball(0.013, 0.008, 0.013, 6).at(-0.025, 0.025, 0.03)
    return eye + glints.paint(WHITE, "Glossy")


def whisker(side, rise):
    root, normal = outward(KITTY, 0.41 + rise, 24 * side)
    tip = root + normal * 0.26 + np.array([0.14 * side, rise * 2.5 + 0.02, 0])
    return tube([root - normal * 0.01, tip], [0.011, 0.006], 5)


def paw():
    """A round paw resting on the stand, with three pink toe pads showing in front."""
    pad = group(ball(0.022, 0.016, 0.01, 6).at(x, 0.06, 0.1) for x in (-0.04, 0, 0.04)).paint(EAR_PINK, "Satin")
    return ball(0.1, 0.07, 0.12, 12).at(y=0.03).paint(FUR, "Satin") + pad


def cat_tail():
    """A tail curling up round the cake's side, where the result's photo sees it."""
    path = []
    for t in steps(0, 1, 14):
        angle = PHOTO_SIDE + 30 - 60 * t
        height = 0.06 + 0.4 * t ** 1.4
        path.append(outward(KITTY, height, angle)[0] * (1 + 0.12 * sin(t * 3.1)))
    tail = tube(path, list(steps(0.075, 0.06, 14)), 10)
    return tail.paint(lambda p: EAR_PINK if p.y > 0.4 else FUR, "Satin")


# The igloo

@model("Models/Toppers/Igloo", reach=0.1, view=TOPPER_VIEW)
def igloo():
    """Courses of snow blocks, a tunnel to the door, and a penguin at it with another round the side."""
    courses = [0.2, 0.4, 0.57, 0.71, 0.83]
    seams = group(torus(radius_at(IGLOO, height) + 0.004, 0.014, 32, 4).at(y=height) for height in courses)
    joints = []
    for i, (low, high) in enumerate(zip([0.0] + courses, courses + [0.92])):
        count = max(4, round(11 * radius_at(IGLOO, (low + high) / 2) / 0.85))
        for k in range(count):
            angle = 360 * (k + 0.5 * (i % 2)) / count
            if abs(((angle + 180) % 360) - 180) < 24 and high < 0.45:
                continue  # The tunnel stands there.
            joints.append(tube(along_surface(IGLOO, [low + 0.01, high - 0.01], angle, 0.004), 0.013, 3))
    blocks = (seams + group(joints)).paint(ICE, "Satin")
    penguins = penguin().turned(y=-20).at(0.42, 0, 0.9) + penguin().scaled(0.75).turned(y=PHOTO_SIDE + 20).at(
        *around_foot(PHOTO_SIDE, 0.98))
    return [node("Body", blocks + tunnel() + penguins)]


def tunnel():
    """A half-round tunnel of snow blocks out of the igloo's front, dark within."""
    radius, start, end = 0.27, 0.62, 1.0
    angles = [radians(a) for a in steps(0, 180, 17)]

    def half_ring(r, z):
        return [(r * cos(a), r * sin(a), z) for a in angles]

    arch = loft([half_ring(radius, z) for z in steps(start, end, 6)], closed=False).two_sided()
    arch = arch.paint_faces(lambda p: "#D6E9F7" if abs(p.z - 0.81) < 0.02 else ICE)
    rim = tube(half_ring(radius, end), 0.035, 6).paint(ICE)
    mouth = patch([(x, max(y, 0)) for x, y in arc(radius - 0.01, 0, 180, 12)] + [(-(radius - 0.01), 0)])
    mouth = mouth.at(z=end - 0.02).paint("#4A5A86", "Matte")
    return (arch + rim).made_of("Satin") + mouth


def penguin():
    """A round penguin standing on y = 0, facing +Z: dark back, white front, orange beak and feet, a red scarf."""
    body = ball(0.11, 0.15, 0.1, 12).at(y=0.15).paint(lambda p: WHITE if p.z > 0.03 and p.y < 0.22 else PENGUIN,
                                                       "Satin")
    head = ball(0.085, 0.08, 0.08, 10).at(y=0.3).paint(lambda p: WHITE if p.z > 0.045 and p.y < 0.31 else PENGUIN,
                                                     "Satin")
    eyes = group(ball(0.014, sides=6).at(0.03 * side, 0.315, 0.072) for side in (-1, 1)).paint(COAL, "Glossy")
    beak = cone(0.025, 0.06, 8).turned(x=90).at(y=0.295, z=0.07).paint(CARROT, "Satin")
    feet = group(ball(0.04, 0.015, 0.05, 8).at(0.045 * side, 0.01, 0.05) for side in (-1, 1)).paint(CARROT, "Satin")
    flippers = group(ball(0.025, 0.08, 0.045, 8).turned(z=20 * side).at(0.105 * side, 0.17, 0) for side in (-1, 1))
    scarf = torus(0.075, 0.022, 16, 5).at(y=0.235).paint(SCARF, "Satin")
    return body + head + eyes + beak + feet + flippers.paint(PENGUIN, "Satin") + scarf


# The ice cream

@model("Models/Toppers/IceCream", reach=0.08, view=TOPPER_VIEW)
def ice_cream():
    """A cherry on the scoop, a rolled wafer stuck in it, and the criss-cross of a waffle cone below."""
    top = ICE_CREAM[0][1]
    cherry = ball(0.1, 0.095, 0.1, 14).at(y=top + 0.085).paint(CHERRY, "Glossy")
    stem = tube(spline([(0, top + 0.17, 0), (0.02, top + 0.26, -0.01), (0.08, top + 0.32, -0.03)], 3), 0.012, 5)
    wafer = cylinder(0.045, 0.5, 0.01, sides=12).paint(lambda p: WAFER if (p.y * 18 + np.arctan2(p.x, p.z)) % 2 < 1.5
                                                        else WAFFLE, "Satin")
    wafer = wafer.turned(z=-28, x=-10).at(0.22, top - 0.12, -0.05).turned(y=PHOTO_SIDE / 2)
    cone_top = 0.68
    lines = [waffle_line(360 * k / 9, sweep) for k in range(9) for sweep in (-70, 70)]
    return [node("Body", cherry + stem.paint("#6BA34A", "Satin") + wafer + group(lines).paint(WAFFLE, "Satin")
                 + torus(radius_at(ICE_CREAM, cone_top) + 0.005, 0.02, 36, 4).at(y=cone_top).paint(WAFFLE, "Satin"))]


def waffle_line(start, sweep):
    """A groove of the cone that winds down round it, which crossing ones turn into a waffle's diamonds."""
    heights = steps(0.67, 0.03, 10)
    points = [outward(ICE_CREAM, height, start + sweep * i / 9) for i, height in enumerate(heights)]
    return tube([tuple(point + normal * 0.004) for point, normal in points], 0.014, 4)


# The cactus

@model("Models/Toppers/Cactus", reach=0.1, view=TOPPER_VIEW)
def cactus():
    """Two arms raised from its sides, a pink flower on top and a bud on one arm."""
    top = CACTUS[0][1]
    arms = cactus_arm(84, 0.5, 0.62) + cactus_arm(PHOTO_SIDE + 40, 0.4, 0.45)
    flower = blossom(0.4).turned(x=25).at(0.12, top + 0.04, 0.16)
    bud = blossom(0.2).turned(x=20).at(*arm_tip(84, 0.5, 0.62) + (0, 0.005, 0))
    return [node("Body", arms + flower + bud)]


def arm_path(degrees, height, reach):
    root, normal = outward(CACTUS, height, degrees)
    elbow = root + normal * 0.3
    return [root - normal * 0.05, root + normal * 0.12, elbow + (0, 0.04, 0), elbow + (0, reach * 0.6, 0),
            elbow + (0, reach, 0)]


def arm_tip(degrees, height, reach):
    return np.array(arm_path(degrees, height, reach)[-1]) + (0, 0.12, 0)


def cactus_arm(degrees, height, reach):
    """An arm that grows out of the side and turns up, ribbed like the cactus, with white prickles."""
    path = spline(arm_path(degrees, height, reach), 4)
    arm = tube(path, 0.12, 12).paint(lambda p: blend("#6FB84E", CACTUS_GREEN, 0.6 + 0.4 * sin(p.y * 40)), "Satin")
    prickles = group(ball(0.014, 0.03, 0.014, 4).aimed(direction).at(*(point + direction * 0.12))
                     for point in path[4::3]
                     for direction in [np.array([cos(radians(a)), 0.35, sin(radians(a))]) / 1.06
                                       for a in range(0, 360, 72)])
    return arm + prickles.paint(WHITE, "Satin")


def blossom(size):
    """A flower facing up, pointed pink petals round a butter middle."""
    petal = ball(size * 0.24, size * 0.07, size * 0.5, 8).turned(x=-18).at(z=size * 0.45)
    petals = petal.around(8).paint(BLOSSOM, "Glossy") + petal.scaled(0.7).turned(y=22.5).around(8).at(y=0.02).paint(
        "#FFB3C9", "Glossy")
    return petals + ball(size * 0.2, size * 0.12, size * 0.2, 10).at(y=size * 0.08).paint(BUTTER, "Satin")


# The watermelon

@model("Models/Toppers/Watermelon", reach=0.08, view=TOPPER_VIEW)
def watermelon():
    """A slice stuck in the top of the melon, and another leaning on it at the foot."""
    top = WATERMELON[0][1]
    big = melon_slice(0.42).turned(x=-12).at(y=top - 0.08, z=0.1)
    small = melon_slice(0.22).turned(x=-30).at(z=0.06).turned(y=PHOTO_SIDE / 2).at(
        *around_foot(PHOTO_SIDE / 2, radius_at(WATERMELON, 0.05) + 0.1))
    return [node("Body", big + small)]


def melon_slice(radius, thickness=0.07):
    """A wedge in the XY plane with its point at the origin and its rind up: red with seeds, a white band, green rind."""
    arc_of = lambda r: arc(r, 35, 145, 14)
    flesh = slab([(0, 0)] + arc_of(radius), thickness).paint(FLESH, "Satin")
    pith = slab(arc_of(radius + 0.03) + arc_of(radius - 0.005)[::-1], thickness * 0.96).paint(PITH, "Satin")
    rind = slab(arc_of(radius + 0.065) + arc_of(radius + 0.025)[::-1], thickness * 0.92).paint(RIND, "Satin")
    seeds = group(ball(0.014, 0.022, 0.008, 6).turned(z=angle - 90).at(
        *(np.array([cos(radians(angle)), sin(radians(angle)), 0]) * radius * share + (0, 0, side * thickness / 2)))
        for angle, share in ((60, 0.6), (90, 0.75), (120, 0.6), (75, 0.4), (105, 0.4), (90, 0.5))
        for side in (-1, 1)).paint(SEED, "Glossy")
    return flesh + pith + rind + seeds


# The burger

@model("Models/Toppers/Burger", reach=0.06, view=TOPPER_VIEW)
def burger():
    """Sesame seeds over the bun and a cocktail stick with a flag through it."""
    seeds = []
    for i in range(70):
        angle = i * 137.5
        height = height_at(BURGER, 0.8 * ((i + 0.5) / 70) ** 0.5)
        seed = ball(0.028, 0.012, 0.016, 6).turned(y=angle * 1.7)
        seeds.append(stuck(seed, BURGER, height, angle, 0.004))
    stick = cylinder(0.014, 0.55, 0.005, sides=6).at(y=0.62).paint(WAFER, "Satin")
    flag = slab([(0, 0)] + [(x, -0.03 * x / 0.24) for x in steps(0.06, 0.24, 4)] +
                [(x, -0.15 - 0.03 * x / 0.24) for x in steps(0.24, 0.06, 4)] + [(0, -0.15)], 0.01).at(x=0.014, y=1.15)
    flag = flag.paint_faces(lambda p: CHERRY if (p.x * 25) % 2 < 1 else WHITE).made_of("Satin")
    pick = (stick + flag + ball(0.03, sides=8).at(y=1.18).paint(CHERRY, "Glossy")).turned(z=-8).at(x=0.05, z=0.05)
    return [node("Body", group(seeds).paint("#FFF3D6", "Satin") + pick.turned(y=PHOTO_SIDE / 2 + 90))]


# The fir tree

@model("Models/Toppers/FirTree", reach=0.08, view=TOPPER_VIEW)
def fir_tree():
    """A gold star on the tip and baubles hung over the garlands of cream."""
    top = FIR_TREE[0][1]
    star_shape = slab(star(0.2, 0.085, 5), 0.06, 0.02).at(y=top + 0.2).paint(GOLD, "Gold")
    colours = [CHERRY, GOLD, SKY, STRAWBERRY, GOLD, LAVENDER]
    baubles = []
    for row, (height, count) in enumerate(((0.2, 7), (0.46, 6), (0.72, 5), (0.96, 3))):
        for k in range(count):
            angle = 360 * (k + 0.5 * (row % 2)) / count + 10
            point, normal = outward(FIR_TREE, height, angle)
            colour = colours[(k + row * 2) % len(colours)]
            material = "Gold" if colour == GOLD else "Glossy"
            baubles.append(ball(0.065, sides=10).at(*(point + normal * 0.2)).paint(colour, material))
    return [node("Body", star_shape + group(baubles))]
