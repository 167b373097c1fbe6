"""The heroes' ability kit: what the hands hold (the phone, the grenade launcher, the stim pack) and what the
abilities throw or drop (the air strike's bomb, the grenade, the fire bomb, the pipe bomb). Each model's origin is
where the hand holds it or where it strikes; throwables point along +z.
"""
from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, limb, sphere

STEEL = (0.30, 0.32, 0.35)
DARK = (0.12, 0.13, 0.15)
OLIVE = (0.30, 0.36, 0.20)
RED = (1.0, 0.18, 0.12)
AZURE = (0.25, 1.0, 0.99)
GOLD = (0.99, 0.91, 0.01)


def _prop(name, parts, *children):
    root = Node("mesh", mesh=bake_ambient_occlusion(merge(parts), radius=0.02))
    for child in children:
        root.add(child)
    return Model(name, nodes=[root], extras={"kind": "prop"})


def phone():
    body = box((0.075, 0.15, 0.012), (0, 0.075, 0), DARK, bevel=0.006)
    screen = box((0.064, 0.12, 0.002), (0, 0.078, -0.007), AZURE, glow=AZURE)
    key = box((0.02, 0.006, 0.002), (0, 0.012, -0.007), GOLD, glow=GOLD)
    return _prop("ability_phone", [body, screen, key])


def launcher():
    tube = limb((0, 0, -0.12), (0, 0, 0.26), 0.045, 0.045, OLIVE, sides=8)
    muzzle = limb((0, 0, 0.26), (0, 0, 0.3), 0.055, 0.055, DARK, sides=8)
    grip = box((0.03, 0.1, 0.04), (0, -0.07, 0), DARK, bevel=0.005)
    sight = box((0.012, 0.03, 0.05), (0, 0.06, 0.05), AZURE, glow=AZURE)
    return _prop("ability_launcher", [tube, muzzle, grip, sight], Node("launchPoint", translation=(0, 0, 0.32)))


def stim_pack():
    barrel = limb((0, 0, 0), (0, 0.11, 0), 0.015, 0.015, (0.8, 0.85, 0.9), sides=6)
    dose = limb((0, 0.01, 0), (0, 0.09, 0), 0.012, 0.012, RED, sides=6)
    needle = limb((0, 0.11, 0), (0, 0.15, 0), 0.002, 0.001, STEEL, sides=4)
    plunger = box((0.03, 0.008, 0.03), (0, -0.004, 0), DARK)
    glow = box((0.004, 0.07, 0.004), (0.014, 0.05, 0), RED, glow=RED)
    return _prop("ability_stimpack", [barrel, dose, needle, plunger, glow])


def bomb():
    shell = limb((0, 0, -0.5), (0, 0, 0.45), 0.16, 0.1, DARK, sides=8)
    nose = sphere(0.16, STEEL, center=(0, 0, 0.45), sides=8, bands=4, squash=(1, 1, 1.4))
    fins = [box((0.02, 0.3, 0.22), (0, 0, -0.55), STEEL), box((0.3, 0.02, 0.22), (0, 0, -0.55), STEEL)]
    band = box((0.34, 0.34, 0.05), (0, 0, 0.1), GOLD, glow=GOLD)
    return _prop("ability_bomb", [shell, nose, band] + fins)


def grenade():
    body = sphere(0.045, OLIVE, sides=8, bands=4, squash=(1, 1.25, 1))
    cap = limb((0, 0.05, 0), (0, 0.075, 0), 0.015, 0.015, STEEL, sides=6)
    lever = box((0.01, 0.06, 0.008), (0.02, 0.04, 0), STEEL)
    light = box((0.012, 0.012, 0.012), (0, 0.08, 0), GOLD, glow=GOLD)
    return _prop("ability_grenade", [body, cap, lever, light])


def molotov():
    bottle = limb((0, 0, 0), (0, 0.14, 0), 0.035, 0.035, (0.2, 0.45, 0.25), sides=8)
    neck = limb((0, 0.14, 0), (0, 0.2, 0), 0.015, 0.012, (0.2, 0.45, 0.25), sides=6)
    rag = limb((0, 0.2, 0), (0.01, 0.26, 0), 0.014, 0.006, (1.0, 0.55, 0.1), sides=5)
    flame = box((0.03, 0.05, 0.03), (0.01, 0.28, 0), (1.0, 0.6, 0.15), glow=(1.0, 0.6, 0.15))
    return _prop("ability_molotov", [bottle, neck, rag, flame])


