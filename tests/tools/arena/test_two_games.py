"""Two real games against one kelvo-server: Ann and then Bea play a run of the day's arena in the same bracket, and
Bea's end screen shows Ann's row beside her own among the bracket's generated rivals."""
import pathlib
import unittest

from tests.tools.games import BUILT, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class TwoArenaGamesTest(GamesOnOneServer):
    prefix = "kelvo-two-arenas-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def test_a_second_player_sees_the_first_players_row_in_the_bracket(self):
        self.play("ann", "ann-run.drive")
        self.play("bea", "bea-run.drive")


if __name__ == "__main__":
    unittest.main()
