"""Two real games against one kelvo-server, as two friends would play: Ann founds an alliance and greets it in its
chat, scores in the alliance's event; Bea joins, reads the greeting and answers, sees Ann's points on the event's
members board; then the two meet in a versus match, which Ann hosts and wins; Ann answers in the chat, and Bea finds
Ann heading the season's versus leaderboard and the answer waiting in the chat."""
import json
import pathlib
import unittest

from tests.tools.games import BUILT, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class TwoPlayersTogetherTest(GamesOnOneServer):
    prefix = "kelvo-together-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def test_two_friends_share_an_alliance_its_chat_and_event_then_meet_in_versus_and_on_its_board(self):
        self.play("ann", "ann-found.drive")
        self.play("bea", "bea-join.drive")
        ann = self.start("ann", "ann-host.drive")
        self.wait_for_lobby(ann)
        bea = self.start("bea", "bea-guest.drive")
        self.finish("bea", bea)
        self.finish("ann", ann)
        seats = json.loads(self.control("relay"))["rooms"][0]["seats"]
        self.assertEqual([seat["won"] for seat in seats], [True, False], "the server paid the match as judged")
        self.play("ann", "ann-answer.drive")
        self.play("bea", "bea-board.drive")


if __name__ == "__main__":
    unittest.main()
