"""The defensive heroes' kit: the shock waves' spheres, one colour per kind, and the electric trap's corner post.

A wave's sphere has radius 1, so its scale is its reach. It is translucent and lit from inside: the game fades
its colour out as it grows.
"""
from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, limb, sphere

WAVES = {
    "push": (0.25, 1.0, 0.99),
    "poison": (0.45, 1.0, 0.25),
    "radioactive": (0.85, 1.0, 0.10),
    "slowdown": (0.55, 0.80, 1.0),
    "stun": (0.80, 0.45, 1.0),
}
STEEL = (0.30, 0.32, 0.35)
DARK = (0.12, 0.13, 0.15)
SPARK = (0.55, 0.85, 1.0)


def wave_sphere(kind, colour):
    shell = sphere(1.0, colour, sides=24, bands=12)
    shell.glows = [colour] * len(shell.glows)
    return Model("ability_wave_" + kind, nodes=[Node("mesh", mesh=shell)], extras={"kind": "prop", "translucent": 0.45})


def trap_post():
    foot = box((0.22, 0.06, 0.22), (0, 0.03, 0), DARK, bevel=0.01)
    pole = limb((0, 0.06, 0), (0, 0.55, 0), 0.035, 0.03, STEEL, sides=6)
    coil = limb((0, 0.35, 0), (0, 0.5, 0), 0.06, 0.06, DARK, sides=8)
    tip = box((0.07, 0.07, 0.07), (0, 0.58, 0), SPARK, glow=SPARK)
    mesh = bake_ambient_occlusion(merge([foot, pole, coil, tip]), radius=0.03, ground=0.0)
    return Model("ability_trap_post", nodes=[Node("mesh", mesh=mesh)], extras={"kind": "prop"})


def build():
    return [wave_sphere(kind, colour) for kind, colour in WAVES.items()] + [trap_post()]
