"""Two real games against one kelvo-server: Ann founds an alliance and finds its normal titan, each of Ann and Bea
breaks two of its hearts in a fight of her own, and each sees the hearts the other broke; each then submits her pool
to the power fight, and Ann finds the alliance on the group's board with both submissions. In turn, two devices of
one alliance find its titan, the one seeing the other's intel while in the game, fight it, break its last hearts and
are paid their shares, both fights in one lighting."""
import pathlib
import re
import sqlite3
import time
import unittest

from tests.tools.games import BUILT, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class TitanTwoGamesTest(GamesOnOneServer):
    prefix = "kelvo-titans-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def given(self):
        database = sqlite3.connect(self.database)
        try:
            return sorted(hearts for (hearts,) in database.execute("SELECT hearts FROM titan_given WHERE rarity = 0"))
        finally:
            database.close()

    def submitted(self):
        database = sqlite3.connect(self.database)
        try:
            return sorted(points for (points,) in database.execute("SELECT points FROM power_fight_points"))
        finally:
            database.close()

    def real_members(self, alliance):
        """The players of `alliance` who are no generated members; none before the server's first alliance."""
        database = sqlite3.connect(self.database)
        try:
            return database.execute("SELECT COUNT(*) FROM alliance_members m JOIN alliances a ON a.id = m.alliance "
                                    "WHERE a.name = ? AND m.generated IS NULL", (alliance,)).fetchone()[0]
        except sqlite3.OperationalError:
            return 0
        finally:
            database.close()

    def watch_while_other_plays(self, watcher, watching, player, playing):
        """The watcher's game starts first and runs on, once it is in Night Shift, while the player's game plays."""
        game = self.start(watcher, watching)
        deadline = time.monotonic() + 600
        while not self.real_members("Night Shift"):
            self.assertIsNone(game.poll(), (self.root / f"{watcher}.log").read_text()[-4000:])
            self.assertLess(time.monotonic(), deadline, "the watching device never joined the alliance")
            time.sleep(0.5)
        self.play(player, playing)
        self.finish(watcher, game)

    def test_two_members_break_hearts_of_one_titan_and_each_sees_the_others(self):
        self.play("ann", "founder-fight.drive")
        self.play("bea", "member-fight.drive")
        self.play("ann", "founder-sees.drive")
        self.assertEqual(self.given(), [2, 2], "each fight's hearts are counted once, for its own member")
        self.assertEqual(self.submitted(), [500, 700], "each member's pool is submitted once, the server's own")

    def test_two_devices_find_fight_fell_and_are_paid_for_one_titan_in_turn(self):
        # B stays on its titans screen while A hands in intel, and sees it at its next refresh.
        self.watch_while_other_plays("b", "b-watches-the-intel.drive", "a", "a-submits-intel.drive")
        outputs = self.play_in_turn(self.scenarios / "in-turn")
        lightings = [name for output in outputs for name in re.findall(r"^titans lighting: (\S+)$", output, re.M)]
        self.assertEqual(len(lightings), 2, "A's fight and B's first fight each tell their lighting")
        self.assertEqual(lightings[0], lightings[1], "the members of one alliance fight one titan in one lighting")


if __name__ == "__main__":
    unittest.main()
