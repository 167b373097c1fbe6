"""Two real games against one kelvo-server play a versus match: Ann finds no lobby and hosts one, Bea joins it,
both load the same match through the server's relay, Bea's connection drops and comes back mid-match, Ann clears
her kills first, and the server pays one win and one loss as the relay judged them."""
import json
import pathlib
import subprocess
import time
import unittest

from tests.tools.games import BUILT, DRIVE, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class VersusTwoGamesTest(GamesOnOneServer):
    prefix = "kelvo-versus-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def start(self, player, scenario):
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

    def wait_for_lobby(self, host):
        deadline = time.monotonic() + 600
        while time.monotonic() < deadline:
            self.assertIsNone(host.poll(), (self.root / "ann.log").read_text()[-4000:])
            if json.loads(self.control("lobbies"))["lobbies"]:
                return
            time.sleep(1)
        self.fail("the host opened no lobby")

    def test_a_hosted_match_ends_with_one_win_and_one_loss_after_a_drop_and_return(self):
        ann = self.start("ann", "host.drive")
        self.wait_for_lobby(ann)
        bea = self.start("bea", "guest.drive")
        self.finish("bea", bea)
        self.finish("ann", ann)
        rooms = json.loads(self.control("relay"))["rooms"]
        self.assertEqual(len(rooms), 1, "one room for the one match, the dropped seat taken again")
        self.assertEqual([seat["won"] for seat in rooms[0]["seats"]], [True, False],
                         "the host told a win and the guest a loss, which the server paid as it judged them")


if __name__ == "__main__":
    unittest.main()
