"""Pieces for the maps beyond the city: the harbour's quays, containers and cranes, the winter woods' pines, cabins
and drifts, and the desert base's sand walls, towers, tents and hangars.

As in `level_kit`, each piece is a static `Mesh` standing on y = 0 with its front towards +z and its occlusion
baked, so that a map only places copies. Shapes vary with a seed; the same seed gives the same piece.
"""
import math
import random

import level_kit as kit
from mesh import Mesh, merge
from primitives import box, extrude, lathe, limb, sphere

# The harbour.
QUAY = (0.46, 0.45, 0.43)
QUAY_SEAM = (0.33, 0.33, 0.32)
WATER = (0.06, 0.16, 0.20)
HAZARD_YELLOW = (0.86, 0.66, 0.12)
STEEL = (0.30, 0.31, 0.33)
CONTAINER_PAINTS = [(0.60, 0.16, 0.12), (0.12, 0.30, 0.52), (0.16, 0.42, 0.30), (0.78, 0.42, 0.10),
                    (0.52, 0.52, 0.50), (0.70, 0.58, 0.16), (0.36, 0.18, 0.34), (0.14, 0.44, 0.46)]
CRANE_PAINT = (0.80, 0.50, 0.10)
WARNING_RED = (1.0, 0.16, 0.08)
SODIUM = (1.0, 0.66, 0.30)
# The winter woods.
SNOW = (0.86, 0.90, 0.96)
SNOW_SHADE = (0.72, 0.78, 0.88)
SLUSH = (0.38, 0.36, 0.36)
PINE = (0.10, 0.24, 0.18)
PINE_DARK = (0.07, 0.17, 0.14)
BARK = (0.28, 0.20, 0.15)
LOG = (0.42, 0.28, 0.18)
ICE = (0.55, 0.70, 0.80)
ROCK = (0.40, 0.41, 0.44)
FIRE = (1.0, 0.55, 0.20)
# The desert base.
SAND = (0.78, 0.62, 0.40)
SAND_DARK = (0.66, 0.50, 0.32)
TARMAC = (0.27, 0.26, 0.25)
OLIVE = (0.33, 0.36, 0.22)
OLIVE_DARK = (0.24, 0.27, 0.17)
TAN = (0.66, 0.56, 0.40)
CANVAS = (0.52, 0.48, 0.34)
MESA = (0.62, 0.36, 0.22)
SEARCHLIGHT = (0.85, 0.95, 1.0)


def _prop(mesh, seed, radius=0.35, strength=0.6):
    return kit._prop(mesh, seed, radius, strength)


def _vary(color, rng, amount):
    return kit._vary(color, rng, amount)


def ground(x0, x1, z0, z1, colour, seed, tile=4.0, y=0.0, amount=0.06):
    """A flat field of tiles of slightly varied shade."""
    rng = random.Random(seed)
    mesh = Mesh()
    nx, nz = max(1, int(round((x1 - x0) / tile))), max(1, int(round((z1 - z0) / tile)))
    for i in range(nx):
        for j in range(nz):
            a, b = x0 + (x1 - x0) * i / nx, x0 + (x1 - x0) * (i + 1) / nx
            c, d = z0 + (z1 - z0) * j / nz, z0 + (z1 - z0) * (j + 1) / nz
            mesh.add_face([(a, y, c), (b, y, c), (b, y, d), (a, y, d)], _vary(colour, rng, amount),
                          outward=(0.0, 1.0, 0.0))
    return mesh


def strip(x0, x1, z0, z1, colour, y=0.01, glow=None):
    return kit._quad_y(x0, x1, z0, z1, y, colour) if glow is None else _glow_quad(x0, x1, z0, z1, y, colour)


def _glow_quad(x0, x1, z0, z1, y, colour):
    mesh = Mesh()
    mesh.add_face([(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)], colour, glow=colour, outward=(0.0, 1.0, 0.0))
    return mesh


def mound(seed, width, height, depth, colour, sides=7):
    """A low heap with a rounded top: a drift of snow, a dune, a spoil heap."""
    rng = random.Random(seed)
    profile = [(1.0, 0.0), (0.85, 0.35), (0.55, 0.75), (0.2, 0.97), (0.0, 1.0)]
    mesh = lathe([(r, y * height) for r, y in profile], colour, sides, squash=(width / 2.0, depth / 2.0))
    return mesh.jittered(seed, 0.05).transformed(_yaw_matrix(rng.uniform(0, 360)))


def _yaw_matrix(yaw):
    from vecmath import mat_compose, quat_euler
    return mat_compose((0.0, 0.0, 0.0), quat_euler(0.0, yaw, 0.0))


# ---------------------------------------------------------------------------------------------------------------
# The harbour


def container(seed, long=True, colour=None):
    """A shipping container along +z: ribbed sides, doors with locking bars at the back, a rusty streak or two."""
    rng = random.Random(seed)
    paint = colour or rng.choice(CONTAINER_PAINTS)
    length = 12.0 if long else 6.0
    w, h = 2.44, 2.6
    dark = tuple(c * 0.72 for c in paint)
    parts = [box((w, h, length), (0.0, h / 2.0, 0.0), paint, bottom=False)]
    ribs = int(length / 1.2)
    for k in range(ribs):
        z = -length / 2.0 + (k + 0.5) * length / ribs
        for side in (-1, 1):
            parts.append(box((0.06, h - 0.3, 0.22), (side * (w / 2.0 + 0.02), h / 2.0, z), dark, bottom=False))
    for side in (-1, 1):
        parts.append(box((w + 0.06, 0.16, 0.16), (0.0, h - 0.08, side * (length / 2.0 - 0.05)), dark, bottom=False))
        parts.append(box((w + 0.06, 0.16, 0.16), (0.0, 0.08, side * (length / 2.0 - 0.05)), dark, bottom=False))
    for x in (-0.8, -0.35, 0.35, 0.8):
        parts.append(box((0.05, h - 0.4, 0.05), (x, h / 2.0, -length / 2.0 - 0.04), kit.METAL, bottom=False))
    if rng.random() < 0.6:
        streak = box((0.02, rng.uniform(0.6, 1.6), rng.uniform(0.3, 0.9)),
                     (rng.choice((-1, 1)) * (w / 2.0 + 0.06), h - 0.8, rng.uniform(-length / 3, length / 3)),
                     kit.RUST, bottom=False)
        parts.append(streak)
    return _prop(merge(parts), seed, radius=0.5, strength=0.4)


