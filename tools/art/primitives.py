"""Low-poly building blocks: bevelled boxes, tapered limbs, lathes and extrusions.

Each returns a new `Mesh` in one colour. Solids are closed and face outwards; bottoms that would never be seen can
be left open to save triangles.
"""
import math

from mesh import Mesh
from vecmath import add, cross, normalize, scale, sub


def box(size, center=(0.0, 0.0, 0.0), color=(0.5, 0.5, 0.5), bevel=0.0, glow=None, bottom=True):
    """An axis-aligned box; with a bevel its edges and corners are chamfered (44 triangles instead of 12)."""
    hx, hy, hz = size[0] / 2.0, size[1] / 2.0, size[2] / 2.0
    b = min(bevel, hx * 0.9, hy * 0.9, hz * 0.9)
    mesh = Mesh()

    def corner(sx, sy, sz):
        p = (center[0] + sx * hx, center[1] + sy * hy, center[2] + sz * hz)
        return ((p[0], p[1] - sy * b, p[2] - sz * b),
                (p[0] - sx * b, p[1], p[2] - sz * b),
                (p[0] - sx * b, p[1] - sy * b, p[2]))

    signs = (-1, 1)
    c = {(sx, sy, sz): corner(sx, sy, sz) for sx in signs for sy in signs for sz in signs}
    for axis in range(3):
        for s in signs:
            if axis == 1 and s < 0 and not bottom:
                continue
            mesh.add_face_away_from([c[k][axis] for k in _square(axis, s)], center, color, glow)
    if b <= 0.0:
        return mesh
    for axis in range(3):
        a1, a2 = [a for a in range(3) if a != axis]
        for s1 in signs:
            for s2 in signs:
                ends = []
                for s in signs:
                    k = [0, 0, 0]
                    k[axis], k[a1], k[a2] = s, s1, s2
                    ends.append(c[tuple(k)])
                quad = [ends[0][a1], ends[1][a1], ends[1][a2], ends[0][a2]]
                mesh.add_face_away_from(quad, center, color, glow)
    for k, points in c.items():
        mesh.add_face_away_from(list(points), center, color, glow)
    return mesh


def _square(axis, s):
    a1, a2 = [a for a in range(3) if a != axis]
    order = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    for u, v in order:
        k = [0, 0, 0]
        k[axis], k[a1], k[a2] = s, u, v
        yield tuple(k)


def limb(start, end, r0, r1, color, sides=6, caps=True, twist=0.0):
    """A tapered prism from `start` to `end`. A radius may be a pair (across, front-to-back) for oval sections."""
    axis = normalize(sub(end, start))
    ref = (0.0, 1.0, 0.0) if abs(axis[2]) > 0.9 else (0.0, 0.0, 1.0)
    u = normalize(cross(ref, axis))
    v = normalize(cross(axis, u))
    ra, rb = _pair(r0), _pair(r1)
    rings = [_ring(start, u, v, ra, sides, twist), _ring(end, u, v, rb, sides, twist)]
    mid = scale(add(start, end), 0.5)
    mesh = Mesh()
    for i in range(sides):
        j = (i + 1) % sides
        mesh.add_face_away_from([rings[0][i], rings[0][j], rings[1][j], rings[1][i]], mid, color)
    if caps:
        for ring in rings:
            mesh.add_face_away_from(ring, mid, color)
    return mesh


def _pair(r):
    return (r, r) if isinstance(r, (int, float)) else r


def _ring(center, u, v, radii, sides, twist):
    points = []
    for i in range(sides):
        a = 2.0 * math.pi * (i + 0.5) / sides + math.radians(twist)
        points.append(add(center, add(scale(u, math.cos(a) * radii[0]), scale(v, math.sin(a) * radii[1]))))
    return points


