"""Two games share one kelvo-server on another loopback address over TLS; a game given a wrong pin is refused."""
import os
import pathlib
import queue
import re
import secrets
import sqlite3
import subprocess
import tempfile
import threading
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
BUILD = pathlib.Path(os.environ.get("KELVO_BUILD", ROOT / "build" / "dev"))
SERVER = BUILD / "kelvo-server"
DRIVE = BUILD / "kelvo-drive"
SCENARIO = pathlib.Path(__file__).resolve().parent / "shared-server.drive"
# Not 127.0.0.1, so that the server speaks TLS only, as it does on a home network.
ADDRESS = "127.0.0.2"


def lines_of(stream, into):
    for line in stream:
        into.put(line)


@unittest.skipUnless(SERVER.exists() and DRIVE.exists(), "the dev build's programs are not built")
class SharedServerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvo-shared-")
        self.root = pathlib.Path(self.folder.name)
        self.environment = dict(os.environ, KELVO_IDENTITY_KEY=secrets.token_hex(32),
                                KELVO_STORE_KEY=secrets.token_hex(32))
        self.database = self.root / "home.db"
        self.url, self.pin = self.start_server()

    def tearDown(self):
        self.stop_server()
        self.folder.cleanup()

    def start_server(self):
        """Starts the server; gives the address and the pin it prints."""
        self.server = subprocess.Popen([str(SERVER), "--listen", ADDRESS, "--port", "0", "--database",
                                        str(self.database)], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                       text=True, env=self.environment)
        output = queue.Queue()
        threading.Thread(target=lines_of, args=(self.server.stdout, output), daemon=True).start()
        url = pin = None
        while url is None or pin is None:
            line = output.get(timeout=60)
            if found := re.match(r"kelvo-server: serving (\S+)", line):
                url = found.group(1)
            if found := re.match(r"kelvo-server: certificate pin ([0-9a-f]{64})", line):
                pin = found.group(1)
        return url, pin

    def stop_server(self):
        self.server.terminate()
        self.server.wait(timeout=30)
        self.server.stdout.close()

    def game(self, name, pin):
        return subprocess.Popen([str(DRIVE), "--data", str(self.root / name), "--server", self.url, "--pin", pin,
                                 "--shots", str(self.root / name / "shots"), "run", str(SCENARIO)],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=self.environment)

    def players(self):
        database = sqlite3.connect(self.database)
        try:
            return database.execute("SELECT COUNT(*) FROM players").fetchone()[0]
        finally:
            database.close()

    def test_two_games_share_the_server_over_tls_and_a_wrong_pin_is_refused(self):
        self.assertTrue(self.url.startswith(f"https://{ADDRESS}:"), self.url)
        self.assertTrue((self.root / "home.db.certificate.pem").exists())
        self.assertEqual((self.root / "home.db.key.pem").stat().st_mode & 0o777, 0o600)
        games = [self.game(name, self.pin) for name in ("first", "second")]
        for game in games:
            output, _ = game.communicate(timeout=600)
            self.assertEqual(game.returncode, 0, output)
        self.assertEqual(self.players(), 2, "each game made its player on the shared server")

        wrong = self.game("stranger", "0" * 64)
        output, _ = wrong.communicate(timeout=600)
        self.assertNotEqual(wrong.returncode, 0, output)
        self.assertIn("SSL peer certificate", output, "it was the certificate that was refused")
        self.assertEqual(self.players(), 2, "a game that pinned another certificate sent nothing the server took")

    def test_the_certificate_and_its_pin_outlast_a_restart(self):
        self.stop_server()
        self.assertEqual(self.start_server()[1], self.pin)


@unittest.skipUnless(SERVER.exists(), "the dev build's server is not built")
class ServerCommandLineTest(unittest.TestCase):
    def test_bad_values_are_named_and_help_starts_nothing(self):
        cases = [
            (["--help"], 0, "--listen"),
            (["--listen", "home"], None, "no IPv4 address"),
            (["--port", "70000"], None, "70000"),
            (["eighty"], None, "eighty"),
        ]
        for arguments, status, words in cases:
            with self.subTest(arguments=arguments):
                result = subprocess.run([str(SERVER), *arguments], capture_output=True, text=True, timeout=30,
                                        cwd=tempfile.gettempdir())
                if status is not None:
                    self.assertEqual(result.returncode, status, result.stdout + result.stderr)
                else:
                    self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn(words, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
