import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "roster"))

import make_texts  # noqa: E402
import texts  # noqa: E402
from roster import ABILITIES, HEROES, MECHANICS  # noqa: E402

# How many values each description is filled with: the ability items that fill theirs, and each passive mechanic.
ABILITY_PLACEHOLDERS = {"Critical": 1, "ExplosiveHeads": 1, "Frenzy": 1, "FrenzyExplosive": 2, "PoisonFrenzy": 1,
                        "PipeBomb": 2}
SKILL_PLACEHOLDERS = {"StunningBullets": 2, "FastShootIfEnemiesAreNear": 2, "HighDamageAgainstLowHealth": 2,
                      "BonusDamageIfHealthIsLow": 2, "BonusDamageAfterHeadshots": 2, "PerfectReloadBonusDamage": 2}


def placeholders(text):
    return sorted(set(re.findall(r"\{(\d)\}", text)))


def translations(language):
    entries = {}
    for line in make_texts.translation_file(language).read_text(encoding="utf-8").split("\n"):
        key, separator, value = line.partition(" = ")
        if separator:
            entries[key] = value
    return entries


class RosterTextsTest(unittest.TestCase):
    def test_descriptions_hold_the_placeholders_their_items_fill(self):
        for ability in ABILITIES:
            _, english, _, german = texts.ABILITY_TEXTS[ability]
            expected = [str(i) for i in range(ABILITY_PLACEHOLDERS.get(ability, 0))]
            with self.subTest(ability):
                self.assertEqual((placeholders(english), placeholders(german)), (expected, expected))
        for mechanic in MECHANICS:
            expected = [str(i) for i in range(SKILL_PLACEHOLDERS.get(mechanic, 1))]
            with self.subTest(mechanic):
                self.assertEqual([placeholders(t) for t in texts.SKILL_TEXTS[mechanic]], [expected, expected])

    def test_every_hero_has_its_texts_in_every_language(self):
        for language in ("en", "de", "qa"):
            entries = translations(language)
            for h in HEROES:
                for key in (f"ID_Hero{h.id}", f"ID_Hero{h.id}-quote", f"ID_Hero{h.id}-description", f"ID_{h.weaponId}",
                            f"ID_{h.armorId}", f"ID_{h.abilityId}-description", f"ID_{h.skillId}-description"):
                    with self.subTest(f"{language} {key}"):
                        self.assertTrue(entries.get(key), key)

    def test_the_text_files_hold_what_the_recipe_writes(self):
        self.assertEqual(make_texts.main(["--check"]), 0)


if __name__ == "__main__":
    unittest.main()