def container_stack(seed, columns, tiers, long=True):
    """Containers side by side across x and stacked, each tier a little out of line, some gaps on top."""
    rng = random.Random(seed)
    parts = []
    heights = []
    for c in range(columns):
        n = tiers if c == 0 or rng.random() < 0.7 else rng.randint(1, tiers)
        heights.append(n)
        for t in range(n):
            piece = container(rng.randrange(10 ** 6), long)
            parts.append(kit.placed(piece, (c * 2.5 + rng.uniform(-0.05, 0.05), t * 2.6, rng.uniform(-0.25, 0.25)),
                                    rng.choice((0.0, 180.0)) + rng.uniform(-1.0, 1.0)))
    return merge(parts), heights


def gantry_crane(seed, height=26.0, span=16.0, reach=26.0):
    """A quay crane: four legs straddling the quay across x, a portal beam, a boom reaching out over the water
    towards -x with its A-frame stays, a machine house, and red warning lamps. Returns the mesh and the lamps."""
    rng = random.Random(seed)
    paint = _vary(CRANE_PAINT, rng, 0.05)
    dark = tuple(c * 0.6 for c in paint)
    parts = []
    legs = [(-span / 2.0, -5.0), (-span / 2.0, 5.0), (span / 2.0, -5.0), (span / 2.0, 5.0)]
    for x, z in legs:
        parts.append(box((0.9, height, 0.9), (x, height / 2.0, z), paint, bottom=False))
        parts.append(box((1.4, 1.0, 2.4), (x, 0.5, z), dark, bottom=False))
    for z in (-5.0, 5.0):
        parts.append(box((span + 0.9, 1.4, 1.0), (0.0, height - 0.7, z), paint, bottom=False))
        parts.append(box((span, 0.8, 0.8), (0.0, 8.0, z), paint, bottom=False))
        parts.append(limb((-span / 2.0, 8.0, z), (span / 2.0, height - 1.4, z), 0.22, 0.22, dark, 4))
    for x in (-span / 2.0, span / 2.0):
        parts.append(box((0.8, 1.0, 10.0), (x, height - 0.7, 0.0), paint, bottom=False))
        parts.append(limb((x, 8.0, -5.0), (x, height - 1.4, 5.0), 0.2, 0.2, dark, 4))
    boom_y = height + 1.5
    parts.append(box((span + reach + 8.0, 1.6, 2.2), (-reach / 2.0 + 4.0, boom_y, 0.0), paint, bottom=False))
    apex = (span / 2.0 - 2.0, height + 12.0, 0.0)
    for z in (-1.5, 1.5):
        parts.append(limb((span / 2.0 - 2.0, height, z), (apex[0], apex[1], z * 0.4), 0.35, 0.3, paint, 4))
        parts.append(limb((apex[0], apex[1], z * 0.4), (-reach, boom_y + 0.8, z * 0.6), 0.08, 0.08, STEEL, 3))
        parts.append(limb((apex[0], apex[1], z * 0.4), (span / 2.0 + 6.0, boom_y + 0.8, z * 0.6), 0.08, 0.08,
                          STEEL, 3))
    parts.append(box((6.0, 3.2, 4.0), (span / 2.0 + 1.0, boom_y + 2.4, 0.0), (0.82, 0.80, 0.74), bottom=False))
    cab_x = -span / 2.0 - 3.0
    parts.append(box((2.0, 2.0, 2.0), (cab_x, boom_y - 1.8, 1.6), (0.75, 0.74, 0.70), bottom=False))
    parts.append(box((1.6, 1.0, 0.05), (cab_x, boom_y - 1.6, 2.62), kit.WINDOW_LIT, glow=kit.WINDOW_LIT,
                     bottom=False))
    parts.append(limb((cab_x + 1.0, boom_y - 1.0, 0.0), (cab_x + 1.0, 9.0, 0.0), 0.04, 0.04, STEEL, 3))
    parts.append(box((2.4, 0.5, 1.4), (cab_x + 1.0, 8.8, 0.0), HAZARD_YELLOW, bottom=True))
    lamps = [(-reach, boom_y + 0.9, 0.0), (apex[0], apex[1] + 0.3, 0.0), (span / 2.0 + 1.0, boom_y + 4.1, 0.0)]
    for p in lamps:
        parts.append(box((0.35, 0.35, 0.35), p, WARNING_RED, glow=WARNING_RED))
    return _prop(merge(parts), seed, radius=1.2, strength=0.35), lamps


def warehouse(seed, width, depth, height):
    """A corrugated shed with a low-pitched roof; its front (+z) has a roller door, a side door, lit strip
    windows and a number painted large."""
    rng = random.Random(seed)
    wall = rng.choice(((0.52, 0.55, 0.56), (0.36, 0.44, 0.50), (0.58, 0.50, 0.40), (0.46, 0.50, 0.42)))
    ridge = height + width * 0.12
    profile = [(-width / 2.0, 0.0), (width / 2.0, 0.0), (width / 2.0, height), (0.0, ridge), (-width / 2.0, height)]
    parts = [extrude(profile, depth, wall, axis="z")]
    parts.append(extrude([(-width / 2.0 - 0.3, height - 0.1), (0.0, ridge - 0.1), (width / 2.0 + 0.3, height - 0.1),
                          (width / 2.0 + 0.3, height + 0.15), (0.0, ridge + 0.15), (-width / 2.0 - 0.3, height + 0.15)],
                         depth + 0.6, (0.30, 0.30, 0.31), axis="z"))
    ribs = int(width / 0.8)
    front = depth / 2.0
    shade = tuple(c * 0.8 for c in wall)
    for k in range(ribs):
        x = -width / 2.0 + (k + 0.5) * width / ribs
        parts.append(box((0.12, height - 0.2, 0.05), (x, height / 2.0, front + 0.02), shade, bottom=False))
    door_w = min(6.0, width * 0.45)
    parts.append(box((door_w, 5.0, 0.12), (-width * 0.15, 2.5, front + 0.06), (0.24, 0.24, 0.26), bottom=False))
    for y in range(1, 10):
        parts.append(box((door_w, 0.05, 0.04), (-width * 0.15, y * 0.5, front + 0.13), (0.34, 0.34, 0.36),
                         bottom=False))
    parts.append(box((door_w + 0.4, 0.3, 0.3), (-width * 0.15, 5.15, front + 0.15), HAZARD_YELLOW, bottom=False))
    parts.append(box((1.1, 2.2, 0.1), (width * 0.3, 1.1, front + 0.06), (0.40, 0.18, 0.12), bottom=False))
    lit = rng.random() < 0.6
    win = kit.WINDOW_LIT if lit else kit.GLASS_DARK
    parts.append(box((width * 0.8, 0.6, 0.05), (0.0, height - 1.2, front + 0.03), win, glow=win if lit else None,
                     bottom=False))
    parts.append(box((3.2, 1.6, 0.05), (width * 0.28, height - 3.0, front + 0.04), (0.85, 0.82, 0.72),
                     bottom=False))
    parts.append(box((1.6, 1.2, 0.06), (width * 0.28, height - 3.0, front + 0.06), rng.choice(CONTAINER_PAINTS),
                     bottom=False))
    return _prop(merge(parts), seed, radius=0.8, strength=0.4)


