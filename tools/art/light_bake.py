"""Bakes the street's light: for things that move through it, light probes (order-2 spherical harmonics, nine RGB
coefficients each) on a grid along the street, one set for each lighting of the street scene; for the ground, a map
of the occlusion round the foot of what stands on it, seen from above.

A probe sees the scene's ambient sky, horizon and ground colours where its view escapes the street's collider
boxes, and a dim bounce off the walls where it does not, so figures between tall houses get less sky than in
the open. Positions and coefficients are in the engine's space (x right, y up, z forward): glTF's x is mirrored.
"""
import json
import math
import os
import struct
import zlib
import xml.etree.ElementTree as ElementTree

from gltf_reader import GltfFile

# Radiance constants of the real harmonics, in the order the engine evaluates them:
# 1, y, z, x, xy, yz, 3z^2 - 1, xz, x^2 - y^2.
BASIS = (0.282095, 0.488603, 0.488603, 0.488603, 1.092548, 1.092548, 0.315392, 1.092548, 0.546274)
BOUNCE = 0.35
DIRECTIONS = 192


def basis(d):
    x, y, z = d
    return (1.0, y, z, x, x * y, y * z, 3 * z * z - 1, x * z, x * x - y * y)


def sphere(count):
    """Evenly spread unit directions (a Fibonacci spiral)."""
    golden = math.pi * (3 - math.sqrt(5))
    out = []
    for i in range(count):
        y = 1 - 2 * (i + 0.5) / count
        r = math.sqrt(max(0.0, 1 - y * y))
        out.append((math.cos(golden * i) * r, y, math.sin(golden * i) * r))
    return out


def street_boxes(gltf_path):
    """The street's collider boxes as (centre, half size, yaw) in the engine's space."""
    doc = GltfFile(gltf_path).doc
    boxes = []
    for node in doc["nodes"]:
        collider = node.get("extras", {}).get("collider")
        if not collider or collider.get("shape") != "box":
            continue
        tx, ty, tz = node.get("translation", (0, 0, 0))
        qx, qy, qz, qw = node.get("rotation", (0, 0, 0, 1))
        yaw = 2 * math.atan2(qy, qw)
        half = tuple(s / 2 for s in collider["size"])
        boxes.append(((-tx, ty, tz), half, -yaw))
    return boxes


def hits(origin, direction, box):
    """Whether a ray from outside meets a box turned about y."""
    (cx, cy, cz), (hx, hy, hz), yaw = box
    c, s = math.cos(-yaw), math.sin(-yaw)
    ox, oy, oz = origin[0] - cx, origin[1] - cy, origin[2] - cz
    o = (c * ox + s * oz, oy, -s * ox + c * oz)
    d = (c * direction[0] + s * direction[2], direction[1], -s * direction[0] + c * direction[2])
    near, far = 0.0, 1e9
    for axis, half in enumerate((hx, hy, hz)):
        if abs(d[axis]) < 1e-9:
            if abs(o[axis]) > half:
                return False
            continue
        t1, t2 = (-half - o[axis]) / d[axis], (half - o[axis]) / d[axis]
        near, far = max(near, min(t1, t2)), min(far, max(t1, t2))
        if near > far:
            return False
    return far > 0


def ambient(direction, colours):
    """The scene's ambient gradient, as the renderer's own shading has it."""
    sky, equator, ground = colours
    up = direction[1]
    if up > 0:
        return tuple(e + (s - e) * up for s, e in zip(sky, equator))
    return tuple(e + (g - e) * -up for g, e in zip(ground, equator))


