"""Level pieces as models of their own, for what the game places or spawns by itself (explosive barrels, cover)."""
import random

import level_kit as kit
from mesh import merge
from model import Model, Node
from primitives import box, limb, sphere

CONCRETE = (0.56, 0.54, 0.5)
CONCRETE_DARK = (0.4, 0.39, 0.36)
REBAR = (0.42, 0.26, 0.16)


def _single(name, mesh, *children, **extras):
    root = Node("mesh", mesh=mesh)
    for child in children:
        root.add(child)
    return Model(name, nodes=[root], extras=dict(kind="prop", **extras))


def street_lamp():
    mesh, bulb = kit.street_lamp()
    anchor = Node("lightAnchor", bulb, extras={"light": dict(kit.LAMP_POOL)})
    return _single("prop_street_lamp", mesh, anchor)


AMBER = (1.0, 0.72, 0.1)
STEEL_DARK = (0.22, 0.23, 0.25)


def warning_beacon():
    """A road-works beacon on a short post: an amber lamp that flashes, and a vane on top that
    turns."""
    post = limb((0.0, 0.0, 0.0), (0.0, 1.5, 0.0), 0.06, 0.05, STEEL_DARK, 6)
    foot = box((0.5, 0.14, 0.5), (0.0, 0.07, 0.0), (0.9, 0.45, 0.08), bevel=0.03, bottom=False)
    cap = box((0.3, 0.06, 0.3), (0.0, 1.53, 0.0), STEEL_DARK, bevel=0.02)
    lamp = Node("Lamp", translation=(0.0, 1.71, 0.0),
                mesh=limb((0.0, -0.15, 0.0), (0.0, 0.15, 0.0), 0.15, 0.12, AMBER, 10))
    rotor = Node("Rotor", translation=(0.0, 1.89, 0.0),
                 mesh=box((0.4, 0.04, 0.07), (0.0, 0.0, 0.0), STEEL_DARK))
    return _single("prop_warning_beacon", merge([post, foot, cap]), lamp, rotor)


RUBBER = (0.08, 0.08, 0.09)
BRUSHED = (0.62, 0.64, 0.66)
SIGNAL_RED = (1.0, 0.16, 0.1)
PEDESTRIAN_BLUE = (0.25, 0.75, 1.0)
WALKWAY_PITCH = 0.4
WALKWAY_LENGTH = 8.0


def _slats(count, width, color):
    """Ridged treads a pitch apart along +z, from the origin: sliding them a pitch forward looks the same."""
    return [box((width, 0.04, WALKWAY_PITCH * 0.72), (0.0, 0.02, (i + 0.5) * WALKWAY_PITCH), color, bottom=False)
            for i in range(count)]


def walkway_frame():
    """The still part of a moving walkway laid in the pavement: a low plinth and kerb-high steel skirts with blue
    lights along the treads, low enough to step over. It reaches past both comb plates, which slide a pitch."""
    length = WALKWAY_LENGTH + 3.0
    middle = WALKWAY_LENGTH / 2.0 + 0.2
    plinth = box((2.3, 0.08, length), (0.0, 0.04, middle), CONCRETE_DARK, bevel=0.02)
    skirts = [box((0.12, 0.16, length), (x, 0.1, middle), STEEL_DARK, bevel=0.02) for x in (-1.0, 1.0)]
    caps = [box((0.14, 0.03, length + 0.06), (x, 0.19, middle), RUBBER) for x in (-1.0, 1.0)]
    lights = [box((0.05, 0.06, length - 0.4), (x, 0.12, middle), PEDESTRIAN_BLUE, glow=PEDESTRIAN_BLUE)
              for x in (-0.92, 0.92)]
    return _single("prop_walkway_frame", merge([plinth] + skirts + caps + lights))


def walkway_band():
    """The treads of a moving walkway: one pitch longer than the run, since they slide a pitch and jump back."""
    count = int(round(WALKWAY_LENGTH / WALKWAY_PITCH))
    return _single("prop_walkway_band", merge(_slats(count, 1.8, BRUSHED)))


def walkway_landing():
    """A comb plate at either end of a moving walkway, ridged at the treads' pitch and painted a warning amber."""
    return _single("prop_walkway_landing", merge(_slats(3, 1.86, AMBER)))


