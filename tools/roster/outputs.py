"""Writes the files that a roster recipe makes and removes the ones it no longer makes; with --check it only says
which differ, and fails."""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent


def main(argv, description, recipe, outputs, stale):
    """`outputs()` gives each file's path and text, `stale(files)` the paths to remove; `recipe` names the
    recipe in the messages of --check."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    files = outputs()
    old = stale(files)
    if args.check:
        differ = [p for p, text in files.items() if not p.exists() or p.read_text(encoding="utf-8") != text]
        for path in differ + old:
            print(f"{path.relative_to(ROOT)} is not what {recipe} writes", file=sys.stderr)
        return 1 if differ or old else 0
    for path in old:
        path.unlink()
    for path, text in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return 0