def lathe(profile, color, sides=8, center=(0.0, 0.0, 0.0), squash=(1.0, 1.0)):
    """A surface of revolution about the vertical axis through `center`; `profile` lists (radius, height) upwards."""
    mesh = Mesh()
    rings = []
    for r, y in profile:
        ring = []
        for i in range(sides):
            a = 2.0 * math.pi * (i + 0.5) / sides
            ring.append((center[0] + math.cos(a) * r * squash[0], center[1] + y, center[2] + math.sin(a) * r * squash[1]))
        rings.append(ring)
    for k in range(len(rings) - 1):
        y_mid = center[1] + (profile[k][1] + profile[k + 1][1]) * 0.5
        for i in range(sides):
            j = (i + 1) % sides
            quad = [rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]]
            if profile[k][0] <= 1e-6:
                quad = [quad[0], quad[2], quad[3]]
            elif profile[k + 1][0] <= 1e-6:
                quad = quad[:3]
            mid = sum(p[0] for p in quad) / len(quad), y_mid, sum(p[2] for p in quad) / len(quad)
            mesh.add_face(quad, color, outward=sub(mid, (center[0], y_mid, center[2])))
    for k, sign in ((0, -1.0), (len(rings) - 1, 1.0)):
        if profile[k][0] > 1e-6:
            mesh.add_face(rings[k], color, outward=(0.0, sign, 0.0))
    return mesh


def sphere(radius, color, center=(0.0, 0.0, 0.0), sides=8, bands=4, squash=(1.0, 1.0, 1.0)):
    profile = []
    for k in range(bands + 1):
        a = math.pi * k / bands - math.pi / 2
        profile.append((math.cos(a) * radius, math.sin(a) * radius * squash[1]))
    profile[0], profile[-1] = (0.0, profile[0][1]), (0.0, profile[-1][1])
    return lathe(profile, color, sides, center, (squash[0], squash[2]))


def extrude(polygon, depth, color, axis="z", offset=0.0):
    """A prism from a simple polygon of (a, b) points in the plane across `axis`, `depth` deep.

    For axis z the polygon is in (x, y); for x it is in (z, y); for y it is in (x, z).
    """
    place = {"z": lambda a, b, d: (a, b, d), "x": lambda a, b, d: (d, b, a), "y": lambda a, b, d: (a, d, b)}[axis]
    if _signed_area(polygon) < 0:
        polygon = polygon[::-1]
    d0, d1 = offset - depth / 2.0, offset + depth / 2.0
    mesh = Mesh()
    n = len(polygon)
    for i in range(n):
        (a0, b0), (a1, b1) = polygon[i], polygon[(i + 1) % n]
        quad = [place(a0, b0, d0), place(a1, b1, d0), place(a1, b1, d1), place(a0, b0, d1)]
        out2 = (b1 - b0, -(a1 - a0))
        mesh.add_face(quad, color, outward=place(out2[0], out2[1], 0.0))
    direction = {"z": (0.0, 0.0, 1.0), "x": (1.0, 0.0, 0.0), "y": (0.0, 1.0, 0.0)}[axis]
    for tri in triangulate(polygon):
        for d, sign in ((d0, -1.0), (d1, 1.0)):
            points = [place(polygon[i][0], polygon[i][1], d) for i in tri]
            mesh.add_face(points, color, outward=scale(direction, sign))
    return mesh


def triangulate(polygon):
    """Ear clipping of a simple polygon of either winding; returns index triples."""
    if _signed_area(polygon) < 0:
        order = list(range(len(polygon)))[::-1]
    else:
        order = list(range(len(polygon)))
    out = []
    while len(order) > 3:
        for k in range(len(order)):
            i, j, l = order[k - 1], order[k], order[(k + 1) % len(order)]
            if _is_ear(polygon, order, i, j, l):
                out.append((i, j, l))
                order.pop(k)
                break
        else:
            raise ValueError("polygon is not simple: %r" % (polygon,))
    out.append(tuple(order[:3]))
    return out


def _signed_area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2.0


def _is_ear(poly, order, i, j, l):
    a, b, c = poly[i], poly[j], poly[l]
    if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) <= 0:
        return False
    for k in order:
        if k in (i, j, l):
            continue
        if _inside(poly[k], a, b, c):
            return False
    return True


def _inside(p, a, b, c):
    def side(p1, p2, p3):
        return (p1[0] - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1[1] - p3[1])
    d1, d2, d3 = side(p, a, b), side(p, b, c), side(p, c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))