def patrol_drone():
    """A police quadcopter left hovering over the street: a dark body, a red and a blue lamp, and four rotors,
    each a node of its own so that it can spin."""
    body = sphere(0.22, STEEL_DARK, sides=10, bands=5, squash=(1.4, 0.5, 1.6))
    arms = [limb((0.0, 0.0, 0.0), (0.42 * sx, 0.03, 0.36 * sz), 0.025, 0.025, RUBBER, sides=4)
            for sx in (-1, 1) for sz in (-1, 1)]
    lamps = [box((0.08, 0.04, 0.05), (x, 0.1, 0.0), c, glow=c)
             for x, c in ((-0.08, SIGNAL_RED), (0.08, PEDESTRIAN_BLUE))]
    camera = limb((0.0, -0.08, 0.1), (0.0, -0.16, 0.22), 0.05, 0.04, RUBBER, sides=6)
    rotors = []
    for name, sx, sz in (("Rotor FL", -1, 1), ("Rotor FR", 1, 1), ("Rotor BL", -1, -1), ("Rotor BR", 1, -1)):
        blade = merge([box((0.36, 0.012, 0.05), (0.0, 0.0, 0.0), BRUSHED),
                       box((0.05, 0.012, 0.36), (0.0, 0.0, 0.0), BRUSHED)])
        rotors.append(Node(name, translation=(0.42 * sx, 0.07, 0.36 * sz), mesh=blade))
    return _single("prop_patrol_drone", merge([body, camera] + arms + lamps), *rotors)


def delivery_robot():
    """A six-wheeled pavement delivery robot whose owners are long gone: a white tub with a lid, a glowing eye
    strip and a flag on a whip, and each wheel a node of its own so that the robot's motion can roll and steer it."""
    tub = box((0.62, 0.42, 0.85), (0.0, 0.36, 0.0), (0.9, 0.9, 0.88), bevel=0.06)
    lid = box((0.58, 0.06, 0.8), (0.0, 0.6, 0.0), (0.75, 0.76, 0.78), bevel=0.02)
    eyes = box((0.4, 0.05, 0.02), (0.0, 0.46, 0.43), PEDESTRIAN_BLUE, glow=PEDESTRIAN_BLUE)
    whip = limb((0.22, 0.6, -0.34), (0.22, 1.55, -0.34), 0.012, 0.008, RUBBER, sides=4)
    flag = box((0.02, 0.16, 0.24), (0.22, 1.45, -0.46), AMBER, glow=AMBER)
    nodes = [Node("mesh", mesh=merge([tub, lid, eyes, whip, flag]))]
    for side, x in (("L", -0.33), ("R", 0.33)):
        for row, z in (("F", 0.3), ("M", 0.0), ("B", -0.3)):
            out = 1 if x > 0 else -1
            tyre = limb((-0.05 * out, 0.0, 0.0), (0.05 * out, 0.0, 0.0), 0.1, 0.1, RUBBER, sides=8)
            hub = box((0.02, 0.08, 0.08), (0.06 * out, 0.0, 0.0), BRUSHED)
            nodes.append(Node("Wheel " + row + side, translation=(x, 0.1, z), mesh=merge([tyre, hub])))
    return Model("prop_delivery_robot", nodes=nodes, extras=dict(kind="prop"))


def _chunk(rng, size):
    """A broken lump of concrete: tilted blocks around a core, with a bent rod of rebar sticking out."""
    parts = [box((size, size * 0.8, size * 0.9), (0, 0, 0), CONCRETE, bevel=size * 0.12)]
    for _ in range(4):
        s = size * rng.uniform(0.35, 0.55)
        at = tuple(rng.uniform(-0.3, 0.3) * size for _ in range(3))
        parts.append(box((s, s * 0.8, s), at, CONCRETE_DARK if rng.random() < 0.5 else CONCRETE, bevel=s * 0.1))
    parts.append(box((0.03, size * 0.9, 0.03), (size * 0.25, size * 0.35, 0), REBAR))
    return merge(parts)


def rock():
    """The slab a rock thrower rips from the road: about half a metre across."""
    return _single("prop_rock", _chunk(random.Random(11), 0.42))


def rock_piece():
    """One of the four lumps a rock breaks into."""
    return _single("prop_rock_piece", _chunk(random.Random(12), 0.2))


def build():
    return [
        _single("prop_barrel", kit.barrel(1)),
        _single("prop_crate", kit.crate(2)),
        _single("prop_traffic_cone", kit.traffic_cone(3)),
        _single("prop_jersey_barrier", kit.jersey_barrier(), walkableObstacle={"area": 3}),
        _single("prop_rubble", kit.rubble(4)),
        _single("prop_wrecked_car", kit.wrecked_car(5)),
        _single("prop_burnt_car", kit.wrecked_car(6, burnt=True)),
        _single("prop_plank_fence", kit.plank_fence(6.0, 7)),
        street_lamp(),
        warning_beacon(),
        walkway_frame(),
        walkway_band(),
        walkway_landing(),
        patrol_drone(),
        delivery_robot(),
        rock(),
        rock_piece(),
    ]
