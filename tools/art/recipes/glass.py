"""Breakable glass: panes cut into shards that the game throws about, and the bus shelter that holds them.

A pane stands on y = 0 in the x-y plane, facing -z and +z alike. Its shards tile it along a jittered grid, each
cell cut into two triangles; every shard is a node at its own centre, with a box collider and a kinematic body, so
that the game can set it loose and spin it about its middle.
"""
import random

import level_kit as kit
from mesh import Mesh, merge
from model import Model, Node
from primitives import box

GLASS = (0.42, 0.66, 0.74)
FRAME = (0.30, 0.33, 0.36)
AD_PANEL = (0.95, 0.80, 0.45)
THICKNESS = 0.02
OPACITY = 0.55

SHELTER_LENGTH = 3.2
SHELTER_DEPTH = 1.4
PANE_BOTTOM = 0.15
PANE_HEIGHT = 2.0


def _grid(width, height, columns, rows, rng):
    """The corners of the cells, the inner ones moved a little so that no two shards are alike."""
    points = []
    for j in range(rows + 1):
        row = []
        for i in range(columns + 1):
            x = -width / 2.0 + width * i / columns
            y = height * j / rows
            if 0 < i < columns:
                x += rng.uniform(-0.3, 0.3) * width / columns
            if 0 < j < rows:
                y += rng.uniform(-0.3, 0.3) * height / rows
            row.append((x, y))
        points.append(row)
    return points


def _shard(corners):
    """A thin triangular slab around its own centre, and that centre."""
    cx = sum(p[0] for p in corners) / 3.0
    cy = sum(p[1] for p in corners) / 3.0
    local = [(p[0] - cx, p[1] - cy) for p in corners]
    half = THICKNESS / 2.0
    mesh = Mesh()
    front = [(x, y, -half) for x, y in local]
    back = [(x, y, half) for x, y in local]
    mesh.add_face(front, GLASS, outward=(0.0, 0.0, -1.0), shiny=True)
    mesh.add_face(back, GLASS, outward=(0.0, 0.0, 1.0), shiny=True)
    for k in range(3):
        a, b = k, (k + 1) % 3
        mesh.add_face_away_from([front[a], front[b], back[b], back[a]], (0.0, 0.0, 0.0), GLASS)
    xs, ys = [p[0] for p in local], [p[1] for p in local]
    size = [max(0.02, (max(xs) - min(xs)) * 0.6), max(0.02, (max(ys) - min(ys)) * 0.6), THICKNESS * 2.0]
    return mesh, (cx, cy), size


def pane(name, width, height, seed):
    rng = random.Random(seed)
    columns = max(2, int(round(width / 0.45)))
    rows = max(2, int(round(height / 0.5)))
    grid = _grid(width, height, columns, rows, rng)
    nodes = []
    for j in range(rows):
        for i in range(columns):
            a, b, c, d = grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]
            halves = ((a, b, c), (a, c, d)) if rng.random() < 0.5 else ((a, b, d), (b, c, d))
            for corners in halves:
                mesh, centre, size = _shard(corners)
                nodes.append(Node("shard_%d" % len(nodes), (centre[0], centre[1], 0.0), mesh=mesh,
                                  extras={"collider": {"shape": "box", "size": size},
                                          "body": {"mass": 1.0, "kinematic": True}}))
    return Model(name, nodes=nodes, extras={"kind": "prop", "translucent": OPACITY})


def shelter_frame():
    """Posts, roof, bench and a lit advert of a bus shelter that is open towards -z; its panes are placed apart."""
    half_l, half_d = SHELTER_LENGTH / 2.0, SHELTER_DEPTH / 2.0
    top = PANE_BOTTOM + PANE_HEIGHT
    parts = [box((0.08, top + 0.15, 0.08), (x, (top + 0.15) / 2.0, z), FRAME)
             for x in (-half_l, half_l) for z in (-half_d, half_d)]
    parts.append(box((SHELTER_LENGTH + 0.3, 0.08, SHELTER_DEPTH + 0.3), (0.0, top + 0.19, 0.0), FRAME, bevel=0.02))
    parts.append(box((SHELTER_LENGTH + 0.1, 0.06, 0.06), (0.0, top + 0.02, half_d), FRAME))
    parts.append(box((SHELTER_LENGTH + 0.1, 0.06, 0.06), (0.0, PANE_BOTTOM - 0.03, half_d), FRAME))
    for x in (-half_l, half_l):
        parts.append(box((0.06, 0.06, SHELTER_DEPTH), (x, top + 0.02, 0.0), FRAME))
        parts.append(box((0.06, 0.06, SHELTER_DEPTH), (x, PANE_BOTTOM - 0.03, 0.0), FRAME))
    parts.append(box((2.0, 0.06, 0.4), (0.0, 0.48, half_d - 0.3), kit.WOOD))
    parts += [box((0.05, 0.45, 0.3), (x, 0.23, half_d - 0.3), FRAME) for x in (-0.9, 0.9)]
    parts.append(box((0.9, 1.3, 0.05), (half_l - 0.55, 1.2, half_d - 0.06), AD_PANEL, glow=AD_PANEL))
    mesh = merge(parts)
    return Model("prop_bus_shelter", nodes=[Node("mesh", mesh=mesh)], extras={"kind": "prop"})


def build():
    return [
        shelter_frame(),
        pane("glass_shelter_back", SHELTER_LENGTH - 0.08, PANE_HEIGHT, 31),
        pane("glass_shelter_side", SHELTER_DEPTH - 0.08, PANE_HEIGHT, 32),
    ]
