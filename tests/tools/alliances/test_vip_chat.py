"""The VIP chat between a real game and a scripted player on one kelvo-server: the game's line reaches the other
player, whose answer shows in the game, each under the name the server holds; a player without the VIP level that
grants the chat is refused."""
import json
import pathlib
import sqlite3
import time
import unittest

from tests.tools.alliances.players import Player
from tests.tools.games import BUILT, GamesOnOneServer

CHANNEL = "vip"


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class VipChatTest(GamesOnOneServer):
    prefix = "kelvo-vip-chat-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def player(self, account, name, vip_points):
        player = Player(self.port, self.environment["KELVO_IDENTITY_KEY"], account)
        self.assertEqual(player.post("changeplayername", newName=name, cost="0")["id"], 1)
        if vip_points:
            player.grant("vipData", "points", vip_points)
        player.connect()
        self.addCleanup(player.channel.close)
        player.join(CHANNEL)
        return player

    def lines(self):
        database = sqlite3.connect(self.database)
        try:
            rows = database.execute("SELECT body FROM chat_messages WHERE channel = ? ORDER BY timestamp",
                                    (CHANNEL,)).fetchall()
        finally:
            database.close()
        return [json.loads(body)["d"] for (body,) in rows]

    @staticmethod
    def carries(text):
        return lambda frame: frame[0] == "MESSAGE" and text in frame[2]

    def test_a_vip_line_reaches_the_other_player_his_answer_shows_in_the_game_and_a_non_vip_is_refused(self):
        sam = self.player("sam", "Sam", 50000)
        game = self.start("vee", "vip-writes.drive")
        deadline = time.monotonic() + 600
        heard = []
        while not any(self.carries("Hello from the lounge")(frame) for frame in heard):
            self.assertLess(time.monotonic(), deadline, "the game's line never reached Sam")
            self.assertIsNone(game.poll(), "the game ended before its line reached Sam")
            heard += sam.frames(until=self.carries("Hello from the lounge"), timeout=1.0)
        # The names, levels and VIP levels are the server's, whatever the sender claims.
        sam.say(CHANNEL, "Welcome, Vee", name="Admin", vl="99", l="999", i="Forged")
        self.finish("vee", game)

        nia = self.player("nia", "Nia", 0)
        nia.say(CHANNEL, "Let me in")
        self.assertFalse(any(self.carries("Let me in")(frame) for frame in sam.frames(timeout=2.0)),
                         "a player below the chat's VIP level is not heard")
        # The channel's limit counts characters, as the keyboard does, not the halves of an emoji.
        sam.say(CHANNEL, "\U0001F44D" * 160)
        sam.frames(until=self.carries("\U0001F44D"))
        lines = {line["text"]: line for line in self.lines()}
        self.assertEqual(sorted(lines), ["Hello from the lounge", "Welcome, Vee", "\U0001F44D" * 150],
                         "each VIP line stored once, the long one cut to the channel's 150 characters")
        self.assertEqual(lines["Hello from the lounge"]["name"], "Vee")
        answer = lines["Welcome, Vee"]
        self.assertEqual(answer["name"], "Sam")
        self.assertNotEqual(answer["vl"], "99")
        self.assertNotEqual(answer["l"], "999")
        self.assertEqual(answer["i"], "Gray", "the portrait is the one the server holds")


if __name__ == "__main__":
    unittest.main()
