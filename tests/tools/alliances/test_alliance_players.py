import json
import os
import pathlib
import tempfile
import unittest

from tests.tools.alliances.players import Player, free_port, start_server

ROOT = pathlib.Path(__file__).resolve().parents[3]
SERVER = pathlib.Path(os.environ.get("KELVO_SERVER", ROOT / "build" / "dev" / "kelvo-server"))
KEY = "alliance check identity key"


def live_texts(frames, channel):
    """The texts of the live messages of a channel among frames."""
    return [json.loads(body)["d"].get("text") for command, headers, body in frames
            if command == "MESSAGE" and headers.get("destination") == f"/topic/{channel}"]


def histories(frames, channel):
    return [json.loads(body) for command, headers, body in frames
            if command == "MESSAGE" and headers.get("destination") == f"/user/topic/{channel}"]


@unittest.skipUnless(SERVER.exists(), "the game server is not built")
class AlliancePlayersTest(unittest.TestCase):
    """Three players of one game server: one founds an alliance, a second joins, both chat, and a third applies
    and is accepted; who is not a member hears nothing of the alliance."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvo-alliance-")
        self.port = free_port()
        environment = dict(os.environ, KELVO_IDENTITY_KEY=KEY, KELVO_SERVER_CONTROL="1")
        self.server = start_server(SERVER, self.port, os.path.join(self.folder.name, "game.db"), environment)

    def tearDown(self):
        self.server.terminate()
        self.server.wait(timeout=10)
        self.folder.cleanup()

    def player(self, account):
        player = Player(self.port, KEY, account)
        self.addCleanup(lambda: player.channel and player.channel.close())
        return player

    def test_found_join_chat_apply_and_accept(self):
        ann, ben, cid = self.player("ann"), self.player("ben"), self.player("cid")
        # Founding costs the server's price, once; the form's own price is not taken.
        ann.grant("wallet", "hard", 500)
        wallet = ann.post("getplayerdata")["playerData"]["wallet"]
        self.assertEqual(ann.post("createalliance", hardPrice="1", name="Ash Guard", tag="ASHG", icon="4",
                                  autoJoin="True", autoJoinThreshold="0", language="us")["id"], 4000)
        created = ann.post("createalliance", hardPrice="200", name="Ash Guard", tag="ASHG", icon="4",
                           autoJoin="True", autoJoinThreshold="0", language="us")
        self.assertEqual(created["id"], 1, created)
        alliance = created["alliance"]["id"]
        self.assertEqual(created["alliancePlayerData"]["rank"], 3)
        after = ann.post("getplayerdata")
        self.assertEqual(after["playerData"]["wallet"]["hard"], wallet["hard"] - 200)
        self.assertEqual(after["alliance"]["id"], alliance)

        found = ben.post("searchalliance", allianceName="ash", heroPower="100")["alliances"]
        self.assertEqual([(a["name"], a["memberCount"]) for a in found], [("Ash Guard", 1)])
        self.assertGreaterEqual(len(ben.post("searchalliance", allianceName="", heroPower="1")["alliances"]), 4,
                                "a lone player's server has alliances of generated players")
        self.assertEqual(cid.post("createalliance", hardPrice="200", name="ash guard", tag="ASH2", icon="1",
                                  autoJoin="True", autoJoinThreshold="0", language="us")["id"], 4133)

        ann.connect()
        cid.connect()
        ann.join(alliance)
        cid.join(alliance)
        refused = cid.frames(until=lambda frame: frame[0] == "ERROR")
        self.assertEqual(refused[-1][0], "ERROR", "a player outside the alliance may not listen")

        joined = ben.post("joinalliance", allianceId=alliance)
        self.assertEqual(joined["id"], 1, joined)
        self.assertEqual(joined["alliance"]["memberCount"], 2)
        self.assertEqual(ben.post("joinalliance", allianceId=alliance)["id"], 4100)
        ben.connect()
        ben.join(alliance)
        history = histories(ben.frames(until=lambda frame: "/user/topic/" in frame[1].get("destination", "")),
                            alliance)[0]
        self.assertEqual([m["d"].get("t") for m in history], ["1", "3"], "founded and joined, as system lines")
        ann.say(alliance, "hello ben", name="Somebody Else", t="3", r="3")
        heard = ben.frames(until=lambda frame: "hello ben" in frame[2])
        line = json.loads(heard[-1][2])
        self.assertEqual(line["a"], ann.player_id)
        self.assertNotEqual(line["d"].get("name"), "Somebody Else", "the author's name is the server's")
        self.assertNotIn("t", line["d"], "a player's line is never a system message")
        self.assertEqual(line["d"]["r"], "3")
        self.assertLess(line["ts"], 10_000_000_000, "times are whole seconds")
        ben.say(alliance, "hi ann")
        self.assertIn("hi ann", live_texts(ann.frames(until=lambda frame: "hi ann" in frame[2]), alliance))
        cid.say(alliance, "let me in")
        self.assertEqual(cid.frames(until=lambda frame: frame[0] == "ERROR")[-1][0], "ERROR")

        # The alliance asks to apply; the third player applies and the leader accepts.
        self.assertEqual(ben.post("changeallianceautojoin", allianceId=alliance, newValue="False",
                                  oldValue="True")["id"], 4104, "a member changes no setting")
        self.assertEqual(ann.post("changeallianceautojoin", allianceId=alliance, newValue="False",
                                  oldValue="True")["id"], 1)
        self.assertEqual(cid.post("joinalliance", allianceId=alliance)["id"], 4105, "apply-only")
        self.assertEqual(cid.post("requestjoinalliance", allianceId=alliance)["id"], 1)
        self.assertEqual(ben.post("getalliancejoinrequests", allianceId=alliance)["id"], 4104, "a member may not")
        requests = ann.post("getalliancejoinrequests", allianceId=alliance)["allianceJoinRequests"]
        self.assertEqual([r["playerId"] for r in requests], [cid.player_id])
        self.assertEqual(ann.post("addplayertoalliance", playerId=cid.player_id, allianceId=alliance,
                                  isJoinRequest="True")["id"], 1)
        pushed = cid.frames(until=lambda frame: frame[2] == "1")
        self.assertEqual(pushed[-1][1]["destination"], f"/topic/{cid.player_id}", "the accepted player is told")
        cid.join(alliance, last=str(line["ts"]))
        welcome = histories(cid.frames(until=lambda frame: "/user/topic/" in frame[1].get("destination", "")),
                            alliance)
        self.assertEqual([m["d"].get("text") for m in welcome[0]], ["hi ann", None],
                         "only what came after the newest line held, and the acceptance")
        members = ann.post("getallianceandmembers", allianceId=alliance, isLimited="True")["allianceMembers"]
        self.assertEqual(sorted(m["playerId"] for m in members), sorted([ann.player_id, ben.player_id, cid.player_id]))

        # A kicked player's subscriptions end, even on a client that keeps them.
        self.assertEqual(ben.post("kickplayerfromalliance", playerId=cid.player_id, allianceId=alliance)["id"], 4104)
        self.assertEqual(ann.post("kickplayerfromalliance", playerId=cid.player_id, allianceId=alliance)["id"], 1)
        cid.frames(timeout=0.5)
        ann.say(alliance, "after the kick")
        ben.frames(until=lambda frame: "after the kick" in frame[2])
        self.assertNotIn("after the kick", live_texts(cid.frames(timeout=1.0), alliance))
        self.assertIsNone(cid.post("getplayerdata")["alliance"])

        # The leader's leave hands the lead on; the last member's leave dissolves the alliance.
        self.assertEqual(ann.post("leavealliance", allianceId=alliance)["id"], 1)
        self.assertEqual(ben.post("getallianceandplayerdata")["playerData"]["alliancePlayerData"]["rank"], 3)
        self.assertEqual(ben.post("leavealliance", allianceId=alliance)["id"], 1)
        self.assertEqual(ben.post("searchalliance", allianceName="Ash", heroPower="1")["alliances"], [])


if __name__ == "__main__":
    unittest.main()
