"""The preview draws a model into a PNG of the asked size, and a strip holds one frame per step."""
import os
import struct
import tempfile
import unittest
import zlib

from . import ART_TOOLS  # noqa: F401
import preview
from gltf_writer import write_gltf
from recipes import zombie


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    width, height = struct.unpack(">II", data[16:24])
    raw = zlib.decompress(data[41:data.index(b"IEND") - 8][:])
    return width, height, raw


class Preview(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        write_gltf(zombie.build()[0], cls.tmp.name)
        cls.model = os.path.join(cls.tmp.name, "zombie.gltf")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_a_strip_has_one_frame_per_step_and_the_figure_moves(self):
        out = os.path.join(self.tmp.name, "walk.png")
        preview.main([self.model, out, "--clip", "walk", "--strip", "3", "--size", "40x60"])
        width, height, raw = read_png(out)
        self.assertEqual((120, 60), (width, height))
        rows = [raw[y * (width * 3 + 1) + 1:(y + 1) * (width * 3 + 1)] for y in range(height)]
        frames = [b"".join(r[k * 120:(k + 1) * 120] for r in rows) for k in range(3)]
        self.assertEqual(3, len(set(frames)), "each frame of the walk differs")
        background = preview.Canvas(40, 60).png()
        self.assertNotEqual(zlib.decompress(background[41:background.index(b"IEND") - 8]), frames[0])


if __name__ == "__main__":
    unittest.main()
