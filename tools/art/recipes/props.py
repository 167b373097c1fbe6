"""Level pieces as models of their own, for what the game places or spawns by itself (explosive barrels, cover)."""
import random

import level_kit as kit
from mesh import merge
from model import Model, Node
from primitives import box, limb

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
    anchor = Node("lightAnchor", bulb, extras={"light": {"color": list(kit.LAMP_LIGHT), "range": 12.0,
                                                         "intensity": 1.0}})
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
        rock(),
        rock_piece(),
    ]
