import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "effects"))

import make_element_effects  # noqa: E402


class ElementEffectsTest(unittest.TestCase):
    """The elements' effects are written from their colours alone."""

    def test_the_written_effects_are_what_the_recipe_writes(self):
        self.assertEqual(make_element_effects.main(["--check"]), 0)

    def test_an_element_added_to_the_colours_gets_every_effect_in_its_colour(self):
        files = make_element_effects.outputs({"None": "#FFE2A0", "Acid": "#12AB34"})
        acid = {path.name: text for path, text in files.items() if "Acid" in path.name or "acid" in path.name}
        self.assertEqual(sorted(acid), sorted([
            "Acid Bullet.xml", "Acid Bullet Sniper.xml", "Acid Bullet Shotgun.xml", "Acid Bullet Sniper Follow Camera.xml",
            "Acid.xml", "Acid Hit.xml", "Acid Kill.xml", "weapon_element_acid.xml", "spawn_acid.xml"]))
        for name, text in acid.items():
            self.assertIn("12AB34", text, name)
            self.assertNotIn("FFE2A0", text, name)
        self.assertFalse([p for p in files if p.name in ("None.xml", "None Hit.xml", "spawn_none.xml")],
                         "a weapon of no element has only its tracer")


if __name__ == "__main__":
    unittest.main()
