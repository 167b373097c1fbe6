"""The pictures the code names whole: each is drawn by a sprite or texture manifest, so no window asks the atlases for a
picture that no build makes."""

import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
# A whole picture name in the code; a prefix that the code completes ends in "-" and is no name.
NAMED = re.compile(r'"(kelvo-(?:menu|game|holiday)-[a-z0-9-]*[a-z0-9])"')
DRAWN = re.compile(r'<sprite\b[^>]*\bname="([^"]+)"')


def names_in(folder, pattern, suffixes):
    found = {}
    for path in sorted((ROOT / folder).rglob("*")):
        if path.suffix in suffixes:
            for name in pattern.findall(path.read_text(encoding="utf-8")):
                found.setdefault(name, path.relative_to(ROOT))
    return found


class PicturesNamedInTheCodeTest(unittest.TestCase):
    def test_every_picture_the_code_names_is_drawn_by_a_manifest(self):
        drawn = set(names_in("content/sprites", DRAWN, {".xml"})) | set(names_in("content/textures", DRAWN, {".xml"}))
        named = names_in("src", NAMED, {".cpp", ".h"})
        self.assertGreater(len(named), 100, "the code's picture names were found")
        missing = {name: str(path) for name, path in named.items() if name not in drawn}
        self.assertEqual(missing, {}, "pictures that no manifest draws, with a file that names each")


if __name__ == "__main__":
    unittest.main()
