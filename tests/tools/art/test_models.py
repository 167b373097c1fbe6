"""Every model the driver writes is sound glTF, within budget, the same on every run, and has the names the
game looks up."""
import filecmp
import json
import os
import subprocess
import sys
import tempfile
import unittest

from . import ART_TOOLS
from .gltf_checks import problems

FIGURE_BUDGET = 1500
BLOCK_BUDGET = 30000


def _run_driver(out):
    subprocess.run([sys.executable, os.path.join(ART_TOOLS, "make_models.py"), "--out", out], check=True)
    return os.path.join(out, "art", "models")


class WrittenModels(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.first = _run_driver(os.path.join(cls.tmp.name, "a"))
        cls.docs = {}
        for name in sorted(os.listdir(cls.first)):
            if name.endswith(".gltf"):
                with open(os.path.join(cls.first, name), encoding="utf-8") as f:
                    cls.docs[name[:-5]] = json.load(f)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_file_is_structurally_sound(self):
        for name in self.docs:
            with self.subTest(model=name):
                self.assertEqual([], problems(os.path.join(self.first, name + ".gltf")))

    def test_a_second_run_writes_the_same_bytes(self):
        second = _run_driver(os.path.join(self.tmp.name, "b"))
        names = sorted(os.listdir(self.first))
        self.assertEqual(names, sorted(os.listdir(second)))
        _, mismatch, errors = filecmp.cmpfiles(self.first, second, names, shallow=False)
        self.assertEqual(([], []), (mismatch, errors))

    def test_triangle_budgets_hold(self):
        for name, doc in self.docs.items():
            for mesh in doc["meshes"]:
                count = sum(doc["accessors"][p["attributes"]["POSITION"]]["count"] for p in mesh["primitives"]) // 3
                is_map = doc["nodes"][doc["scenes"][0]["nodes"][0]].get("extras", {}).get("kind") == "map"
                budget = BLOCK_BUDGET if is_map or name == "street" else FIGURE_BUDGET
                with self.subTest(model=name, mesh=mesh["name"]):
                    self.assertLess(count, budget)

    def test_zombie_carries_hit_parts_ragdoll_limbs_and_clip_events(self):
        doc = self.docs["zombie"]
        nodes = {n["name"]: n for n in doc["nodes"]}
        for zone in ("Head", "Hip", "Arm_L", "Arm_R", "Spine_03"):
            self.assertIn("hitPart", nodes[zone]["extras"])
        self.assertEqual("head", nodes["Head"]["extras"]["hitPart"])
        bodies = [n for n in doc["nodes"] if "ragdoll" in n.get("extras", {})]
        self.assertEqual(11, len(bodies))
        self.assertAlmostEqual(1.0, sum(b["extras"]["ragdoll"]["mass"] for b in bodies), places=3)
        cuttable = {n["name"] for n in doc["nodes"] if "limb" in n.get("extras", {})}
        loose = {n["extras"]["looseLimb"] for n in doc["nodes"] if n.get("extras", {}).get("hidden")}
        self.assertEqual({"Head", "Arm_L", "Arm_R", "Thigh_L", "Thigh_R"}, cuttable)
        self.assertEqual(cuttable, loose)
        clips = {a["name"]: [e["name"] for e in a["extras"]["events"]] for a in doc["animations"]}
        self.assertLessEqual({"idle", "walk", "run", "attack", "hit", "death"}, set(clips))
        self.assertIn("DealDamage", clips["attack"])
        self.assertEqual(["Step", "Step"], clips["walk"])

    def test_throwers_hold_their_projectile_in_the_right_hand_and_their_clips_move_the_throw(self):
        for name in ("zombie_rock_thrower", "zombie_molotov_thrower"):
            doc = self.docs[name]
            with self.subTest(model=name):
                self.assertIn("projectileContact", {n["name"] for n in doc["nodes"]})
                clips = {a["name"]: [e["name"] for e in a["extras"]["events"]] for a in doc["animations"]}
                self.assertEqual(["StartReachingFramePlayed", "HitGroundFramePlayed", "RippingFramePlayed",
                                  "StartPushingFramePlayed"], clips["throw_pickup"])
                self.assertEqual(["StartPushingFramePlayed", "LastPushingFramePlayed", "LastThrowFramePlayed"],
                                 clips["throw_throw"])

    def test_hands_have_muzzle_and_their_clips(self):
        doc = self.docs["hands_rifle"]
        names = {n["name"] for n in doc["nodes"]}
        self.assertLessEqual({"muzzle", "Arm_L", "Finger_1_3_L", "_RopeGrabPoint_"}, names)
        clips = {a["name"]: a for a in doc["animations"]}
        self.assertLessEqual({"idle", "fire", "reload", "reload_start", "reload_end", "reload_start_short",
                              "reload_end_short", "jam", "jam_short", "jam_long", "death"}, set(clips))
        self.assertAlmostEqual(2.01, clips["death"]["extras"]["duration"])
        halves = clips["reload_start"]["extras"]["duration"] + clips["reload_end"]["extras"]["duration"]
        self.assertAlmostEqual(clips["reload"]["extras"]["duration"], halves, places=5)
        events = lambda clip: [e["name"] for e in clips[clip]["extras"]["events"]]  # noqa: E731
        self.assertEqual(events("reload"), events("reload_start") + events("reload_end"))

    def test_street_has_markers_for_the_mission(self):
        doc = self.docs["street"]
        nodes = {n["name"]: n for n in doc["nodes"]}
        spawns = [n for n in nodes if n.startswith("spawn_")]
        route = sorted((n for n in nodes if n.startswith("route_")), key=lambda n: int(n[6:]))
        self.assertGreaterEqual(len(spawns), 4)
        self.assertGreaterEqual(len(route), 5)
        self.assertTrue(any(n.startswith("light_") for n in nodes))
        link = nodes["jumpLink"]["extras"]["jumpLink"]
        self.assertNotEqual(link["from"], link["to"])
        path = [nodes[n]["translation"][2] for n in route]
        self.assertEqual(path, sorted(path), "the route runs up the street")
        self.assertGreater(path[-1] - path[0], 80.0)


if __name__ == "__main__":
    unittest.main()
