"""The maps beyond the city: their scenes are what the scene recipe writes, and every place a mission puts the
player or its enemies lies on the map's open ground, clear of what stands on it."""
import math
import pathlib
import subprocess
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "art"))
sys.path.insert(0, str(ROOT / "tools" / "maps"))
sys.path.insert(0, str(ROOT / "tools" / "roster"))

import make_world_scenes as scenes  # noqa: E402
from recipes import world_maps  # noqa: E402

# How far a walker's body reaches round its centre.
AGENT = 0.4


def footprints(model):
    """The colliders of a map that stand on the ground, as (centre x, z, half x, half z, yaw in radians)."""
    group = next(n for n in model.nodes if n.name == "colliders")
    boxes = []
    for node in group.children:
        size = node.extras["collider"]["size"]
        if node.translation[1] - size[1] / 2.0 > 1.5 or "walkableObstacle" in node.extras:
            continue
        qy, qw = node.rotation[1], node.rotation[3]
        boxes.append((node.translation[0], node.translation[2], size[0] / 2.0, size[2] / 2.0,
                      2.0 * math.atan2(qy, qw)))
    return boxes


def blocked(x, z, reach, boxes):
    for cx, cz, hx, hz, yaw in boxes:
        c, s = math.cos(yaw), math.sin(yaw)
        dx, dz = x - cx, z - cz
        lx, lz = c * dx - s * dz, s * dx + c * dz
        if abs(lx) < hx + reach and abs(lz) < hz + reach:
            return (cx, cz)
    return None


def along(route, leg, distance):
    """How far a place on the route is from its start."""
    return sum(scenes.route_length(route, k) for k in range(1, leg)) + distance


class WorldScenesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.models = {m.name: m for m in world_maps.build()}

    def test_the_scenes_are_what_the_recipe_writes(self):
        result = subprocess.run([sys.executable, str(ROOT / "tools" / "maps" / "make_world_scenes.py"), "--check"],
                                capture_output=True, text=True)
        self.assertEqual(0, result.returncode, result.stderr)

    def test_every_map_has_two_missions_and_a_day_among_its_moods(self):
        for scene, (model, world, _) in world_maps.MAPS.items():
            with self.subTest(scene=scene):
                self.assertIn(model, self.models)
                self.assertGreaterEqual(len(scenes.MISSIONS[scene]), 2)
                self.assertIn("Day", world_maps.MOODS[world])
                routes = {tuple(m.route) for m in scenes.MISSIONS[scene]}
                self.assertEqual(len(scenes.MISSIONS[scene]), len(routes))

    def test_routes_spawn_areas_and_boss_paths_keep_clear_of_what_stands_on_the_map(self):
        for scene, (model, _, _) in world_maps.MAPS.items():
            boxes = footprints(self.models[model])
            for n, mission in enumerate(scenes.MISSIONS[scene], start=1):
                places = []
                for leg in range(1, len(mission.route)):
                    for d in range(int(scenes.route_length(mission.route, leg)) + 1):
                        places.append(("route leg %d at %d m" % (leg, d), scenes.at_route(mission.route, leg, d),
                                       AGENT))
                for spawn in mission.spawns:
                    reach = (spawn.line / 2.0 if spawn.line else spawn.radius) + AGENT
                    places.append(("spawn " + spawn.name, spawn.at, reach))
                for name, _, points, _ in mission.boss_paths:
                    places += [("%s %d" % (name, k), p, AGENT) for k, p in enumerate(points)]
                for what, (x, z), reach in places:
                    with self.subTest(scene=scene, mission=n, place=what):
                        self.assertIsNone(blocked(x, z, reach, boxes))

    def test_enemies_come_from_ahead_of_the_stop_that_waits_for_them(self):
        # Enemies that reach the player from beside or behind him stand out of auto-play's sight, and the stop
        # that waits for them never lets him go.
        for scene, missions in scenes.MISSIONS.items():
            for n, mission in enumerate(missions, start=1):
                forward = 1 if mission.route[-1][1] > mission.route[0][1] else -1
                halts = sorted((along(mission.route, s.leg, s.distance), s) for s in mission.stops
                               if s.kind == "halt")
                for spawn in mission.spawns:
                    if spawn.kind == "stand":
                        continue
                    trigger = along(mission.route, spawn.leg, spawn.distance)
                    waiting = next((stop for at, stop in halts if at >= trigger), None)
                    with self.subTest(scene=scene, mission=n, spawn=spawn.name):
                        self.assertIsNotNone(waiting)
                        _, z = scenes.at_route(mission.route, waiting.leg, waiting.distance)
                        self.assertGreaterEqual((spawn.at[1] - z) * forward, 6.0)

    def test_stops_and_spawn_triggers_lie_on_their_legs(self):
        for scene, missions in scenes.MISSIONS.items():
            for n, mission in enumerate(missions, start=1):
                marks = [(s.name, s.leg, s.distance) for s in mission.stops]
                marks += [(s.name, s.leg, s.distance) for s in mission.spawns if s.kind != "stand"]
                for name, leg, distance in marks:
                    with self.subTest(scene=scene, mission=n, mark=name):
                        self.assertLess(leg, len(mission.route))
                        self.assertLessEqual(distance, scenes.route_length(mission.route, leg))


if __name__ == "__main__":
    unittest.main()
