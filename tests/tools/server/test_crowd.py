"""A crowd of players in alliances of ten on one server: every chat message reaches each member of its alliance
once and no one else, every request of the load succeeds, and a player is refused another alliance's chat."""
import json
import os
import pathlib
import subprocess
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
BUILD = pathlib.Path(os.environ.get("KELVO_BUILD", ROOT / "build" / "dev"))
BENCH = BUILD / "bench-server"


@unittest.skipUnless(BENCH.exists(), "the dev build's bench-server is not built")
class CrowdTest(unittest.TestCase):
    def test_thirty_players_in_three_alliances_chat_and_play(self):
        database = pathlib.Path(os.environ.get("TMPDIR", "/tmp")) / f"kelvo-crowd-{os.getpid()}.db"
        run = subprocess.run([str(BENCH), "alliances", "30", "6", "400", "1000", str(database)],
                             capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])
        report = json.loads(run.stdout.strip().splitlines()[-1])
        self.assertEqual(report["alliances"], 3)
        chat = report["chat"]
        self.assertGreater(chat["posted"], 100)
        # Each post is heard by the ten members of its alliance, its author among them.
        self.assertEqual(chat["delivered"], chat["posted"] * 10)
        for fault in ("missed", "doubled", "heard_outside", "errors"):
            self.assertEqual(chat[fault], 0, fault)
        for kind in ("processbuffer", "getplayerdata", "getarenaleaderboard", "getallianceandmembers"):
            self.assertGreater(report["requests"][kind]["count"], 0, kind)
            self.assertEqual(report["requests"][kind]["failed"], 0, kind)
        self.assertEqual(report["setup"]["joinalliance"]["count"], 27)


if __name__ == "__main__":
    unittest.main()
