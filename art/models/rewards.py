"""What the levels give as rewards: five guests caught in a pose, the stands of the three reward cakes, and the crown
that tops the cake of level 1007. Figures stand on y = 0, face +Z and are about 1.3 tall, round like the shop's guests."""

from dataclasses import dataclass

import numpy as np

from kit import *
from palette import *

SKIN = "#FFD9BF"
BLUSH = "#FF9FB5"
INK = "#4A2E2A"
FIGURE_VIEW = (20, 10)


@dataclass(frozen=True)
class Look:
    shirt: str
    trousers: str
    hair: str
    shoes: str = COCOA
    skirt: bool = False


@dataclass(frozen=True)
class Pose:
    """Where each hand goes, from its shoulder, and how the head leans; x is outward from the body."""

    left_hand: tuple = (0.12, -0.3, 0.04)
    right_hand: tuple = (0.12, -0.3, 0.04)
    left_elbow: tuple = (0.1, -0.15, 0.0)
    right_elbow: tuple = (0.1, -0.15, 0.0)
    head_tilt: float = 0
    shrug: float = 0


HEAD_Y, HEAD_RADIUS = 0.98, 0.27
SHOULDER = np.array([0.2, 0.7, 0.0])


def face(smile=0.08, wink=False, pucker=False):
    """Eyes with a glint, rosy cheeks and a mouth, on the front of a head of radius 1 about its centre."""
    def on_head(x, y):
        return np.array([x, y, np.sqrt(max(1 - x * x - y * y, 0.0))])

    parts = []
    for side in (-1, 1):
        eye = on_head(0.34 * side, 0.08)
        if wink and side > 0:
            lid = [on_head(0.34 + dx, 0.08 + 0.05 * (1 - (dx / 0.12) ** 2)) * 1.01 for dx in steps(-0.12, 0.12, 5)]
            parts.append(tube(lid, 0.028).paint(INK, "Glossy"))
        else:
            parts.append(ball(0.1, 0.13, 0.05).at(*eye * 0.98).paint(INK, "Glossy"))
            parts.append(ball(0.035, 0.035, 0.02).at(*(on_head(0.34 * side + 0.03, 0.13) * 1.02)).paint(WHITE, "Glossy"))
        parts.append(ball(0.12, 0.07, 0.03).at(*on_head(0.5 * side, -0.16) * 0.99).paint(BLUSH, "Matte"))
    if pucker:
        parts.append(torus(0.06, 0.03).turned(x=90).at(*on_head(0.0, -0.3)).paint("#E8456A", "Glossy"))
    else:
        mouth = [on_head(x, -0.28 - smile * (1 - (x / 0.2) ** 2)) * 1.005 for x in steps(-0.2, 0.2, 7)]
        parts.append(tube(mouth, 0.03).paint(INK, "Glossy"))
    return group(parts)


def arm(shoulder, elbow, hand, colour):
    path = spline([shoulder, shoulder + elbow, shoulder + hand], 3)
    sleeve = tube(path[:4], 0.065, 8).paint(colour, "Satin")
    skin = tube(path[3:], 0.052, 8).paint(SKIN, "Satin")
    return sleeve + skin + ball(0.07).at(*(shoulder + hand)).paint(SKIN, "Satin")


def figure(look, pose, face_parts, hair_parts=None):
    """A round guest: big head, short body, stubby legs. Returns (body, head) shapes."""
    legs = group(cylinder(0.075, 0.32, 0.03, sides=10).at(x=0.095 * side, y=0.06).paint(look.trousers)
                 for side in (-1, 1))
    shoes = group(ball(0.09, 0.06, 0.13, 10).at(x=0.095 * side, y=0.05, z=0.03).paint(look.shoes, "Glossy")
                  for side in (-1, 1))
    torso = lathe(spline([(0.16, 0.3), (0.25, 0.42), (0.24, 0.62), (0.16, 0.76), (0.08, 0.8), (0, 0.8)]), 24)
    body = torso.paint(look.shirt, "Satin")
    if look.skirt:
        body = body + lathe([(0.4, 0.12), (0.42, 0.16), (0.3, 0.38), (0.2, 0.5), (0, 0.5)], 32, ribs=12,
                            depth=0.05).paint(look.trousers, "Satin")
        legs = group(cylinder(0.06, 0.2, 0.02, sides=10).at(x=0.09 * side, y=0.04).paint(SKIN) for side in (-1, 1))
    lift = np.array([0, pose.shrug, 0])
    arms = group(arm(SHOULDER * (side, 1, 1) + lift, np.array(elbow) * (side, 1, 1), np.array(hand) * (side, 1, 1),
                     look.shirt)
                 for side, elbow, hand in ((1, pose.left_elbow, pose.left_hand), (-1, pose.right_elbow, pose.right_hand)))
    neck = cylinder(0.08, 0.1, 0.02).at(y=0.75).paint(SKIN)
    head = ball(HEAD_RADIUS, sides=24).paint(SKIN) + face_parts.scaled(HEAD_RADIUS)
    head = head + ears()
    if hair_parts is not None:
        head = head + hair_parts
    head = head.turned(z=pose.head_tilt).at(y=HEAD_Y)
    return legs + shoes + body + arms + neck, head


