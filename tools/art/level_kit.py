"""Street pieces for the maps: road, buildings, wrecks, lamps, fences, barriers, rubble, barrels and crates.

Each piece is a static `Mesh` standing on y = 0 with its front towards +z, its occlusion already baked, so that a
map only places copies. Shapes vary with a seed; the same seed gives the same piece.
"""
import math
import random

from ambient_occlusion import bake_ambient_occlusion
from mesh import Mesh, merge
from primitives import box, extrude, lathe, limb
from vecmath import mat_compose, quat_euler

ASPHALT = (0.23, 0.23, 0.25)
ASPHALT_PATCH = (0.19, 0.19, 0.21)
MARKING_YELLOW = (0.82, 0.70, 0.30)
MARKING_WHITE = (0.78, 0.78, 0.74)
PAVEMENT = (0.50, 0.49, 0.47)
KERB = (0.62, 0.60, 0.57)
CONCRETE = (0.55, 0.54, 0.51)
BRICK = (0.52, 0.30, 0.24)
RUST = (0.45, 0.26, 0.15)
TYRE = (0.09, 0.09, 0.10)
GLASS_DARK = (0.12, 0.15, 0.20)
WINDOW_LIT = (1.0, 0.78, 0.42)
LAMP_LIGHT = (1.0, 0.86, 0.55)
# A lamp five metres up lights a pool of road that reaches the next lamp across the street.
LAMP_POOL = {"color": [1.0, 0.8, 0.5], "range": 17.0, "intensity": 1.6}
WOOD = (0.47, 0.35, 0.22)
METAL = (0.35, 0.37, 0.40)

FACADES = [(0.60, 0.52, 0.42), (0.52, 0.30, 0.24), (0.42, 0.46, 0.48), (0.62, 0.58, 0.50), (0.36, 0.40, 0.34),
           (0.55, 0.42, 0.36), (0.46, 0.42, 0.50)]
AWNINGS = [(0.55, 0.16, 0.14), (0.15, 0.36, 0.40), (0.62, 0.50, 0.16), (0.20, 0.32, 0.22)]
CAR_PAINTS = [(0.50, 0.14, 0.12), (0.20, 0.30, 0.45), (0.62, 0.58, 0.50), (0.30, 0.36, 0.28), (0.55, 0.45, 0.18)]


def placed(mesh, position, yaw=0.0, tilt=(0.0, 0.0)):
    return mesh.transformed(mat_compose(position, quat_euler(tilt[0], yaw, tilt[1])))


def _prop(mesh, seed, radius=0.35, strength=0.6):
    return bake_ambient_occlusion(mesh.jittered(seed, 0.05), radius=radius, strength=strength, ground=0.0,
                                  ground_fade=0.5, ground_dark=0.45)


def street(length, road_width=9.0, walk_width=3.5, seed=0):
    """A straight street along +z from 0 to `length`: road with markings, kerbs, pavements."""
    rng = random.Random(seed)
    half = road_width / 2.0
    parts = []
    tile = 6.0
    for k in range(int(math.ceil(length / tile))):
        z0, z1 = k * tile, min(length, (k + 1) * tile)
        shade = ASPHALT if rng.random() > 0.3 else ASPHALT_PATCH
        parts.append(_quad_y(-half, half, z0, z1, 0.0, shade))
        for side in (-1, 1):
            inner, outer = half + 0.2, half + walk_width
            parts.append(_quad_y(min(side * inner, side * outer), max(side * inner, side * outer), z0, z1, 0.15,
                                 _vary(PAVEMENT, rng, 0.06)))
    for z in range(2, int(length) - 2, 6):
        parts.append(_quad_y(-0.08, 0.08, z, z + 3.0, 0.01, MARKING_YELLOW))
    for side in (-1, 1):
        parts.append(_quad_y(side * (half - 0.35) - 0.07, side * (half - 0.35) + 0.07, 0.0, length, 0.01,
                             MARKING_WHITE))
        parts.append(box((0.2, 0.15, length), (side * (half + 0.1), 0.075, length / 2.0), KERB, bottom=False))
    for _ in range(int(length / 8)):
        x, z = rng.uniform(-half + 0.5, half - 0.5), rng.uniform(1.0, length - 1.0)
        w, d = rng.uniform(0.6, 2.0), rng.uniform(0.1, 0.3)
        parts.append(_quad_y(x - w / 2, x + w / 2, z - d / 2, z + d / 2, 0.005, ASPHALT_PATCH))
    for z in range(10, int(length), 30):
        parts.append(placed(lathe([(0.35, 0.0), (0.35, 0.015), (0.0, 0.015)], METAL, 8), (-1.8, 0.0, z)))
    return merge(parts).jittered(seed, 0.03)