def pipe_bomb():
    pipe = limb((0, 0, -0.12), (0, 0, 0.12), 0.035, 0.035, STEEL, sides=8)
    caps = [limb((0, 0, z - 0.015), (0, 0, z + 0.015), 0.045, 0.045, DARK, sides=8) for z in (-0.12, 0.12)]
    tape = box((0.08, 0.08, 0.03), (0, 0, 0.02), (0.7, 0.6, 0.2))
    timer = box((0.05, 0.02, 0.06), (0, 0.045, 0), DARK)
    return _prop("ability_pipebomb", [pipe, tape, timer] + caps,
                 Node("beep", mesh=box((0.018, 0.012, 0.018), (0, 0.06, 0.01), RED, glow=RED)))


def missile():
    body = limb((0, 0, -0.32), (0, 0, 0.22), 0.055, 0.055, (0.82, 0.84, 0.86), sides=8)
    nose = limb((0, 0, 0.22), (0, 0, 0.36), 0.055, 0.008, RED, sides=8)
    band = box((0.125, 0.125, 0.03), (0, 0, 0.12), AZURE, glow=AZURE)
    nozzle = limb((0, 0, -0.38), (0, 0, -0.32), 0.04, 0.05, DARK, sides=8)
    fins = [box((0.012, 0.2, 0.1), (0, 0, -0.27), DARK), box((0.2, 0.012, 0.1), (0, 0, -0.27), DARK)]
    return _prop("ability_missile", [body, nose, band, nozzle] + fins)


def big_boom():
    shell = sphere(0.2, DARK, center=(0, 0, 0.05), sides=10, bands=6, squash=(1, 1, 1.9))
    tail = limb((0, 0, -0.32), (0, 0, -0.5), 0.09, 0.06, STEEL, sides=8)
    fins = [box((0.02, 0.38, 0.2), (0, 0, -0.48), STEEL), box((0.38, 0.02, 0.2), (0, 0, -0.48), STEEL)]
    bands = [box((0.41, 0.41, 0.04), (0, 0, z), GOLD, glow=GOLD) for z in (-0.12, 0.22)]
    stripe = box((0.05, 0.05, 0.3), (0, 0.19, 0.05), RED, glow=RED)
    return _prop("ability_bigboom", [shell, tail, stripe] + fins + bands)


def strike_aircraft():
    """The fire strike's gunship, about 14 m long: a grey fuselage with an azure canopy, straight wings with gun pods
    beneath, a tail fin and two engines glowing gold at the back. It flies along +z, high over the street."""
    hull = (0.42, 0.45, 0.50)
    body = limb((0, 0, -6.0), (0, 0, 4.5), (0.85, 0.75), (0.95, 0.85), hull, sides=8)
    nose = limb((0, 0, 4.5), (0, -0.1, 7.2), (0.95, 0.85), 0.12, hull, sides=8)
    canopy = box((0.9, 0.45, 1.8), (0, 0.75, 4.2), AZURE, bevel=0.1, glow=AZURE)
    wings = box((13.0, 0.18, 2.6), (0, 0.1, 0.2), hull, bevel=0.05)
    tips = [box((0.3, 0.2, 1.2), (x, 0.15, 0.2), RED, glow=RED) for x in (-6.4, 6.4)]
    fin = box((0.16, 2.6, 1.8), (0, 1.9, -5.0), hull, bevel=0.04)
    tailplane = box((5.0, 0.14, 1.3), (0, 0.5, -5.2), hull, bevel=0.03)
    pods = [limb((x, -0.35, -0.8), (x, -0.35, 2.2), 0.22, 0.18, DARK, sides=6) for x in (-3.2, 3.2)]
    barrels = [limb((x, -0.35, 2.2), (x, -0.35, 3.0), 0.05, 0.05, STEEL, sides=5) for x in (-3.2, 3.2)]
    engines = [limb((x, 0.2, -6.4), (x, 0.2, -4.0), 0.42, 0.42, DARK, sides=8) for x in (-0.9, 0.9)]
    flames = [box((0.6, 0.6, 0.3), (x, 0.2, -6.5), GOLD, glow=GOLD) for x in (-0.9, 0.9)]
    parts = [body, nose, canopy, wings, fin, tailplane] + tips + pods + barrels + engines + flames
    root = Node("mesh", mesh=bake_ambient_occlusion(merge(parts), radius=0.4))
    return Model("strike_aircraft", nodes=[root], extras={"kind": "prop"})


def build():
    return [phone(), launcher(), stim_pack(), bomb(), grenade(), molotov(), pipe_bomb(), missile(), big_boom(),
            strike_aircraft()]
