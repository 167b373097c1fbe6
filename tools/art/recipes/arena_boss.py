"""The arena boss: a floating alien hive-mind some four metres across. A pale armoured shell split by a glowing
seam, six curved horns around it, a ring of hanging tendrils below and one great eye in front. Its glowing parts
take the element's colour in the game, so the same body reads as five different bosses.
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, limb, sphere

SHELL = (0.62, 0.6, 0.66)
PLATE = (0.38, 0.36, 0.42)
FLESH = (0.45, 0.22, 0.3)
GLOW = (1.0, 1.0, 1.0)


def _horns():
    horns = []
    for i in range(6):
        a = i * math.pi / 3 + math.pi / 6
        base = (math.cos(a) * 1.3, 0.5, math.sin(a) * 1.3)
        mid = (math.cos(a) * 1.9, 1.3, math.sin(a) * 1.9)
        tip = (math.cos(a) * 1.8, 2.1, math.sin(a) * 1.8)
        horns.append(limb(base, mid, 0.26, 0.16, PLATE, sides=6))
        horns.append(limb(mid, tip, 0.16, 0.03, PLATE, sides=6))
    return horns


def _tendrils():
    tendrils = []
    for i in range(8):
        a = i * math.pi / 4
        top = (math.cos(a) * 0.9, -0.9, math.sin(a) * 0.9)
        knee = (math.cos(a) * 1.1, -1.7, math.sin(a) * 1.1)
        end = (math.cos(a) * 0.8, -2.5, math.sin(a) * 0.8)
        tendrils.append(limb(top, knee, 0.16, 0.11, FLESH, sides=6))
        tendrils.append(limb(knee, end, 0.11, 0.02, FLESH, sides=6))
    return tendrils


def body():
    shell = sphere(1.6, SHELL, sides=16, bands=10, squash=(1.0, 0.8, 1.0))
    plates = [box((0.5, 0.12, 0.9), (math.cos(a) * 1.45, 0.75, math.sin(a) * 1.45), PLATE, bevel=0.04)
              for a in (i * math.pi / 4 for i in range(8))]
    seam = sphere(1.62, GLOW, sides=16, bands=2, squash=(1.0, 0.06, 1.0))
    seam.glows = [GLOW] * len(seam.glows)
    eye = sphere(0.5, GLOW, center=(0, 0.1, 1.42), sides=12, bands=6, squash=(1.0, 0.7, 0.5))
    eye.glows = [GLOW] * len(eye.glows)
    pupil = box((0.12, 0.5, 0.08), (0, 0.1, 1.66), (0.05, 0.02, 0.04))
    armour = bake_ambient_occlusion(merge([shell] + plates + _horns() + _tendrils()), radius=0.2, ground=None)
    return merge([armour, seam, eye, pupil])


def build():
    return [Model("arena_boss", nodes=[Node("mesh", mesh=body())], extras={"kind": "prop"})]
