"""Two real games against one kelvo-server: Ann and then Bea play a run of the day's arena in the same bracket, and
Bea's end screen shows Ann's row beside her own among the bracket's generated rivals."""
import os
import pathlib
import secrets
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
class TwoArenaGamesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvo-two-arenas-")
        self.root = pathlib.Path(self.folder.name)
        self.port = free_port()
        self.environment = dict(os.environ, KELVO_IDENTITY_KEY=secrets.token_hex(32),
                                KELVO_STORE_KEY=secrets.token_hex(32), KELVO_SERVER_CONTROL="1")
        self.server = start_server(SERVER, self.port, self.root / "game.db", self.environment)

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

    def test_a_second_player_sees_the_first_players_row_in_the_bracket(self):
        self.play("ann", "ann-run.drive")
        self.play("bea", "bea-run.drive")


if __name__ == "__main__":
    unittest.main()
