"""The modelling library builds closed, outward-facing solids, and the writer maps the engine's space to glTF's
the way its documentation says."""
import os
import tempfile
import unittest

from . import ART_TOOLS  # noqa: F401
from gltf_reader import GltfFile
from gltf_writer import write_gltf
from mesh import Mesh
from model import Model, Node
from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from primitives import box, extrude, lathe, limb, sphere
from rig import Clip, Skeleton
from vecmath import cross, dot, quat_euler


def signed_volume(mesh):
    p = mesh.positions
    return sum(dot(p[i], cross(p[i + 1], p[i + 2])) for i in range(0, len(p), 3)) / 6.0


def open_edges(mesh):
    """Directed edges without their reverse: a closed, consistently wound surface has none."""
    edges = {}
    p = [tuple(round(c, 6) for c in q) for q in mesh.positions]
    for i in range(0, len(p), 3):
        for a, b in ((p[i], p[i + 1]), (p[i + 1], p[i + 2]), (p[i + 2], p[i])):
            edges[(a, b)] = edges.get((a, b), 0) + 1
    return [e for e, n in edges.items() if edges.get((e[1], e[0]), 0) != n]


class Solids(unittest.TestCase):
    def test_primitives_are_closed_and_face_outwards(self):
        cases = [
            ("box", box((1.0, 2.0, 3.0)), 6.0),
            ("bevelled box", box((1.0, 1.0, 1.0), (3.0, 1.0, -2.0), bevel=0.1), None),
            ("tapered oval limb", limb((0, 0, 0), (0.3, 1.0, 0.2), (0.2, 0.1), 0.05, (1, 1, 1)), None),
            ("lathe", lathe([(0.0, 0.0), (0.5, 0.2), (0.3, 1.0), (0.0, 1.2)], (1, 1, 1), 8), None),
            ("capped lathe", lathe([(0.5, 0.0), (0.5, 1.0)], (1, 1, 1), 6), None),
            ("sphere", sphere(0.5, (1, 1, 1)), None),
            ("concave extrusion", extrude([(0, 0), (2, 0), (2, 2), (1, 0.5), (0, 2)], 1.0, (1, 1, 1)), None),
            ("clockwise extrusion across x", extrude([(0, 0), (0, 1), (1, 0)], 2.0, (1, 1, 1), axis="x"), 1.0),
        ]
        for name, mesh, volume in cases:
            with self.subTest(name):
                self.assertEqual([], open_edges(mesh))
                self.assertGreater(signed_volume(mesh), 0.0)
                if volume is not None:
                    self.assertAlmostEqual(volume, signed_volume(mesh))

    def test_mirroring_keeps_solids_outward_and_swaps_sides(self):
        arm = limb((0.2, 1.0, 0.0), (0.4, 0.6, 0.1), 0.05, 0.04, (1, 1, 1)).bound_to("Arm_L")
        mirrored = arm.mirrored_x()
        self.assertGreater(signed_volume(mirrored), 0.0)
        self.assertEqual((("Arm_R", 1.0),), mirrored.weights[0])
        self.assertEqual(sorted(-p[0] for p in arm.positions), sorted(p[0] for p in mirrored.positions))


class Occlusion(unittest.TestCase):
    def test_corners_near_the_ground_and_in_creases_are_darker(self):
        left = box((1.0, 1.0, 1.0), (-0.55, 0.5, 0.0), (1.0, 1.0, 1.0), bottom=False)
        right = box((1.0, 1.0, 1.0), (0.55, 0.5, 0.0), (1.0, 1.0, 1.0), bottom=False)
        baked = bake_ambient_occlusion(merge([left, right]), radius=0.5, strength=0.8, ground=0.0)

        def brightness(test):
            values = [c[0] for p, c in zip(baked.positions, baked.colors) if test(p)]
            return sum(values) / len(values)

        self.assertLess(brightness(lambda p: p[1] < 0.01), brightness(lambda p: p[1] > 0.99))
        crease = brightness(lambda p: abs(abs(p[0]) - 0.05) < 1e-6)
        outside = brightness(lambda p: abs(abs(p[0]) - 1.05) < 1e-6)
        self.assertLess(crease, outside)


class Sections(unittest.TestCase):
    def test_a_section_starts_where_the_clip_was_and_keeps_its_events(self):
        clip = Clip("swing", 2.0).rotate("Arm", [(0.0, (0, 0, 0)), (1.0, (90, 0, 0)), (2.0, (0, 0, 0))])
        clip.event(0.2, "Early").event(1.2, "Late")
        part = clip.section("late", 0.5, 1.5)
        keys = part.tracks["Arm"]["rotation"]
        self.assertEqual([0.0, 0.5, 1.0], [t for t, _ in keys])
        for got, want in zip(keys[0][1], quat_euler(45, 0, 0)):
            self.assertAlmostEqual(want, got)
        self.assertEqual([(0.7, "Late", None)], [(round(t, 6), n, a) for t, n, a in part.events])


class SpaceConvention(unittest.TestCase):
    """A point at engine x = +1 is written at glTF x = -1; a face towards engine +z still faces +z; a clip's turn
    about engine +y (forward to right) poses the same in glTF once mirrored back."""

    def _write(self, model):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        write_gltf(model, self.tmp.name)
        return GltfFile(os.path.join(self.tmp.name, model.name + ".gltf"))

    def test_static_points_and_faces(self):
        mesh = Mesh()
        mesh.add_face([(1.0, 0.0, 2.0), (2.0, 0.0, 2.0), (2.0, 1.0, 2.0)], (1, 0, 0), outward=(0, 0, 1))
        gltf = self._write(Model("face", nodes=[Node("n", (0.5, 0.0, 0.0), mesh=mesh)]))
        (points, _, _), = gltf.triangles()
        self.assertEqual({-1.5, -2.5}, {p[0] for p in points})
        a, b, c = points
        normal = cross(tuple(y - x for x, y in zip(a, b)), tuple(y - x for x, y in zip(a, c)))
        self.assertGreater(normal[2], 0.0)

    def test_clip_rotation_survives_the_mirror(self):
        skeleton = Skeleton()
        skeleton.add("Root", None, (0.0, 0.0, 0.0))
        skeleton.add("Arm", "Root", (0.0, 1.0, 0.0))
        mesh = Mesh()
        mesh.add_triangle((0.0, 1.0, 1.0), (0.0, 1.1, 1.0), (0.0, 1.0, 1.1), (1, 1, 1), weights=(("Arm", 1.0),))
        clip = Clip("turn", 1.0).rotate("Arm", [(0.0, (0, 0, 0)), (1.0, (0, 90, 0))])
        gltf = self._write(Model("turn", mesh, skeleton, [clip]))
        (points, _, _), = gltf.triangles("turn", 1.0)
        engine = (-points[0][0], points[0][1], points[0][2])
        for got, want in zip(engine, (1.0, 1.0, 0.0)):
            self.assertAlmostEqual(want, got, places=5)


if __name__ == "__main__":
    unittest.main()
