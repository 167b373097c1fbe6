"""Two real games against one kelvo-server: Ann founds an alliance and finds its normal titan, each of Ann and Bea
breaks two of its hearts in a fight of her own, and each sees the hearts the other broke."""
import os
import pathlib
import secrets
import sqlite3
import subprocess
import tempfile
import unittest

from tests.tools.alliances.players import free_port, start_server

ROOT = pathlib.Path(__file__).resolve().parents[3]
BUILD = pathlib.Path(os.environ.get("KELVO_BUILD", ROOT / "build" / "dev"))
SERVER = BUILD / "kelvo-server"
DRIVE = BUILD / "kelvo-drive"
HERE = pathlib.Path(__file__).resolve().parent


@unittest.skipUnless(SERVER.exists() and DRIVE.exists(), "the dev build's programs are not built")
class TitanTwoGamesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvo-titans-")
        self.root = pathlib.Path(self.folder.name)
        self.database = self.root / "game.db"
        self.port = free_port()
        self.environment = dict(os.environ, KELVO_IDENTITY_KEY=secrets.token_hex(32),
                                KELVO_STORE_KEY=secrets.token_hex(32), KELVO_SERVER_CONTROL="1")
        self.server = start_server(SERVER, self.port, self.database, self.environment)

    def tearDown(self):
        self.server.terminate()
        self.server.wait(timeout=30)
        self.folder.cleanup()

    def play(self, player, scenario):
        game = subprocess.run([str(DRIVE), "--data", str(self.root / player), "--server",
                               f"http://127.0.0.1:{self.port}", "--shots", str(self.root / player / "shots"),
                               "run", str(HERE / scenario)],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=self.environment,
                              timeout=900)
        self.assertEqual(game.returncode, 0, game.stdout[-4000:])

    def given(self):
        database = sqlite3.connect(self.database)
        try:
            return sorted(hearts for (hearts,) in database.execute("SELECT hearts FROM titan_given WHERE rarity = 0"))
        finally:
            database.close()

    def test_two_members_break_hearts_of_one_titan_and_each_sees_the_others(self):
        self.play("ann", "founder-fight.drive")
        self.play("bea", "member-fight.drive")
        self.play("ann", "founder-sees.drive")
        self.assertEqual(self.given(), [2, 2], "each fight's hearts are counted once, for its own member")


if __name__ == "__main__":
    unittest.main()
