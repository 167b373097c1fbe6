import csv
import json
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "roster"))

import make_tables  # noqa: E402
from roster import ABILITIES, CLASSES, ELEMENTS, FACTIONS, GRADES, HEROES, MECHANICS  # noqa: E402

SHEETS = ROOT / "content" / "tables" / "Configurations"


def rows(sheet):
    with open(SHEETS / f"{sheet}.csv", newline="", encoding="utf-8") as file:
        return list(csv.DictReader(file))


def ints(sheet, column):
    return [int(row[column]) for row in rows(sheet)]


def floats(sheet, column):
    return [float(row[column]) for row in rows(sheet)]


def hero_sheets(hero):
    return {"weapon": hero["weaponId"], "armor": hero["armorId"], "ability": hero["abilityId"].split("-")[0],
            "skill": hero["passiveSkillId"]}


class RosterTest(unittest.TestCase):
    """Who is in the roster: the starting heroes the first missions need, and a spread over every kind."""

    def test_the_roster_spreads_over_every_class_element_faction_mechanic_and_ability(self):
        self.assertEqual(len(HEROES), 29)
        self.assertEqual(len({h.id for h in HEROES}), 29)
        for name, kinds, used in (("class", CLASSES, {h.heroClass for h in HEROES}),
                                  ("element", ELEMENTS, {h.element for h in HEROES}),
                                  ("faction", FACTIONS, {h.faction for h in HEROES}),
                                  ("mechanic", MECHANICS, {h.mechanic for h in HEROES})):
            with self.subTest(name):
                self.assertEqual(used, set(kinds))
        self.assertEqual(sorted(h.ability for h in HEROES), sorted(ABILITIES), "each ability once")

    def test_the_first_missions_find_their_heroes(self):
        heroes = {row["heroId"]: row for row in rows("HeroesConfig")}
        leader = next(row for row in rows("HeroesConfig") if "Nolan" in row["heroId"])
        self.assertEqual((leader["heroId"], leader["heroType"], leader["unlocked"]), ("Nolan", "Assault", "true"))
        self.assertLessEqual(int(leader["abilityUnlockTier"]), int(leader["startTier"]), "the leader's ability is usable")
        self.assertEqual(heroes["Gray"]["unlocked"], "true")
        self.assertEqual(heroes["Gray"]["heroType"], "Sniper", "the second mission teaches the sniper's zoom")
        for locked in ("Frost", "Luter", "Penelope"):
            self.assertEqual(heroes[locked]["unlocked"], "false", locked)

    def test_hero_rows_name_known_kinds(self):
        for row in rows("HeroesConfig"):
            with self.subTest(row["heroId"]):
                self.assertIn(row["heroType"], CLASSES)
                self.assertIn(row["damageType"], ELEMENTS)
                self.assertIn(row["factionType"], FACTIONS)
                self.assertLessEqual(1, int(row["startTier"]))
                self.assertLessEqual(int(row["startTier"]), int(row["maxTier"]))
                self.assertEqual(int(row["maxTier"]), len(rows("HeroTierConfig")))


class LevelTablesTest(unittest.TestCase):
    """Tables are read by position, so each must have a row for every level it is asked for, numbered from 1."""

    def setUp(self):
        self.levels = len(rows("PlayerLevelConfig"))

    def test_hero_item_and_skill_tables_have_a_row_per_player_level(self):
        self.assertEqual(ints("HeroLevelConfig", "heroLevel"), list(range(1, self.levels + 1)))
        for hero in rows("HeroesConfig"):
            for slot, sheet in hero_sheets(hero).items():
                with self.subTest(sheet):
                    column = "skillLevel" if slot == "skill" else "itemLevel"
                    self.assertEqual(ints(sheet, column), list(range(1, self.levels + 1)))

    def test_tiers_and_ascensions(self):
        self.assertEqual(ints("HeroTierConfig", "tier"), list(range(1, 8)))
        ascension = rows("AscensionConfig")
        self.assertEqual(ints("AscensionConfig", "itemLevel"), list(range(len(ascension))))
        first = ascension[0]
        self.assertEqual((first["cardCount"], first["softCost"], float(first["ascensionPowerCoef"])), ("0", "0", 1.0),
                         "the first row is the hero before any ascension")
        self.assertGreaterEqual(len(ascension) - 1, 7, "a hero of the top tier can still ascend")

    def test_item_tables_climb_the_grades_in_order_from_iron(self):
        for hero in rows("HeroesConfig"):
            for slot, sheet in hero_sheets(hero).items():
                if slot == "skill":
                    continue
                with self.subTest(sheet):
                    grades = [next(g for g in GRADES if row["cardId"].startswith(g)) for row in rows(sheet)]
                    order = [g for i, g in enumerate(grades) if i == 0 or grades[i - 1] != g]
                    self.assertEqual(order, GRADES[:len(order)])
                    self.assertGreaterEqual(len(order), 4)


