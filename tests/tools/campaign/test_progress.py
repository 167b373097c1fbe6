import csv
import json
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "campaign"))

import progress  # noqa: E402

SHEETS = ROOT / "content" / "tables" / "Configurations"


def sheet(name):
    with open(SHEETS / f"{name}.csv", newline="", encoding="utf-8") as file:
        return list(csv.DictReader(file))


class ProgressTest(unittest.TestCase):
    """A player who spends what the campaign paid keeps up with what it recommends."""

    @classmethod
    def setUpClass(cls):
        cls.levels = progress.player_levels()
        cls.missions = sheet("MissionsConfig")
        cls.rewards = {row["id"]: row for row in sheet("RewardSets")}

    def test_the_player_levels_follow_the_experience_the_reward_sets_pay(self):
        needs = progress.level_xp()
        banked, level = 0, 1
        for mission, expected in enumerate(self.levels, start=1):
            self.assertEqual(expected, level, f"mission {mission}")
            banked += sum(int(self.rewards[f"reward{mission}{kind}"]["playerXp"]) for kind in ("", "FW"))
            while level < len(needs) and banked >= needs[level]:
                banked, level = banked - needs[level], level + 1
        # The campaign carries a player well up the levels, but not to the top before its end.
        self.assertGreater(self.levels[-1], 20)
        self.assertLess(self.levels[-1], len(needs))

    def test_the_recommended_power_stays_within_what_the_rewards_so_far_buy(self):
        for row, level in zip(self.missions, self.levels):
            with self.subTest(mission=row["missionId"]):
                self.assertLessEqual(int(row["suggestedPower"]), progress.team_power(level))

    def test_the_rewards_hold_the_item_cards_the_players_level_asks_for(self):
        for mission, level in enumerate(self.levels, start=1):
            cards = json.loads(self.rewards[f"reward{mission}"]["cardRewards"])
            grade = progress.item_grade(level)
            with self.subTest(mission=mission, grade=grade):
                for family in ("Capsule", "Chip", "Plating"):
                    if mission >= 4 or family == "Capsule":
                        self.assertIn(f"{grade}{family}Kinetic", cards)


if __name__ == "__main__":
    unittest.main()
