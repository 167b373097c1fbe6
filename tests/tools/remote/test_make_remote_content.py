import hashlib
import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "remote"))

import make_remote_content  # noqa: E402


class MakeRemoteContentTest(unittest.TestCase):
    def test_copies_each_file_for_the_host_and_ships_a_catalogue_of_its_bundles(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "source" / "text").mkdir(parents=True)
            (root / "source" / "text" / "de.txt").write_bytes(b"ID_A = a\n")
            make_remote_content.make(root / "source", root / "out", root / "remote")
            self.assertEqual((root / "remote" / "text" / "de.txt").read_bytes(), b"ID_A = a\n")
            document = json.loads((root / "out" / "catalogs" / "remote.json").read_text(encoding="utf-8"))
            self.assertEqual(document["bundles"], [{
                "name": "text_de.txt", "url": "{ClientVersion.addressablesRemoteUrl}/text/de.txt", "size": 9,
                "hash": hashlib.sha256(b"ID_A = a\n").hexdigest()[:16]}])
            self.assertEqual(document["entries"], [{"key": "text/de.txt", "bundle": "text_de.txt"}])


if __name__ == "__main__":
    unittest.main()
