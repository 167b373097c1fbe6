"""A flat-shaded triangle soup with vertex colours, glow and skin weights.

Every triangle owns its three corners, so normals are per face (the faceted low-poly look) and colours can change
from face to face. A triangle may glow: it then carries a glow colour and is written with an emissive material. A shiny one (glass)
is written with a material that mirrors the place's reflection.
Skin weights are per corner: a tuple of (bone name, weight) pairs.
"""
import random

from vecmath import add, centroid, dot, mat_point, sub, triangle_normal


class Mesh:
    def __init__(self):
        self.positions = []
        self.colors = []
        self.weights = []
        self.glows = []
        self.shiny = []

    @property
    def triangle_count(self):
        return len(self.glows)

    def add_triangle(self, a, b, c, color, glow=None, weights=(), shiny=False):
        self.positions += [a, b, c]
        self.colors += [color, color, color]
        self.weights += [weights, weights, weights]
        self.glows.append(glow)
        self.shiny.append(shiny)

    def add_face(self, points, color, glow=None, outward=None, shiny=False):
        """A convex polygon, fanned into triangles; turned to face `outward` (a direction) when given."""
        points = list(points)
        if outward is not None:
            n = triangle_normal(points[0], points[1], points[2])
            if dot(n, outward) < 0:
                points.reverse()
        for i in range(1, len(points) - 1):
            self.add_triangle(points[0], points[i], points[i + 1], color, glow, shiny=shiny)

    def add_face_away_from(self, points, inside, color, glow=None):
        """A face of a convex solid, turned away from a point inside it."""
        self.add_face(points, color, glow, sub(centroid(points), inside))

    def extend(self, other):
        self.positions += other.positions
        self.colors += other.colors
        self.weights += other.weights
        self.glows += other.glows
        self.shiny += other.shiny
        return self

    def copy(self):
        return Mesh().extend(self)

    def subset(self, triangles):
        """A mesh of the given triangles of this one, in the given order."""
        out = Mesh()
        for t in triangles:
            span = slice(t * 3, t * 3 + 3)
            out.positions += self.positions[span]
            out.colors += self.colors[span]
            out.weights += self.weights[span]
            out.glows.append(self.glows[t])
            out.shiny.append(self.shiny[t])
        return out

    def transformed(self, matrix):
        out = self.copy()
        out.positions = [mat_point(matrix, p) for p in self.positions]
        if _determinant3(matrix) < 0:
            out._reverse_windings()
        return out

    def moved(self, offset):
        out = self.copy()
        out.positions = [add(p, offset) for p in self.positions]
        return out

    def mirrored_x(self):
        """The mirror image through the plane x = 0, with left and right bone names swapped."""
        out = self.copy()
        out.positions = [(-p[0], p[1], p[2]) for p in self.positions]
        out.weights = [tuple((mirror_name(b), w) for b, w in ws) for ws in self.weights]
        out._reverse_windings()
        return out

    def bound_to(self, bone):
        out = self.copy()
        out.weights = [((bone, 1.0),)] * len(self.positions)
        return out

    def recoloured(self, color_of_point):
        out = self.copy()
        out.colors = [color_of_point(p, c) for p, c in zip(self.positions, self.colors)]
        return out

    def jittered(self, seed, amount=0.06):
        """Varies the brightness of each face a little, so flat areas read as facets."""
        rng = random.Random(seed)
        out = self.copy()
        for t in range(self.triangle_count):
            k = 1.0 + (rng.random() * 2.0 - 1.0) * amount
            for i in range(t * 3, t * 3 + 3):
                out.colors[i] = tuple(min(1.0, c * k) for c in out.colors[i])
        return out

    def _reverse_windings(self):
        for name in ("positions", "colors", "weights"):
            values = getattr(self, name)
            for i in range(0, len(values), 3):
                values[i + 1], values[i + 2] = values[i + 2], values[i + 1]


def merge(meshes):
    out = Mesh()
    for m in meshes:
        out.extend(m)
    return out


def mirror_name(name):
    if name.endswith("_L"):
        return name[:-2] + "_R"
    if name.endswith("_R"):
        return name[:-2] + "_L"
    return name


def _determinant3(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
