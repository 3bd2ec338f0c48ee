"""A modelling kit that works in the game's space: left-handed, +Y up, a model's front towards +Z, angles in degrees.

    @model("Models/Cherry")
    def cherry():
        fruit = ball(0.1).at(y=0.1).paint("#E8344E").made_of("Glossy")
        stalk = tube(spline([(0, 0.18, 0), (0.02, 0.3, 0), (0.08, 0.38, 0)]), 0.01).paint("#6BA34A")
        return fruit + stalk + shadow(0.14)
"""

from .catalogue import Icon, model, node
from .colors import blend, rgba
from .curves import arc, heart, oval, polar, rounded, spline, star, steps
from .shape import Shape, group
from .solids import ball, box, cone, cylinder, lathe, lettering, loft, patch, shadow, sheet, slab, torus, tube