def bollard(seed):
    body = lathe([(0.22, 0.0), (0.22, 0.45), (0.3, 0.55), (0.3, 0.65), (0.0, 0.7)], (0.12, 0.12, 0.13), 8)
    return _prop(body, seed, radius=0.15)


def quay_edge(length, seed):
    """The stone lip of the quay along +z, with rubber fenders hanging down to the water and bollards."""
    rng = random.Random(seed)
    parts = [box((0.6, 0.25, length), (0.0, 0.125, length / 2.0), (0.62, 0.60, 0.56), bottom=False),
             box((0.4, 2.4, length), (-0.3, -1.2, length / 2.0), (0.30, 0.30, 0.30), bottom=False),
             box((0.3, 0.1, length), (0.0, 0.251, length / 2.0), HAZARD_YELLOW, bottom=False)]
    z = 3.0
    while z < length - 2.0:
        parts.append(limb((-0.55, -0.2, z - 0.6), (-0.55, -0.2, z + 0.6), 0.3, 0.3, kit.TYRE, 8))
        if rng.random() < 0.5:
            parts.append(bollard(rng.randrange(100)).moved((0.1, 0.25, z + 2.5)))
        z += rng.uniform(5.0, 8.0)
    return merge(parts)


def water(x0, x1, z0, z1, y, seed):
    """Dark water with a few paler swell crests, as flat facets."""
    rng = random.Random(seed)
    mesh = ground(x0, x1, z0, z1, WATER, seed, tile=6.0, y=y, amount=0.12)
    for _ in range(int((x1 - x0) * (z1 - z0) / 80)):
        x, z = rng.uniform(x0, x1), rng.uniform(z0, z1)
        w = rng.uniform(1.0, 3.0)
        mesh.extend(kit._quad_y(x - w, x + w, z, z + 0.15, y + 0.01, (0.22, 0.34, 0.38)))
    for t in range(mesh.triangle_count):
        mesh.shiny[t] = True
    return mesh


def rails(length, seed):
    """A pair of rails on sleepers, sunk into the quay along +z."""
    parts = []
    for z in range(0, int(length), 1):
        parts.append(box((2.2, 0.04, 0.25), (0.0, 0.02, z + 0.5), (0.30, 0.26, 0.22), bottom=False))
    for x in (-0.72, 0.72):
        parts.append(box((0.08, 0.08, length), (x, 0.04, length / 2.0), (0.50, 0.48, 0.46), bottom=False))
    return merge(parts)


def freight_wagon(seed):
    """A flat wagon on two bogies carrying a container."""
    rng = random.Random(seed)
    parts = [box((2.6, 0.3, 13.0), (0.0, 1.1, 0.0), (0.22, 0.22, 0.24), bottom=True)]
    for z in (-4.6, 4.6):
        parts.append(box((2.2, 0.6, 2.4), (0.0, 0.6, z), (0.16, 0.16, 0.17)))
        for dz in (-0.7, 0.7):
            for x in (-0.72, 0.72):
                parts.append(limb((x - 0.08, 0.45, z + dz), (x + 0.08, 0.45, z + dz), 0.42, 0.42, kit.TYRE, 8))
    parts.append(container(rng.randrange(1000)).moved((0.0, 1.25, 0.0)))
    return _prop(merge(parts), seed, radius=0.5)


def forklift(seed):
    rng = random.Random(seed)
    paint = rng.choice(((0.85, 0.62, 0.10), (0.70, 0.18, 0.12)))
    parts = [box((1.2, 0.9, 2.2), (0.0, 0.75, 0.0), paint, bevel=0.08),
             box((1.1, 0.6, 0.6), (0.0, 1.4, -0.7), (0.2, 0.2, 0.22)),
             box((0.08, 2.2, 0.08), (-0.45, 1.4, -0.9), kit.METAL), box((0.08, 2.2, 0.08), (0.45, 1.4, -0.9), kit.METAL),
             box((1.1, 0.08, 1.4), (0.0, 2.1, 0.2), kit.METAL),
             box((0.08, 2.6, 0.08), (-0.45, 1.3, 1.2), kit.METAL), box((0.08, 2.6, 0.08), (0.45, 1.3, 1.2), kit.METAL),
             box((0.12, 0.06, 1.2), (-0.3, 0.15, 1.8), kit.METAL), box((0.12, 0.06, 1.2), (0.3, 0.15, 1.8), kit.METAL)]
    for x in (-0.6, 0.6):
        for z in (-0.7, 0.8):
            parts.append(limb((x - 0.12, 0.3, z), (x + 0.12, 0.3, z), 0.3, 0.3, kit.TYRE, 8))
    return _prop(merge(parts), seed, radius=0.4)


