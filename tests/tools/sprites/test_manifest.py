"""Bad manifests fail before anything is drawn, naming the file and the entry."""

import tempfile
import unittest

from tests.tools.sprites import fixture

import manifest  # noqa: E402  (found through the fixture's path)
from icon_set import IconSet  # noqa: E402


class BadManifestTest(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.folder = self._dir.name
        self.icons = IconSet(fixture.write_icon_set(f"{self.folder}/icons"))
        fixture.write_manifest(self.folder, "unused", "", {"frame.svg": fixture.FRAME_SVG})

    def tearDown(self):
        self._dir.cleanup()

    def _fault(self, entry):
        path = fixture.write_manifest(self.folder, "menu", entry)
        with self.assertRaises(manifest.ManifestError) as caught:
            manifest.load(path, self.icons)
        return str(caught.exception), str(path)

    def test_each_fault_names_file_entry_and_cause(self):
        cases = [
            ('<sprite name="coin" icon="no-such-icon" size="64"/>', "icon: unknown icon 'no-such-icon'"),
            ('<sprite name="panel" svg="missing.svg" size="64"/>', "svg: missing svg file"),
            ('<sprite name="coin" icon="disc" tint="#12345" size="64"/>', "tint: bad colour '#12345'"),
            ('<sprite name="coin" icon="disc" shade="gold" size="64"/>', "shade: bad colour 'gold'"),
            ('<sprite name="panel" svg="../unused.xml" size="64"/>', "svg: svg '../unused.xml' is outside"),
            ('<sprite name="panel" svg="frame.svg" size="40x30" border="30,0,20,0"/>', "border: border"),
            ('<sprite name="coin" icon="disc" size="4096"/>', "size: size 4096x4096 outside 1..2048"),
            ('<sprite name="coin" icon="disc"/>', "size: missing"),
            ('<sprite name="coin" icon="disc" svg="frame.svg" size="64"/>', "needs exactly one of"),
            ('<sprite name="coin" icon="disc" size="64" colour="#FFFFFF"/>', "unknown attribute(s) colour"),
            ('<sprite name="coin" icon="disc" size="64" palette="#FFFFFF:#000000"/>', "palette: palette= applies"),
            ('<sprite name="coin" icon="disc" size="64" emblem="disc"/>', "emblem: emblem= applies"),
            ('<sprite name="panel" svg="frame.svg" size="64" emblem="nope"/>', "emblem: unknown icon 'nope'"),
        ]
        for entry, cause in cases:
            with self.subTest(cause):
                message, path = self._fault(entry)
                name = entry.split('name="')[1].split('"')[0]
                # The entry sits on the manifest's second line, after <sprites>.
                self.assertIn(f"{path}:2: sprite '{name}': {cause}", message)

    def test_all_faults_are_reported_together(self):
        message, _ = self._fault('<sprite name="a" icon="nope" size="8"/>\n<sprite name="b" icon="disc" size="8"/>\n'
                                 '<sprite name="b" icon="disc" size="8"/>\n<sprite name="c" icon="disc" size="x"/>')
        self.assertIn(":2: sprite 'a': icon: unknown icon", message)
        self.assertIn(":4: sprite 'b': name: duplicate name", message)
        self.assertIn(":5: sprite 'c': size: bad size", message)

    def test_broken_xml_gives_its_line(self):
        message, path = self._fault('<sprite name="a" icon="disc" size="8">')
        self.assertIn(f"{path}:3: mismatched tag", message)

    def test_good_entries_read_with_defaults(self):
        path = fixture.write_manifest(self.folder, "menu", '<sprite name="coin" icon="block" size="32x16"/>\n'
                                      '<sprite name="frame" svg="frame.svg" size="40x30" border="10,10,10,10" '
                                      'pivot="0,1" palette="#FF0000:#00FF00" emblem="disc"/>')
        coin, frame = manifest.load(path, self.icons).entries
        self.assertEqual((coin.width, coin.height, coin.tint, coin.pivot, coin.border), (32, 16, (255,) * 4,
                                                                                         (0.5, 0.5), (0,) * 4))
        self.assertEqual((frame.border, frame.pivot, frame.palette, frame.emblem),
                         ((10,) * 4, (0.0, 1.0), (("#FF0000", "#00FF00"),), "disc"))
        self.assertIsNone(coin.emblem)


if __name__ == "__main__":
    unittest.main()