def bake_probe(position, boxes, colours, open_sky=None):
    """`open_sky`, when given, says for each of the directions whether the sky is seen along it, so that the
    rays are cast once for all the lightings of a map."""
    coefficients = [[0.0, 0.0, 0.0] for _ in range(9)]
    directions = sphere(DIRECTIONS)
    weight = 4 * math.pi / len(directions)
    if open_sky is None:
        open_sky = sky_seen(position, boxes)
    for d, seen in zip(directions, open_sky):
        light = ambient(d, colours)
        if not seen:
            # The ground below and the walls around give back a little of the horizon's light.
            light = tuple(BOUNCE * e for e in colours[1]) if d[1] >= 0 else light
        for i, (b, k) in enumerate(zip(basis(d), BASIS)):
            for c in range(3):
                coefficients[i][c] += light[c] * b * k * weight
    return [round(v, 5) for coefficient in coefficients for v in coefficient]


def sky_seen(position, boxes):
    """Whether each probe direction escapes the boxes into the sky."""
    return [d[1] >= 0 and not any(hits(position, d, box) for box in boxes) for d in sphere(DIRECTIONS)]


def colour(text):
    return tuple(float(v) for v in text.split()[:3])


def lightings(scene_path):
    """The Lighting settings of a scene: name, ambient colours, and sky colours (top, horizon, bottom)."""
    for element in ElementTree.parse(scene_path).iter("Lighting"):
        ambient_colours = tuple(colour(element.get(k)) for k in ("ambientSky", "ambientEquator", "ambientGround"))
        sky_colours = tuple(colour(element.get(k)) for k in ("skyTop", "skyHorizon", "skyBottom"))
        yield element.get("name", "day"), ambient_colours, sky_colours


def probe_grid():
    return [(x, 1.2, z) for z in range(-8, 140, 8) for x in (-4.5, 0.0, 4.5)]


def bake_street(models_folder, scene_path, out_folder):
    boxes = street_boxes(os.path.join(models_folder, "street.gltf"))
    positions = probe_grid()
    os.makedirs(out_folder, exist_ok=True)
    written = []
    for name, colours, sky in lightings(scene_path):
        probes = [bake_probe(p, boxes, colours) for p in positions]
        path = os.path.join(out_folder, "street_%s.json" % name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"positions": [list(p) for p in positions], "coefficients": probes}, f)
        cube = os.path.join(out_folder, "street_%s_reflection.png" % name)
        bake_reflection(sky, colours[1], cube)
        written += [path, cube]
    ground = os.path.join(out_folder, "street_ao.png")
    bake_ground_map(boxes, ground)
    return written + [ground]


def bake_map(models_folder, model, moods, out_folder):
    """The probes and reflection of each mood of a map and its ground's occlusion, named after the model:
    `moods` gives (name, (ambient sky, equator, ground), (sky top, horizon, bottom)). A probe casts its rays
    only against the boxes within 40 m, which hide nearly all the sky it misses."""
    boxes = street_boxes(os.path.join(models_folder, model + ".gltf"))
    positions = probe_grid()
    near = [[b for b in boxes if math.dist((p[0], p[2]), (b[0][0], b[0][2])) < 40 + max(b[1])] for p in positions]
    seen = [sky_seen(p, n) for p, n in zip(positions, near)]
    os.makedirs(out_folder, exist_ok=True)
    for name, colours, sky in moods:
        probes = [bake_probe(p, n, colours, s) for p, n, s in zip(positions, near, seen)]
        with open(os.path.join(out_folder, "%s_%s.json" % (model, name.lower())), "w", encoding="utf-8") as f:
            json.dump({"positions": [list(p) for p in positions], "coefficients": probes}, f)
        bake_reflection(sky, colours[1], os.path.join(out_folder, "%s_%s_reflection.png" % (model, name.lower())))
    bake_ground_map(boxes, os.path.join(out_folder, model + "_ao.png"))


# The ground's occlusion map: from x -16 to 16 and z -16 to 144 in the engine's space, two texels a metre.
MAP_LEFT, MAP_NEAR, MAP_WIDTH, MAP_DEPTH, TEXELS_PER_METRE = -16.0, -16.0, 32.0, 160.0, 2