def pallet_load(seed):
    """A pallet with sacks or boxes strapped on it."""
    rng = random.Random(seed)
    parts = [box((1.2, 0.15, 1.0), (0.0, 0.075, 0.0), kit.WOOD, bottom=False)]
    colour = rng.choice(((0.70, 0.64, 0.50), (0.40, 0.30, 0.22), (0.30, 0.40, 0.50)))
    for y in range(rng.randint(1, 3)):
        for x in (-0.3, 0.3):
            parts.append(box((0.55, 0.3, 0.9), (x, 0.3 + y * 0.3, 0.0), _vary(colour, rng, 0.1), bevel=0.05,
                             bottom=False))
    return _prop(merge(parts), seed, radius=0.3)


def floodlight_tower(seed, height=12.0):
    """A lattice mast with a bank of lamps at the top facing +z; returns the mesh and the lamps' centre."""
    parts = []
    for x, z in ((-0.4, -0.4), (0.4, -0.4), (0.4, 0.4), (-0.4, 0.4)):
        parts.append(limb((x * 1.6, 0.0, z * 1.6), (x * 0.6, height, z * 0.6), 0.06, 0.05, STEEL, 4))
    for y in range(2, int(height), 2):
        k = 1.6 - y / height
        parts.append(box((0.64 * k + 0.1, 0.06, 0.06), (0.0, y, 0.4 * k), STEEL))
        parts.append(box((0.64 * k + 0.1, 0.06, 0.06), (0.0, y, -0.4 * k), STEEL))
    parts.append(box((2.2, 1.2, 0.3), (0.0, height + 0.4, 0.3), (0.18, 0.18, 0.2)))
    for x in (-0.7, 0.0, 0.7):
        for y in (0.1, 0.7):
            parts.append(box((0.5, 0.4, 0.05), (x, height + y, 0.47), SODIUM, glow=SODIUM))
    return _prop(merge(parts), seed, radius=0.3), (0.0, height + 0.4, 1.2)


def ship_hull(seed, length=90.0):
    """A moored cargo ship's side along +z, seen across the water: a dark hull with a red waterline, a white
    bridge with lit windows at the stern and containers on deck."""
    rng = random.Random(seed)
    hull_h, beam = 9.0, 20.0
    profile = [(-beam / 2.0, -2.0), (beam / 2.0, -2.0), (beam / 2.0 + 0.6, hull_h), (-beam / 2.0 - 0.6, hull_h)]
    parts = [extrude(profile, length, (0.14, 0.18, 0.24), axis="z").moved((0.0, 0.0, length / 2.0))]
    parts.append(box((beam + 0.1, 1.2, length + 0.1), (0.0, -0.4, length / 2.0), (0.50, 0.12, 0.10), bottom=False))
    bow = [(-beam / 2.0, -2.0), (beam / 2.0, -2.0), (beam / 2.0 + 0.6, hull_h), (-beam / 2.0 - 0.6, hull_h)]
    parts.append(extrude([(p[0] * 0.5, p[1]) for p in bow], 8.0, (0.14, 0.18, 0.24), axis="z").moved(
        (0.0, 0.0, length + 3.0)))
    bridge_z = 10.0
    parts.append(box((beam - 2.0, 12.0, 9.0), (0.0, hull_h + 6.0, bridge_z), (0.86, 0.86, 0.82), bottom=False))
    for y in range(4):
        for side in (-1, 1):
            parts.append(box((0.05, 0.9, 7.0), (side * (beam / 2.0 - 0.97), hull_h + 2.0 + y * 2.8, bridge_z),
                             kit.WINDOW_LIT if rng.random() < 0.5 else kit.GLASS_DARK,
                             glow=kit.WINDOW_LIT if rng.random() < 0.5 else None, bottom=False))
    parts.append(box((3.0, 6.0, 3.0), (0.0, hull_h + 15.0, bridge_z - 2.0), (0.60, 0.16, 0.12), bottom=False))
    z = 22.0
    while z < length - 8.0:
        tiers = rng.randint(2, 4)
        for t in range(tiers):
            for x in (-7.5, -5.0, -2.5, 0.0, 2.5, 5.0, 7.5):
                parts.append(box((2.4, 2.55, 11.8), (x, hull_h + 1.3 + t * 2.6, z),
                                 _vary(rng.choice(CONTAINER_PAINTS), rng, 0.08), bottom=False))
        z += 12.5
    return _prop(merge(parts), seed, radius=1.5, strength=0.3)


# ---------------------------------------------------------------------------------------------------------------
# The winter woods


def pine(seed, height=None, snowy=True):
    """A fir of stacked cones, darker inside, with snow lying on the upper side of each tier."""
    rng = random.Random(seed)
    height = height or rng.uniform(6.0, 11.0)
    trunk = limb((0.0, 0.0, 0.0), (0.0, height * 0.3, 0.0), 0.22, 0.16, BARK, 5)
    parts = [trunk]
    tiers = 4
    for k in range(tiers):
        base = height * (0.18 + 0.19 * k)
        top = base + height * (0.36 - 0.04 * k)
        r = height * (0.30 - 0.055 * k)
        green = _vary(PINE if k % 2 == 0 else PINE_DARK, rng, 0.1)
        parts.append(lathe([(r, base), (r * 0.35, base + (top - base) * 0.7), (0.0, top)], green, 7))
        if snowy:
            parts.append(lathe([(r * 0.62, base + (top - base) * 0.42), (r * 0.3, base + (top - base) * 0.78),
                                (0.0, top + 0.05)], SNOW, 7))
    return _prop(merge(parts), seed, radius=0.6, strength=0.35)


def bare_tree(seed, height=None, colour=BARK):
    """A leafless tree: a trunk and a few crooked branches."""
    rng = random.Random(seed)
    height = height or rng.uniform(4.0, 7.0)
    parts = [limb((0.0, 0.0, 0.0), (0.0, height * 0.6, 0.0), 0.2, 0.12, colour, 5)]
    for _ in range(5):
        y = rng.uniform(height * 0.35, height * 0.6)
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(1.0, 2.2)
        end = (math.cos(a) * r, y + rng.uniform(1.0, 2.5), math.sin(a) * r)
        parts.append(limb((0.0, y, 0.0), end, 0.09, 0.03, colour, 4))
    return _prop(merge(parts), seed, radius=0.3, strength=0.3)