def _quad_y(x0, x1, z0, z1, y, color):
    mesh = Mesh()
    mesh.add_face([(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)], color, outward=(0.0, 1.0, 0.0))
    return mesh


def _vary(color, rng, amount):
    k = 1.0 + rng.uniform(-amount, amount)
    return tuple(min(1.0, c * k) for c in color)


def building(width, depth, floors, seed):
    """A block of flats with a shop at street level; its front (+z) has windows, some lit."""
    rng = random.Random(seed)
    storey = 3.0
    height = floors * storey + 1.0
    wall = rng.choice(FACADES)
    trim = tuple(c * 0.75 for c in wall)
    front = depth / 2.0
    parts = [box((width, height, depth), (0.0, height / 2.0, 0.0), wall, bottom=False)]
    for f in range(1, floors + 1):
        parts.append(box((width + 0.1, 0.18, 0.3), (0.0, f * storey + 0.05, front + 0.05), trim, bottom=False))
    parts += _parapet(width, depth, height, trim)
    parts += _shopfront(width, front, rng)
    cols = max(2, int(width / 2.6))
    lit_share = rng.uniform(0.1, 0.35)
    for f in range(1, floors):
        for c in range(cols):
            x = -width / 2.0 + (c + 0.5) * width / cols
            lit = rng.random() < lit_share
            parts.append(_window(x, f * storey + 1.45, front, rng, lit))
    if floors >= 3 and rng.random() < 0.5:
        rail = rng.choice(((0.2, 0.2, 0.22), (0.35, 0.2, 0.16), (0.18, 0.28, 0.26)))
        column = -width / 2.0 + (rng.randrange(cols) + 0.5) * width / cols
        for f in range(1, floors):
            parts.append(_balcony(column, f * storey + 0.1, front, min(2.4, width / cols + 0.6), rail))
    parts += _roof_clutter(width, depth, height, rng)
    return _prop(merge(parts), seed, radius=0.6, strength=0.5)


def _parapet(width, depth, height, color):
    t = 0.25
    return [box((width, 0.6, t), (0.0, height + 0.3, depth / 2 - t / 2), color, bottom=False),
            box((width, 0.6, t), (0.0, height + 0.3, -depth / 2 + t / 2), color, bottom=False),
            box((t, 0.6, depth), (width / 2 - t / 2, height + 0.3, 0.0), color, bottom=False),
            box((t, 0.6, depth), (-width / 2 + t / 2, height + 0.3, 0.0), color, bottom=False)]


def _window(x, y, front, rng, lit):
    w, h = 1.1, 1.5
    if not lit and rng.random() < 0.15:
        return _boarded_window(x, y, front, w, h, rng)
    mesh = Mesh()
    corners = [(x - w / 2, y - h / 2, front + 0.02), (x + w / 2, y - h / 2, front + 0.02),
               (x + w / 2, y + h / 2, front + 0.02), (x - w / 2, y + h / 2, front + 0.02)]
    if lit:
        mesh.add_face(corners, WINDOW_LIT, glow=WINDOW_LIT, outward=(0.0, 0.0, 1.0))
    else:
        mesh.add_face(corners, _vary(GLASS_DARK, rng, 0.25), outward=(0.0, 0.0, 1.0), shiny=True)
    sill = box((w + 0.2, 0.1, 0.18), (x, y - h / 2 - 0.05, front + 0.08), KERB, bottom=False)
    return merge([mesh, sill])


def _boarded_window(x, y, front, w, h, rng):
    """Planks nailed across a window, at odd angles."""
    parts = [box((w, h, 0.04), (x, y, front + 0.02), GLASS_DARK, bottom=False)]
    for k in range(3):
        plank = box((w + 0.25, 0.18, 0.04), (0.0, 0.0, 0.0), _vary(WOOD, rng, 0.15))
        parts.append(placed(plank, (x, y - h / 3 + k * h / 3, front + 0.07), 0.0, (0.0, rng.uniform(-18, 18))))
    return merge(parts)


