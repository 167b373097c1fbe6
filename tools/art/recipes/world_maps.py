"""The maps of the three worlds beyond the city: a harbour (docks, container yard, rail terminal), the winter woods
(forest road, village, frozen lake) and a desert base (checkpoint, airfield, camp).

Each map is a corridor like the street: about 120 m along +z, a lane some 14 m wide where the player rides and the
enemies walk, and dressing on both sides and at the far end so that the view reads as a place. Static geometry is
merged per 30 m block; colliders, lamp anchors and light markers are nodes, as in the street. `MOODS` holds each
world's lightings, which the scene recipe writes into the map scenes and the light bake turns into probes.
"""
import math
import random

import level_kit as kit
import world_kit as wk
from model import Model, Node, Point
from recipes.street_map import BLOCK, LENGTH, StreetDressing
from vecmath import mat_compose

# A mood: the lighting a scene shows, and the probes and reflection baked for it. Colours are linear RGB.
MOODS = {
    "harbour": {
        "Day": dict(sunDirection=(-0.35, -0.55, 0.75), sunColor=(0.92, 0.9, 0.86), sunIntensity=1.0,
                    skyTop=(0.36, 0.44, 0.52), skyHorizon=(0.72, 0.76, 0.78), skyBottom=(0.2, 0.24, 0.26),
                    ambientSky=(0.5, 0.56, 0.62), ambientEquator=(0.44, 0.48, 0.5), ambientGround=(0.16, 0.18, 0.2),
                    fogColor=(0.6, 0.66, 0.7), fogStart=12, fogEnd=100, rimColor=(0.8, 0.9, 1.0), rimStrength=0.5,
                    glowIntensity=1.0, shadowDistance=40, sunLight="#E8EEF4", sunRotation=(33, 155, 0),
                    lightIntensity=1.4),
        "Dusk": dict(sunDirection=(-0.8, -0.2, 0.55), sunColor=(1.0, 0.52, 0.3), sunIntensity=1.1,
                     skyTop=(0.16, 0.16, 0.36), skyHorizon=(1.0, 0.46, 0.26), skyBottom=(0.16, 0.1, 0.12),
                     ambientSky=(0.34, 0.32, 0.52), ambientEquator=(0.5, 0.34, 0.3), ambientGround=(0.12, 0.1, 0.1),
                     fogColor=(0.62, 0.36, 0.32), fogStart=10, fogEnd=95, rimColor=(1.0, 0.6, 0.4), rimStrength=0.7,
                     glowIntensity=1.3, shadowDistance=35, sunLight="#FF8450", sunRotation=(12, 124, 0),
                     lightIntensity=1.8),
        "Night": dict(sunDirection=(0.3, -0.6, 0.75), sunColor=(0.4, 0.5, 0.8), sunIntensity=0.35,
                      skyTop=(0.01, 0.02, 0.05), skyHorizon=(0.08, 0.12, 0.18), skyBottom=(0.02, 0.03, 0.04),
                      ambientSky=(0.14, 0.18, 0.28), ambientEquator=(0.12, 0.13, 0.17), ambientGround=(0.04, 0.04, 0.05),
                      fogColor=(0.07, 0.1, 0.15), fogStart=6, fogEnd=75, rimColor=(0.5, 0.7, 1.0), rimStrength=0.5,
                      glowIntensity=1.7, shadowDistance=30, sunLight="#6070B0", sunRotation=(37, 200, 0),
                      lightIntensity=2.6),
    },
    "winter": {
        "Day": dict(sunDirection=(0.4, -0.45, 0.8), sunColor=(1.0, 0.96, 0.88), sunIntensity=1.15,
                    skyTop=(0.3, 0.48, 0.72), skyHorizon=(0.82, 0.88, 0.94), skyBottom=(0.6, 0.66, 0.74),
                    ambientSky=(0.56, 0.64, 0.78), ambientEquator=(0.6, 0.64, 0.7), ambientGround=(0.42, 0.46, 0.52),
                    fogColor=(0.78, 0.84, 0.92), fogStart=10, fogEnd=95, rimColor=(0.9, 0.95, 1.0), rimStrength=0.4,
                    glowIntensity=0.9, shadowDistance=40, sunLight="#FFF4E0", sunRotation=(27, 206, 0),
                    lightIntensity=1.2),
        "Dusk": dict(sunDirection=(0.85, -0.18, 0.5), sunColor=(1.0, 0.6, 0.55), sunIntensity=0.95,
                     skyTop=(0.22, 0.22, 0.46), skyHorizon=(0.98, 0.62, 0.6), skyBottom=(0.36, 0.32, 0.44),
                     ambientSky=(0.42, 0.42, 0.62), ambientEquator=(0.6, 0.46, 0.5), ambientGround=(0.3, 0.28, 0.36),
                     fogColor=(0.7, 0.52, 0.6), fogStart=10, fogEnd=90, rimColor=(1.0, 0.7, 0.7), rimStrength=0.7,
                     glowIntensity=1.3, shadowDistance=35, sunLight="#FF9C8C", sunRotation=(10, 240, 0),
                     lightIntensity=1.6),
        "Night": dict(sunDirection=(-0.3, -0.7, 0.65), sunColor=(0.55, 0.65, 1.0), sunIntensity=0.5,
                      skyTop=(0.02, 0.03, 0.09), skyHorizon=(0.12, 0.16, 0.3), skyBottom=(0.08, 0.1, 0.16),
                      ambientSky=(0.16, 0.2, 0.36), ambientEquator=(0.14, 0.16, 0.26), ambientGround=(0.1, 0.12, 0.2),
                      fogColor=(0.1, 0.13, 0.24), fogStart=6, fogEnd=75, rimColor=(0.6, 0.75, 1.0), rimStrength=0.6,
                      glowIntensity=1.7, shadowDistance=30, sunLight="#8CA0FF", sunRotation=(44, 155, 0),
                      lightIntensity=2.4),
    },
    "desert": {
        "Day": dict(sunDirection=(0.25, -0.8, 0.55), sunColor=(1.0, 0.92, 0.74), sunIntensity=1.35,
                    skyTop=(0.26, 0.46, 0.76), skyHorizon=(0.92, 0.82, 0.62), skyBottom=(0.56, 0.44, 0.3),
                    ambientSky=(0.56, 0.6, 0.72), ambientEquator=(0.66, 0.56, 0.42), ambientGround=(0.4, 0.3, 0.2),
                    fogColor=(0.9, 0.78, 0.58), fogStart=16, fogEnd=120, rimColor=(1.0, 0.88, 0.6), rimStrength=0.5,
                    glowIntensity=0.9, shadowDistance=40, sunLight="#FFE8B8", sunRotation=(53, 205, 0),
                    lightIntensity=1.1),
        "Storm": dict(sunDirection=(-0.6, -0.35, 0.7), sunColor=(1.0, 0.6, 0.3), sunIntensity=0.9,
                      skyTop=(0.5, 0.32, 0.18), skyHorizon=(0.86, 0.56, 0.3), skyBottom=(0.42, 0.26, 0.14),
                      ambientSky=(0.6, 0.44, 0.3), ambientEquator=(0.62, 0.42, 0.26), ambientGround=(0.3, 0.2, 0.12),
                      fogColor=(0.78, 0.5, 0.28), fogStart=4, fogEnd=60, rimColor=(1.0, 0.66, 0.36), rimStrength=0.6,
                      glowIntensity=1.3, shadowDistance=30, sunLight="#FF9A50", sunRotation=(20, 140, 0),
                      lightIntensity=1.6),
        "Night": dict(sunDirection=(0.35, -0.65, 0.65), sunColor=(0.5, 0.7, 0.8), sunIntensity=0.4,
                      skyTop=(0.02, 0.03, 0.08), skyHorizon=(0.16, 0.22, 0.32), skyBottom=(0.06, 0.06, 0.08),
                      ambientSky=(0.2, 0.25, 0.36), ambientEquator=(0.18, 0.18, 0.22), ambientGround=(0.07, 0.07, 0.08),
                      fogColor=(0.12, 0.16, 0.24), fogStart=8, fogEnd=85, rimColor=(0.55, 0.8, 1.0), rimStrength=0.5,
                      glowIntensity=1.7, shadowDistance=30, sunLight="#7FA8C0", sunRotation=(40, 208, 0),
                      lightIntensity=2.4),
    },
}

