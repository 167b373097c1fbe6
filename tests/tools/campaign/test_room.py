import csv
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "campaign"))

import layout  # noqa: E402
from room import Room, fits, room  # noqa: E402

SHEETS = ROOT / "content" / "tables" / "Configurations"


class RoomTest(unittest.TestCase):
    def test_a_walk_counts_its_placed_walkers_and_stops_and_a_sender_leaves_any_room(self):
        # Back up the second street: five walkers, two stops and a turn to the alley.
        self.assertEqual(room("street02", 1), Room(5, 3, 0))
        self.assertEqual(room("street02", 2).clock, 40)
        # The rock thrower's boss fight sends its walkers in waves.
        self.assertIsNone(room("streetBosses", 5).enemies)

    def test_a_challenge_fits_by_its_count_stops_or_clock(self):
        walk = Room(5, 3, 40)
        cases = [("challenge2", True),    # three headshot kills among five
                 ("challenge3", False),   # fifteen kills by the leader
                 ("challenge11", False),  # five critical hits, which come by chance
                 ("challenge8", True),    # two clean stretches of three
                 ("challenge62", False),  # four of them
                 ("challenge6", True),    # 120 s, against a clock of 40
                 ("challenge5", True)]    # no damage at all
        for challenge, expected in cases:
            with self.subTest(challenge=challenge):
                self.assertEqual(fits(challenge, walk), expected)
        self.assertFalse(fits("challenge6H", Room(None, 1, 90)))
        self.assertTrue(fits("challenge3", Room(None, 1, 0)))

    def test_every_challenge_of_the_campaign_can_be_won_on_its_map(self):
        for sheet, missions in (("MissionsConfig", layout.missions()), ("MissionsConfigOffline", layout.missions())):
            with open(SHEETS / f"{sheet}.csv", newline="", encoding="utf-8") as file:
                rows = list(csv.DictReader(file))
            for row, planned in zip(rows, missions):
                space = room(planned.map.scene, planned.map.number)
                for column in ("challenge1", "challenge2", "challenge1Hard", "challenge2Hard"):
                    with self.subTest(sheet=sheet, mission=row["missionId"], column=column):
                        self.assertTrue(fits(row[column], space), f"{row[column]} on {planned.map}")


if __name__ == "__main__":
    unittest.main()