def cabin(seed, width=7.0, depth=6.0):
    """A log cabin with a snowy gable roof, a chimney, a porch and warm windows; front towards +z."""
    rng = random.Random(seed)
    logs = _vary(LOG, rng, 0.12)
    wall_h = 3.0
    parts = [box((width, wall_h, depth), (0.0, wall_h / 2.0, 0.0), logs, bottom=False)]
    for k in range(1, 9):
        y = k * wall_h / 9.0
        parts.append(box((width + 0.3, 0.08, depth + 0.3), (0.0, y, 0.0), tuple(c * 0.7 for c in logs),
                         bottom=False))
    ridge = wall_h + width * 0.38
    roof = [(-width / 2.0 - 0.6, wall_h - 0.2), (0.0, ridge), (width / 2.0 + 0.6, wall_h - 0.2),
            (width / 2.0 + 0.6, wall_h + 0.15), (0.0, ridge + 0.35), (-width / 2.0 - 0.6, wall_h + 0.15)]
    parts.append(extrude(roof, depth + 1.2, SNOW, axis="z"))
    parts.append(extrude([(-width / 2.0 - 0.62, wall_h - 0.3), (0.0, ridge - 0.1), (width / 2.0 + 0.62, wall_h - 0.3),
                          (width / 2.0 + 0.62, wall_h - 0.15), (0.0, ridge + 0.02), (-width / 2.0 - 0.62, wall_h - 0.15)],
                         depth + 1.25, (0.22, 0.14, 0.10), axis="z"))
    gable = [(-width / 2.0, wall_h), (width / 2.0, wall_h), (0.0, ridge - 0.2)]
    parts.append(extrude(gable, 0.2, logs, axis="z", offset=depth / 2.0 - 0.1))
    parts.append(box((0.7, 2.4, 0.7), (width * 0.25, ridge - 0.4, -depth * 0.2), (0.40, 0.36, 0.34), bottom=False))
    parts.append(box((0.8, 0.2, 0.8), (width * 0.25, ridge + 0.85, -depth * 0.2), SNOW, bottom=False))
    front = depth / 2.0
    for x in (-width * 0.3, width * 0.3):
        lit = rng.random() < 0.7
        glass = kit.WINDOW_LIT if lit else kit.GLASS_DARK
        parts.append(box((1.1, 1.0, 0.05), (x, 1.7, front + 0.03), glass, glow=glass if lit else None, bottom=False))
        parts.append(box((1.3, 0.12, 0.2), (x, 1.15, front + 0.1), SNOW, bottom=False))
    parts.append(box((1.0, 2.1, 0.06), (0.0, 1.05, front + 0.03), (0.30, 0.18, 0.12), bottom=False))
    parts.append(box((width * 0.6, 0.15, 1.6), (0.0, 0.3, front + 0.8), (0.36, 0.26, 0.18), bottom=False))
    for x in (-width * 0.3, width * 0.3):
        parts.append(box((0.15, 2.4, 0.15), (x, 1.5, front + 1.5), logs, bottom=False))
    parts.append(extrude([(front, 2.7), (front + 1.8, 2.5), (front + 1.8, 2.75), (front, 2.95)], width * 0.7, SNOW,
                         axis="x"))
    return _prop(merge(parts), seed, radius=0.5, strength=0.45)


def picket_fence(length, seed, colour=(0.62, 0.56, 0.48)):
    """A low picket fence along +x, half sunk in snow, with pickets missing."""
    rng = random.Random(seed)
    parts = [box((length, 0.08, 0.05), (length / 2.0, y, 0.0), colour) for y in (0.35, 0.8)]
    x = 0.1
    while x < length:
        if rng.random() > 0.18:
            h = rng.uniform(0.9, 1.15)
            parts.append(kit.placed(box((0.1, h, 0.03), (0.0, h / 2.0, 0.0), _vary(colour, rng, 0.1)),
                                    (x, 0.0, 0.05), 0.0, (0.0, rng.uniform(-6, 6))))
        x += 0.25
    parts.append(box((length, 0.25, 0.4), (length / 2.0, 0.1, 0.0), SNOW, bevel=0.1, bottom=False))
    return _prop(merge(parts), seed, radius=0.2)


def boulder(seed, size=1.0, snowy=True):
    rng = random.Random(seed)
    body = sphere(size, _vary(ROCK, rng, 0.1), (0.0, size * 0.4, 0.0), 7, 4,
                  (rng.uniform(0.8, 1.3), rng.uniform(0.6, 0.9), rng.uniform(0.8, 1.2)))
    parts = [body.jittered(seed, 0.1)]
    if snowy:
        parts.append(sphere(size * 0.8, SNOW, (0.0, size * 0.75, 0.0), 7, 3, (1.0, 0.35, 1.0)))
    return _prop(merge(parts), seed, radius=0.4)


def woodpile(seed):
    rng = random.Random(seed)
    parts = []
    for row in range(3):
        for k in range(5 - row):
            x = (k - (4 - row) / 2.0) * 0.34
            parts.append(limb((x, 0.17 + row * 0.3, -0.8), (x, 0.17 + row * 0.3, 0.8), 0.16, 0.16,
                              _vary(LOG, rng, 0.15), 6))
    parts.append(box((1.8, 0.15, 1.8), (0.0, 0.95, 0.0), SNOW, bevel=0.06))
    return _prop(merge(parts), seed, radius=0.3)


def snowy_car(seed):
    """An abandoned car under a blanket of snow."""
    car = kit.wrecked_car(seed)
    cover = [box((1.7, 0.25, 1.6), (0.0, 1.63, -0.1), SNOW, bevel=0.1),
             box((1.7, 0.15, 1.4), (0.0, 1.0, 1.4), SNOW, bevel=0.06),
             box((1.7, 0.15, 1.0), (0.0, 1.0, -1.65), SNOW, bevel=0.06),
             mound(seed, 2.6, 0.5, 4.8, SNOW)]
    return merge([car] + cover)


