"""Two real games against one kelvo-server: Ann founds an alliance and Bea joins it; each finishes and claims a
task, and each sees the other's stars in the alliance's total, which the server counts once for each claim."""
import json
import pathlib
import sqlite3
import unittest

from tests.tools.games import BUILT, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class AllianceTasksTwoGamesTest(GamesOnOneServer):
    prefix = "kelvo-alliance-tasks-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def total(self):
        database = sqlite3.connect(self.database)
        try:
            (body,) = database.execute("SELECT body FROM alliances WHERE name = 'Task Force'").fetchone()
            return json.loads(body)["tasks"]["points"]
        finally:
            database.close()

    def test_two_members_claims_raise_one_alliance_total_that_both_see(self):
        self.play("ann", "founder-claims.drive")
        self.play("bea", "member-claims.drive")
        self.play("ann", "founder-sees.drive")
        self.assertEqual(self.total(), 10, "each claim's five stars are counted once")

    def test_a_claim_on_one_device_raises_the_total_the_other_sees(self):
        self.play_in_turn(self.scenarios / "in-turn")


if __name__ == "__main__":
    unittest.main()
