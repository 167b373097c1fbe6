"""Real games against one kelvo-server: the server on a loopback port with its database in a scratch folder, and
each player a `kelvo-drive` run of a scenario with a data folder of its own."""
import os
import pathlib
import secrets
import subprocess
import tempfile
import unittest
import json
import time
import urllib.parse
import urllib.request

from tests.tools.alliances.players import free_port, start_server

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(os.environ.get("KELVO_BUILD", ROOT / "build" / "dev"))
SERVER = BUILD / "kelvo-server"
DRIVE = BUILD / "kelvo-drive"
BUILT = SERVER.exists() and DRIVE.exists()


class GamesOnOneServer(unittest.TestCase):
    """A server for each test; `scenarios` names the folder of the players' scenarios."""

    prefix = "kelvo-games-"
    scenarios = pathlib.Path()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix=self.prefix)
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
                               "run", str(self.scenarios / scenario)],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=self.environment,
                              timeout=900)
        self.assertEqual(game.returncode, 0, game.stdout[-4000:])
        return game.stdout

    def play_in_turn(self, folder):
        """The scenarios of `folder` in the order of their names, NN-DEVICE-what.drive, each on its device's data
        folder, so that a device's later scenario goes on where its earlier one stopped; their outputs, in order."""
        scenarios = sorted(folder.glob("*.drive"))
        self.assertTrue(scenarios, f"{folder} holds no scenarios")
        return [self.play(scenario.stem.split("-")[1], scenario) for scenario in scenarios]

    def start(self, player, scenario):
        """A player's game started beside the others; `finish` waits for it."""
        log = open(self.root / f"{player}.log", "w")
        self.addCleanup(log.close)
        game = subprocess.Popen([str(DRIVE), "--data", str(self.root / player), "--server",
                                 f"http://127.0.0.1:{self.port}", "--shots", str(self.root / player / "shots"),
                                 "run", str(self.scenarios / scenario)],
                                stdout=log, stderr=subprocess.STDOUT, text=True, env=self.environment)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        return game

    def finish(self, player, game):
        code = game.wait(timeout=900)
        self.assertEqual(code, 0, (self.root / f"{player}.log").read_text()[-4000:])

    def wait_for_lobby(self, host, player="ann"):
        """Until the hosting player's versus lobby is open on the server."""
        deadline = time.monotonic() + 600
        while time.monotonic() < deadline:
            self.assertIsNone(host.poll(), (self.root / f"{player}.log").read_text()[-4000:])
            if json.loads(self.control("lobbies"))["lobbies"]:
                return
            time.sleep(1)
        self.fail("the host opened no lobby")

    def control(self, verb, **fields):
        """An operator's request to the server's control endpoints."""
        body = urllib.parse.urlencode(fields).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/control/{verb}", data=body)
        with urllib.request.urlopen(request, timeout=10) as reply:
            return reply.read()