class CurvesTest(unittest.TestCase):
    """Prices and powers rise at every level, without a jump: the first upgrades cost what a mission or two pays."""

    def assert_smooth(self, name, values, most=1.6):
        for before, after in zip(values, values[1:]):
            self.assertGreater(after, before, name)
            self.assertLessEqual(after / before, most, f"{name}: {before} -> {after}")

    def test_every_curve_rises_smoothly(self):
        curves = {"hero xp": ints("HeroLevelConfig", "levelXP"), "hero power": ints("HeroLevelConfig", "power"),
                  "hero health": ints("HeroLevelConfig", "health"),
                  "tier cost": ints("HeroTierConfig", "softCurrencyCost")[1:],
                  "tier cards": ints("HeroTierConfig", "tierCards"),
                  "tier coefficient": floats("HeroTierConfig", "tierPowerCoef"),
                  "ascension cost": ints("AscensionConfig", "softCost")[1:],
                  "vip points": ints("VipLevelConfig", "levelPoints")[1:]}
        for hero in rows("HeroesConfig"):
            for slot, sheet in hero_sheets(hero).items():
                price = "price" if slot == "skill" else "softCost"
                curves[sheet + " price"] = ints(sheet, price)[1:]
                curves[sheet + " power"] = ints(sheet, "power")
        for name, values in curves.items():
            with self.subTest(name):
                self.assert_smooth(name, values, 4.0 if name.startswith(("tier", "vip")) else 1.6)

    def test_early_upgrades_cost_about_what_a_mission_pays(self):
        pay = int(next(row for row in rows("RewardSets") if row["id"] == "reward1")["softMax"])
        for hero in rows("HeroesConfig"):
            with self.subTest(hero["heroId"]):
                first = rows(hero["weaponId"])[1]
                self.assertLessEqual(int(first["softCost"]), 2 * pay)
                self.assertLessEqual(int(first["cardCount"]), 3)

    def test_first_row_powers_are_positive_and_max_power_is_above_any_hero(self):
        levels = rows("HeroLevelConfig")
        top = max(floats("HeroTierConfig", "tierPowerCoef")) * max(floats("AscensionConfig", "ascensionPowerCoef"))
        strongest = 0
        for hero in rows("HeroesConfig"):
            sheets = hero_sheets(hero).values()
            for sheet in sheets:
                self.assertGreater(int(rows(sheet)[0]["power"]), 0, sheet)
            items = sum(int(rows(sheet)[-1]["power"]) for sheet in sheets) + int(levels[-1]["power"])
            strongest = max(strongest, items * top)
        constants = {row["Id"]: row["Value"] for row in rows("HeroesConstantConfig")}
        self.assertGreater(int(constants["MaxPower"]), strongest)
        self.assertGreater(int(levels[0]["power"]), 0)


