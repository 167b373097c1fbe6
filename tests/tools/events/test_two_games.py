"""Two real games against one kelvo-server: the server's clock stands at the start of a day's events, Ann wins a
mission, which scores in every running event, and Bea finds Ann's row in the leaderboard of a running event, above
the rivals, who have hardly scored yet, with her own row pinned below."""
import os
import pathlib
import secrets
import subprocess
import tempfile
import unittest
import urllib.parse
import urllib.request

from tests.tools.alliances.players import free_port, start_server

ROOT = pathlib.Path(__file__).resolve().parents[3]
BUILD = pathlib.Path(os.environ.get("KELVO_BUILD", ROOT / "build" / "dev"))
SERVER = BUILD / "kelvo-server"
DRIVE = BUILD / "kelvo-drive"
HERE = pathlib.Path(__file__).resolve().parent
# Two minutes into the server's next day, when its solo events start.
AFTER_MIDNIGHT = 120


@unittest.skipUnless(SERVER.exists() and DRIVE.exists(), "the dev build's programs are not built")
class EventLeaderboardTwoGamesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvo-event-games-")
        self.root = pathlib.Path(self.folder.name)
        self.port = free_port()
        self.environment = dict(os.environ, KELVO_IDENTITY_KEY=secrets.token_hex(32),
                                KELVO_STORE_KEY=secrets.token_hex(32), KELVO_SERVER_CONTROL="1")
        self.server = start_server(SERVER, self.port, self.root / "game.db", self.environment)

    def tearDown(self):
        self.server.terminate()
        self.server.wait(timeout=30)
        self.folder.cleanup()

    def control(self, verb, **fields):
        body = urllib.parse.urlencode(fields).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/control/{verb}", data=body)
        with urllib.request.urlopen(request, timeout=10) as reply:
            return reply.read()

    def play(self, player, scenario):
        game = subprocess.run([str(DRIVE), "--data", str(self.root / player), "--server",
                               f"http://127.0.0.1:{self.port}", "--shots", str(self.root / player / "shots"),
                               "run", str(HERE / scenario)],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=self.environment,
                              timeout=900)
        self.assertEqual(game.returncode, 0, game.stdout[-4000:])

    def test_a_players_points_reach_the_other_players_event_leaderboard(self):
        self.control("clock", midnight=AFTER_MIDNIGHT, utcOffset=0)
        self.play("ann", "ann-score.drive")
        self.play("bea", "bea-board.drive")


if __name__ == "__main__":
    unittest.main()
