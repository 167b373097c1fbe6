"""Weeds of the abandoned city: tufts of grass along the foot of the houses and in the gutter by the kerb, one
strip per side of the street. The blades are light grey-green in the vertex colours; each lighting mood tints
them (the scenario's grass colours), so the same strip reads as sunlit, dusky or moonlit grass."""
import math
import random

from mesh import Mesh, merge
from model import Model, Node

# Pale, so that the mood's tint gives the hue; the tips lighter than the roots.
ROOT = (0.42, 0.5, 0.3)
TIP = (0.72, 0.8, 0.5)
DRY = (0.7, 0.66, 0.44)


def blade(base, yaw, lean, height, width, colour):
    """A tapered blade, both faces, leaning away from its tuft's centre."""
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    side = (c * width / 2.0, 0.0, -s * width / 2.0)
    tip = (base[0] + s * lean, base[1] + height, base[2] + c * lean)
    left = (base[0] - side[0], base[1], base[2] - side[2])
    right = (base[0] + side[0], base[1], base[2] + side[2])
    mesh = Mesh()
    mid = tuple((a + b) / 2.0 for a, b in zip(colour, TIP))
    mesh.add_triangle(left, right, tip, mid)
    mesh.add_triangle(right, left, tip, mid)
    return mesh


def tuft(x, y, z, rng, scale=1.0):
    """Four to six blades round one root."""
    blades = []
    for k in range(rng.randint(4, 6)):
        yaw = k * 360.0 / 5.0 + rng.uniform(-25.0, 25.0)
        colour = DRY if rng.random() < 0.2 else ROOT
        blades.append(blade((x + rng.uniform(-0.05, 0.05), y, z + rng.uniform(-0.05, 0.05)), yaw,
                            rng.uniform(0.08, 0.2) * scale, rng.uniform(0.25, 0.5) * scale,
                            rng.uniform(0.06, 0.1) * scale, colour))
    return merge(blades)


def verge(length, seed):
    """One side's weeds, in the strip's own space: x 0 is the foot of the houses, +x towards the road, whose
    gutter is 3.6 m away; the pavement is 0.15 m up, the gutter on the road."""
    rng = random.Random(seed)
    tufts = []
    z = 0.5
    while z < length:
        # Clumps at the wall, every metre or two, some in pairs.
        for _ in range(rng.choice((1, 1, 2))):
            tufts.append(tuft(rng.uniform(0.05, 0.45), 0.15, z + rng.uniform(-0.3, 0.3), rng, rng.uniform(0.8, 1.3)))
        # Fewer in the gutter, low ones.
        if rng.random() < 0.35:
            tufts.append(tuft(3.6 + rng.uniform(-0.1, 0.05), 0.0, z, rng, rng.uniform(0.5, 0.8)))
        z += rng.uniform(1.2, 2.4)
    return merge(tufts)


def build():
    return Model("grass_verge", nodes=[Node("mesh", mesh=verge(120.0, 21))], extras={"kind": "prop"})
