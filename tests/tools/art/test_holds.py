"""The figures hold their guns with both hands: no hand short of the gun, in any pose or clip."""
import os
import sys
import tempfile
import unittest

from . import ART_TOOLS

sys.path.insert(0, os.path.join(ART_TOOLS, "..", "roster"))

from gltf_reader import GltfFile  # noqa: E402
from gltf_writer import write_gltf  # noqa: E402
from recipes import heroes, soldier  # noqa: E402
from roster import HEROES  # noqa: E402
from vecmath import length, mat_point, sub  # noqa: E402


class HeroHoldTest(unittest.TestCase):
    def test_both_hands_reach_the_gun_with_arms_of_their_length(self):
        # An arm that cannot reach stays straight and short of its hand: the forearm then runs longer than it is.
        for hero in HEROES:
            pose = heroes.hold_pose(hero)
            for side, (shoulder, elbow, hand) in pose.arms.items():
                with self.subTest(hero=hero.id, side=side):
                    self.assertAlmostEqual(pose.arm_lengths[0], length(sub(elbow, shoulder)), places=3)
                    self.assertAlmostEqual(pose.arm_lengths[1], length(sub(hand, elbow)), places=3)


class SoldierHoldTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        write_gltf(soldier.build(), cls.tmp.name)
        cls.gltf = GltfFile(os.path.join(cls.tmp.name, "soldier.gltf"))
        cls.nodes = {n["name"]: i for i, n in enumerate(cls.gltf.doc["nodes"])}
        cls.heads = {b.name: b.head for b in soldier.build_skeleton().bones}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def _at(self, world, bone, rest_point):
        """Where a point bound to `bone` at rest goes (written with x mirrored, as the file is)."""
        head = self.heads[bone]
        local = sub((-rest_point[0], rest_point[1], rest_point[2]), (-head[0], head[1], head[2]))
        return mat_point(world[self.nodes[bone]], local)

    def test_the_left_hand_stays_on_the_fore_end_and_the_rifle_points_ahead(self):
        wrist_r = (-soldier.WRIST[0], soldier.WRIST[1], soldier.WRIST[2])
        fore = tuple(a + b for a, b in zip(wrist_r, soldier.RIFLE_FORE))
        butt = tuple(a + b for a, b in zip(wrist_r, soldier.RIFLE_BUTT))
        for name in ("idle", "walk", "turn", "shoot"):
            clip = self.gltf.animation(name)
            for k in range(5):
                time = clip["extras"]["duration"] * k / 4
                world = self.gltf.world_transforms(clip, time)
                with self.subTest(clip=name, time=time):
                    hand = self._at(world, "Hand_L", soldier.WRIST)
                    self.assertLess(length(sub(hand, self._at(world, "Hand_R", fore))), 0.02)
                    way = sub(self._at(world, "Hand_R", fore), self._at(world, "Hand_R", butt))
                    self.assertGreater(way[2] / length(way), 0.95, "the barrel points ahead")


if __name__ == "__main__":
    unittest.main()