def _balcony(x, y, front, width, color):
    slab = box((width, 0.15, 1.0), (x, y, front + 0.5), CONCRETE, bottom=True)
    rail = box((width, 0.06, 0.06), (x, y + 0.95, front + 0.97), color)
    posts = [box((0.05, 0.9, 0.05), (x + dx, y + 0.5, front + 0.97), color)
             for dx in (-width / 2 + 0.05, 0.0, width / 2 - 0.05)]
    sides = [box((0.05, 0.06, 0.95), (x + dx, y + 0.95, front + 0.5), color) for dx in (-width / 2, width / 2)]
    return merge([slab, rail] + posts + sides)


def _shopfront(width, front, rng):
    glass_w = width * 0.62
    door_x = width * 0.36 - 0.6
    lit = rng.random() < 0.3
    parts = [box((width * 0.96, 2.9, 0.1), (0.0, 1.45, front + 0.05), (0.16, 0.15, 0.16), bottom=False),
             box((1.1, 2.2, 0.05), (door_x, 1.1, front + 0.12), (0.30, 0.22, 0.16), bottom=False)]
    pane = Mesh()
    pane.add_face([(-width / 2 + 0.4, 0.5, front + 0.11), (-width / 2 + 0.4 + glass_w, 0.5, front + 0.11),
                   (-width / 2 + 0.4 + glass_w, 2.5, front + 0.11), (-width / 2 + 0.4, 2.5, front + 0.11)],
                  WINDOW_LIT if lit else GLASS_DARK, glow=WINDOW_LIT if lit else None, outward=(0.0, 0.0, 1.0))
    parts.append(pane)
    if rng.random() < 0.5:
        shutter = box((glass_w * 0.6, 1.2, 0.06), (-width / 2 + 0.4 + glass_w * 0.3, 1.9, front + 0.15),
                      METAL, bottom=False)
        parts.append(shutter)
    awning = extrude([(0.0, 0.0), (1.4, -0.5), (1.4, -0.6), (0.0, -0.2)], width * 0.9, rng.choice(AWNINGS),
                     axis="x").moved((0.0, 3.1, front))
    parts.append(awning)
    parts.append(box((width * 0.5, 0.5, 0.08), (-width * 0.2, 3.3, front + 0.1), (0.85, 0.82, 0.70), bottom=False))
    return parts


def _roof_clutter(width, depth, height, rng):
    parts = []
    if rng.random() < 0.6:
        x, z = rng.uniform(-width / 3, width / 3), rng.uniform(-depth / 3, depth / 3)
        parts.append(lathe([(0.9, 0.0), (0.9, 1.6), (0.6, 2.0), (0.0, 2.1)], RUST, 8, (x, height, z)))
        parts += [limb((x + dx, height - 0.8, z + dz), (x + dx, height + 0.1, z + dz), 0.06, 0.06, METAL, 4)
                  for dx, dz in ((-0.6, -0.6), (0.6, 0.6))]
    for _ in range(rng.randint(1, 2)):
        x, z = rng.uniform(-width / 3, width / 3), rng.uniform(-depth / 3, depth / 3)
        parts.append(box((1.2, 0.8, 0.9), (x, height + 0.4, z), METAL, bevel=0.05, bottom=False))
    return parts


