"""Two real games against one kelvo-server: a name one player holds is refused to the other, and each keeps the
name the server stored for it."""
import pathlib
import sqlite3
import unittest

from tests.tools.games import BUILT, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class TakenNameTest(GamesOnOneServer):
    prefix = "kelvo-taken-name-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def test_a_name_another_player_holds_is_refused_and_each_keeps_its_own(self):
        self.play("ann", "ann-rename.drive")
        self.play("bea", "bea-taken.drive")
        database = sqlite3.connect(self.database)
        try:
            names = sorted(name for (name,) in database.execute(
                "SELECT json_extract(body, '$.playerName') FROM player_sections WHERE section = 'player'"))
        finally:
            database.close()
        self.assertEqual(names, ["Kestrel", "Kestrels"])


if __name__ == "__main__":
    unittest.main()
