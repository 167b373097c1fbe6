import os
import pathlib
import re
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
DRIVE = pathlib.Path(os.environ.get("KELVO_DRIVE", ROOT / "build" / "dev" / "kelvo-drive"))


def campaign(seed, first, last):
    """The mission lines of a campaign run from an empty data folder."""
    with tempfile.TemporaryDirectory(prefix="kelvo-repeat-") as data:
        result = subprocess.run([str(DRIVE), "--data", data, "--seed", str(seed), "campaign", str(first), str(last)],
                                capture_output=True, text=True, timeout=600)
    lines = [line for line in result.stdout.splitlines() if line.startswith("mission ")]
    return result.returncode, lines, result.stdout + result.stderr


@unittest.skipUnless(DRIVE.exists(), "the driver is not built")
class RepeatTest(unittest.TestCase):
    """Two runs of one seed play the same game: each mission ends on the same frame with the same kills."""

    def test_a_seed_repeats_its_campaign(self):
        first_code, first, first_output = campaign(2, 1, 3)
        self.assertEqual(first_code, 0, first_output)
        self.assertEqual(len(first), 3, first_output)
        for line in first:
            self.assertRegex(line, r"Win in [0-9.]+ s \([0-9]+ frames\), [0-9]+ kills")
        second_code, second, second_output = campaign(2, 1, 3)
        self.assertEqual(second_code, 0, second_output)
        self.assertEqual(first, second)

    def test_another_seed_plays_another_game(self):
        _, first, _ = campaign(2, 1, 1)
        _, other, output = campaign(7, 1, 1)
        self.assertEqual(len(other), 1, output)
        frames = [re.search(r"\(([0-9]+) frames\), ([0-9]+) kills", line).groups() for line in first + other]
        self.assertNotEqual(frames[0], frames[1])


if __name__ == "__main__":
    unittest.main()
