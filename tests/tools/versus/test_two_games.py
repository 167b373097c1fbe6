"""Two real games against one kelvo-server play a versus match: Ann finds no lobby and hosts one, Bea joins it,
both load the same match through the server's relay, Bea's game goes to the background mid-match, which drops its
connection, and comes back, Ann clears her kills first, and the server pays one win and one loss as the relay judged
them."""
import json
import pathlib
import re
import time
import unittest
import urllib.error

from tests.tools.games import BUILT, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class VersusTwoGamesTest(GamesOnOneServer):
    prefix = "kelvo-versus-"
    scenarios = pathlib.Path(__file__).resolve().parent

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
        starts = [self.match_start(player) for player in ("ann", "bea")]
        self.assertLessEqual(abs(starts[0] - starts[1]), 100,
                             f"both countdowns end within a tenth of a second: {starts[0]} and {starts[1]} ms")

    def match_start(self, player):
        """The wall clock's time, in milliseconds, of the frame in which the player's countdown ended."""
        found = re.search(r"versus started at (\d+) ms", (self.root / f"{player}.log").read_text())
        self.assertIsNotNone(found, f"{player}'s game wrote no start of the match")
        return int(found.group(1))


    def test_closing_the_search_while_hosting_ends_the_lobby_and_no_bot_match_follows(self):
        ann = self.start("ann", "host-closes.drive")
        self.wait_for_lobby(ann)
        self.finish("ann", ann)
        self.assertEqual(json.loads(self.control("lobbies"))["lobbies"], [], "the closed search's lobby has ended")

    def wait_until_both_started(self, games):
        """Until the server has started the match of both players."""
        deadline = time.monotonic() + 300
        while time.monotonic() < deadline:
            for player, game in games.items():
                self.assertIsNone(game.poll(), (self.root / f"{player}.log").read_text()[-4000:])
            try:
                self.control("heard", how="order", endpoints="createversusgame createversusgame")
                return
            except urllib.error.HTTPError:
                time.sleep(0.5)
        self.fail("the server started no match for both players")

    def test_a_player_away_past_the_reconnect_time_gives_up_and_the_other_wins(self):
        ann = self.start("ann", "host-forfeit.drive")
        self.wait_for_lobby(ann)
        bea = self.start("bea", "guest-forfeit.drive")
        self.wait_until_both_started({"ann": ann, "bea": bea})
        # Both games load the map and count down before the match runs.
        time.sleep(15)
        guest = json.loads(self.control("relay"))["rooms"][0]["seats"][1]["player"]
        self.assertEqual(json.loads(self.control("relay", drop=guest, hold=600))["dropped"], 1)
        self.finish("bea", bea)
        self.finish("ann", ann)
        seats = json.loads(self.control("relay"))["rooms"][0]["seats"]
        self.assertEqual([seat["won"] for seat in seats], [True, None], "the absent player never told")
        self.assertTrue(seats[1]["given"], "the seat was given up once its time had passed")

    def wait_until_back(self, seat):
        """Until the relay holds the seat's socket again."""
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            if json.loads(self.control("relay"))["rooms"][0]["seats"][seat]["connected"]:
                return
            time.sleep(0.5)
        self.fail("the dropped player did not come back")

    def test_absences_that_spend_the_budget_together_give_the_seat_up_as_both_games_count_them(self):
        """Bea comes back from a first absence of about twelve seconds; her second one spends the rest of the twenty
        seconds both games and the relay allow in all, and Ann wins by forfeit long before a second absence alone
        would have used twenty."""
        ann = self.start("ann", "host-forfeit.drive")
        self.wait_for_lobby(ann)
        bea = self.start("bea", "guest-forfeit.drive")
        self.wait_until_both_started({"ann": ann, "bea": bea})
        time.sleep(15)
        guest = json.loads(self.control("relay"))["rooms"][0]["seats"][1]["player"]
        self.assertEqual(json.loads(self.control("relay", drop=guest, hold=12))["dropped"], 1)
        # Her game may still be taking its seat again on a busy machine: the second drop waits until she holds it.
        # A drop that finds no socket holds nobody out, so a try that came between two of her sockets is tried again.
        dropped = 0
        for _ in range(5):
            self.wait_until_back(1)
            dropped = json.loads(self.control("relay", drop=guest, hold=600))["dropped"]
            if dropped:
                break
        self.assertEqual(dropped, 1, json.loads(self.control("relay"))["rooms"][0]["seats"][1])
        self.finish("bea", bea)
        self.finish("ann", ann)
        seats = json.loads(self.control("relay"))["rooms"][0]["seats"]
        self.assertEqual([seat["won"] for seat in seats], [True, None], "the absent player never told")
        self.assertTrue(seats[1]["given"], "the seat was given up once the absences together passed the budget")


if __name__ == "__main__":
    unittest.main()