def footprint_distance(x, z, box):
    """How far a ground point is from a box's footprint, 0 inside it."""
    (cx, _, cz), (hx, _, hz), yaw = box
    c, s = math.cos(-yaw), math.sin(-yaw)
    dx, dz = x - cx, z - cz
    lx, lz = abs(c * dx + s * dz) - hx, abs(-s * dx + c * dz) - hz
    return math.hypot(max(lx, 0.0), max(lz, 0.0))


def ground_occlusion(x, z, boxes):
    """Darkening of the ground round what stands on it: strongest at its foot, gone a couple of metres out."""
    shade = 0.0
    for box in boxes:
        (_, cy, _), (_, hy, _), _ = box
        if cy - hy > 0.3:
            continue
        strength = 0.6 * min(1.0, 2 * hy / 2.0)
        shade = max(shade, strength * math.exp(-footprint_distance(x, z, box) / 0.9))
    return 1.0 - shade


def write_png(path, width, height, rows, channels=1):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 0 if channels == 1 else 2, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def bake_ground_map(boxes, path):
    """A grey PNG whose first row lies at the near edge; the scene's scale and offset follow from the constants."""
    width, height = int(MAP_WIDTH * TEXELS_PER_METRE), int(MAP_DEPTH * TEXELS_PER_METRE)
    rows = []
    for j in range(height):
        z = MAP_NEAR + (j + 0.5) / TEXELS_PER_METRE
        row_boxes = [b for b in boxes if abs(b[0][2] - z) < max(b[1][0], b[1][2]) + 4]
        rows.append([max(0, min(255, int(round(255 * ground_occlusion(MAP_LEFT + (i + 0.5) / TEXELS_PER_METRE, z,
                                                                           row_boxes)))))
                     for i in range(width)])
    write_png(path, width, height, rows)


# The faces of a cube map in GL's order (+x, -x, +y, -y, +z, -z): the direction of a face's texel from its
# coordinates s and t, each -1..1, with t = -1 in the first row.
CUBE_FACES = (
    lambda s, t: (1.0, -t, -s),
    lambda s, t: (-1.0, -t, s),
    lambda s, t: (s, 1.0, t),
    lambda s, t: (s, -1.0, -t),
    lambda s, t: (s, -t, 1.0),
    lambda s, t: (-s, -t, -1.0),
)
CUBE_SIZE = 32


def street_view(direction, sky, facade):
    """What glass in the street mirrors: the sky's gradient above, the houses across the street low down at the
    sides, and the dark road below."""
    x, y, z = direction
    length = math.sqrt(x * x + y * y + z * z)
    x, y, z = x / length, y / length, z / length
    top, horizon, bottom = sky
    if y < -0.05:
        return tuple(0.5 * c for c in bottom)
    if y < 0.45 and abs(x) > 0.35:
        # Houses: the facade's colour, with a row of lit windows now and then.
        lit = (math.floor((y + 0.05) * 14) % 3 == 1) and (math.floor(z * 9) % 4 == 0)
        return (1.0, 0.85, 0.55) if lit else facade
    up = max(0.0, y)
    return tuple(h + (t - h) * math.sqrt(up) for t, h in zip(top, horizon))


def bake_reflection(sky, equator, path):
    """The six faces side by side in one PNG strip, +x first."""
    facade = tuple(0.55 * c for c in equator)
    rows = []
    for j in range(CUBE_SIZE):
        t = 2 * (j + 0.5) / CUBE_SIZE - 1
        row = []
        for face in CUBE_FACES:
            for i in range(CUBE_SIZE):
                s = 2 * (i + 0.5) / CUBE_SIZE - 1
                row += [max(0, min(255, int(round(255 * c)))) for c in street_view(face(s, t), sky, facade)]
        rows.append(row)
    write_png(path, CUBE_SIZE * 6, CUBE_SIZE, rows, channels=3)
