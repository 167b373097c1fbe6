"""What sets the five titans apart on the spider titan's body: the gear each wears on its back and shoulders
(the rocket titan's missile racks, the arena-like titan's glowing weak-spot pods and spiked plates, the
monstrosity's swollen sac and horns, the drone titan's mast and cradles, the iron-skin titan's slab armour),
and the drone titan's drone and its bubble, a cage of glowing hoops. Gear sits in the skin's space: the titan
stands on the ground at the origin and faces +z; its back is about 3.4 m up.
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from mesh import Mesh, merge
from model import Model, Node
from primitives import box, limb, sphere

STEEL = (0.30, 0.32, 0.36)
DARK = (0.13, 0.13, 0.15)
RUST = (0.45, 0.22, 0.12)
FLESH = (0.62, 0.22, 0.32)
FLESH_DARK = (0.38, 0.10, 0.18)
BONE = (0.86, 0.82, 0.70)
IRON = (0.22, 0.23, 0.25)
RED = (1.0, 0.2, 0.1)
ORANGE = (1.0, 0.5, 0.1)
CYAN = (0.25, 1.0, 0.95)
PURPLE = (0.85, 0.25, 1.0)
GREEN = (0.35, 1.0, 0.35)
YELLOW = (1.0, 0.85, 0.2)


def _model(name, parts, kind="prop"):
    root = Node("mesh", mesh=bake_ambient_occlusion(merge(parts), radius=0.05))
    return Model(name, nodes=[root], extras={"kind": kind})


def _glowing(size, center, color):
    return box(size, center, color, glow=color)


def rocket_gear():
    """Two tall racks of missiles on the back, red warheads up, and a radar fin between them."""
    parts = []
    for x in (-0.75, 0.75):
        parts.append(box((0.7, 1.1, 1.2), (x, 4.0, 0.2), RUST, bevel=0.06))
        for i in range(3):
            for k in range(2):
                at = (x - 0.18 + 0.36 * k, 4.6, -0.2 + 0.4 * i)
                parts.append(limb(at, (at[0], at[1] + 0.55, at[2] + 0.1), 0.09, 0.09, STEEL, 6))
                parts.append(_glowing((0.14, 0.16, 0.14), (at[0], at[1] + 0.62, at[2] + 0.1), RED))
    parts.append(box((0.08, 0.9, 0.7), (0, 4.2, -0.4), DARK))
    parts.append(_glowing((0.1, 0.12, 0.5), (0, 4.7, -0.4), ORANGE))
    return _model("titan_gear_rocket", parts)


def arena_like_gear():
    """Spiked plates on the shoulders and a ring of cyan pods along its flanks: the parts that open up."""
    parts = []
    for x in (-1.1, 1.1):
        parts.append(box((0.9, 0.25, 1.6), (x, 3.2, 0.6), STEEL, bevel=0.05))
        for z in (0.0, 0.6, 1.2):
            parts.append(limb((x, 3.3, z), (x * 1.25, 4.1, z + 0.2), 0.12, 0.02, BONE, 5))
    for i in range(8):
        a = 2 * math.pi * i / 8
        at = (1.5 * math.sin(a), 2.6, 1.3 * math.cos(a) - 0.2)
        parts.append(sphere(0.22, CYAN, at, sides=6, bands=3))
        parts.append(_glowing((0.2, 0.2, 0.2), at, CYAN))
    return _model("titan_gear_arena_like", parts)


def monstrosity_gear():
    """A huge veined sac swelling over its back, and curled horns over the head."""
    parts = [sphere(1.3, FLESH, (0, 4.1, -0.5), sides=10, bands=6, squash=(1.1, 0.9, 1.2)),
             sphere(0.7, FLESH_DARK, (0.6, 4.6, 0.2), sides=8, bands=4),
             sphere(0.6, FLESH_DARK, (-0.7, 4.4, -1.1), sides=8, bands=4)]
    for x in (-1, 1):
        parts.append(limb((0.35 * x, 2.9, 1.8), (0.9 * x, 3.7, 1.6), 0.14, 0.08, BONE, 5))
        parts.append(limb((0.9 * x, 3.7, 1.6), (1.1 * x, 3.6, 2.1), 0.08, 0.02, BONE, 5))
    for at in ((0.3, 4.9, -0.6), (-0.5, 4.7, 0.1), (0.1, 4.3, 0.6)):
        parts.append(_glowing((0.25, 0.1, 0.25), at, PURPLE))
    return _model("titan_gear_monstrosity", parts)


def drone_gear():
    """A mast with a dish and three empty drone cradles, lit green where a drone docks."""
    parts = [limb((0, 3.4, -0.2), (0, 5.6, -0.2), 0.1, 0.06, STEEL, 6),
             limb((0, 5.5, -0.2), (0, 5.7, 0.3), 0.5, 0.05, DARK, 8),
             _glowing((0.12, 0.12, 0.12), (0, 5.75, 0.35), GREEN)]
    for i in range(3):
        a = 2 * math.pi * i / 3
        at = (1.0 * math.sin(a), 3.7, 1.0 * math.cos(a) - 0.4)
        parts.append(box((0.6, 0.12, 0.6), at, IRON, bevel=0.03))
        parts.append(_glowing((0.5, 0.04, 0.05), (at[0], at[1] + 0.08, at[2] + 0.28), GREEN))
    return _model("titan_gear_drone", parts)


def iron_skin_gear():
    """Slabs of riveted iron over its back and flanks, a yellow hazard stripe on each."""
    parts = [box((2.6, 0.3, 2.6), (0, 3.2, 0.1), IRON, bevel=0.08),
             box((2.0, 0.5, 1.8), (0, 3.55, 0.0), IRON, bevel=0.1)]
    for x in (-1, 1):
        parts.append(box((0.25, 1.3, 2.4), (1.35 * x, 2.5, 0.1), IRON, bevel=0.06))
        parts.append(box((0.27, 0.14, 2.42), (1.35 * x, 2.9, 0.1), YELLOW))
    parts.append(box((1.3, 0.6, 0.2), (0, 2.6, 2.05), IRON, bevel=0.05))
    parts.append(_glowing((0.8, 0.06, 0.05), (0, 2.7, 2.16), YELLOW))
    return _model("titan_gear_iron_skin", parts)


def infested_drone():
    """The drone that shields its titan: a flesh-grown pod on four rotor arms, a green eye below its nose."""
    parts = [sphere(0.3, FLESH_DARK, (0, 0, 0), sides=8, bands=4, squash=(1.0, 0.6, 1.3)),
             box((0.3, 0.1, 0.3), (0, 0.15, -0.05), STEEL, bevel=0.02),
             _glowing((0.14, 0.1, 0.06), (0, -0.04, 0.36), GREEN)]
    for x, z in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        tip = (0.42 * x, 0.05, 0.42 * z)
        parts.append(limb((0.1 * x, 0.05, 0.1 * z), tip, 0.03, 0.03, DARK, 4))
        parts.append(limb(tip, (tip[0], 0.1, tip[2]), 0.14, 0.14, STEEL, 8))
    return _model("infested_drone", parts)


def titan_bubble():
    """A cage of three glowing hoops, 1 m across, that the titan's bubble scales up round it."""
    hoops = Mesh()
    for axis in range(3):
        for i in range(16):
            a0, a1 = 2 * math.pi * i / 16, 2 * math.pi * (i + 1) / 16
            p0 = [0.5 * math.cos(a0), 0.5 * math.sin(a0)]
            p1 = [0.5 * math.cos(a1), 0.5 * math.sin(a1)]
            p0.insert(axis, 0.0)
            p1.insert(axis, 0.0)
            hoops.extend(limb(tuple(p0), tuple(p1), 0.012, 0.012, GREEN, 4))
    hoops = merge([hoops])
    for i in range(len(hoops.glows)):
        hoops.glows[i] = GREEN
    return Model("titan_bubble", nodes=[Node("mesh", mesh=hoops)], extras={"kind": "prop"})


def build():
    return [rocket_gear(), arena_like_gear(), monstrosity_gear(), drone_gear(), iron_skin_gear(), infested_drone(),
            titan_bubble()]