# Each map: its model, its world's moods, and the ground its scene lays under it as (centre, size) of a box.
MAPS = {
    "w2Docks": ("w2_docks", "harbour", ((10.0, -0.5, 65.0), (36.0, 1.0, 150.0))),
    "w2Yard": ("w2_yard", "harbour", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
    "w2Rail": ("w2_rail", "harbour", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
    "w3Pines": ("w3_pines", "winter", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
    "w3Village": ("w3_village", "winter", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
    "w3Lake": ("w3_lake", "winter", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
    "w4Checkpoint": ("w4_checkpoint", "desert", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
    "w4Airfield": ("w4_airfield", "desert", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
    "w4Camp": ("w4_camp", "desert", ((0.0, -0.5, 65.0), (56.0, 1.0, 150.0))),
}

LANE = 7.0


class Dressing(StreetDressing):
    """The street's collection of blocks, colliders and markers, with lights and a cache of shared pieces."""

    def __init__(self, seed):
        super().__init__()
        self.rng = random.Random(seed)
        self.cache = {}

    def piece(self, key, make):
        if key not in self.cache:
            self.cache[key] = make()
        return self.cache[key]

    def light(self, position, colour, range_=12.0, intensity=1.0):
        self.markers.append(Node("light_%d" % len(self.markers), position, extras={"light": {
            "color": list(colour), "range": range_, "intensity": intensity}}))

    def ground(self, x0, x1, colour, tile=4.0, amount=0.06, y=0.0):
        for b in range(5):
            z0, z1 = b * BLOCK - 20.0, (b + 1) * BLOCK - 20.0 if b < 4 else LENGTH + 30.0
            self.put(wk.ground(x0, x1, z0, z1, colour, self.rng.randrange(10 ** 6), tile, amount=amount, y=y),
                     (0.0, 0.0, 0.0), block_z=(z0 + z1) / 2.0)

    def put(self, mesh, position, yaw=0.0, tilt=(0.0, 0.0), block_z=None):
        z = position[2] if block_z is None else block_z
        block = int(min(max(z, 0.0), LENGTH + BLOCK - 1) // BLOCK)
        self.blocks.setdefault(block, []).append(kit.placed(mesh, position, yaw, tilt))

    def solid(self, mesh, position, size, yaw=0.0, height=None, center_y=None):
        """Places a piece and a box collider round it: `size` across (x), up and along (z) before the turn."""
        self.put(mesh, position, yaw)
        cy = center_y if center_y is not None else position[1] + size[1] / 2.0
        self.collide((position[0], cy, position[2]), size, yaw)


def _model(name, d, world, fog_colour):
    mood = MOODS[world]["Day"]
    extras = {"kind": "map", "length": LENGTH,
              "fog": {"color": list(fog_colour), "start": mood["fogStart"], "end": mood["fogEnd"]},
              "sun": {"direction": Point(*mood["sunDirection"]), "color": list(mood["sunColor"])}}
    return Model(name, nodes=d.nodes(), extras=extras)


def _scaled(mesh, k):
    return mesh.transformed(mat_compose(scaling=(k, k, k)))


# ---------------------------------------------------------------------------------------------------------------
# The harbour


def _containers_row(d, side, z0, z1, x, tiers, rng, gaps=()):
    """Stacks of long containers end to end along z at distance x, their doors facing the lane here and there."""
    z = z0
    while z < z1:
        if any(a <= z <= b for a, b in gaps):
            z += 4.0
            continue
        n = rng.randint(max(1, tiers - 1), tiers)
        columns = rng.randint(1, 2)
        stack, _ = d.piece(("stack", side, int(z)), lambda: wk.container_stack(rng.randrange(10 ** 6), columns, n))
        # The columns run outwards from the lane on either side.
        cx = side * x - (0.0 if side > 0 else (columns - 1) * 2.5)
        d.put(stack, (cx, 0.0, z + 6.0))
        d.collide((cx + (columns - 1) * 1.25, n * 1.3, z + 6.0), ((columns - 1) * 2.5 + 2.5, n * 2.6, 12.4))
        z += 12.6


def _floodlights(d, spots, colour=wk.SODIUM):
    for k, (x, z, yaw) in enumerate(spots):
        mesh, lamp = d.piece("flood", lambda: wk.floodlight_tower(7))
        d.put(mesh, (x, 0.0, z), yaw)
        d.collide((x, 6.0, z), (1.4, 12.0, 1.4))
        ly = lamp[1]
        rad = math.radians(yaw)
        d.light((x + math.sin(rad) * 3.0, ly - 1.0, z + math.cos(rad) * 3.0), colour, 20.0, 1.4)


def _crane(d, z, x=0.0, span=16.0, seed=1):
    mesh, lamps = d.piece(("crane", span), lambda: wk.gantry_crane(seed, span=span))
    d.put(mesh, (x, 0.0, z))
    for lx in (-span / 2.0, span / 2.0):
        for lz in (-5.0, 5.0):
            d.collide((x + lx, 13.0, z + lz), (1.4, 26.0, 2.4))
    for p in lamps:
        d.light((x + p[0], p[1], z + p[2]), wk.WARNING_RED, 10.0, 0.8)


def _harbour_clutter(d, rng, count=14):
    for k in range(count):
        x, z = rng.uniform(-LANE + 1.0, LANE - 1.0), rng.uniform(8.0, LENGTH - 10.0)
        if abs(x) < 2.5:
            x += 3.0 if x >= 0 else -3.0
        kind = k % 4
        if kind == 0:
            d.solid(d.piece(("pallet", k % 3), lambda: wk.pallet_load(k)), (x, 0.0, z), (1.2, 1.0, 1.0),
                    rng.uniform(-30, 30))
        elif kind == 1:
            d.solid(d.piece(("drum", k % 3), lambda: kit.barrel(k, (0.16, 0.3, 0.5))), (x, 0.0, z), (0.6, 0.9, 0.6))
        elif kind == 2:
            d.put(d.piece(("cone", 0), lambda: kit.traffic_cone(3)), (x, 0.0, z), 0.0,
                  (0.0, rng.choice((0.0, 0.0, 90.0))))
        else:
            d.solid(d.piece(("crate", k % 3), lambda: kit.crate(k)), (x, 0.0, z), (0.9, 0.9, 0.9), rng.uniform(0, 40))
    for k in range(8):
        x, z = rng.uniform(-LANE, LANE), rng.uniform(6.0, LENGTH - 6.0)
        d.put(kit.blood_splat(k + 40, rng.uniform(0.8, 1.6)), (x, 0.0, z), rng.uniform(0, 360))


def _quay_lines(d, x0, x1):
    for b in range(5):
        z0 = b * BLOCK - 10.0
        for z in range(int(z0), int(z0 + BLOCK), 6):
            d.put(wk.strip(-0.1, 0.1, z, z + 3.0, wk.HAZARD_YELLOW), (0.0, 0.0, 0.0), block_z=z)
        d.put(wk.strip(x0, x0 + 0.2, z0, z0 + BLOCK, wk.HAZARD_YELLOW), (0.0, 0.0, 0.0), block_z=z0 + 5)
        d.put(wk.strip(x1 - 0.2, x1, z0, z0 + BLOCK, wk.HAZARD_YELLOW), (0.0, 0.0, 0.0), block_z=z0 + 5)


def docks():
    """The quay: the water and a moored ship on the left, cranes over the lane, warehouses on the right."""
    d = Dressing(202)
    rng = d.rng
    d.ground(-8.0, 30.0, wk.QUAY, tile=5.0)
    d.ground(-70.0, -8.0, wk.WATER, tile=8.0, amount=0.1, y=-2.0)
    d.put(wk.water(-70.0, -8.2, -20.0, 40.0, -1.98, 1), (0.0, 0.0, 0.0), block_z=10.0)
    d.put(wk.water(-70.0, -8.2, 40.0, 150.0, -1.98, 2), (0.0, 0.0, 0.0), block_z=80.0)
    _quay_lines(d, -6.8, 6.8)
    for b in range(5):
        d.put(wk.quay_edge(BLOCK, b), (-8.0, 0.0, b * BLOCK - 10.0), block_z=b * BLOCK + 5.0)
    d.collide((-8.3, 0.4, 65.0), (0.6, 0.8, 150.0))
    d.put(wk.rails(BLOCK * 5, 3), (4.0, 0.0, -10.0), block_z=60.0)
    d.put(d.piece("ship", lambda: wk.ship_hull(9, 110.0)), (-32.0, -2.0, 5.0), block_z=60.0)
    z = -8.0
    while z < LENGTH + 4.0:
        width = rng.choice((14.0, 18.0, 22.0))
        height = rng.choice((7.0, 8.0, 10.0))
        d.solid(d.piece(("shed", int(z)), lambda: wk.warehouse(rng.randrange(10 ** 6), width, 14.0, height)),
                (LANE + 9.0 + 1.0, 0.0, z + width / 2.0), (14.0, height + 2.0, width), -90.0)
        z += width + 2.0
    _crane(d, 30.0, seed=11)
    _crane(d, 82.0, seed=12)
    for k, (x, z, yaw, tiers) in enumerate(((-4.8, 46.0, 0.0, 2), (5.0, 60.0, 0.0, 1), (-5.0, 100.0, 0.0, 3),
                                            (4.6, 16.0, 0.0, 1))):
        stack, _ = d.piece(("lane_stack", k), lambda: wk.container_stack(300 + k, 1, tiers))
        d.put(stack, (x, 0.0, z), yaw)
        d.collide((x, tiers * 1.3, z), (2.6, tiers * 2.6, 12.4), yaw)
    d.solid(d.piece("forklift", lambda: wk.forklift(4)), (2.8, 0.0, 38.0), (1.4, 2.6, 3.4), 160.0)
    d.solid(d.piece("forklift2", lambda: wk.forklift(5)), (-3.5, 0.0, 72.0), (1.4, 2.6, 3.4), 30.0)
    _floodlights(d, ((6.2, 8.0, -60.0), (6.2, 56.0, -70.0), (-7.0, 64.0, 60.0), (6.2, 108.0, -60.0)))
    _harbour_clutter(d, rng)
    d.solid(d.piece("far_stack", lambda: wk.container_stack(77, 6, 4)[0]), (-7.5, 0.0, LENGTH + 12.0),
            (15.0, 10.4, 12.4), center_y=5.2)
    return _model("w2_docks", d, "harbour", (0.6, 0.66, 0.7))


def yard():
    """The container yard: a canyon of stacks three and four high, narrowing where a stack juts into the lane."""
    d = Dressing(203)
    rng = d.rng
    d.ground(-30.0, 30.0, (0.42, 0.42, 0.41), tile=5.0)
    _quay_lines(d, -6.8, 6.8)
    for side in (-1, 1):
        _containers_row(d, side, -12.0, LENGTH + 6.0, LANE + 1.4, 4, rng,
                        gaps=((34.0, 38.0),) if side < 0 else ((58.0, 62.0),))
        _containers_row(d, side, -12.0, LENGTH + 6.0, LANE + 7.0, 3, rng)
    for k, (x, z, tiers) in enumerate(((-4.6, 44.0, 2), (4.6, 70.0, 3), (-4.2, 92.0, 1), (4.8, 22.0, 1))):
        stack, _ = d.piece(("jut", k), lambda: wk.container_stack(500 + k, 1, tiers))
        d.put(stack, (x, 0.0, z), 90.0 if k == 2 else 0.0)
        d.collide((x, tiers * 1.3, z), (2.6, tiers * 2.6, 12.4), 90.0 if k == 2 else 0.0)
    _crane(d, LENGTH + 2.0, span=18.0, seed=13)
    _crane(d, 56.0, span=18.0, seed=14)
    d.solid(d.piece("far_stack", lambda: wk.container_stack(78, 6, 4)[0]), (-7.5, 0.0, LENGTH + 16.0),
            (15.0, 10.4, 12.4), center_y=5.2)
    d.solid(d.piece("back_stack", lambda: wk.container_stack(79, 6, 3)[0]), (-7.5, 0.0, -16.0), (15.0, 7.8, 12.4),
            center_y=3.9)
    _floodlights(d, ((-6.0, 12.0, 120.0), (6.0, 40.0, -110.0), (-6.0, 78.0, 110.0), (6.0, 104.0, -120.0)))
    d.solid(d.piece("forklift", lambda: wk.forklift(6)), (1.8, 0.0, 30.0), (1.4, 2.6, 3.4), 200.0)
    _harbour_clutter(d, rng, 12)
    return _model("w2_yard", d, "harbour", (0.6, 0.66, 0.7))


def rail():
    """The rail terminal: tracks down both sides with loaded wagons, sheds beyond, a crane astride the lane."""
    d = Dressing(204)
    rng = d.rng
    d.ground(-30.0, 30.0, (0.40, 0.38, 0.35), tile=5.0)
    for x in (-LANE - 2.0, LANE + 2.0, -LANE - 7.0, LANE + 7.0):
        d.put(wk.rails(BLOCK * 5, 4), (x, 0.0, -10.0), block_z=60.0)
    for side in (-1, 1):
        z = -6.0 + (6.0 if side > 0 else 0.0)
        while z < LENGTH:
            if rng.random() < 0.8:
                wagon = d.piece(("wagon", int(z) % 5), lambda: wk.freight_wagon(rng.randrange(1000)))
                d.solid(wagon, (side * (LANE + 2.0), 0.0, z + 6.5), (2.8, 3.9, 13.2))
            z += 14.0
        z = -10.0
        while z < LENGTH + 4.0:
            width = rng.choice((16.0, 20.0))
            height = rng.choice((8.0, 10.0, 12.0))
            d.solid(d.piece(("shed", side, int(z)), lambda: wk.warehouse(rng.randrange(10 ** 6), width, 14.0,
                                                                           height)),
                    (side * (LANE + 18.0), 0.0, z + width / 2.0), (14.0, height + 2.0, width), -90.0 * side)
            z += width + 1.0
        for k in range(3):
            wagon = d.piece(("wagon_far", k), lambda: wk.freight_wagon(900 + k))
            d.put(wagon, (side * (LANE + 7.0), 0.0, 10.0 + k * 40.0))
    _crane(d, 48.0, span=20.0, seed=15)
    d.solid(d.piece("end_shed", lambda: wk.warehouse(88, 34.0, 14.0, 12.0)), (0.0, 0.0, LENGTH + 12.0),
            (34.0, 14.0, 14.0), 180.0)
    d.solid(d.piece("start_shed", lambda: wk.warehouse(89, 34.0, 14.0, 9.0)), (0.0, 0.0, -18.0), (34.0, 11.0, 14.0))
    for k, (x, z) in enumerate(((3.2, 26.0), (-4.6, 64.0), (3.0, 96.0))):
        stack, _ = d.piece(("lane_box", k), lambda: wk.container_stack(600 + k, 1, 1, long=False))
        d.put(stack, (x, 0.0, z), 90.0 * (k % 2))
        d.collide((x, 1.3, z), (2.6, 2.6, 6.2), 90.0 * (k % 2))
    _floodlights(d, ((-5.5, 18.0, 120.0), (5.5, 58.0, -120.0), (-5.5, 88.0, 120.0)))
    _harbour_clutter(d, rng, 10)
    return _model("w2_rail", d, "harbour", (0.6, 0.66, 0.7))


# ---------------------------------------------------------------------------------------------------------------
# The winter woods


def _forest(d, rng, inner, outer, z0, z1, density=0.09, sides=(-1, 1)):
    """Pines between `inner` and `outer` metres from the lane's middle, thinning towards the lane."""
    count = int((outer - inner) * (z1 - z0) * density / 4.0)
    for side in sides:
        for k in range(count):
            x = side * (inner + (outer - inner) * rng.random() ** 0.7)
            z = rng.uniform(z0, z1)
            tree = d.piece(("pine", k % 7), lambda: wk.pine(1000 + k % 7))
            scale = rng.uniform(0.8, 1.3)
            d.put(_scaled(tree, scale), (x, 0.0, z), rng.uniform(0, 360))
            if abs(x) < inner + 4.0:
                d.collide((x, 2.0, z), (0.6, 4.0, 0.6))


def _snow_dressing(d, rng, count=12):
    for k in range(count):
        side = rng.choice((-1, 1))
        x, z = side * rng.uniform(4.5, LANE + 1.0), rng.uniform(5.0, LENGTH - 5.0)
        d.put(d.piece(("drift", k % 4), lambda: wk.mound(k, 3.4, 0.45, 2.6, wk.SNOW)), (x, 0.0, z))
    for k in range(6):
        side = rng.choice((-1, 1))
        x, z = side * rng.uniform(4.0, LANE), rng.uniform(8.0, LENGTH - 8.0)
        size = rng.uniform(0.6, 1.1)
        d.solid(_scaled(d.piece(("boulder", k % 3), lambda: wk.boulder(k, 1.0)), size), (x, 0.0, z),
                (1.6 * size, 1.2 * size, 1.6 * size))
    for k in range(6):
        x, z = rng.uniform(-4.0, 4.0), rng.uniform(6.0, LENGTH - 6.0)
        d.put(kit.blood_splat(k + 70, rng.uniform(0.8, 1.5)), (x, 0.02, z), rng.uniform(0, 360))


def _snow_road(d, rng, half=3.6):
    for b in range(5):
        z0 = b * BLOCK - 20.0
        d.put(wk.ground(-half, half, z0, z0 + BLOCK, wk.SLUSH, rng.randrange(1000), 3.0).moved((0.0, 0.01, 0.0)),
              (0.0, 0.0, 0.0), block_z=z0 + 15.0)
        for x in (-1.6, 1.6):
            d.put(wk.strip(x - 0.35, x + 0.35, z0, z0 + BLOCK, (0.30, 0.28, 0.29), y=0.02), (0.0, 0.0, 0.0),
                  block_z=z0 + 15.0)
        for side in (-1, 1):
            for k in range(4):
                z = z0 + 4.0 + k * 7.0 + rng.uniform(-1.0, 1.0)
                d.put(d.piece(("bank", k), lambda: wk.mound(k + 20, 2.4, 0.3, 6.5, wk.SNOW_SHADE)),
                      (side * (half + 0.6), 0.0, z), block_z=z)


def pines():
    """The forest road: slush ruts between snowbanks, dense firs on both sides, stranded cars and a fallen tree."""
    d = Dressing(301)
    rng = d.rng
    d.ground(-40.0, 40.0, wk.SNOW, tile=5.0, amount=0.04)
    _snow_road(d, rng)
    _forest(d, rng, LANE + 3.0, 30.0, -15.0, LENGTH + 25.0)
    _forest(d, rng, 0.0, 24.0, LENGTH + 8.0, LENGTH + 30.0, density=0.12, sides=(1, -1))
    _forest(d, rng, 0.0, 24.0, -24.0, -8.0, density=0.12, sides=(1, -1))
    for k, (x, z, yaw) in enumerate(((-2.6, 24.0, 15.0), (2.8, 52.0, -160.0), (-1.8, 86.0, 200.0))):
        d.solid(d.piece(("car", k), lambda: wk.snowy_car(k * 7 + 2)), (x, 0.0, z), (1.9, 1.8, 4.4), yaw)
    log = kit.placed(wk.limb((0.0, 0.0, 0.0), (9.0, 0.0, 0.0), 0.45, 0.32, wk.BARK, 7), (0.0, 0.45, 0.0))
    d.put(log, (-LANE - 3.0, 0.0, 66.0), -12.0)
    d.collide((-LANE + 1.4, 0.45, 67.0), (9.0, 0.9, 0.9), -12.0, walkableObstacle={"area": 3})
    d.put(kit.power_pole_with_wires(16.0, 8), (LANE - 1.0, 0.0, 2.0), block_z=60.0)
    for k in range(8):
        d.collide((LANE - 1.0, 4.4, 2.0 + 16.0 * k), (0.3, 8.5, 0.3))
    _snow_dressing(d, rng)
    for k, z in enumerate((12.0, 44.0, 76.0, 104.0)):
        mesh, lamp = d.piece("lantern", lambda: wk.lantern_post(3))
        side = -1 if k % 2 else 1
        d.solid(mesh, (side * 4.6, 0.0, z), (0.3, 2.6, 0.3), 90.0 * -side)
        r = math.radians(90.0 * -side)
        d.light((side * 4.6 + math.sin(r) * lamp[2], lamp[1], z + math.cos(r) * lamp[2]), wk.FIRE, 9.0, 1.2)
    return _model("w3_pines", d, "winter", (0.78, 0.84, 0.92))


def village():
    """The winter village: log cabins behind picket fences on both sides, lanterns, woodpiles and a fire."""
    d = Dressing(302)
    rng = d.rng
    d.ground(-40.0, 40.0, wk.SNOW, tile=5.0, amount=0.04)
    _snow_road(d, rng, 4.0)
    for side in (-1, 1):
        z = -8.0 + (5.0 if side > 0 else 0.0)
        while z < LENGTH + 2.0:
            width = rng.choice((7.0, 8.0, 9.0))
            depth = 6.5
            x = side * (LANE + 5.0)
            d.solid(d.piece(("cabin", side, int(z)), lambda: wk.cabin(rng.randrange(10 ** 6), width, depth)),
                    (x, 0.0, z + width / 2.0), (depth + 1.2, 6.0, width + 1.2), -90.0 * side)
            fence = d.piece(("fence", int(z) % 3), lambda: wk.picket_fence(width + 2.0, int(z) % 3))
            d.put(fence, (side * (LANE + 0.3), 0.0, z + (width + 2.0 if side < 0 else 0.0)), -90.0 * side)
            if rng.random() < 0.5:
                d.solid(d.piece("woodpile", lambda: wk.woodpile(5)), (side * (LANE + 1.6), 0.0, z + 1.0),
                        (1.0, 1.0, 1.6), 0.0)
            z += width + rng.uniform(3.0, 6.0)
        d.collide((side * (LANE + 0.3), 0.5, 65.0), (0.2, 1.0, 150.0))
    _forest(d, rng, LANE + 12.0, 34.0, -15.0, LENGTH + 25.0, density=0.08)
    _forest(d, rng, 0.0, 24.0, LENGTH + 10.0, LENGTH + 32.0, density=0.12)
    d.solid(d.piece("hall", lambda: wk.cabin(99, 14.0, 10.0)), (0.0, 0.0, LENGTH + 6.0), (15.0, 9.0, 11.0), 180.0)
    _forest(d, rng, 0.0, 24.0, -26.0, -10.0, density=0.12)
    fire, flame = wk.campfire(4)
    d.put(fire, (3.4, 0.0, 58.0))
    d.light((3.4, flame[1] + 0.4, 58.0), wk.FIRE, 10.0, 1.6)
    for k, z in enumerate(range(6, int(LENGTH), 14)):
        mesh, lamp = d.piece("lantern", lambda: wk.lantern_post(3))
        side = -1 if k % 2 else 1
        d.solid(mesh, (side * (LANE - 0.6), 0.0, float(z)), (0.3, 2.6, 0.3), 90.0 * -side)
        r = math.radians(90.0 * -side)
        d.light((side * (LANE - 0.6) + math.sin(r) * lamp[2], lamp[1], z + math.cos(r) * lamp[2]), wk.FIRE, 9.0,
                1.1)
    for k, (x, z, yaw) in enumerate(((-2.8, 34.0, 20.0), (2.4, 90.0, 170.0))):
        d.solid(d.piece(("car", k), lambda: wk.snowy_car(k * 5 + 9)), (x, 0.0, z), (1.9, 1.8, 4.4), yaw)
    d.solid(kit.placed(kit.crate(4), (0, 0, 0)), (-4.0, 0.0, 70.0), (0.9, 0.9, 0.9))
    _snow_dressing(d, rng, 8)
    return _model("w3_village", d, "winter", (0.78, 0.84, 0.92))


def lake():
    """The frozen lake: a shore road with the ice on the left, red boathouses and a jetty, woods on the right."""
    d = Dressing(303)
    rng = d.rng
    d.ground(-6.0, 40.0, wk.SNOW, tile=5.0, amount=0.04)
    d.ground(-70.0, -6.0, wk.ICE, tile=7.0, amount=0.08, y=-0.02)
    for b in range(5):
        z0 = b * BLOCK - 20.0
        for k in range(6):
            x, z = rng.uniform(-40.0, -10.0), z0 + rng.uniform(0.0, BLOCK)
            w = rng.uniform(2.0, 6.0)
            d.put(wk.strip(x - w, x + w, z, z + 0.12, (0.75, 0.85, 0.92), y=-0.01), (0.0, 0.0, 0.0), block_z=z)
        d.put(wk.mound(b, 3.0, 0.4, BLOCK, wk.SNOW_SHADE), (-6.0, 0.0, z0 + BLOCK / 2.0), block_z=z0 + 15.0)
    _snow_road(d, rng)
    for k, z in enumerate((6.0, 40.0, 96.0)):
        d.solid(d.piece(("shed", k), lambda: wk.boat_shed(k + 30)), (-10.5, 0.0, z), (8.8, 6.0, 6.8), 90.0)
    jetty = wk.box((14.0, 0.2, 2.0), (0.0, 0.0, 0.0), (0.40, 0.30, 0.20))
    d.put(jetty, (-14.0, 0.1, 68.0))
    for x in (-20.0, -15.0, -10.0):
        d.put(wk.limb((0.0, -0.8, 0.0), (0.0, 0.4, 0.0), 0.12, 0.12, wk.BARK, 5), (x, 0.0, 67.1))
    _forest(d, rng, LANE + 3.0, 30.0, -15.0, LENGTH + 25.0, sides=(1,))
    _forest(d, rng, 0.0, 24.0, LENGTH + 8.0, LENGTH + 30.0, density=0.12)
    _forest(d, rng, 12.0, 60.0, -20.0, LENGTH + 30.0, density=0.02, sides=(-1,))
    for k, (z, x) in enumerate(((30.0, 5.0), (60.0, 5.4))):
        d.solid(d.piece(("tent", k), lambda: wk.tent(k + 40, 5.0)), (x + 2.5, 0.0, z), (4.6, 3.0, 5.2), 80.0)
    fire, flame = wk.campfire(6)
    d.put(fire, (3.0, 0.0, 45.0))
    d.light((3.0, flame[1] + 0.4, 45.0), wk.FIRE, 10.0, 1.6)
    for k, (x, z, yaw) in enumerate(((2.6, 20.0, 190.0), (-2.2, 78.0, 10.0))):
        d.solid(d.piece(("car", k), lambda: wk.snowy_car(k * 3 + 21)), (x, 0.0, z), (1.9, 1.8, 4.4), yaw)
    for k, z in enumerate((14.0, 54.0, 88.0, 110.0)):
        mesh, lamp = d.piece("lantern", lambda: wk.lantern_post(3))
        d.solid(mesh, (-4.8, 0.0, z), (0.3, 2.6, 0.3), 90.0)
        d.light((-4.8 + lamp[2], lamp[1], z), wk.FIRE, 9.0, 1.2)
    _snow_dressing(d, rng, 8)
    return _model("w3_lake", d, "winter", (0.78, 0.84, 0.92))


# ---------------------------------------------------------------------------------------------------------------
# The desert base


def _desert_ground(d, rng, road_half=4.0):
    d.ground(-60.0, 60.0, wk.SAND, tile=6.0, amount=0.05)
    for b in range(5):
        z0 = b * BLOCK - 20.0
        d.put(wk.ground(-road_half, road_half, z0, z0 + BLOCK, wk.TARMAC, rng.randrange(1000), 3.0).moved(
            (0.0, 0.01, 0.0)), (0.0, 0.0, 0.0), block_z=z0 + 15.0)
        for z in range(int(z0), int(z0 + BLOCK), 6):
            d.put(wk.strip(-0.1, 0.1, z, z + 3.0, (0.86, 0.84, 0.78), y=0.02), (0.0, 0.0, 0.0), block_z=z)
        for k in range(4):
            x, z = rng.uniform(-road_half, road_half), z0 + rng.uniform(0, BLOCK)
            d.put(wk.strip(x - 1.5, x + 1.5, z, z + 0.6, wk.SAND_DARK, y=0.025), (0.0, 0.0, 0.0), block_z=z)
    for k in range(10):
        side = rng.choice((-1, 1))
        x, z = side * rng.uniform(LANE + 12.0, 45.0), rng.uniform(-10.0, LENGTH + 20.0)
        d.put(d.piece(("dune", k % 4), lambda: wk.mound(k + 60, 14.0, 2.6, 8.0, wk.SAND_DARK)), (x, 0.0, z))
    for k, (x, z, w, h) in enumerate(((-70.0, 170.0, 50.0, 24.0), (10.0, 210.0, 70.0, 32.0), (80.0, 160.0, 40.0, 20.0),
                                      (-40.0, 230.0, 40.0, 40.0))):
        d.put(wk.mesa(k + 3, w, h, w * 0.6), (x, 0.0, z), block_z=LENGTH + 20.0)
    for k in range(8):
        x, z = rng.uniform(-LANE, LANE), rng.uniform(6.0, LENGTH - 6.0)
        d.put(kit.blood_splat(k + 90, rng.uniform(0.8, 1.6)), (x, 0.03, z), rng.uniform(0, 360))


def _hesco_line(d, side, z0, z1, x, tiers=2, gaps=()):
    z = z0
    while z < z1:
        if any(a <= z < b for a, b in gaps):
            z += 4.4
            continue
        wall = d.piece(("hesco", tiers), lambda: wk.hesco(tiers * 3, 4, tiers))
        d.put(wall, (side * x, 0.0, z + (4.4 if side < 0 else 0.0)), -90.0 * side)
        z += 4.4
    for a, b in _spans(z0, z1, gaps, 4.4):
        d.collide((side * x, tiers * 0.6, (a + b) / 2.0), (1.1, tiers * 1.2, b - a))


def _spans(z0, z1, gaps, step):
    spans, start, z = [], None, z0
    while z < z1:
        blocked = not any(a <= z < b for a, b in gaps)
        if blocked and start is None:
            start = z
        if not blocked and start is not None:
            spans.append((start, z))
            start = None
        z += step
    if start is not None:
        spans.append((start, z))
    return spans


def _tower(d, x, z, yaw):
    mesh, lamp = d.piece("tower", lambda: wk.watchtower(8))
    d.solid(mesh, (x, 0.0, z), (3.4, 9.0, 3.4), yaw)
    r = math.radians(yaw)
    lx, lz = lamp[0] * math.cos(r) + lamp[2] * math.sin(r), -lamp[0] * math.sin(r) + lamp[2] * math.cos(r)
    d.light((x + lx, lamp[1], z + lz), wk.SEARCHLIGHT, 16.0, 1.3)


def checkpoint():
    """The base's gate road: blast walls and sand-cage walls either side, towers, a chicane of barriers."""
    d = Dressing(401)
    rng = d.rng
    _desert_ground(d, rng)
    for side in (-1, 1):
        _hesco_line(d, side, -12.0, LENGTH + 6.0, LANE + 1.0, 2, gaps=((30.0, 34.4),) if side < 0 else
                    ((74.0, 78.4),))
        z = -10.0
        while z < LENGTH + 6.0:
            d.put(d.piece(("twall", int(z) % 3), lambda: wk.t_wall(int(z) % 3)), (side * (LANE + 5.0), 0.0, z),
                  -90.0 * side)
            z += 1.5
        d.collide((side * (LANE + 5.0), 2.0, 65.0), (1.4, 4.0, 150.0))
    barrier = kit.jersey_barrier(1.8)
    for k, (x, z, yaw) in enumerate(((-3.6, 22.0, 0), (-1.8, 22.0, 0), (3.2, 30.0, 0), (1.4, 30.0, 0),
                                     (-3.2, 58.0, 0), (-1.4, 58.0, 0), (3.0, 84.0, 0), (4.8, 84.0, 0))):
        d.solid(barrier, (x, 0.0, z), (1.8, 0.8, 0.6), yaw)
    for k, (x, z) in enumerate(((-5.4, 40.0), (5.4, 64.0), (-5.4, 96.0))):
        d.put(d.piece(("bags", k), lambda: kit.sandbags(5, k)), (x, 0.0, z), 90.0)
        d.put(d.piece(("bags2", k), lambda: kit.sandbags(4, k + 3)), (x, 0.18, z), 90.0)
        d.collide((x, 0.2, z), (0.4, 0.4, 3.0), 0.0)
    _tower(d, -(LANE + 2.6), 10.0, 90.0)
    _tower(d, LANE + 2.6, 48.0, -90.0)
    _tower(d, -(LANE + 2.6), 88.0, 90.0)
    d.solid(d.piece("truck", lambda: wk.army_truck(5)), (3.0, 0.0, 46.0), (2.6, 3.6, 8.0), 170.0)
    d.solid(d.piece("jeep", lambda: wk.jeep(6, burnt=True)), (-2.8, 0.0, 72.0), (2.0, 2.0, 4.4), 25.0)
    d.solid(d.piece("jeep2", lambda: wk.jeep(7)), (-3.0, 0.0, 12.0), (2.0, 2.0, 4.4), -10.0)
    d.put(d.piece("wire", lambda: wk.barbed_wire(6.0, 1)), (-LANE + 0.2, 0.0, 100.0), 0.0)
    d.collide((-LANE + 3.2, 0.5, 100.0), (6.0, 1.0, 0.9))
    gate = d.piece("gate", lambda: wk.hesco(17, 13, 3))
    d.put(gate, (-7.15, 0.0, LENGTH + 8.0))
    d.collide((0.0, 1.8, LENGTH + 8.0), (14.3, 3.6, 1.1))
    for k, (x, z) in enumerate(((-5.0, 34.0), (5.0, 100.0))):
        mesh, flame = wk.burning_barrel(k + 3)
        d.solid(mesh, (x, 0.0, z), (0.6, 0.9, 0.6))
        d.light((x, flame[1] + 0.3, z), wk.FIRE, 8.0, 1.2)
    return _model("w4_checkpoint", d, "desert", (0.9, 0.78, 0.58))


def airfield():
    """The airfield: arched hangars open onto the apron on both sides, fuel tanks, a radar and trucks."""
    d = Dressing(402)
    rng = d.rng
    _desert_ground(d, rng, road_half=6.0)
    for b in range(5):
        z0 = b * BLOCK - 20.0
        for x in (-5.6, 5.6):
            d.put(wk.strip(x - 0.12, x + 0.12, z0, z0 + BLOCK, (0.86, 0.72, 0.2), y=0.03), (0.0, 0.0, 0.0),
                  block_z=z0 + 15.0)
    for side in (-1, 1):
        for k, z in enumerate((4.0, 36.0, 68.0, 100.0)):
            zz = z + (14.0 if side > 0 else 0.0)
            d.solid(d.piece(("hangar", k % 2), lambda: wk.hangar(k + 20)), (side * (LANE + 13.0), 0.0, zz),
                    (22.0, 10.0, 24.0), -90.0 * side)
    for k, z in enumerate((26.0, 58.0, 90.0)):
        side = -1 if k % 2 else 1
        d.solid(d.piece("tank", lambda: wk.fuel_tank(3)), (side * (LANE + 0.8), 0.0, z), (3.4, 3.8, 9.0))
    d.solid(d.piece("radar", lambda: wk.radar(4)), (LANE + 1.5, 0.0, 112.0), (1.2, 10.0, 1.2))
    d.solid(d.piece("truck", lambda: wk.army_truck(8)), (-3.4, 0.0, 40.0), (2.6, 3.6, 8.0), 10.0)
    d.solid(d.piece("truck2", lambda: wk.army_truck(9)), (3.6, 0.0, 78.0), (2.6, 3.6, 8.0), 190.0)
    d.solid(d.piece("jeep", lambda: wk.jeep(10, burnt=True)), (3.4, 0.0, 18.0), (2.0, 2.0, 4.4), 200.0)
    for k, (x, z) in enumerate(((-4.8, 62.0), (4.6, 104.0), (-4.4, 96.0))):
        d.solid(d.piece(("crate", k), lambda: kit.crate(k + 30, 1.2)), (x, 0.0, z), (1.2, 1.2, 1.2), 15.0 * k)
    d.solid(d.piece("end_hangar", lambda: wk.hangar(40, 30.0, 20.0)), (0.0, 0.0, LENGTH + 14.0), (30.0, 14.0, 20.0),
            180.0)
    d.put(d.piece("wire", lambda: wk.barbed_wire(8.0, 2)), (-4.0, 0.0, -6.0))
    for k, (x, z) in enumerate(((-6.0, 50.0), (6.0, 86.0), (-6.0, 116.0), (6.0, 10.0))):
        mesh, flame = wk.burning_barrel(k + 7)
        d.solid(mesh, (x, 0.0, z), (0.6, 0.9, 0.6))
        d.light((x, flame[1] + 0.3, z), wk.FIRE, 8.0, 1.2)
    _tower(d, LANE + 2.8, 34.0, -90.0)
    return _model("w4_airfield", d, "desert", (0.9, 0.78, 0.58))


def camp():
    """The tent camp: rows of tents behind sand walls, palms, containers, burning drums, a truck park."""
    d = Dressing(403)
    rng = d.rng
    _desert_ground(d, rng, road_half=3.5)
    for side in (-1, 1):
        _hesco_line(d, side, -12.0, LENGTH + 6.0, LANE + 0.6, 1, gaps=((44.0, 48.4), (92.0, 96.4)))
        z = -6.0 + (4.0 if side > 0 else 0.0)
        while z < LENGTH + 4.0:
            d.solid(d.piece(("tent", int(z) % 4), lambda: wk.tent(int(z) % 4 + 50, 7.0)),
                    (side * (LANE + 5.5), 0.0, z + 2.5), (4.6, 3.2, 7.2), 90.0)
            z += 9.0
        for k in range(6):
            x, z = side * rng.uniform(LANE + 10.0, LANE + 18.0), rng.uniform(0.0, LENGTH)
            d.put(d.piece(("palm", k % 3), lambda: wk.palm(k % 3 + 5)), (x, 0.0, z), rng.uniform(0, 360))
    for k, (x, z) in enumerate(((-LANE - 14.0, 30.0), (LANE + 14.0, 70.0))):
        stack, _ = d.piece(("cstack", k), lambda: wk.container_stack(700 + k, 2, 2))
        d.put(stack, (x, 0.0, z))
    d.solid(d.piece("truck", lambda: wk.army_truck(11)), (-3.2, 0.0, 28.0), (2.6, 3.6, 8.0), 5.0)
    d.solid(d.piece("jeep", lambda: wk.jeep(12)), (3.0, 0.0, 62.0), (2.0, 2.0, 4.4), 160.0)
    d.solid(d.piece("jeep2", lambda: wk.jeep(13, burnt=True)), (-2.6, 0.0, 98.0), (2.0, 2.0, 4.4), 40.0)
    for k, (x, z) in enumerate(((-4.6, 16.0), (4.8, 40.0), (-4.4, 74.0), (4.6, 106.0), (4.5, 86.0))):
        mesh, flame = wk.burning_barrel(k + 20)
        d.solid(mesh, (x, 0.0, z), (0.6, 0.9, 0.6))
        d.light((x, flame[1] + 0.3, z), wk.FIRE, 9.0, 1.4)
    for k, (x, z) in enumerate(((3.6, 20.0), (-3.8, 52.0), (3.8, 82.0))):
        d.put(d.piece(("bags", k), lambda: kit.sandbags(5, k + 8)), (x, 0.0, z), 80.0)
        d.put(d.piece(("bags2", k), lambda: kit.sandbags(4, k + 12)), (x, 0.18, z), 80.0)
        d.collide((x, 0.2, z), (0.4, 0.4, 3.0), -10.0)
    _tower(d, LANE + 2.2, 56.0, -90.0)
    _tower(d, -(LANE + 2.2), 110.0, 90.0)
    d.solid(d.piece("end_tank", lambda: wk.fuel_tank(14, 14.0, 2.2)), (0.0, 0.0, LENGTH + 8.0), (14.0, 5.0, 4.6),
            90.0)
    d.solid(d.piece("radar", lambda: wk.radar(15)), (-6.0, 0.0, LENGTH + 12.0), (1.2, 10.0, 1.2))
    return _model("w4_camp", d, "desert", (0.9, 0.78, 0.58))


def build():
    return [docks(), yard(), rail(), pines(), village(), lake(), checkpoint(), airfield(), camp()]
