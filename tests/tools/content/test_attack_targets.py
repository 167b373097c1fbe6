"""The places enemies stand to strike: the player and what the player defends have enough of them for a crowd, and
no attack target, an ally's included, has one inside the body they strike, where no enemy is ever sent."""
import pathlib
import unittest
import xml.etree.ElementTree as ET

CONTENT = pathlib.Path(__file__).resolve().parents[3] / "content"


def vector(text):
    return [float(v) for v in text.split()]


def attack_targets():
    for path in sorted(CONTENT.rglob("*.xml")):
        for target in ET.parse(path).getroot().iter("AttackTarget"):
            yield path.relative_to(CONTENT), target


class AttackTargetTest(unittest.TestCase):
    def test_crowd_targets_have_twenty_places_and_none_lies_inside_a_body(self):
        seen = 0
        for path, target in attack_targets():
            seen += 1
            body = target.find("targetBounds")
            centre, size = vector(body.get("center", "0 0 0")), vector(body.get("size", "1 1 1"))
            points = [vector(p.get("localPosition")) for p in target.iter("AttackTargetPoint")]
            with self.subTest(str(path)):
                # A soldier, a truck or the safe zone draws a handful of enemies, not the whole crowd.
                if path.parts[:2] != ("prefabs", "allies"):
                    self.assertGreaterEqual(len(points), 20, "a crowd spreads over about twenty places")
                for point in points:
                    inside = all(abs(point[a] - centre[a]) <= size[a] / 2 for a in (0, 2))
                    self.assertFalse(inside, f"{point} lies inside the body")
        self.assertGreaterEqual(seen, 2, "the player and the defended car")


if __name__ == "__main__":
    unittest.main()
