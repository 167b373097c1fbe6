"""Atlases: packing, extrusion, colours, the description file, determinism, and the real manifests."""

import os
import pathlib
import random
import subprocess
import sys
import tempfile
import unittest

from tests.tools.sprites import fixture

import atlas  # noqa: E402
import packer  # noqa: E402
import png  # noqa: E402
from image import Image  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[3]
MAKE = fixture.TOOLS / "make_atlases.py"


def _overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class PackerTest(unittest.TestCase):
    def test_rectangles_fit_without_overlap(self):
        rng = random.Random(3)
        for count, largest in ((1, 64), (40, 140), (200, 60), (12, 1000)):
            sizes = [(rng.randint(1, largest), rng.randint(1, largest)) for _ in range(count)]
            with self.subTest(count=count, largest=largest):
                width, height, places = packer.pack(sizes)
                rects = [(x, y, w, h) for (x, y), (w, h) in zip(places, sizes)]
                self.assertTrue(all(x >= 0 and y >= 0 and x + w <= width and y + h <= height
                                    for x, y, w, h in rects))
                self.assertFalse(any(_overlap(a, b) for i, a in enumerate(rects) for b in rects[i + 1:]))
                self.assertEqual(width & (width - 1), 0)
                self.assertEqual(height & (height - 1), 0)

    def test_too_much_for_one_sheet(self):
        self.assertIsNone(packer.pack([(2049, 10)]))
        self.assertIsNone(packer.pack([(1024, 1024)] * 5))


class FixtureAtlasTest(unittest.TestCase):
    ENTRIES = """
      <sprite name="red" icon="square" tint="#FF0000" size="16"/>
      <sprite name="alias" icon="block" tint="#00FF0080" size="8x24"/>
      <sprite name="fade" icon="square" tint="#FFFFFF" shade="#000000" size="32"/>
      <sprite name="frame" svg="frame.svg" size="40x30" border="10,10,10,10" pivot="0.5,0"/>
      <sprite name="green_frame" svg="frame.svg" size="40x30" palette="#FF0000:#00FF00" tint="#FFFFFF80"/>"""

    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls._dir.name)
        cls.icons = fixture.write_icon_set(root / "icons")
        cls.manifests = root / "content"
        fixture.write_manifest(cls.manifests, "kit", cls.ENTRIES, {"frame.svg": fixture.FRAME_SVG})
        cls.out = root / "out"
        cls._make(cls.out)
        cls.image_name, cls.width, cls.height, placed = atlas.read(cls.out / "sprites" / "kit.xml")
        cls.sprites = {p.name: p for p in placed}
        cls.sheet = png.read(cls.out / "sprites" / cls.image_name)

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    @classmethod
    def _make(cls, out):
        subprocess.run([sys.executable, str(MAKE), "--icons", str(cls.icons), "--out", str(out),
                        "--manifests", str(cls.manifests)], check=True, stdout=subprocess.DEVNULL)

    def test_every_entry_is_placed_apart_with_its_padding(self):
        self.assertEqual(set(self.sprites), {"red", "alias", "fade", "frame", "green_frame"})
        self.assertEqual((self.sheet.width, self.sheet.height), (self.width, self.height))
        pad = atlas.PADDING
        cells = [(p.x - pad, p.y - pad, p.width + 2 * pad, p.height + 2 * pad) for p in self.sprites.values()]
        self.assertTrue(all(x >= 0 and y >= 0 and x + w <= self.width and y + h <= self.height
                            for x, y, w, h in cells))
        self.assertFalse(any(_overlap(a, b) for i, a in enumerate(cells) for b in cells[i + 1:]))
        self.assertEqual((self.sprites["alias"].width, self.sprites["alias"].height), (8, 24))

    def test_colours_palette_and_tint(self):
        red, frame, green = self.sprites["red"], self.sprites["frame"], self.sprites["green_frame"]
        self.assertEqual(self.sheet.pixel(red.x + 8, red.y + 8), (255, 0, 0, 255))
        self.assertEqual(self.sheet.pixel(frame.x + 20, frame.y + 15), (255, 0, 0, 255))
        self.assertEqual(self.sheet.pixel(green.x + 20, green.y + 15), (0, 255, 0, 128))
        fade = self.sprites["fade"]
        top, bottom = self.sheet.pixel(fade.x + 16, fade.y + 1), self.sheet.pixel(fade.x + 16, fade.y + 30)
        self.assertGreater(top[0], 200)
        self.assertLess(bottom[0], 50)

    def test_edges_are_extruded_into_the_padding(self):
        for p in self.sprites.values():
            with self.subTest(p.name):
                for k in range(1, atlas.PADDING + 1):
                    self.assertEqual(self.sheet.pixel(p.x - k, p.y), self.sheet.pixel(p.x, p.y))
                    self.assertEqual(self.sheet.pixel(p.x + p.width - 1 + k, p.y + p.height - 1 + k),
                                     self.sheet.pixel(p.x + p.width - 1, p.y + p.height - 1))

    def test_description_keeps_border_and_pivot(self):
        self.assertEqual(self.sprites["frame"].border, (10, 10, 10, 10))
        self.assertEqual(self.sprites["frame"].pivot, (0.5, 0.0))
        self.assertEqual(self.sprites["red"].border, (0, 0, 0, 0))

    def test_output_is_deterministic(self):
        with tempfile.TemporaryDirectory() as again:
            self._make(pathlib.Path(again))
            for name in ("kit.png", "kit.xml"):
                self.assertEqual((self.out / "sprites" / name).read_bytes(),
                                 (pathlib.Path(again) / "sprites" / name).read_bytes())

    def test_contact_sheet_draws_the_atlas(self):
        sheet_path = self.out / "sheet.png"
        subprocess.run([sys.executable, str(fixture.TOOLS / "contact_sheet.py"), str(self.out / "sprites" / "kit.xml"),
                        "--out", str(sheet_path)], check=True)
        sheet = png.read(sheet_path)
        self.assertEqual(sheet.pixel(1, 1), (0x0C, 0x21, 0x47, 255))
        self.assertIn((255, 0, 0, 255), {sheet.pixel(x, y) for x in range(0, sheet.width, 3)
                                         for y in range(0, sheet.height, 3)})

    def test_a_bad_manifest_stops_the_driver_with_its_name(self):
        with tempfile.TemporaryDirectory() as folder:
            path = fixture.write_manifest(folder, "broken", '<sprite name="coin" icon="nope" size="8"/>')
            result = subprocess.run([sys.executable, str(MAKE), "--icons", str(self.icons), "--out", folder,
                                     "--manifests", folder], capture_output=True, text=True)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(f"{path}:2: sprite 'coin': icon: unknown icon 'nope'", result.stderr)


