#!/usr/bin/env python3
"""Renders the menus' large pictures, one PNG each, from the manifests in content/textures/ (the sprite manifests'
format): OUT/Textures/Menu/NAME.png for content/textures/menu.xml. Windows put them on raw images by name.

The pictures of remote.xml are not shipped: they go to REMOTE/Textures/Remote/NAME.png. Nor are the atlases of
content/textures/remote-atlases/: the manifest KEY.xml becomes REMOTE/Atlases/KEY.xml and KEY.png, the atlas that
windows ask for by KEY ("Arena/ArenaSpring"). The catalogue REMOTE/catalog_RemoteTextures.json names them all, for
the game server's content host to serve."""

import argparse
import hashlib
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import atlas  # noqa: E402
import manifest  # noqa: E402
import png  # noqa: E402
import render  # noqa: E402
from icon_set import IconSet  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content" / "textures"
FOLDERS = {"menu": pathlib.Path("Textures") / "Menu", "remote": pathlib.Path("Textures") / "Remote"}
REMOTE = "remote"
REMOTE_ATLASES = "remote-atlases"
ATLAS_FOLDER = pathlib.Path("Atlases")
CATALOGUE = "catalog_RemoteTextures.json"


def _bundle(path, root, name):
    """A served file as its own bundle, with a hash of its bytes so that a changed file is downloaded again."""
    data = path.read_bytes()
    return {"name": name, "url": path.relative_to(root).as_posix(), "size": len(data),
            "hash": hashlib.sha256(data).hexdigest()[:16]}


def _bundle_name(key, suffix):
    """A bundle name of the cache's safe letters: the key with its folders joined by "_"."""
    return key.replace("/", "_") + suffix


def write_catalogue(pictures, atlases, out):
    """The remote pictures, each keyed by its path beside the catalogue, and the remote atlases by their keys: an
    atlas's own bundle is its index and it needs the bundle of its picture."""
    bundles, entries = [], []
    for picture in pictures:
        bundles.append(_bundle(picture, out, picture.stem))
        entries.append({"key": picture.relative_to(out).as_posix(), "type": "texture", "bundle": picture.stem})
    for key, index, picture in atlases:
        bundles.append(_bundle(index, out, _bundle_name(key, ".atlas")))
        bundles.append(_bundle(picture, out, _bundle_name(key, ".png")))
        entries.append({"key": key, "type": "spriteatlas", "bundle": _bundle_name(key, ".atlas"),
                        "dependencies": [_bundle_name(key, ".png")]})
    document = {"name": "RemoteTextures", "bundles": bundles, "entries": entries}
    (out / CATALOGUE).write_text(json.dumps(document, indent=1) + "\n", encoding="utf-8")


def make_pictures(path, icons, out, remote_out):
    """The pictures of one manifest; the files written when they are remote."""
    loaded = manifest.load(path, icons)
    root = remote_out if loaded.atlas == REMOTE else out
    if root is None:
        return []
    folder = root / FOLDERS.get(loaded.atlas, pathlib.Path("Textures") / loaded.atlas)
    folder.mkdir(parents=True, exist_ok=True)
    for entry in loaded.entries:
        png.write(folder / f"{entry.name}.png", render.render(entry, icons, f"{path.name}: {entry.name}"))
    print(f"{folder.relative_to(root)}: {len(loaded.entries)} pictures")
    return [folder / f"{entry.name}.png" for entry in loaded.entries] if loaded.atlas == REMOTE else []


def make_atlas(key, path, icons, remote_out):
    """One remote atlas: (key, index file, picture file)."""
    sheet, placed = atlas.build(manifest.load(path, icons), icons)
    index, picture = remote_out / ATLAS_FOLDER / f"{key}.xml", remote_out / ATLAS_FOLDER / f"{key}.png"
    index.parent.mkdir(parents=True, exist_ok=True)
    png.write(picture, sheet)
    index.write_text(atlas.describe(f"{key}.png", sheet, placed), encoding="utf-8")
    print(f"{index.relative_to(remote_out)}: {sheet.width}x{sheet.height}, {len(placed)} sprites")
    return key, index, picture


def make(folder, icons, out, remote_out):
    pictures = []
    for path in sorted(folder.glob("*.xml")):
        pictures += make_pictures(path, icons, out, remote_out)
    if remote_out is None:
        return
    atlases = [make_atlas(path.relative_to(folder / REMOTE_ATLASES).with_suffix("").as_posix(), path, icons,
                          remote_out) for path in sorted((folder / REMOTE_ATLASES).rglob("*.xml"))]
    write_catalogue(pictures, atlases, remote_out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icons", required=True, type=pathlib.Path, help="where the icon set is installed")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="output folder")
    parser.add_argument("--remote-out", type=pathlib.Path, help="output folder of the remote pictures and atlases")
    parser.add_argument("--manifests", type=pathlib.Path, default=CONTENT, help="folder of manifest files")
    args = parser.parse_args()
    try:
        make(args.manifests, IconSet(args.icons), args.out, args.remote_out)
    except (FileNotFoundError, manifest.ManifestError, render.RenderError, atlas.AtlasError) as error:
        sys.exit(f"make_textures: {error}")


if __name__ == "__main__":
    main()
