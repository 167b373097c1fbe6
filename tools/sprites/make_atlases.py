#!/usr/bin/env python3
"""Renders the sprites of every manifest in content/sprites/ and writes one atlas per manifest:
OUT/sprites/NAME.png and OUT/sprites/NAME.xml."""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import atlas  # noqa: E402
import manifest  # noqa: E402
import png  # noqa: E402
import render  # noqa: E402
from icon_set import IconSet  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content" / "sprites"


def make(manifests, icons, out, jobs):
    folder = out / "sprites"
    folder.mkdir(parents=True, exist_ok=True)
    loaded = [manifest.load(path, icons) for path in manifests]
    for entry in loaded:
        sheet, placed = atlas.build(entry, icons, jobs)
        png.write(folder / f"{entry.atlas}.png", sheet)
        (folder / f"{entry.atlas}.xml").write_text(atlas.describe(f"{entry.atlas}.png", sheet, placed),
                                                   encoding="utf-8")
        print(f"sprites/{entry.atlas}.png {sheet.width}x{sheet.height}, {len(placed)} sprites")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icons", required=True, type=pathlib.Path, help="where the icon set is installed")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="output folder; atlases go to OUT/sprites/")
    parser.add_argument("--manifests", type=pathlib.Path, default=CONTENT, help="folder of manifest files")
    parser.add_argument("--jobs", type=int, default=3, help="renderer processes at a time")
    args = parser.parse_args()
    try:
        icons = IconSet(args.icons)
        make(sorted(args.manifests.glob("*.xml")), icons, args.out, args.jobs)
    except (FileNotFoundError, manifest.ManifestError, render.RenderError, atlas.AtlasError) as error:
        sys.exit(f"make_atlases: {error}")


if __name__ == "__main__":
    main()
