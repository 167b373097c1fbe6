#!/usr/bin/env python3
"""Puts the content that the game downloads instead of shipping on its content host, and tells the game where it is.

Every file under content/remote/ keeps its path as its key ("remote/text/de.txt" is the key "text/de.txt"). It is
copied to REMOTE/KEY, which the game server's content host serves, and listed in OUT/catalogs/remote.json, the
catalogue that ships with the game: each file is a bundle of its own, with its size and a hash of its bytes, whose
address starts with the client version's remote address, filled in when the game downloads it.

    python3 tools/remote/make_remote_content.py --out build/dev/content --remote-out build/dev/remote
"""

import argparse
import hashlib
import json
import pathlib
import shutil
import sys

SOURCE = pathlib.Path(__file__).resolve().parents[2] / "content" / "remote"
CATALOGUE = pathlib.Path("catalogs") / "remote.json"
ADDRESS = "{ClientVersion.addressablesRemoteUrl}/"


def bundle_name(key):
    """A bundle name of the cache's safe letters: the key with its folders joined by "_"."""
    return key.replace("/", "_")


def catalogue(files):
    """The shipped catalogue of the remote files, as (key, bytes) pairs in key order."""
    bundles, entries = [], []
    for key, data in files:
        name = bundle_name(key)
        bundles.append({"name": name, "url": ADDRESS + key, "size": len(data),
                        "hash": hashlib.sha256(data).hexdigest()[:16]})
        entries.append({"key": key, "bundle": name})
    return {"name": "RemoteContent", "bundles": bundles, "entries": entries}


def make(source, out, remote_out):
    files = []
    for path in sorted(p for p in source.rglob("*") if p.is_file()):
        key = path.relative_to(source).as_posix()
        target = remote_out / key
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, target)
        files.append((key, path.read_bytes()))
    (out / CATALOGUE).parent.mkdir(parents=True, exist_ok=True)
    (out / CATALOGUE).write_text(json.dumps(catalogue(files), indent=1) + "\n", encoding="utf-8")
    print(f"{CATALOGUE}: {len(files)} remote files")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, type=pathlib.Path, help="the generated content that ships")
    parser.add_argument("--remote-out", required=True, type=pathlib.Path, help="the content host's folder")
    parser.add_argument("--source", type=pathlib.Path, default=SOURCE, help="the remote content's sources")
    args = parser.parse_args()
    if not args.source.is_dir():
        sys.exit(f"make_remote_content: {args.source} is no folder")
    make(args.source, args.out, args.remote_out)


if __name__ == "__main__":
    main()
