import importlib.util
import pathlib
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[3]
spec = importlib.util.spec_from_file_location("make_route_curves", ROOT / "tools" / "paths" / "make_route_curves.py")
curves = importlib.util.module_from_spec(spec)
spec.loader.exec_module(curves)

SCENE = """<Scene>
  <Object name="Level">
    <Transform position="100 0 0" rotation="0 90 0"/>
    <Object name="Route">
      <WayPointPath id="route"/>
      <BezierPathFromWaypoints wpPath="#route" autoUpdate="false"/>
      <Object name="WP0"><Transform position="0 0 0"/></Object>
      <Object name="WP1"><Transform position="0 0 5"/></Object>
      <Object name="WP2"><Transform position="0 0 10"/></Object>
      <Object name="WP3"><Transform position="10 0 10"/></Object>
      <Object name="WP4"><Transform position="10 0 20"/></Object>
    </Object>
  </Object>
</Scene>
"""


class RouteCurvesTest(unittest.TestCase):
    def test_a_route_becomes_a_smooth_curve_through_the_midpoints_of_its_legs(self):
        segments = curves.curve([(0, 0, 0), (0, 0, 5), (0, 0, 10), (10, 0, 10), (10, 0, 20)])
        self.assertEqual(len(segments), 2)
        self.assertEqual(segments[0][0], (0, 0, 0))
        self.assertEqual(segments[-1][3], (10, 0, 20))
        first, second = segments
        self.assertEqual(first[3], second[0])
        out = curves.norm(curves.sub(first[3], first[2]))
        into = curves.norm(curves.sub(second[1], second[0]))
        self.assertGreater(curves.dot(out, into), 0.999)
        self.assertEqual(curves.curve([(1, 2, 3)]), [])
        self.assertEqual(len(curves.curve([(0, 0, 0), (0, 0, 3)])), 1)

    def test_the_scene_routes_are_written_in_world_space_as_definitions(self):
        with tempfile.TemporaryDirectory() as temp:
            scenes = pathlib.Path(temp) / "scenes"
            (scenes / "missions").mkdir(parents=True)
            scene = scenes / "missions" / "street.xml"
            scene.write_text(SCENE, encoding="utf-8")
            old = curves.SCENES
            curves.SCENES = scenes
            try:
                [(name, points)] = list(curves.routes(scene))
                self.assertEqual(name, "Route")
                # The level is turned a quarter right: its forward is the world's right.
                self.assertAlmostEqual(points[1][0], 105)
                self.assertAlmostEqual(points[1][2], 0)
                target = curves.write(pathlib.Path(temp) / "out", scene, name, curves.curve(points))
            finally:
                curves.SCENES = old
            self.assertTrue(target.as_posix().endswith("definitions/paths/missions/street/Route.xml"))
            root = ET.parse(target).getroot()
            self.assertEqual(root.tag, "BezierPath")
            self.assertEqual(len(root.find("segments")), 2)


if __name__ == "__main__":
    unittest.main()
