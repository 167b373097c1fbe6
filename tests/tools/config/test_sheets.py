import csv
import json
import pathlib
import unittest

from tools.config import generate_tables

ROOT = pathlib.Path(__file__).resolve().parents[3]
TABLES = ROOT / "content" / "tables"
ABILITIES = {"AbilityBaseConfig", "AbilityDamageConfig", "AbilityDamageOverTimeConfig", "CriticalConfig",
             "DamageMagazineConfig", "ElectricTrapsConfig", "ExplosiveFrenzyConfig", "ExplosiveHeadsConfig",
             "ForceWaveSlowdownConfig", "ForceWaveStunConfig", "FrenzyConfig", "MolotovConfig", "PoisonFrenzyConfig",
             "TurretConfig"}


def read(path):
    with open(path, newline="", encoding="utf-8") as file:
        return list(csv.reader(file))


class BuiltInSheetsTest(unittest.TestCase):
    """What the loader cannot see: a column it does not know is skipped, and a sheet that a row names may be missing."""

    @classmethod
    def setUpClass(cls):
        cls.tables = {t["name"]: t for t in generate_tables.load_schema()["tables"]}
        cls.manifest = {sheet: table for sheet, table in read(TABLES / "ConfigurationTables.csv")[1:]}
        cls.sheets = {p.stem: read(p) for p in (TABLES / "Configurations").glob("*.csv")}

    def table_of(self, sheet):
        return self.manifest.get(sheet, sheet)

    def rows(self, sheet):
        header, *rows = self.sheets[sheet]
        return [dict(zip(header, row)) for row in rows]

    def test_every_sheet_carries_exactly_its_tables_columns(self):
        for sheet, records in self.sheets.items():
            with self.subTest(sheet):
                table = self.tables[self.table_of(sheet)]
                self.assertEqual(records[0], [c[0] for c in table["columns"]])
                for row in records[1:]:
                    self.assertEqual(len(row), len(records[0]))

    def test_the_manifest_names_sheets_of_tables_with_many(self):
        for sheet, table in self.manifest.items():
            with self.subTest(sheet):
                self.assertIn(sheet, self.sheets)
                self.assertTrue(self.tables[table].get("multiSheet"), table)
                self.assertNotIn(sheet, self.tables, "a sheet named as a class would be read as that class")

    def test_the_sheets_that_rows_name_exist_with_their_class(self):
        def expect(sheet, *classes):
            self.assertIn(sheet, self.sheets)
            self.assertIn(self.table_of(sheet), classes, sheet)

        for hero in self.rows("HeroesConfig"):
            with self.subTest(hero["heroId"]):
                expect(hero["weaponId"], "WeaponConfig")
                expect(hero["armorId"], "ArmorConfig")
                expect(hero["abilityId"].split("-")[0], *ABILITIES)
                expect(hero["passiveSkillId"], "SkillBase1Config", "SkillBase2Config")
        for crate in {row["CrateType"] for row in self.rows("CrateShopConfig")}:
            expect(crate, "CrateConfig")
        for fund in self.rows("GrowthFundConfig"):
            expect(fund["ID"], "GrowthFundBase")
        for pack in {row["typeId"] for row in self.rows("OperationPacksConfig")}:
            expect(pack, "OperationPackConfig")
        expect("MissionsConfigOffline", "MissionsConfig")

    def test_the_rows_that_rows_name_exist(self):
        def keys(sheet, column):
            return {row[column] for row in self.rows(sheet)}

        rewards, challenges = keys("RewardSets", "id"), keys("MissionChallengeConfig", "id")
        named = {
            "RewardSets": [("MissionsConfig", c) for c in ("rewardSet", "hardmodeRewardSet", "firstWinRewardSet",
                                                           "firstWinHardmodeRewardSet")]
            + [("MissionsConfigOffline", "rewardSet"), ("DailyOpsConfig", "rewardSet"),
               ("DailyOpsConfig", "firstWinRewardSet")],
            "MissionChallengeConfig": [(s, c) for s in ("MissionsConfig", "MissionsConfigOffline")
                                       for c in ("challenge1", "challenge2", "challenge1Hard", "challenge2Hard")]
            + [("DailyOpsConfig", "challenge1"), ("DailyOpsConfig", "challenge2")],
            # A mission's enemy columns name the elements of its enemy mix, a daily operation's as a campaign's.
            "ElementTypes": [(s, f"enemy{i}Type{h}") for s in ("MissionsConfig", "MissionsConfigOffline")
                             for i in (1, 2, 3) for h in ("", "Hard")]
            + [("DailyOpsConfig", f"enemy{i}Type") for i in (1, 2, 3)],
        }
        elements = {path.stem for path in (ROOT / "content" / "definitions" / "presets" / "ElementTypes").glob("*.xml")}
        known = {"RewardSets": rewards, "MissionChallengeConfig": challenges, "ElementTypes": elements}
        for target, uses in named.items():
            for sheet, column in uses:
                with self.subTest(f"{sheet}.{column}"):
                    self.assertEqual(keys(sheet, column) - known[target] - {""}, set())
        cards = keys("CardConfig", "cardId")
        for crate in self.rows("DistrictCratesConfig"):
            for column in ("RewardNormal", "RewardHard"):
                with self.subTest(f"{crate['Id']}.{column}"):
                    rewards_given = json.loads(crate[column])
                    self.assertTrue(rewards_given, "a star crate gives something")
                    for reward in rewards_given:
                        self.assertGreater(reward["amount"], 0)
                        if reward["type"] == 4:
                            self.assertIn(reward["param"], cards)
        tutorial = {row["id"]: row["value"] for row in self.rows("TutorialConfig")}
        self.assertIn(tutorial["rewardSet"], rewards)
        self.assertIn(tutorial["dailyTaskRewardSet"], rewards)
        self.assertLessEqual({tutorial["challenge1"], tutorial["challenge2"]}, challenges)
        used = {self.table_of(sheet) for sheet in self.sheets}
        self.assertEqual(ABILITIES - used, set(), "every ability class has a sheet")


if __name__ == "__main__":
    unittest.main()
