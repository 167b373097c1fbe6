#!/usr/bin/env python3
"""Renders the menus' large pictures, one PNG each, from the manifests in content/textures/ (the sprite manifests'
format): OUT/Textures/Menu/NAME.png for content/textures/menu.xml. Windows put them on raw images by name.

The pictures of remote.xml are not shipped: they go to REMOTE/Textures/Remote/NAME.png, with the catalogue
REMOTE/catalog_RemoteTextures.json that names each as a bundle, for the game server's content host to serve."""

import argparse
import hashlib
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import manifest  # noqa: E402
import png  # noqa: E402
import render  # noqa: E402
from icon_set import IconSet  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content" / "textures"
FOLDERS = {"menu": pathlib.Path("Textures") / "Menu", "remote": pathlib.Path("Textures") / "Remote"}
REMOTE = "remote"
CATALOGUE = "catalog_RemoteTextures.json"


def write_catalogue(pictures, out):
    """The remote pictures as a catalogue: each is its own bundle, keyed by its path beside the catalogue, with a
    hash of its bytes so that a changed picture is downloaded again."""
    bundles, entries = [], []
    for picture in pictures:
        data = picture.read_bytes()
        key = picture.relative_to(out).as_posix()
        bundles.append({"name": picture.stem, "url": key, "size": len(data),
                        "hash": hashlib.sha256(data).hexdigest()[:16]})
        entries.append({"key": key, "type": "texture", "bundle": picture.stem})
    document = {"name": "RemoteTextures", "bundles": bundles, "entries": entries}
    (out / CATALOGUE).write_text(json.dumps(document, indent=1) + "\n", encoding="utf-8")


def make(manifests, icons, out, remote_out):
    for path in manifests:
        loaded = manifest.load(path, icons)
        root = remote_out if loaded.atlas == REMOTE else out
        if root is None:
            continue
        folder = root / FOLDERS.get(loaded.atlas, pathlib.Path("Textures") / loaded.atlas)
        folder.mkdir(parents=True, exist_ok=True)
        for entry in loaded.entries:
            png.write(folder / f"{entry.name}.png", render.render(entry, icons, f"{path.name}: {entry.name}"))
        if loaded.atlas == REMOTE:
            write_catalogue([folder / f"{entry.name}.png" for entry in loaded.entries], root)
        print(f"{folder.relative_to(root)}: {len(loaded.entries)} pictures")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icons", required=True, type=pathlib.Path, help="where the icon set is installed")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="output folder")
    parser.add_argument("--remote-out", type=pathlib.Path, help="output folder of the remote pictures")
    parser.add_argument("--manifests", type=pathlib.Path, default=CONTENT, help="folder of manifest files")
    args = parser.parse_args()
    try:
        make(sorted(args.manifests.glob("*.xml")), IconSet(args.icons), args.out, args.remote_out)
    except (FileNotFoundError, manifest.ManifestError, render.RenderError) as error:
        sys.exit(f"make_textures: {error}")


if __name__ == "__main__":
    main()