def ears():
    return group(ball(0.05, 0.07, 0.04).at(x=HEAD_RADIUS * side * 0.97, y=-0.01).paint(SKIN) for side in (-1, 1))


def cap_of_hair(colour, fringe=0.12, back=0.0):
    """Hair as a shell over the top and back of the head, with a soft fringe."""
    shell = ball(HEAD_RADIUS * 1.07, HEAD_RADIUS * 1.06, HEAD_RADIUS * 1.07, 24)
    shell = shell.where(lambda p: p.y > fringe * (1 + p.z / HEAD_RADIUS) * HEAD_RADIUS - back - 0.02 or p.z < -0.08)
    return shell.two_sided().paint(colour, "Satin")


def figure_model(look, pose, face_parts, hair, extras=()):
    body, head = figure(look, pose, face_parts, hair)
    parts = [body, head, *extras]
    return [node("Figure", group(parts)), node("Shadow", shadow(0.42, 0.34, 0.35))]


@model("Unlock/Action_S5_05", reach=0.12, view=FIGURE_VIEW)
def air_kiss():
    """Blows a kiss: one hand at the lips, the other flung wide, a heart on its way."""
    look = Look(shirt=STRAWBERRY, trousers="#7FA8E0", hair="#8A5A3A")
    pose = Pose(right_elbow=(0.04, -0.02, 0.24), right_hand=(-0.16, 0.19, 0.3), left_elbow=(0.18, 0.05, 0.05),
                left_hand=(0.4, 0.2, 0.1), head_tilt=-8)
    hearts = [slab(heart(0.09), 0.04).paint("#FF5C8A", "Glossy").turned(z=180, y=-15).at(-0.36, 1.02, 0.4),
              slab(heart(0.06), 0.03).paint("#FF8FB1", "Glossy").turned(z=165).at(-0.52, 1.22, 0.32)]
    bun = ball(0.11).at(y=HEAD_RADIUS * 0.95, z=-0.08).paint(look.hair, "Satin")
    return figure_model(look, pose, face(wink=True, pucker=True), cap_of_hair(look.hair) + bun, hearts)


@model("Unlock/Action_Princess", reach=0.12, view=FIGURE_VIEW)
def princess():
    """Curtsies in a ball gown, with a tiara and one hand raised to wave."""
    look = Look(shirt="#FFC2D6", trousers="#FF8FB8", hair="#F2C14E", skirt=True)
    pose = Pose(left_elbow=(0.16, 0.02, 0.04), left_hand=(0.24, 0.36, 0.1), right_elbow=(0.12, -0.16, 0.08),
                right_hand=(0.26, -0.3, 0.14), head_tilt=6)
    points = [(x, 0.045 + 0.05 * np.cos(x * 25) ** 2 + (0.05 if abs(x) < 0.02 else 0)) for x in steps(-0.14, 0.14, 9)]
    tiara = slab(points + [(0.14, 0), (-0.14, 0)], 0.02).paint(GOLD, "Gold").turned(x=-20)
    tiara = tiara.at(y=HEAD_RADIUS * 0.9, z=0.06)
    gem = ball(0.025).at(y=HEAD_RADIUS * 0.9 + 0.07, z=0.09).paint("#FF5C8A", "Glossy")
    locks = group(ball(0.08, 0.17, 0.08).at(x=0.22 * side, y=-0.12, z=-0.04).paint(look.hair) for side in (-1, 1))
    sash = torus(0.245, 0.03, 24).at(y=0.46).paint(WHITE, "Glossy")
    return figure_model(look, pose, face(0.1), cap_of_hair(look.hair, 0.2) + tiara + gem + locks, [sash])


