import importlib.util
import pathlib
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
spec = importlib.util.spec_from_file_location("check_layers", ROOT / "tools" / "check-layers.py")
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)


class CheckLayersTest(unittest.TestCase):
    CASES = [
        # (file, include line, expected problem or None)
        ("src/engine/core/A.cpp", '#include "framework/core/B.h"', "engine may not include framework/core/B.h"),
        ("src/framework/gui/A.cpp", '#include "game/menu/B.h"', "framework may not include game/menu/B.h"),
        ("src/game/menu/A.cpp", '#include "local/server/B.h"', "game may not include local/server/B.h"),
        ("src/game/menu/A.cpp", "#include <nlohmann/json.hpp>", "game reaches nlohmann/json.hpp directly"),
        ("src/framework/core/A.h", "#include <SDL2/SDL.h>", "framework reaches SDL2/SDL.h directly"),
        ("src/local/server/A.cpp", '#include "game/menu/B.h"', "local may not include game/menu/B.h"),
        ("src/local/server/A.cpp", '#include "game/model/B.h"', None),
        ("src/engine/net/A.cpp", "#include <curl/curl.h>", None),
        ("src/game/model/A.cpp", "#include <vector>", None),
        ("tests/game/model/ATest.cpp", "#include <gtest/gtest.h>", None),
        ("tests/framework/gui/ATest.cpp", '#include "../core/Fixture.h"', None),
        ("tests/framework/gui/ATest.cpp", "#include <SDL2/SDL.h>", "framework reaches SDL2/SDL.h directly"),
    ]

    def test_cases(self):
        for file, include, expected in self.CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                path = root / file
                path.parent.mkdir(parents=True)
                path.write_text(f"// a file\n{include}\n")
                problems = check_layers.check(root)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1)
                    self.assertIn(f"{file}:2: {expected}", problems[0])


if __name__ == "__main__":
    unittest.main()