class CardsTest(unittest.TestCase):
    def setUp(self):
        self.cards = {row["cardId"]: row for row in rows("CardConfig")}

    def test_item_cards_are_grade_and_name_with_an_elemental_template(self):
        self.assertIn("IronCapsuleElectric", self.cards)
        for card in (c for c, row in self.cards.items() if row["cardType"] == "Item"):
            with self.subTest(card):
                grade = next((g for g in GRADES if card.startswith(g)), None)
                self.assertIsNotNone(grade)
                self.assertTrue(card[len(grade)].isupper(), "the name after the grade word is capitalised")
                template = self.cards[card].get("IsElementalCard") == "true"
                if template:
                    for element in ELEMENTS:
                        self.assertIn(card + element, self.cards)

    def test_catalysts_of_every_element_and_tier(self):
        for tier in range(1, 8):
            self.assertEqual(self.cards[f"CatalystTier{tier}"]["IsElementalCard"], "true")
            for element in ELEMENTS:
                card = self.cards[f"CatalystTier{tier}{element}"]
                self.assertEqual((card["cardType"], card["IsElementalCard"]), ("Catalyst", "false"))

    def test_every_card_that_a_table_names_exists(self):
        for hero in rows("HeroesConfig"):
            self.assertEqual(self.cards[hero["heroId"]]["cardType"], "Hero", "a hero's own card bears its id")
            for slot, sheet in hero_sheets(hero).items():
                if slot != "skill":
                    for row in rows(sheet):
                        self.assertIn(row["cardId"], self.cards, sheet)
        for row in rows("AscensionConfig")[1:]:
            self.assertIn(row["cardId"], self.cards)

    def test_reward_sets_grant_real_cards_by_valid_chance_tables(self):
        for reward in rows("RewardSets"):
            with self.subTest(reward["id"]):
                self.assertLessEqual(int(reward["softMin"]), int(reward["softMax"]))
                tables = []
                for column in ("cardRewards", "nanobots"):
                    entries = json.loads(reward[column]) if reward[column] else {}
                    tables += entries.values()
                    if column == "cardRewards":
                        for card in entries:
                            self.assertEqual(self.cards[card]["IsElementalCard"], "false", card)
                if reward["tickets"]:
                    tables.append(json.loads(reward["tickets"]))
                for table in tables:
                    self.assertTrue(all(0 <= chance <= 1 for chance in table))
                    self.assertLessEqual(sum(table), 1 + 1e-9)

    def test_the_first_missions_pay_what_their_lessons_need(self):
        sets = {row["id"]: row for row in rows("RewardSets")}
        first_level = int(rows("PlayerLevelConfig")[0]["levelXP"])
        tutorial = int(sets["reward_DT_tutorial"]["playerXp"])
        self.assertLess(tutorial, first_level, "the tutorial alone does not level the player")
        self.assertGreaterEqual(tutorial + int(sets["reward1"]["playerXp"]) + int(sets["reward1FW"]["playerXp"]),
                                first_level)
        # The end screen shows hero cards before item cards: mission 3's first win holds item cards alone, and
        # surely the leader's weapon cards.
        third = json.loads(sets["reward3FW"]["cardRewards"])
        self.assertEqual({self.cards[card]["cardType"] for card in third}, {"Item"})
        self.assertEqual(third["IronCapsuleKinetic"][-1], 1)
        frost = max(len(json.loads(s["cardRewards"] or "{}").get("Frost", [])) for s in sets.values())
        unlock = int(rows("HeroTierConfig")[0]["unlockTierCards"])
        self.assertGreaterEqual(frost, unlock, "one mission's cards unlock Frost")


class ConstantsTest(unittest.TestCase):
    def test_vip_levels_nanobots_and_constants(self):
        self.assertEqual(ints("VipLevelConfig", "vipLevel"), list(range(31)))
        self.assertEqual(ints("VipLevelConfig", "levelPoints")[0], 0)
        self.assertLessEqual(ints("VipLevelConfig", "levelPoints")[-1], 400000, "offline play is at the top level")
        self.assertEqual(len(rows("VipOneTimeConfig")), 11)
        self.assertEqual([row["id"] for row in rows("Nanobots")], [f"nanobot{i}" for i in range(1, 5)])
        player = {row["id"]: float(row["value"]) for row in rows("PlayerConstants")}
        self.assertIn(player["shotDamageCalculation"], (1.0, 2.0))
        self.assertGreater(float({r["Id"]: r["Value"] for r in rows("HeroSkillPointsConfig")}["RefreshMinutes"]), 0)
        ascension = {row["id"]: float(row["floatValue"]) for row in rows("AscensionConstants")}
        self.assertGreater(ascension["heroCardsForCatalyst"], 0)

    def test_text_switches_read_exactly_true_or_false(self):
        for row in rows("MissionsStringConfig"):
            if row["Value"].lower() in ("true", "false"):
                self.assertIn(row["Value"], ("TRUE", "FALSE"), row["id"])


class RecipeTest(unittest.TestCase):
    def test_the_written_sheets_are_what_the_recipe_writes(self):
        self.assertEqual(make_tables.main(["--check"]), 0)


if __name__ == "__main__":
    unittest.main()