class PngTest(unittest.TestCase):
    def test_round_trip(self):
        rng = random.Random(5)
        image = Image(7, 3, bytearray(rng.randrange(256) for _ in range(7 * 3 * 4)))
        again = png.decode(png.encode(image))
        self.assertEqual((again.width, again.height, again.pixels), (7, 3, image.pixels))


class BlendTest(unittest.TestCase):
    def test_each_pixel_lies_over_the_one_below_by_its_alpha(self):
        cases = [
            ((10, 20, 30, 255), (200, 100, 50, 0), (10, 20, 30, 255)),    # a clear pixel leaves what is there
            ((10, 20, 30, 255), (200, 100, 50, 255), (200, 100, 50, 255)),  # an opaque one replaces it
            ((0, 0, 0, 255), (255, 255, 255, 128), (128, 128, 128, 255)),  # half over opaque: halfway
            ((0, 0, 0, 0), (255, 0, 0, 128), (255, 0, 0, 128)),          # over nothing: the pixel as it is
        ]
        for below, over, wanted in cases:
            with self.subTest(below=below, over=over):
                image = Image(2, 1, bytearray(below * 2))
                image.blend(Image(1, 1, bytearray(over)), 1, 0)
                self.assertEqual((image.pixel(0, 0), image.pixel(1, 0)), (below, wanted))


def _icon_folder():
    for folder in (os.environ.get("KELVO_ICONS"), REPO / "build" / "icons"):
        if folder and (pathlib.Path(folder) / "node_modules" / "@iconify-json" / "game-icons").is_dir():
            return pathlib.Path(folder)
    return None


@unittest.skipIf(_icon_folder() is None, "icon set not installed (set KELVO_ICONS or run install-icons.sh)")
class GameManifestsTest(unittest.TestCase):
    def test_every_manifest_builds_with_all_its_entries(self):
        import manifest
        from icon_set import IconSet
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, str(MAKE), "--icons", str(_icon_folder()), "--out", out], check=True,
                           stdout=subprocess.DEVNULL)
            icons = IconSet(_icon_folder())
            for path in sorted((REPO / "content" / "sprites").glob("*.xml")):
                with self.subTest(path.name):
                    names = {e.name for e in manifest.load(path, icons).entries}
                    _, width, height, placed = atlas.read(pathlib.Path(out) / "sprites" / f"{path.stem}.xml")
                    self.assertEqual({p.name for p in placed}, names)
                    self.assertLessEqual(max(width, height), atlas.MAX_SIZE)


if __name__ == "__main__":
    unittest.main()
