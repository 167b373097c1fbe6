import os
import pathlib
import re
import sqlite3
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
DRIVE = pathlib.Path(os.environ.get("KELVO_DRIVE", ROOT / "build" / "dev" / "kelvo-drive"))


# What the server keeps that bears a date or an id: the player and the account it was made for, the batches it
# applied, the replies it keeps for repeats, and the sections with time stamps and days in them.
RECORD_QUERIES = {
    "players": "SELECT id, identity, created FROM players ORDER BY id",
    "accounts": "SELECT id FROM service_accounts ORDER BY id",
    "batches": "SELECT player, id FROM applied_buffers ORDER BY rowid",
    "replies": "SELECT uid, endpoint, stored FROM replies ORDER BY rowid",
    "sections": "SELECT player, section, body FROM player_sections WHERE section IN "
                "('energy', 'missions', 'missionsDay', 'energyBuysDay', 'skillPoints', 'skillPointsRefillDay') "
                "ORDER BY player, section",
}


def server_records(data):
    """The server's records in a run's data folder, and the device's id."""
    database = sqlite3.connect(pathlib.Path(data) / "server" / "game.db")
    try:
        records = {name: database.execute(query).fetchall() for name, query in RECORD_QUERIES.items()}
    finally:
        database.close()
    records["device"] = (pathlib.Path(data) / "device-id").read_text()
    return records


def campaign(seed, first, last):
    """The mission lines of a campaign run from an empty data folder, and what its server kept."""
    with tempfile.TemporaryDirectory(prefix="kelvo-repeat-") as data:
        result = subprocess.run([str(DRIVE), "--data", data, "--seed", str(seed), "campaign", str(first), str(last)],
                                capture_output=True, text=True, timeout=600)
        records = server_records(data) if result.returncode == 0 else {}
    lines = [line for line in result.stdout.splitlines() if line.startswith("mission ")]
    return result.returncode, lines, result.stdout + result.stderr, records


@unittest.skipUnless(DRIVE.exists(), "the driver is not built")
class RepeatTest(unittest.TestCase):
    """Two runs of one seed play the same game: each mission ends on the same frame with the same kills."""

    def test_a_seed_repeats_its_campaign(self):
        first_code, first, first_output, first_records = campaign(2, 1, 3)
        self.assertEqual(first_code, 0, first_output)
        self.assertEqual(len(first), 3, first_output)
        for line in first:
            self.assertRegex(line, r"Win in [0-9.]+ s \([0-9]+ frames\), [0-9]+ kills")
        second_code, second, second_output, second_records = campaign(2, 1, 3)
        self.assertEqual(second_code, 0, second_output)
        self.assertEqual(first, second)
        # The server's calendar, its account ids and the game's batch and device ids come from the run too.
        self.assertTrue(first_records["batches"] and first_records["replies"], first_records)
        energy = [body for _, section, body in first_records["sections"] if section == "energy"]
        self.assertRegex(energy[0], r'"next":[1-9][0-9]+', "the energy's next point bears a date")
        for name, records in first_records.items():
            self.assertEqual(records, second_records[name], name)

    def test_another_seed_plays_another_game(self):
        _, first, _, _ = campaign(2, 1, 1)
        _, other, output, _ = campaign(7, 1, 1)
        self.assertEqual(len(other), 1, output)
        frames = [re.search(r"\(([0-9]+) frames\), ([0-9]+) kills", line).groups() for line in first + other]
        self.assertNotEqual(frames[0], frames[1])


if __name__ == "__main__":
    unittest.main()
