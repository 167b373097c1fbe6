"""Two real games against one kelvo-server: a name one player holds is refused to the other, and each keeps the
name the server stored for it."""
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
class TakenNameTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvo-taken-name-")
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
