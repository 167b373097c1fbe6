"""Two real games against one kelvo-server: the server's clock stands at the start of a day's events, Ann wins a
mission, which scores in every running event, and Bea finds Ann's row in the leaderboard of a running event, above
the rivals, who have hardly scored yet, with her own row pinned below. In an alliance event the two share one
total: Ann founds an alliance, scores and claims its first tier, and Bea, who joins it, sees Ann's points in the
alliance's total and on its members board, and no claim of her own below the event's threshold."""
import pathlib
import unittest

from tests.tools.games import BUILT, GamesOnOneServer

# Two minutes into the server's next day, when its solo events start.
AFTER_MIDNIGHT = 120


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class EventLeaderboardTwoGamesTest(GamesOnOneServer):
    prefix = "kelvo-event-games-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def test_a_players_points_reach_the_other_players_event_leaderboard(self):
        self.control("clock", midnight=AFTER_MIDNIGHT, utcOffset=0)
        self.play("ann", "ann-score.drive")
        self.play("bea", "bea-board.drive")

    def test_two_members_of_one_alliance_see_their_shared_score(self):
        self.play("ann", "ann-alliance.drive")
        self.play("bea", "bea-alliance.drive")


if __name__ == "__main__":
    unittest.main()