def campfire(seed):
    """A ring of stones round burning logs; returns the mesh and the flame's centre."""
    rng = random.Random(seed)
    parts = []
    for k in range(8):
        a = 2 * math.pi * k / 8
        parts.append(box((0.3, 0.2, 0.25), (math.cos(a) * 0.6, 0.1, math.sin(a) * 0.6), _vary(ROCK, rng, 0.1),
                         bevel=0.05))
    for k in range(3):
        a = math.pi * k / 3
        parts.append(limb((math.cos(a) * 0.45, 0.1, math.sin(a) * 0.45), (-math.cos(a) * 0.45, 0.25, -math.sin(a) * 0.45),
                          0.08, 0.08, (0.16, 0.10, 0.07), 5))
    return merge([_prop(merge(parts), seed, radius=0.2), _glowing(lathe([(0.3, 0.1), (0.12, 0.6), (0.0, 0.95)], FIRE,
                                                                       5))]), (0.0, 0.6, 0.0)


def lantern_post(seed):
    """A wooden post with a hanging lantern; returns the mesh and the lantern's centre."""
    parts = [box((0.16, 2.6, 0.16), (0.0, 1.3, 0.0), (0.30, 0.22, 0.16), bottom=False),
             box((0.1, 0.1, 0.8), (0.0, 2.55, 0.35), (0.30, 0.22, 0.16)),
             box((0.26, 0.34, 0.26), (0.0, 2.2, 0.7), FIRE, glow=FIRE),
             box((0.32, 0.06, 0.32), (0.0, 2.4, 0.7), (0.1, 0.1, 0.1))]
    return _prop(merge(parts), seed, radius=0.2), (0.0, 2.2, 0.7)


def boat_shed(seed, width=6.0, depth=8.0):
    """A red boathouse on the shore with a snowed roof; front towards +z."""
    rng = random.Random(seed)
    wall = _vary((0.55, 0.14, 0.10), rng, 0.08)
    ridge = 3.2 + width * 0.35
    parts = [extrude([(-width / 2.0, 0.0), (width / 2.0, 0.0), (width / 2.0, 3.2), (0.0, ridge), (-width / 2.0, 3.2)],
                     depth, wall, axis="z")]
    for k in range(int(width / 0.5)):
        x = -width / 2.0 + (k + 0.5) * 0.5
        parts.append(box((0.06, 3.0, 0.04), (x, 1.5, depth / 2.0 + 0.02), tuple(c * 0.75 for c in wall),
                         bottom=False))
    parts.append(extrude([(-width / 2.0 - 0.4, 3.0), (0.0, ridge), (width / 2.0 + 0.4, 3.0), (width / 2.0 + 0.4, 3.3),
                          (0.0, ridge + 0.3), (-width / 2.0 - 0.4, 3.3)], depth + 0.8, SNOW, axis="z"))
    parts.append(box((2.6, 2.4, 0.06), (0.0, 1.2, depth / 2.0 + 0.04), (0.86, 0.84, 0.78), bottom=False))
    return _prop(merge(parts), seed, radius=0.5)


# ---------------------------------------------------------------------------------------------------------------
# The desert base


def hesco(seed, count=4, tiers=1):
    """A wall of wire-mesh cages filled with sand, along +x from 0; each cage is 1.1 m."""
    rng = random.Random(seed)
    parts = []
    for t in range(tiers):
        for k in range(count):
            x = k * 1.1 + 0.55
            fill = _vary(TAN, rng, 0.06)
            parts.append(box((1.06, 1.2, 1.06), (x, 0.6 + t * 1.2, 0.0), fill, bottom=False))
            for dx in (-0.53, 0.0, 0.53):
                for dz in (-0.54, 0.54):
                    parts.append(box((0.03, 1.2, 0.03), (x + dx, 0.6 + t * 1.2, dz), (0.30, 0.30, 0.28)))
            for dz in (-0.54, 0.54):
                parts.append(box((1.06, 0.03, 0.03), (x, 1.19 + t * 1.2, dz), (0.30, 0.30, 0.28)))
    return _prop(merge(parts), seed, radius=0.4, strength=0.45)


def t_wall(seed):
    """A tall concrete blast wall on a T-shaped foot, along +x, 1.5 m wide."""
    rng = random.Random(seed)
    concrete = _vary((0.64, 0.60, 0.54), rng, 0.05)
    parts = [box((1.48, 3.6, 0.3), (0.0, 2.0, 0.0), concrete, bottom=False),
             box((1.48, 0.4, 1.4), (0.0, 0.2, 0.0), concrete, bottom=False)]
    if rng.random() < 0.5:
        parts.append(box((1.2, 0.25, 0.02), (0.0, 2.8, 0.16), rng.choice((HAZARD_YELLOW, (0.6, 0.1, 0.08))),
                         bottom=False))
    return _prop(merge(parts), seed, radius=0.3)


def watchtower(seed, height=6.0):
    """Four timber legs, a sandbagged platform, a tin roof and a searchlight; returns the mesh and the light."""
    rng = random.Random(seed)
    wood = _vary((0.42, 0.32, 0.22), rng, 0.08)
    parts = []
    for x, z in ((-1.3, -1.3), (1.3, -1.3), (1.3, 1.3), (-1.3, 1.3)):
        parts.append(limb((x * 1.15, 0.0, z * 1.15), (x, height + 2.6, z), 0.12, 0.1, wood, 4))
    for y in (height * 0.35, height * 0.7):
        for z in (-1.3, 1.3):
            parts.append(limb((-1.4, y - 0.8, z), (1.4, y + 0.8, z), 0.06, 0.06, wood, 4))
    parts.append(box((3.2, 0.2, 3.2), (0.0, height, 0.0), wood, bottom=True))
    for side in range(4):
        yaw = side * 90.0
        parts.append(kit.placed(kit.sandbags(5, seed + side), (0.0, height + 0.1, 1.45), yaw))
        parts.append(kit.placed(kit.sandbags(5, seed + side + 7), (0.1, height + 0.28, 1.45), yaw))
    parts.append(box((3.6, 0.1, 3.6), (0.0, height + 2.7, 0.0), (0.45, 0.46, 0.44), bottom=True))
    parts.append(box((0.5, 0.4, 0.5), (0.9, height + 1.0, 1.2), (0.2, 0.2, 0.2)))
    parts.append(box((0.4, 0.3, 0.05), (0.9, height + 1.0, 1.47), SEARCHLIGHT, glow=SEARCHLIGHT))
    return _prop(merge(parts), seed, radius=0.4, strength=0.4), (0.9, height + 1.0, 2.0)