@model("Unlock/Action_New_New", reach=0.12, view=FIGURE_VIEW)
def hippy():
    """Flashes a peace sign, in a tie-dye shirt, round glasses and a flower band."""
    look = Look(shirt="#FFB36B", trousers="#8ECDF5", hair="#6B4A32")
    pose = Pose(left_elbow=(0.14, 0.12, 0.06), left_hand=(0.18, 0.42, 0.1), right_elbow=(0.1, -0.16, 0.04),
                right_hand=(0.06, -0.1, 0.2), head_tilt=-6)
    band = torus(HEAD_RADIUS * 1.02, 0.022, 32).turned(x=-12).at(y=0.1).paint(MINT, "Satin")
    flowers = group(flower_bud(colour).at(*position) for colour, position in
                    ((BUTTER, (0.12, 0.16, 0.22)), (STRAWBERRY, (-0.1, 0.17, 0.23)), (LAVENDER, (0.24, 0.12, 0.08))))
    glasses = group(torus(0.07, 0.012, 16).turned(x=90).at(x=0.09 * side, y=0.02, z=HEAD_RADIUS + 0.005)
                    for side in (-1, 1)).paint(COCOA, "Glossy")
    fingers = group(tube([(0, 0, 0), (0.015 * side, 0.11, 0)], 0.02).at(*(SHOULDER + (0.18, 0.47, 0.1)))
                    for side in (-1, 1)).paint(SKIN)
    long_hair = ball(0.3, 0.3, 0.22, 20).at(y=-0.1, z=-0.1).paint(look.hair)
    tie_dye = lathe([(0.255, 0.4), (0.255, 0.66)], 24).paint(
        lambda p: ["#FF7FA5", "#FFD66B", "#7FD8BE", "#8ECDF5"][int((np.arctan2(p.x, p.z) + np.pi) * 3) % 4])
    return figure_model(look, pose, face(0.12), cap_of_hair(look.hair) + long_hair + band + flowers + glasses,
                        [fingers, tie_dye.scaled(1.01, 1, 1.01)])


def flower_bud(colour):
    petals = ball(0.035, 0.02, 0.035).at(x=0.03).around(5).paint(colour, "Satin")
    return petals + ball(0.02).paint(BUTTER if colour != BUTTER else "#FF9A3C", "Satin")


@model("Unlock/Action_Tamberlyne_Shrug", reach=0.12, view=FIGURE_VIEW)
def shrug():
    """Shrugs with palms up, shoulders high and the head to one side."""
    look = Look(shirt=MINT, trousers="#6B5A8E", hair="#3A2A2A")
    pose = Pose(left_elbow=(0.16, -0.16, 0.04), left_hand=(0.36, -0.08, 0.16), right_elbow=(0.16, -0.16, 0.04),
                right_hand=(0.36, -0.08, 0.16), head_tilt=14, shrug=0.05)
    palms = group(ball(0.06, 0.025, 0.07).at(*(SHOULDER * (side, 1, 1) + (0.36 * side, -0.03, 0.16)))
                  for side in (-1, 1)).paint(SKIN)
    quiff = ball(0.12, 0.08, 0.1).at(x=0.05, y=HEAD_RADIUS * 1.02, z=0.08).paint(look.hair)
    return figure_model(look, pose, face(-0.02), cap_of_hair(look.hair, 0.25) + quiff, [palms])


@model("Unlock/Action_Freedom", reach=0.12, view=FIGURE_VIEW)
def freedom():
    """Holds a torch up high, with a spiked crown, the other arm hugging a book."""
    look = Look(shirt="#7FD8BE", trousers="#5FB89E", hair="#8A5A3A", skirt=True)
    pose = Pose(left_elbow=(0.06, 0.2, 0.0), left_hand=(0.08, 0.52, 0.02), right_elbow=(0.12, -0.12, 0.12),
                right_hand=(0.0, -0.08, 0.24))
    hand = SHOULDER + (0.08, 0.52, 0.02)
    torch = (cylinder(0.03, 0.16, 0.01, top=0.045).at(*(hand + (0, -0.06, 0))).paint(GOLD, "Gold")
             + ball(0.07, 0.1, 0.07).at(*(hand + (0, 0.16, 0))).paint("#FF9A3C", "Glossy")
             + ball(0.04, 0.07, 0.04).at(*(hand + (0, 0.19, 0.02))).paint("#FFE27A", "Glossy"))
    spikes = cone(0.04, 0.2, 8).turned(x=35).at(y=HEAD_RADIUS * 0.62, z=HEAD_RADIUS * 0.72)
    crown = group(spikes.turned(y=angle) for angle in (-60, -30, 0, 30, 60)).paint("#5FB89E", "Satin")
    crown = crown + torus(HEAD_RADIUS * 0.92, 0.03, 24).at(y=HEAD_RADIUS * 0.45).paint("#5FB89E", "Satin")
    book = box(0.2, 0.26, 0.06, 0.015).turned(x=-10).at(-0.18, 0.5, 0.22).paint("#4FA88E", "Satin")
    return figure_model(look, pose, face(0.06), cap_of_hair(look.hair) + crown, [torch, book])


# The three reward cakes stand on these; the cake's foot is at y = 0, and the stand reaches below it.

