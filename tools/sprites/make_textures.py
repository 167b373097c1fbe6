#!/usr/bin/env python3
"""Renders the menus' large pictures, one PNG each, from the manifests in content/textures/ (the sprite manifests'
format): OUT/Textures/Menu/NAME.png for content/textures/menu.xml. Windows put them on raw images by name."""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import manifest  # noqa: E402
import png  # noqa: E402
import render  # noqa: E402
from icon_set import IconSet  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content" / "textures"
FOLDERS = {"menu": pathlib.Path("Textures") / "Menu"}


def make(manifests, icons, out):
    for path in manifests:
        loaded = manifest.load(path, icons)
        folder = out / FOLDERS.get(loaded.atlas, pathlib.Path("Textures") / loaded.atlas)
        folder.mkdir(parents=True, exist_ok=True)
        for entry in loaded.entries:
            png.write(folder / f"{entry.name}.png", render.render(entry, icons, f"{path.name}: {entry.name}"))
        print(f"{folder.relative_to(out)}: {len(loaded.entries)} pictures")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icons", required=True, type=pathlib.Path, help="where the icon set is installed")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="output folder")
    parser.add_argument("--manifests", type=pathlib.Path, default=CONTENT, help="folder of manifest files")
    args = parser.parse_args()
    try:
        make(sorted(args.manifests.glob("*.xml")), IconSet(args.icons), args.out)
    except (FileNotFoundError, manifest.ManifestError, render.RenderError) as error:
        sys.exit(f"make_textures: {error}")


if __name__ == "__main__":
    main()
