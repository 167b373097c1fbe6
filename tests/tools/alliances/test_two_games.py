"""Two real games against one kelvo-server: Ann founds an alliance that takes players on a request, Bea applies,
Ann accepts her, both chat while both games run and each hears the other's lines, and Ann makes Bea an officer,
then a deputy, and keeps the lead when the hand-over asks for the typed word. A player whose game runs while he is
accepted is in the alliance without a restart. A leader speaking the game's protocol from a script demotes,
re-badges and removes a member whose game runs, and writes to one who is away."""
import json
import pathlib
import sqlite3
import subprocess
import time
import unittest

from tests.tools.alliances.players import Player
from tests.tools.games import BUILT, DRIVE, GamesOnOneServer

OFFICER, DEPUTY = 1, 2


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class TwoGamesTest(GamesOnOneServer):
    prefix = "kelvo-two-games-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def game(self, player, scenario):
        return subprocess.Popen([str(DRIVE), "--data", str(self.root / player), "--server",
                                 f"http://127.0.0.1:{self.port}", "--shots", str(self.root / player / "shots"),
                                 "run", str(self.scenarios / scenario)],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=self.environment)

    def play_together(self, *games):
        """Runs the games side by side and wants each scenario passed."""
        outputs = [game.communicate(timeout=900)[0] for game in games]
        for game, output in zip(games, outputs):
            self.assertEqual(game.returncode, 0, output[-4000:])

    def wait_for(self, game, what, found):
        """Polls `found` until it gives something, while the game runs."""
        deadline = time.monotonic() + 600
        while time.monotonic() < deadline:
            value = found()
            if value:
                return value
            if game.poll() is not None:
                self.fail(f"the game ended before {what}: {game.communicate()[0][-4000:]}")
            time.sleep(0.2)
        self.fail(f"never {what}")

    def said(self, alliance, text):
        return any(json.loads(body)["d"].get("text") == text for (body,) in
                   self.rows("SELECT body FROM chat_messages WHERE channel = ?", alliance))

    def rows(self, query, *arguments):
        database = sqlite3.connect(self.database)
        try:
            return database.execute(query, arguments).fetchall()
        finally:
            database.close()

    def test_one_founds_a_second_applies_is_accepted_both_chat_and_the_leader_promotes_but_keeps_the_lead(self):
        self.play_together(self.game("ann", "founder-found.drive"))
        self.play_together(self.game("bea", "applicant-apply.drive"))
        self.assertEqual(len(self.rows("SELECT player FROM alliance_requests")), 1, "the application is stored")
        self.play_together(self.game("ann", "founder-accept.drive"))
        self.play_together(self.game("ann", "founder-listen.drive"), self.game("bea", "member-chat.drive"))

        [(alliance,)] = self.rows("SELECT id FROM alliances WHERE name = 'Two Shores'")
        ranks = sorted(rank for (rank,) in self.rows("SELECT rank FROM alliance_members WHERE alliance = ?", alliance))
        self.assertEqual(ranks, [DEPUTY, 3], "Bea is a deputy under Ann, who kept the lead")
        self.assertEqual(self.rows("SELECT player FROM alliance_requests"), [], "the accepted request is gone")
        texts = [json.loads(body)["d"].get("text") for (body,) in
                 self.rows("SELECT body FROM chat_messages WHERE channel = ? ORDER BY timestamp", alliance)]
        self.assertEqual([text for text in texts if text], ["Welcome, Bea", "Thanks, Ann", "See you at the raid"],
                         "each line stored once")

    def test_an_applicant_whose_game_runs_is_in_the_alliance_once_accepted_without_a_restart(self):
        self.play_together(self.game("ann", "founder-found.drive"))
        cal = self.game("cal", "applicant-waits.drive")
        # Ann looks at the requests once Cal's is stored; his game keeps running meanwhile.
        deadline = time.monotonic() + 600
        while not self.rows("SELECT player FROM alliance_requests") and cal.poll() is None:
            self.assertLess(time.monotonic(), deadline, "Cal's application never arrived")
            time.sleep(0.5)
        self.play_together(cal, self.game("ann", "founder-accept-live.drive"))
        [(alliance,)] = self.rows("SELECT id FROM alliances WHERE name = 'Two Shores'")
        self.assertEqual(len(self.rows("SELECT player FROM alliance_members WHERE alliance = ?", alliance)), 2)

    def test_a_demoted_deputy_is_refused_a_promotion_sees_the_new_emblem_and_lands_on_the_search_when_removed(self):
        key = self.environment["KELVO_IDENTITY_KEY"]
        ann, cal = Player(self.port, key, "ann"), Player(self.port, key, "cal")
        for player, name in ((ann, "Ann"), (cal, "Cal")):
            self.assertEqual(player.post("changeplayername", newName=name, cost="0")["id"], 1)
        ann.grant("wallet", "hard", 500)
        created = ann.post("createalliance", hardPrice="200", name="Two Shores", tag="TWOS", icon="1",
                           autoJoin="True", autoJoinThreshold="0", language="us")
        alliance = created["alliance"]["id"]
        self.assertEqual(cal.post("joinalliance", allianceId=alliance)["id"], 1)

        bea = self.game("bea", "deputy-refused.drive")
        members = "SELECT player FROM alliance_members WHERE alliance = ? AND player NOT IN (?, ?)"
        [(bea_id,)] = self.wait_for(bea, "Bea joined", lambda: self.rows(members, alliance, ann.player_id,
                                                                          cal.player_id))
        for rank in (OFFICER, DEPUTY):
            self.assertEqual(ann.post("updateallianceplayerrank", playerId=bea_id, allianceId=alliance,
                                      rank=str(rank))["id"], 1)
        self.assertEqual(ann.post("changeallianceemblem", allianceId=alliance, newValue="5", oldValue="1")["id"], 1)
        # Bea's line says her screen shows her a deputy: the demotion comes before her next refresh.
        self.wait_for(bea, "Bea was ready", lambda: self.said(alliance, "Ready for orders"))
        self.assertEqual(ann.post("updateallianceplayerrank", playerId=bea_id, allianceId=alliance,
                                  rank=str(OFFICER))["id"], 1)
        self.wait_for(bea, "Bea said sorry", lambda: self.said(alliance, "Sorry, Ann"))
        self.assertEqual(ann.post("kickplayerfromalliance", playerId=bea_id, allianceId=alliance)["id"], 1)
        self.play_together(bea)

        ranks = dict(self.rows("SELECT player, rank FROM alliance_members WHERE alliance = ?", alliance))
        self.assertEqual(ranks, {ann.player_id: 3, cal.player_id: 0}, "the refused promotion changed no rank")

    def test_a_member_back_in_the_game_finds_the_lines_written_while_he_was_away_once_and_in_order(self):
        key = self.environment["KELVO_IDENTITY_KEY"]
        ann = Player(self.port, key, "ann")
        self.assertEqual(ann.post("changeplayername", newName="Ann", cost="0")["id"], 1)
        ann.grant("wallet", "hard", 500)
        alliance = ann.post("createalliance", hardPrice="200", name="Two Shores", tag="TWOS", icon="1",
                            autoJoin="True", autoJoinThreshold="0", language="us")["alliance"]["id"]
        self.play_together(self.game("dan", "member-leaves-a-line.drive"))
        ann.connect()
        ann.join(alliance)
        away = ["Morning, Dan", "The titan is up", "Bring your best heroes"]
        for text in away:
            ann.say(alliance, text)
            ann.frames(until=lambda frame, text=text: text in frame[2])
        self.play_together(self.game("dan", "member-comes-back.drive"))

    def test_a_developers_experience_grant_raises_the_level_whose_rewards_the_founder_claims_once(self):
        # The grant is served only by a server with its developer settings on, as this one is.
        self.play_together(self.game("eve", "founder-levels.drive"))


if __name__ == "__main__":
    unittest.main()
