"""What the heroes put on the battlefield to fight beside them: the mine, the bullet and missile turrets (each in
three parts that turn apart: the base, the upper body that turns about the vertical, the head that tilts), the two
drones and the robot spider. Their origins stand on the ground or hang where they turn; guns point along +z.
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, limb, sphere

STEEL = (0.30, 0.32, 0.35)
DARK = (0.12, 0.13, 0.15)
NAVY = (0.05, 0.13, 0.28)
OLIVE = (0.30, 0.36, 0.20)
RED = (1.0, 0.18, 0.12)
AZURE = (0.25, 1.0, 0.99)
GOLD = (0.99, 0.91, 0.01)
ORANGE = (1.0, 0.45, 0.08)


def _model(name, parts):
    root = Node("mesh", mesh=bake_ambient_occlusion(merge(parts), radius=0.03))
    return Model(name, nodes=[root], extras={"kind": "prop"})


def mine():
    # A flat disc with a gold pressure plate and a red blinking eye: easy to see on the asphalt.
    shell = limb((0, 0, 0), (0, 0.07, 0), 0.17, 0.15, DARK, sides=10)
    plate = limb((0, 0.07, 0), (0, 0.095, 0), 0.09, 0.08, GOLD, sides=10)
    eye = box((0.035, 0.02, 0.035), (0, 0.105, 0), RED, glow=RED)
    studs = [box((0.04, 0.03, 0.04), (0.15 * math.cos(a), 0.04, 0.15 * math.sin(a)), STEEL)
             for a in (0.0, 2.094, 4.189)]
    return _model("ally_mine", [shell, plate, eye] + studs)


def turret_base():
    feet = [limb((0, 0.05, 0), (0.55 * math.cos(a), 0.0, 0.55 * math.sin(a)), 0.06, 0.04, STEEL, sides=5)
            for a in (0.52, 2.62, 4.71)]
    column = limb((0, 0, 0), (0, 0.55, 0), 0.14, 0.11, DARK, sides=8)
    ring = limb((0, 0.5, 0), (0, 0.58, 0), 0.2, 0.2, AZURE, sides=10)
    return _model("ally_turret_base", [column] + feet + [ring])


def turret_body():
    housing = box((0.5, 0.3, 0.46), (0, 0.15, 0), NAVY, bevel=0.04)
    shield = box((0.56, 0.34, 0.06), (0, 0.18, 0.26), STEEL, bevel=0.02)
    light = box((0.3, 0.04, 0.02), (0, 0.3, 0.295), AZURE, glow=AZURE)
    return _model("ally_turret_body", [housing, shield, light])


def turret_head(rockets=False):
    if rockets:
        pod = box((0.42, 0.28, 0.5), (0, 0, 0.1), OLIVE, bevel=0.03)
        tubes = [limb((x, y, 0.25), (x, y, 0.36), 0.045, 0.045, DARK, sides=6)
                 for x in (-0.11, 0.11) for y in (-0.06, 0.06)]
        tips = [box((0.05, 0.05, 0.02), (x, y, 0.37), ORANGE, glow=ORANGE) for x in (-0.11, 0.11) for y in (-0.06, 0.06)]
        return _model("ally_rocket_turret_head", [pod] + tubes + tips)
    block = box((0.26, 0.2, 0.3), (0, 0, 0.0), STEEL, bevel=0.02)
    barrels = [limb((x, 0, 0.1), (x, 0, 0.75), 0.035, 0.03, DARK, sides=6) for x in (-0.06, 0.06)]
    muzzle = box((0.2, 0.07, 0.04), (0, 0, 0.76), GOLD, glow=GOLD)
    return _model("ally_turret_head", [block, muzzle] + barrels)


def drone(rockets=False):
    hull = sphere(0.16, NAVY, sides=10, bands=5, squash=(1.3, 0.55, 1.5))
    arms = [limb((0, 0, 0), (0.3 * sx, 0.02, 0.26 * sz), 0.02, 0.02, STEEL, sides=4) for sx in (-1, 1) for sz in (-1, 1)]
    rotors = [limb((0.3 * sx, 0.03, 0.26 * sz), (0.3 * sx, 0.05, 0.26 * sz), 0.13, 0.13, AZURE, sides=10)
              for sx in (-1, 1) for sz in (-1, 1)]
    eye = box((0.1, 0.04, 0.03), (0, 0.02, 0.23), GOLD, glow=GOLD)
    if rockets:
        gun = [limb((x, -0.1, -0.05), (x, -0.1, 0.25), 0.04, 0.04, OLIVE, sides=6) for x in (-0.08, 0.08)]
        gun += [box((0.045, 0.045, 0.02), (x, -0.1, 0.26), ORANGE, glow=ORANGE) for x in (-0.08, 0.08)]
        return _model("ally_rocket_drone", [hull, eye] + arms + rotors + gun)
    gun = [limb((0, -0.1, -0.05), (0, -0.1, 0.34), 0.03, 0.025, DARK, sides=6),
           box((0.08, 0.08, 0.12), (0, -0.1, 0.0), STEEL)]
    return _model("ally_assault_drone", [hull, eye] + arms + rotors + gun)


def spider():
    body = sphere(0.11, DARK, center=(0, 0.16, -0.04), sides=8, bands=4, squash=(1.0, 0.7, 1.3))
    head = sphere(0.06, STEEL, center=(0, 0.15, 0.11), sides=8, bands=4)
    charge = box((0.1, 0.05, 0.14), (0, 0.24, -0.05), ORANGE, glow=ORANGE)
    eyes = [box((0.02, 0.02, 0.02), (x, 0.17, 0.165), RED, glow=RED) for x in (-0.025, 0.025)]
    legs = []
    for side in (-1, 1):
        for k, z in enumerate((0.09, 0.03, -0.04, -0.11)):
            knee = (side * 0.16, 0.24, z + (0.05 if k < 2 else -0.05))
            foot = (side * 0.27, 0.0, z + (0.1 if k < 2 else -0.1))
            legs.append(limb((side * 0.05, 0.16, z), knee, 0.014, 0.012, STEEL, sides=4))
            legs.append(limb(knee, foot, 0.012, 0.006, STEEL, sides=4))
    return _model("ally_spider", [body, head, charge] + eyes + legs)


def truck():
    """The convoy's truck: an olive cab with an azure roof light, an open bed behind it, big dark wheels; the
    tailgate is a model of its own that swings down from the bed's rear edge (at z = -2.3)."""
    chassis = box((2.1, 0.35, 5.0), (0, 0.75, 0), DARK)
    cab = box((2.1, 1.4, 1.6), (0, 1.6, 1.55), OLIVE, bevel=0.12)
    hood = box((2.0, 0.7, 0.9), (0, 1.25, 2.6), OLIVE, bevel=0.1)
    windscreen = box((1.8, 0.6, 0.05), (0, 1.95, 2.36), NAVY)
    grille = box((1.6, 0.4, 0.05), (0, 1.15, 3.06), STEEL)
    lamps = [box((0.3, 0.18, 0.05), (x, 1.3, 3.07), GOLD, glow=GOLD) for x in (-0.75, 0.75)]
    roof_light = box((0.9, 0.1, 0.25), (0, 2.35, 1.4), AZURE, glow=AZURE)
    bed = box((2.1, 0.12, 3.3), (0, 1.0, -0.65), OLIVE)
    sides = [box((0.08, 0.6, 3.3), (x, 1.36, -0.65), OLIVE, bevel=0.02) for x in (-1.01, 1.01)]
    front = box((2.1, 0.6, 0.08), (0, 1.36, 0.98), OLIVE)
    stripes = [box((0.02, 0.12, 3.0), (x, 1.45, -0.65), GOLD) for x in (-1.06, 1.06)]
    model = _model("ally_truck", [chassis, cab, hood, windscreen, grille, bed, front, roof_light] + lamps + sides +
                   stripes)
    # Each wheel a node of its own about its axle, so that the truck's motion can roll and steer it.
    for side, x in (("L", -0.95), ("R", 0.95)):
        for row, z in (("F", 2.2), ("M", -0.4), ("B", -1.6)):
            out = 1 if x > 0 else -1
            tyre = limb((-0.16 * out, 0, 0), (0.16 * out, 0, 0), 0.5, 0.5, DARK, sides=10)
            hub = box((0.06, 0.3, 0.3), (0.21 * out, 0, 0), STEEL)
            model.nodes.append(Node(f"Wheel {row}{side}", translation=(x + 0.16 * out, 0.5, z),
                                    mesh=bake_ambient_occlusion(merge([tyre, hub]), radius=0.03)))
    return model


def truck_tailgate():
    # Hinged at its lower edge: the origin is the hinge, the gate stands up along +y when closed.
    gate = box((2.1, 0.6, 0.08), (0, 0.3, 0), OLIVE, bevel=0.02)
    band = box((1.9, 0.1, 0.02), (0, 0.45, -0.05), GOLD, glow=GOLD)
    return _model("ally_truck_tailgate", [gate, band])


def build():
    return [mine(), turret_base(), turret_body(), turret_head(), turret_head(rockets=True), drone(),
            drone(rockets=True), spider(), truck(), truck_tailgate()]