@model("Models/Rewards/IceCreamCone", reach=0.3, view=(0, 15))
def ice_cream_cone():
    """A waffle cone for a cake shaped like a scoop, checked in diamonds, on a plate."""
    cone_shape = lathe([(0.02, -1.25), (0.55, -0.2), (0.78, -0.05), (0.8, 0.0), (0.5, 0.01), (0, 0.01)], 32)
    waffle = cone_shape.paint_faces(lambda p: "#E8A25C" if (int((np.arctan2(p.x, p.z) * 4 + p.y * 8) % 2)
                                                          ^ int((np.arctan2(p.x, p.z) * 4 - p.y * 8) % 2)) else "#D08A48")
    plate = lathe([(0.0, -1.32), (0.5, -1.32), (0.56, -1.28), (0.52, -1.26), (0, -1.26)], 32).paint(tint(SKY, 0.4))
    return [node("Cone", waffle.made_of("Matte") + plate.made_of("Glossy")),
            node("Shadow", shadow(0.7, strength=0.35).at(y=-1.32))]


@model("Models/Rewards/CactusPot", reach=0.3, view=(0, 15))
def cactus_pot():
    """A terracotta pot with a painted band, for the cactus cake to grow from."""
    wall = [(0.62 + 0.16 * t, -0.7 + 0.62 * t) for t in steps(0, 1, 9)]
    pot = lathe(wall + [(0.9, -0.06), (0.92, 0.04), (0.82, 0.05), (0.8, 0.0), (0, 0.0)], 40)
    pot = pot.paint_faces(lambda p: "#FFF6E9" if -0.47 < p.y < -0.31 else "#E07A4F").made_of("Satin")
    dots = ball(0.03, 0.03, 0.015).at(z=0.74, y=-0.39).around(16).paint(STRAWBERRY, "Glossy")
    soil = lathe([(0.8, -0.01), (0, -0.005)], 24).paint(COCOA)
    return [node("Pot", pot + dots + soil.made_of("Matte")), node("Shadow", shadow(0.9, strength=0.35).at(y=-0.7))]


@model("Models/Rewards/BurgerPlate", reach=0.3, view=(0, 15))
def burger_plate():
    """A checked paper on a plate, with a cocktail stick flag for the burger cake."""
    plate = lathe([(0.0, -0.06), (1.05, -0.06), (1.15, 0.02), (1.1, 0.03), (0.9, -0.02), (0, -0.02)], 48)
    paper = lathe([(0.98, -0.015), (0, -0.01)], 48, ribs=24, depth=0.02).paint_faces(
        lambda p: "#FF7F8C" if (int(p.x * 6 + 10) + int(p.z * 6 + 10)) % 2 else WHITE)
    return [node("Plate", plate.paint(WHITE, "Glossy") + paper.made_of("Matte")),
            node("Shadow", shadow(1.1, strength=0.35).at(y=-0.06))]


@model("Models/Rewards/Crown", reach=0.08, view=(0, 20))
def crown_topper():
    """A golden crown with jewels on a short pick, to stand on top of a cake."""
    points = 7
    rim = []
    for i in range(points * 8 + 1):
        angle = 360 * i / (points * 8)
        peak = abs(((i % 8) / 8) - 0.5) * 2
        rim.append((angle, 0.16 + 0.12 * (1 - peak) ** 2))
    def ring(radius, heights):
        return [(radius * np.sin(np.radians(a)), y, radius * np.cos(np.radians(a))) for a, y in heights]

    band = loft([ring(0.22, [(a, 0.0) for a, _ in rim]), ring(0.22, [(a, 0.05) for a, _ in rim]), ring(0.2, rim)])
    gold = band.two_sided().paint(GOLD, "Gold") + torus(0.22, 0.025, 32).at(y=0.02).paint(GOLD, "Gold")
    tips = group(ball(0.03).at(z=0.2, y=0.29).turned(y=360 * (i + 0.5) / points) for i in range(points))
    jewels = group(ball(0.035, 0.035, 0.02).at(z=0.225, y=0.09).turned(y=360 * i / points).paint(colour, "Glossy")
                   for i, colour in zip(range(points), [STRAWBERRY, SKY, MINT, LAVENDER, STRAWBERRY, SKY, MINT]))
    velvet = ball(0.19, 0.13, 0.19).at(y=0.08).paint("#E8456A", "Satin")
    pick = cylinder(0.02, 0.22, 0.005).at(y=-0.2).paint(CREAM, "Glossy")
    # Big enough to crown a whole cake, and its pick goes a little way into it.
    crown = (gold + tips.paint(tint(GOLD, 0.3), "Gold") + jewels + velvet + pick).at(y=0.12).scaled(1.5)
    return [node("Crown", crown)]