def wrecked_car(seed, burnt=False):
    """A small saloon, dented and glassless, lower on one side where a tyre is gone."""
    rng = random.Random(seed)
    paint = (0.16, 0.14, 0.13) if burnt else rng.choice(CAR_PAINTS)
    dark = (0.07, 0.07, 0.08)
    parts = [box((1.8, 0.62, 4.2), (0.0, 0.62, 0.0), paint, bevel=0.12),
             extrude([(-1.0, 0.0), (1.05, 0.0), (0.6, 0.62), (-0.75, 0.6)], 1.6, paint, axis="x").moved(
                 (0.0, 0.93, -0.15)),
             extrude([(-0.92, 0.04), (0.97, 0.04), (0.58, 0.56), (-0.7, 0.54)], 1.64, dark, axis="x").moved(
                 (0.0, 0.93, -0.15)),
             box((1.7, 0.15, 0.12), (0.0, 0.42, 2.12), METAL), box((1.7, 0.15, 0.12), (0.0, 0.42, -2.12), METAL)]
    for x in (-0.6, 0.6):
        parts.append(box((0.3, 0.12, 0.04), (x, 0.72, 2.1), (0.55, 0.55, 0.5)))
        parts.append(box((0.3, 0.1, 0.04), (x, 0.72, -2.1), (0.45, 0.08, 0.07)))
    missing = rng.randrange(4)
    for k, (x, z) in enumerate(((-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35))):
        if k != missing:
            parts.append(limb((x - 0.12, 0.33, z), (x + 0.12, 0.33, z), 0.33, 0.33, TYRE, 8))
    for _ in range(3):
        parts.append(box((rng.uniform(0.3, 0.7), rng.uniform(0.2, 0.4), 0.03),
                         (rng.choice((-0.91, 0.91)), rng.uniform(0.5, 0.8), rng.uniform(-1.6, 1.6)), RUST))
    car = merge(parts)
    lean = (rng.uniform(-2, 2), (6.0 if missing % 2 == 0 else -6.0) if not burnt else 0.0)
    car = car.transformed(mat_compose((0.0, -0.1, 0.0), quat_euler(lean[0], 0.0, lean[1])))
    return _prop(car, seed, radius=0.5)


def street_lamp():
    """A lamp post whose head overhangs +z; returns the mesh and the bulb's centre."""
    pole = limb((0.0, 0.0, 0.0), (0.0, 5.2, 0.0), 0.1, 0.07, METAL, 6)
    base = box((0.35, 0.5, 0.35), (0.0, 0.25, 0.0), METAL, bevel=0.04, bottom=False)
    arm = limb((0.0, 5.1, 0.0), (0.0, 5.35, 1.1), 0.05, 0.05, METAL, 4)
    head = box((0.35, 0.16, 0.6), (0.0, 5.35, 1.3), (0.2, 0.21, 0.23), bevel=0.04)
    bulb_at = (0.0, 5.24, 1.3)
    bulb = box((0.26, 0.05, 0.46), bulb_at, LAMP_LIGHT, glow=LAMP_LIGHT)
    return _prop(merge([pole, base, arm, head, bulb]), 3, radius=0.3), bulb_at


def plank_fence(length, seed):
    """A plank fence along +x, from 0 to `length`, with some planks missing or askew."""
    rng = random.Random(seed)
    parts = []
    for x in [i * 2.0 for i in range(int(length / 2.0) + 1)]:
        parts.append(box((0.12, 2.1, 0.12), (x, 1.05, 0.0), (0.3, 0.24, 0.17), bottom=False))
    parts += [box((length, 0.1, 0.06), (length / 2, y, 0.08), (0.36, 0.28, 0.18)) for y in (0.5, 1.6)]
    x = 0.1
    while x < length - 0.1:
        w = rng.uniform(0.18, 0.26)
        if rng.random() > 0.15:
            h = rng.uniform(1.6, 2.0)
            plank = box((w - 0.03, h, 0.03), (0.0, h / 2, 0.0), _vary(WOOD, rng, 0.15))
            parts.append(placed(plank, (x + w / 2, 0.0, 0.13), 0.0, (0.0, rng.uniform(-4, 4))))
        x += w
    return _prop(merge(parts), seed, radius=0.3)


def jersey_barrier(length=2.0):
    """A concrete road barrier, waist high, along +x."""
    profile = [(-0.3, 0.0), (0.3, 0.0), (0.3, 0.08), (0.12, 0.25), (0.09, 0.8), (-0.09, 0.8), (-0.12, 0.25),
               (-0.3, 0.08)]
    body = extrude(profile, length, CONCRETE, axis="x")
    stripe = box((length * 0.5, 0.12, 0.02), (0.0, 0.6, 0.101), (0.8, 0.62, 0.14))
    stripe_back = box((length * 0.5, 0.12, 0.02), (0.0, 0.6, -0.101), (0.8, 0.62, 0.14))
    return _prop(merge([body, stripe, stripe_back]), 5, radius=0.3)


def sandbags(count, seed):
    rng = random.Random(seed)
    bags = []
    for k in range(count):
        bag = box((0.6, 0.18, 0.32), (0.0, 0.09, 0.0), _vary((0.55, 0.5, 0.38), rng, 0.1), bevel=0.06)
        bags.append(placed(bag, (k * 0.58 - count * 0.29 + 0.29, 0.0, 0.0), rng.uniform(-8, 8)))
    return merge(bags)


