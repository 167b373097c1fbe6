"""The dressed street: 120 m of road between rows of buildings, with wrecks, lamps, rubble and a barrier.

Static geometry is merged into blocks along the street so that the renderer can cull them. Marker nodes carry what
the mission needs: "spawn_N" points, the player's "route_N" waypoints, "light_N" lamp anchors, box colliders, and
the "jumpLink" over the barrier.
"""
import random

import level_kit as kit
from mesh import merge
from model import Model, Node, Point
from vecmath import quat_euler

LENGTH = 120.0
ROAD_HALF = 4.5
FRONT = 8.0
BLOCK = 30.0
BARRIER_Z = 62.0


class StreetDressing:
    """Collects placed pieces by block, with their colliders and markers."""

    def __init__(self):
        self.blocks = {}
        self.colliders = []
        self.markers = []

    def put(self, mesh, position, yaw=0.0, tilt=(0.0, 0.0)):
        block = int(min(max(position[2], 0.0), LENGTH + BLOCK - 1) // BLOCK)
        self.blocks.setdefault(block, []).append(kit.placed(mesh, position, yaw, tilt))

    def collide(self, center, size, yaw=0.0, **extras):
        self.colliders.append((center, size, yaw, extras))

    def nodes(self):
        nodes = [Node("block_%d" % b, mesh=merge(self.blocks[b])) for b in sorted(self.blocks)]
        group = Node("colliders")
        for k, (center, size, yaw, extras) in enumerate(self.colliders):
            fields = {"collider": {"shape": "box", "size": list(size)}}
            fields.update(extras)
            group.add(Node("collider_%d" % k, center, quat_euler(0.0, yaw, 0.0), extras=fields))
        return nodes + [group] + self.markers


def _buildings(d, rng):
    for side in (-1, 1):
        z = -6.0
        while z < LENGTH + 4.0:
            width = rng.choice((8.0, 10.0, 12.0, 14.0))
            if rng.random() < 0.15 and 15.0 < z < LENGTH - 15.0:
                _alley(d, side, z, 4.0, rng)
                z += 4.0
                continue
            floors = rng.choice((2, 3, 4, 4, 5, 6))
            depth = 10.0
            x = side * (FRONT + depth / 2.0)
            d.put(kit.building(width, depth, floors, rng.randrange(10 ** 6)), (x, 0.0, z + width / 2.0),
                  yaw=-90.0 * side)
            d.collide((x, floors * 1.5 + 0.5, z + width / 2.0), (depth, floors * 3.0 + 1.0, width))
            z += width
    far = kit.building(30.0, 10.0, 7, 77)
    d.put(far, (0.0, 0.0, LENGTH + 14.0), yaw=180.0)
    d.collide((0.0, 11.0, LENGTH + 14.0), (30.0, 22.0, 10.0))
    back = kit.building(30.0, 10.0, 5, 78)
    d.put(back, (0.0, 0.0, -12.0))
    d.collide((0.0, 8.0, -12.0), (30.0, 16.0, 10.0))


def _alley(d, side, z, width, rng):
    """A gap between buildings closed by a broken fence; zombies come out of it."""
    x = side * (FRONT + 4.0)
    d.put(kit.plank_fence(width, rng.randrange(1000)), (x, 0.0, z + (width if side < 0 else 0.0)),
          yaw=-90.0 * side)
    d.put(kit.rubble(rng.randrange(1000), 1.0), (side * (FRONT + 1.5), 0.15, z + width / 2.0))
    d.markers.append(Node("alley_%d" % len(d.markers), (x, 0.0, z + width / 2.0)))


def _wrecks(d, rng):
    spots = [(-2.2, 18.0, 20.0), (2.6, 34.0, -25.0), (-1.8, 47.0, 160.0), (3.0, 78.0, 10.0), (1.6, 106.0, 75.0)]
    for k, (x, z, yaw) in enumerate(spots):
        d.put(kit.wrecked_car(k * 13 + 1, burnt=k % 3 == 2), (x, 0.0, z), yaw=yaw)
        d.collide((x, 0.8, z), (1.8, 1.6, 4.2), yaw)
        for j in range(rng.randint(1, 3)):
            bx, bz = x + rng.uniform(-2.0, 2.0), z + rng.uniform(-3.0, 3.0)
            if rng.random() < 0.5:
                d.put(kit.barrel(rng.randrange(1000)), (bx, 0.0, bz))
                d.collide((bx, 0.45, bz), (0.6, 0.9, 0.6))
            else:
                d.put(kit.traffic_cone(j), (bx, 0.0, bz), tilt=(0.0, rng.choice((0.0, 0.0, 90.0))))


def _landmarks(d, rng):
    """The overturned van, dumpsters, the power line and the stains that make the street lived in."""
    d.put(kit.van(3), (-2.8, 0.0, 90.0), yaw=12.0)
    d.collide((-2.8, 1.0, 90.0), (2.2, 2.0, 6.4), 12.0)
    for k, (side, z) in enumerate(((-1, 24.0), (1, 52.0), (-1, 98.0))):
        x = side * (FRONT - 1.2)
        d.put(kit.dumpster(k), (x, 0.15, z), yaw=90.0 * side)
        d.collide((x, 0.8, z), (1.2, 1.3, 2.0))
    poles = kit.power_pole_with_wires(16.0, 8)
    d.put(poles, (FRONT - 0.5, 0.15, 4.0))
    for k in range(7):
        d.collide((FRONT - 0.5, 4.4, 4.0 + 16.0 * k), (0.3, 8.5, 0.3))
    for k in range(9):
        x, z = rng.uniform(-ROAD_HALF + 0.8, ROAD_HALF - 0.8), rng.uniform(10.0, LENGTH - 6.0)
        d.put(kit.blood_splat(k, rng.uniform(0.8, 1.8)), (x, 0.0, z), yaw=rng.uniform(0, 360))


def _lamps(d):
    lamp, bulb = kit.street_lamp()
    for k, z in enumerate(range(8, int(LENGTH), 16)):
        side = -1 if k % 2 == 0 else 1
        x = side * (ROAD_HALF + 1.2)
        yaw = 90.0 * side
        d.put(lamp, (x, 0.15, float(z)), yaw=yaw)
        d.collide((x, 2.6, float(z)), (0.3, 5.2, 0.3))
        light = (x - side * bulb[2], 0.15 + bulb[1] - 0.1, float(z))
        d.markers.append(Node("light_%d" % k, light, extras={"light": dict(kit.LAMP_POOL)}))


def _clutter(d, rng):
    for k in range(14):
        side = rng.choice((-1, 1))
        x = side * rng.uniform(ROAD_HALF + 0.8, FRONT - 0.8)
        z = rng.uniform(4.0, LENGTH - 4.0)
        d.put(kit.rubble(100 + k), (x, 0.15, z), yaw=rng.uniform(0, 360))
    for k in range(6):
        x, z = rng.uniform(-ROAD_HALF + 1, ROAD_HALF - 1), rng.uniform(10.0, LENGTH - 10.0)
        d.put(kit.rubble(200 + k, 0.8), (x, 0.0, z))
    for k in range(5):
        side = rng.choice((-1, 1))
        x, z = side * (FRONT - 0.8), rng.uniform(6.0, LENGTH - 6.0)
        d.put(kit.crate(k), (x, 0.15, z), yaw=rng.uniform(-20, 20))
        d.put(kit.crate(k + 10, 0.6), (x, 1.05, z + 0.1), yaw=rng.uniform(-30, 30))
        d.collide((x, 0.75, z), (0.9, 1.5, 0.9))


def _barrier(d):
    """Concrete barriers from wall to wall with sandbags on top: the line zombies must jump."""
    barrier = kit.jersey_barrier(1.8)
    for k in range(5):
        d.put(barrier, (-3.6 + k * 1.8, 0.0, BARRIER_Z))
    d.put(kit.sandbags(4, 9), (-2.5, 0.8, BARRIER_Z))
    d.put(kit.sandbags(3, 10), (2.0, 0.8, BARRIER_Z))
    for side in (-1, 1):
        for k in range(2):
            d.put(barrier, (side * (ROAD_HALF + 1.1 + k * 1.75), 0.15, BARRIER_Z + 0.1 * side * k), yaw=4.0 * side)
    d.collide((0.0, 0.5, BARRIER_Z), (2.0 * FRONT, 1.0, 0.6), walkableObstacle={"area": 3})
    d.markers.append(Node("jumpLink", (0.0, 0.0, BARRIER_Z), extras={"jumpLink": {
        "from": Point(0.0, 0.0, BARRIER_Z + 1.2), "to": Point(0.0, 0.0, BARRIER_Z - 1.2), "width": 2.0 * FRONT - 1.0,
        "height": 0.8, "bidirectional": True}}))


def _route_and_spawns(d):
    route = [(0.0, 4.0), (1.2, 14.0), (-0.5, 26.0), (0.5, 40.0), (-1.0, 54.0), (0.0, BARRIER_Z - 1.5),
             (0.0, BARRIER_Z + 1.5), (1.0, 72.0), (-0.5, 86.0), (0.5, 100.0)]
    for k, (x, z) in enumerate(route):
        extras = {"waypoint": k}
        if route[k - 1][1] < BARRIER_Z < z:
            extras["over"] = "jumpLink"
        d.markers.append(Node("route_%d" % k, (x, 0.0, z), extras=extras))
    spawns = [(0.0, 116.0), (-3.0, 112.0), (3.0, 113.0), (-6.0, 104.0), (6.0, 98.0), (0.0, 70.0), (-3.5, 75.0)]
    spawns += [(n.translation[0], n.translation[2]) for n in d.markers if n.name.startswith("alley_")]
    for k, (x, z) in enumerate(spawns):
        y = 0.15 if abs(x) > ROAD_HALF else 0.0
        d.markers.append(Node("spawn_%d" % k, (x, y, z), quat_euler(0.0, 180.0, 0.0)))


def build():
    rng = random.Random(2026)
    d = StreetDressing()
    for b in range(5):
        d.put(kit.street(BLOCK, seed=4 + b), (0.0, 0.0, b * BLOCK - 10.0))
    _buildings(d, rng)
    _wrecks(d, rng)
    _landmarks(d, rng)
    _lamps(d)
    _clutter(d, rng)
    _barrier(d)
    _route_and_spawns(d)
    extras = {"kind": "map", "length": LENGTH, "fog": {"color": [0.42, 0.47, 0.62], "start": 25.0, "end": 110.0},
              "sun": {"direction": Point(-0.45, -0.8, -0.55), "color": [1.0, 0.86, 0.68]}}
    return Model("street", nodes=d.nodes(), extras=extras)
