"""Menu and remote pictures: the remote atlases and the catalogue that the content host serves with them."""

import hashlib
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

from tests.tools.sprites import fixture

import atlas  # noqa: E402
import png  # noqa: E402

MAKE = fixture.TOOLS / "make_textures.py"


class RemoteCatalogueTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls._dir.name)
        icons = fixture.write_icon_set(root / "icons")
        manifests = root / "textures"
        fixture.write_manifest(manifests, "remote", '<sprite name="backdrop" icon="square" size="32"/>')
        sprites = '<sprite name="top" icon="disc" size="24"/><sprite name="boss" icon="square" size="16"/>'
        fixture.write_manifest(manifests / "remote-atlases" / "Arena", "Test", sprites)
        cls.remote = root / "remote"
        subprocess.run([sys.executable, str(MAKE), "--icons", str(icons), "--out", str(root / "out"),
                        "--remote-out", str(cls.remote), "--manifests", str(manifests)], check=True,
                       stdout=subprocess.DEVNULL)
        catalogue = json.loads((cls.remote / "catalog_RemoteTextures.json").read_text(encoding="utf-8"))
        cls.bundles = {bundle["name"]: bundle for bundle in catalogue["bundles"]}
        cls.entries = {entry["key"]: entry for entry in catalogue["entries"]}

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def test_every_bundle_is_a_served_file_with_its_size_and_hash(self):
        for name, bundle in self.bundles.items():
            with self.subTest(name):
                data = (self.remote / bundle["url"]).read_bytes()
                self.assertEqual(bundle["size"], len(data))
                self.assertEqual(bundle["hash"], hashlib.sha256(data).hexdigest()[:16])

    def test_a_picture_and_an_atlas_whose_index_needs_its_picture(self):
        self.assertEqual(self.entries["Textures/Remote/backdrop.png"]["type"], "texture")
        entry = self.entries["Arena/Test"]
        self.assertEqual(entry["type"], "spriteatlas")
        index = self.remote / self.bundles[entry["bundle"]]["url"]
        picture = self.remote / self.bundles[entry["dependencies"][0]]["url"]
        image_name, width, height, placed = atlas.read(index)
        self.assertEqual(image_name, "Arena/Test.png")
        self.assertEqual({p.name for p in placed}, {"top", "boss"})
        sheet = png.read(picture)
        self.assertEqual((sheet.width, sheet.height), (width, height))


if __name__ == "__main__":
    unittest.main()
