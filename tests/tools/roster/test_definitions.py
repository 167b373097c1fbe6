import pathlib
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "roster"))

import make_definitions  # noqa: E402
from roster import HEROES  # noqa: E402
from tests.tools.roster.test_texts import translations  # noqa: E402

CONTENT = ROOT / "content"


class RosterDefinitionsTest(unittest.TestCase):
    """The definitions name texts, sprites and assets that exist; the reader checks their fields."""

    def setUp(self):
        self.texts = translations("en")
        sprites = (CONTENT / "sprites" / "roster.xml").read_text(encoding="utf-8")
        self.sprites = set(re.findall(r'name="([^"]+)"', sprites))

    def read(self, folder, name):
        return ElementTree.parse(CONTENT / "definitions" / folder / f"{name}.xml").getroot()

    def test_every_hero_has_a_definition_whose_texts_exist(self):
        for h in HEROES:
            with self.subTest(h.id):
                hero = self.read("heroes", h.id)
                for suffix in ("", "-quote", "-description"):
                    self.assertIn(hero.get("localizationId") + suffix, self.texts)
                self.assertEqual(hero.get("heroBigCardSpriteName"), f"hero-card-{h.id}")
                skill = self.read("passive skills", h.skillId)
                self.assertIn(skill.get("localizationSkillId") + "-description", self.texts)
                self.assertEqual(skill.get("mechanic"), h.mechanic)
                weapon = self.read("weapons", h.weaponId)
                for field in ("localizationId", "descriptionId", "shortDescriptionId"):
                    self.assertIn(weapon.get(field), self.texts)
                self.assertTrue((CONTENT / weapon.get("weaponReference")).exists())

    def test_ability_buttons_and_card_looks_have_sprites(self):
        for h in HEROES:
            self.assertIn(f"ability-{h.ability}", self.sprites)
        for family in make_definitions.CARD_ICONS:
            for element in make_definitions.ELEMENTS:
                self.assertIn(f"card-{family}-{element}", self.sprites)

    def test_the_written_definitions_are_what_the_recipe_writes(self):
        self.assertEqual(make_definitions.main(["--check"]), 0)


if __name__ == "__main__":
    unittest.main()