def tent(seed, length=6.0):
    """A military tent along +z: an A-frame of canvas over low walls, a flap open at the front."""
    rng = random.Random(seed)
    cloth = _vary(rng.choice((OLIVE, CANVAS, (0.48, 0.42, 0.30))), rng, 0.05)
    w = 4.4
    profile = [(-w / 2.0, 0.0), (w / 2.0, 0.0), (w / 2.0, 1.3), (0.0, 3.0), (-w / 2.0, 1.3)]
    parts = [extrude(profile, length, cloth, axis="z")]
    for k in range(3):
        z = -length / 2.0 + (k + 0.5) * length / 3.0
        parts.append(extrude([(-w / 2.0 - 0.03, 1.25), (0.0, 3.04), (w / 2.0 + 0.03, 1.25), (w / 2.0 + 0.03, 1.35),
                              (0.0, 3.12), (-w / 2.0 - 0.03, 1.35)], 0.08, tuple(c * 0.7 for c in cloth),
                             axis="z", offset=z))
    parts.append(extrude([(-0.7, 0.0), (0.7, 0.0), (0.0, 2.2)], 0.05, (0.08, 0.08, 0.07), axis="z",
                         offset=length / 2.0 + 0.03))
    for side in (-1, 1):
        parts.append(limb((side * w / 2.0, 1.3, length / 2.0), (side * (w / 2.0 + 1.0), 0.0, length / 2.0 + 0.6),
                          0.015, 0.015, (0.7, 0.68, 0.6), 3))
    return _prop(merge(parts), seed, radius=0.5, strength=0.4)


def army_truck(seed):
    """A six-wheeled lorry with a canvas back, front towards +z."""
    rng = random.Random(seed)
    paint = _vary(rng.choice((OLIVE, TAN)), rng, 0.05)
    parts = [box((2.4, 0.5, 7.0), (0.0, 1.1, 0.0), (0.14, 0.14, 0.14)),
             box((2.4, 1.8, 2.0), (0.0, 2.1, 2.4), paint, bevel=0.08),
             box((2.2, 0.6, 0.05), (0.0, 2.6, 3.42), (0.10, 0.12, 0.14)),
             box((2.4, 0.9, 1.0), (0.0, 1.6, 3.7), paint, bevel=0.1),
             extrude([(-1.2, 0.0), (1.2, 0.0), (1.2, 1.6), (0.9, 2.2), (-0.9, 2.2), (-1.2, 1.6)], 4.6, CANVAS,
                     axis="z").moved((0.0, 1.35, -1.1)),
             box((2.45, 0.7, 4.7), (0.0, 1.7, -1.1), paint)]
    for z in (2.6, -0.4, -2.2):
        for x in (-1.1, 1.1):
            parts.append(limb((x - 0.18, 0.5, z), (x + 0.18, 0.5, z), 0.5, 0.5, kit.TYRE, 8))
    for x in (-0.8, 0.8):
        parts.append(box((0.3, 0.2, 0.05), (x, 1.7, 4.21), (0.95, 0.9, 0.7)))
    return _prop(merge(parts), seed, radius=0.5)


def jeep(seed, burnt=False):
    rng = random.Random(seed)
    paint = (0.16, 0.14, 0.13) if burnt else _vary(rng.choice((OLIVE, TAN)), rng, 0.05)
    parts = [box((1.9, 0.8, 4.2), (0.0, 0.9, 0.0), paint, bevel=0.1),
             box((1.8, 0.06, 0.8), (0.0, 1.75, 0.6), (0.12, 0.14, 0.16)),
             box((0.06, 0.9, 0.06), (-0.85, 1.75, 0.2), kit.METAL), box((0.06, 0.9, 0.06), (0.85, 1.75, 0.2), kit.METAL),
             box((1.8, 0.06, 0.06), (0.0, 2.2, 0.2), kit.METAL),
             box((0.6, 0.6, 0.6), (0.0, 1.6, -1.4), (0.25, 0.25, 0.22))]
    for x in (-0.95, 0.95):
        for z in (-1.3, 1.3):
            parts.append(limb((x - 0.15, 0.4, z), (x + 0.15, 0.4, z), 0.4, 0.4, kit.TYRE, 8))
    return _prop(merge(parts), seed, radius=0.4)


def fuel_tank(seed, length=9.0, radius=1.6):
    """A horizontal tank on concrete saddles along +z, white with a red band and a ladder."""
    rng = random.Random(seed)
    paint = _vary((0.84, 0.84, 0.80), rng, 0.04)
    tank = lathe([(0.0, -length / 2.0), (radius * 0.8, -length / 2.0 + 0.1), (radius, -length / 2.0 + 0.5),
                  (radius, length / 2.0 - 0.5), (radius * 0.8, length / 2.0 - 0.1), (0.0, length / 2.0)], paint, 10)
    from vecmath import mat_compose, quat_euler
    tank = tank.transformed(mat_compose((0.0, radius + 0.6, 0.0), quat_euler(90.0, 0.0, 0.0)))
    band = lathe([(radius + 0.02, -0.4), (radius + 0.02, 0.4)], (0.62, 0.12, 0.10), 10)
    band = band.transformed(mat_compose((0.0, radius + 0.6, 0.0), quat_euler(90.0, 0.0, 0.0)))
    parts = [tank, band]
    for z in (-length / 3.0, length / 3.0):
        parts.append(box((radius * 1.6, 1.0, 0.6), (0.0, 0.5, z), (0.55, 0.53, 0.50), bottom=False))
    parts.append(box((0.5, 2 * radius + 0.6, 0.05), (radius + 0.1, radius + 0.3, 0.0), kit.METAL))
    return _prop(merge(parts), seed, radius=0.6, strength=0.4)