def rubble(seed, spread=1.5):
    """A heap of broken concrete and bricks with a few bent bars."""
    rng = random.Random(seed)
    parts = []
    for _ in range(9):
        size = (rng.uniform(0.2, 0.7), rng.uniform(0.12, 0.35), rng.uniform(0.2, 0.6))
        colour = rng.choice((CONCRETE, BRICK, (0.45, 0.44, 0.42)))
        r = math.sqrt(rng.random()) * spread
        a = rng.uniform(0, 2 * math.pi)
        piece = box(size, (0.0, size[1] * 0.3, 0.0), _vary(colour, rng, 0.1), bottom=False)
        parts.append(placed(piece, (math.cos(a) * r, 0.0, math.sin(a) * r * 0.7), rng.uniform(0, 180),
                            (rng.uniform(-15, 15), rng.uniform(-15, 15))))
    for _ in range(2):
        a = rng.uniform(0, 2 * math.pi)
        parts.append(limb((0.0, 0.1, 0.0), (math.cos(a) * 0.8, rng.uniform(0.4, 0.9), math.sin(a) * 0.8), 0.015,
                          0.015, RUST, 3))
    return _prop(merge(parts), seed, radius=0.3)


def barrel(seed, color=(0.55, 0.20, 0.12)):
    rng = random.Random(seed)
    body = lathe([(0.29, 0.0), (0.3, 0.05), (0.3, 0.3), (0.31, 0.32), (0.3, 0.34), (0.3, 0.56), (0.31, 0.58),
                  (0.3, 0.6), (0.3, 0.85), (0.28, 0.88)], _vary(color, rng, 0.1), 10)
    stripe = lathe([(0.305, 0.42), (0.305, 0.5)], (0.85, 0.70, 0.15), 10)
    return _prop(merge([body, stripe]), seed, radius=0.2)


def crate(seed, size=0.9):
    rng = random.Random(seed)
    colour = _vary(WOOD, rng, 0.12)
    parts = [box((size, size, size), (0.0, size / 2, 0.0), colour, bevel=0.03, bottom=False)]
    edge = tuple(c * 0.7 for c in colour)
    for z in (-1, 1):
        parts.append(box((size + 0.02, 0.1, 0.02), (0.0, size / 2, z * (size / 2 + 0.005)), edge, bottom=False))
        parts.append(box((0.1, size + 0.02, 0.02), (0.0, size / 2, z * (size / 2 + 0.005)), edge, bottom=False))
    return _prop(merge(parts), seed, radius=0.25)


def traffic_cone(seed):
    body = lathe([(0.2, 0.0), (0.2, 0.04), (0.13, 0.06), (0.03, 0.7), (0.0, 0.72)], (0.9, 0.38, 0.1), 8)
    band = lathe([(0.087, 0.36), (0.064, 0.48)], (0.9, 0.9, 0.85), 8)
    return _prop(merge([body, band]), seed, radius=0.2)


def blood_splat(seed, size=1.2):
    """A dark stain soaked into the road: a ragged blot, darker at its heart, with a few drops thrown off it."""
    rng = random.Random(seed)
    mesh = Mesh()
    n = 16
    # Neighbouring rim points share part of their reach, so the edge wobbles instead of reading as a polygon.
    reach = [rng.uniform(0.25, 0.65) for _ in range(n)]
    rim = []
    for k in range(n):
        a = 2 * math.pi * k / n
        r = size * (reach[k - 1] + 2 * reach[k] + reach[(k + 1) % n]) / 4
        rim.append((math.cos(a) * r, 0.012, math.sin(a) * r))
    heart, edge = (0.15, 0.02, 0.02), (0.22, 0.04, 0.035)
    inner = [(x * 0.55, 0.014, z * 0.55) for x, _, z in rim]
    for k in range(n):
        mesh.add_face([(0.0, 0.012, 0.0), rim[k], rim[(k + 1) % n]], edge, outward=(0.0, 1.0, 0.0))
        mesh.add_face([(0.0, 0.014, 0.0), inner[k], inner[(k + 1) % n]], heart, outward=(0.0, 1.0, 0.0))
    for _ in range(5):
        a, d = rng.uniform(0, 2 * math.pi), size * rng.uniform(0.7, 1.1)
        x, z, r = math.cos(a) * d, math.sin(a) * d, size * rng.uniform(0.03, 0.08)
        drop = [(x + math.cos(b) * r * rng.uniform(0.7, 1.0), 0.012, z + math.sin(b) * r * rng.uniform(0.7, 1.0))
                for b in (2 * math.pi * j / 6 for j in range(6))]
        for j in range(6):
            mesh.add_face([(x, 0.012, z), drop[j], drop[(j + 1) % 6]], edge, outward=(0.0, 1.0, 0.0))
    return mesh