def hangar(seed, width=22.0, depth=24.0):
    """An arched hangar along z, open at the front (+z) with its doors half drawn and the lit bay inside."""
    rng = random.Random(seed)
    skin = _vary((0.56, 0.55, 0.50), rng, 0.04)
    h = width * 0.45
    arch = []
    steps = 8
    for k in range(steps + 1):
        a = math.pi * k / steps
        arch.append((-math.cos(a) * width / 2.0, math.sin(a) * h))
    inner = [(x * 0.96, y * 0.94) for x, y in arch]
    parts = []
    for k in range(steps):
        quad = [arch[k], arch[k + 1], inner[k + 1], inner[k]]
        parts.append(extrude(quad, depth, skin, axis="z"))
    for k in range(6):
        z = -depth / 2.0 + (k + 0.5) * depth / 6.0
        for j in range(steps):
            a0, a1 = arch[j], arch[j + 1]
            parts.append(limb((a0[0] * 1.01, a0[1] * 1.01, z), (a1[0] * 1.01, a1[1] * 1.01, z), 0.08, 0.08,
                              (0.40, 0.40, 0.36), 3, caps=False))
    parts.append(extrude(inner, 0.2, (0.30, 0.30, 0.28), axis="z", offset=-depth / 2.0 + 0.1))
    parts.append(_glow_wall(width * 0.5, h * 0.5, (0.0, h * 0.25, -depth / 2.0 + 0.25), (1.0, 0.82, 0.5)))
    for side in (-1, 1):
        parts.append(box((width * 0.3, h * 0.75, 0.3), (side * width * 0.32, h * 0.375, depth / 2.0 - 0.2),
                         (0.46, 0.46, 0.42), bottom=False))
    parts.append(box((width * 0.9, 0.02, depth - 1.0), (0.0, 0.02, 0.0), (0.30, 0.30, 0.30), bottom=False))
    return _prop(merge(parts), seed, radius=1.0, strength=0.3)


def _glowing(mesh, colour=FIRE):
    mesh.glows = [colour] * mesh.triangle_count
    return mesh


def _glow_wall(w, h, center, colour):
    mesh = Mesh()
    x, y, z = center
    mesh.add_face([(x - w / 2, y - h / 2, z), (x + w / 2, y - h / 2, z), (x + w / 2, y + h / 2, z),
                   (x - w / 2, y + h / 2, z)], colour, glow=colour, outward=(0.0, 0.0, 1.0))
    return mesh


def radar(seed):
    """A dish on a lattice mast."""
    parts = [limb((0.0, 0.0, 0.0), (0.0, 7.0, 0.0), 0.3, 0.2, kit.METAL, 6),
             box((1.2, 0.8, 1.2), (0.0, 7.2, 0.0), (0.5, 0.5, 0.48))]
    dish = lathe([(0.0, 0.0), (1.6, 0.5), (2.6, 1.2), (2.7, 1.3)], (0.82, 0.82, 0.78), 10)
    from vecmath import mat_compose, quat_euler
    parts.append(dish.transformed(mat_compose((0.0, 8.6, 0.4), quat_euler(-60.0, 0.0, 0.0))))
    parts.append(box((0.2, 0.2, 0.2), (0.0, 10.2, 0.8), WARNING_RED, glow=WARNING_RED))
    return _prop(merge(parts), seed, radius=0.5)


def mesa(seed, width, height, depth):
    """A flat-topped red rock far off, in layered bands."""
    rng = random.Random(seed)
    parts = []
    y = 0.0
    k = 1.0
    while y < height:
        band = rng.uniform(height * 0.15, height * 0.3)
        colour = _vary(MESA if int(y) % 2 == 0 else (0.72, 0.46, 0.30), rng, 0.08)
        parts.append(lathe([(k, y), (k * 0.97, min(height, y + band))], colour, 9,
                           squash=(width / 2.0, depth / 2.0)))
        y += band
        k *= rng.uniform(0.88, 0.96)
    return merge(parts).jittered(seed, 0.06)


def barbed_wire(length, seed):
    """Coils of wire on a line of pickets, along +x."""
    parts = []
    for k in range(int(length) + 1):
        parts.append(box((0.05, 1.0, 0.05), (k * 1.0, 0.5, 0.0), kit.METAL))
    steps = int(length * 3)
    for k in range(steps):
        a0, a1 = k * 2.2, (k + 1) * 2.2
        p0 = (k / 3.0, 0.45 + math.sin(a0) * 0.4, math.cos(a0) * 0.4)
        p1 = ((k + 1) / 3.0, 0.45 + math.sin(a1) * 0.4, math.cos(a1) * 0.4)
        parts.append(limb(p0, p1, 0.015, 0.015, (0.45, 0.45, 0.44), 3, caps=False))
    return merge(parts)


def burning_barrel(seed):
    """A rusted drum with a fire inside; returns the mesh and the flame's centre."""
    body = kit.barrel(seed, (0.36, 0.20, 0.12))
    return merge([body, _glowing(lathe([(0.24, 0.86), (0.12, 1.2), (0.0, 1.45)], FIRE, 5))]), (0.0, 1.3, 0.0)


def palm(seed):
    """A dusty palm: a leaning ringed trunk and drooping fronds."""
    rng = random.Random(seed)
    height = rng.uniform(6.0, 9.0)
    lean = rng.uniform(-0.8, 0.8)
    parts = []
    segs = 6
    for k in range(segs):
        a = (lean * (k / segs) ** 2, height * k / segs, 0.0)
        b = (lean * ((k + 1) / segs) ** 2, height * (k + 1) / segs, 0.0)
        parts.append(limb(a, b, 0.24 - 0.02 * k, 0.2 - 0.02 * k, _vary((0.44, 0.34, 0.24), rng, 0.1), 5))
    top = (lean, height, 0.0)
    for k in range(7):
        a = 2 * math.pi * k / 7 + rng.uniform(-0.2, 0.2)
        mid = (top[0] + math.cos(a) * 1.6, top[1] + 0.5, top[2] + math.sin(a) * 1.6)
        tip = (top[0] + math.cos(a) * 3.0, top[1] - 1.2, top[2] + math.sin(a) * 3.0)
        green = _vary((0.30, 0.40, 0.18), rng, 0.12)
        parts.append(limb(top, mid, 0.3, 0.25, green, 3))
        parts.append(limb(mid, tip, 0.25, 0.04, green, 3))
    return _prop(merge(parts), seed, radius=0.4, strength=0.3)