def dumpster(seed):
    rng = random.Random(seed)
    colour = rng.choice(((0.20, 0.34, 0.24), (0.22, 0.26, 0.40), (0.45, 0.30, 0.12)))
    body = extrude([(-0.8, 0.0), (0.8, 0.0), (0.95, 1.2), (-0.95, 1.2)], 1.9, colour, axis="x")
    lid = placed(box((1.95, 0.06, 1.0), (0.0, 0.0, 0.5), tuple(c * 0.7 for c in colour)), (0.0, 1.22, -0.95),
                 0.0, (-rng.uniform(10, 50), 0.0))
    wheels = [limb((x, 0.1, z - 0.06), (x, 0.1, z + 0.06), 0.1, 0.1, TYRE, 6) for x in (-0.8, 0.8) for z in (-0.6, 0.6)]
    bags = [box((0.5, 0.4, 0.45), (rng.uniform(-1.2, 1.2), 0.2, 1.1 + rng.uniform(0, 0.4)), (0.1, 0.1, 0.11),
                bevel=0.1, bottom=False) for _ in range(3)]
    return _prop(merge([body.moved((0.0, 0.12, 0.0)), lid] + wheels + bags), seed, radius=0.4)


def van(seed):
    """A delivery van on its side: a big wreck to walk around."""
    rng = random.Random(seed)
    paint = rng.choice(((0.75, 0.74, 0.70), (0.55, 0.50, 0.22), (0.30, 0.38, 0.48)))
    dark = (0.07, 0.07, 0.08)
    body = box((2.0, 2.1, 5.2), (0.0, 1.35, -0.3), paint, bevel=0.1)
    cab = extrude([(0.0, 0.0), (1.0, 0.0), (1.0, 0.9), (0.4, 1.7), (0.0, 1.7)], 1.96, paint, axis="x").moved(
        (0.0, 0.3, 2.3))
    screen = extrude([(0.05, 0.95), (0.95, 0.95), (0.42, 1.62), (0.05, 1.62)], 2.0, dark, axis="x").moved(
        (0.0, 0.3, 2.3))
    stripe = box((2.04, 0.3, 4.6), (0.0, 1.1, -0.3), (0.65, 0.16, 0.12))
    wheels = [limb((x - 0.15, 0.38, z), (x + 0.15, 0.38, z), 0.38, 0.38, TYRE, 8) for x in (-0.9, 0.9)
              for z in (-2.0, 2.4)]
    van_ = merge([body, cab, screen, stripe] + wheels)
    # On its side: roll it over onto its right flank.
    van_ = van_.transformed(mat_compose((-1.35, 1.0, 0.0), quat_euler(0.0, 0.0, -90.0)))
    return _prop(van_, seed, radius=0.6)


def power_pole_with_wires(span, count):
    """Wooden poles every `span` metres along +z, with three sagging wires between them."""
    parts = []
    for k in range(count):
        z = k * span
        parts.append(limb((0.0, 0.0, z), (0.0, 8.5, z), 0.14, 0.11, (0.30, 0.22, 0.15), 6))
        parts.append(box((1.8, 0.12, 0.12), (0.0, 8.0, z), (0.30, 0.22, 0.15)))
        if k + 1 < count:
            for x in (-0.8, 0.0, 0.8):
                points = [(x, 8.1 - 0.6 * math.sin(math.pi * s / 4.0), z + span * s / 4.0) for s in range(5)]
                for a, b in zip(points, points[1:]):
                    parts.append(limb(a, b, 0.02, 0.02, (0.08, 0.08, 0.08), 3, caps=False))
    return merge(parts)
