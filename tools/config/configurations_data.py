#!/usr/bin/env python3
"""Writes the build's version record of its configuration sheets, content/tables/Configurations/ConfigurationsData.json.

The record names the client version and the server environment the build ships with, the variant "base", the
version of every built-in sheet, and the overall version, which is the newest sheet's. A sheet's version is the
time at which this tool first saw its present content, so editing a sheet raises its version and leaves the others
alone; the record keeps a digest of each sheet to tell. The record is committed with the sheets: `--check` fails
when a sheet, the environment or the client version no longer matches it.
"""
import argparse
import hashlib
import json
import pathlib
import sys
import time
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
CONTENT = ROOT / "content"
SHEETS = pathlib.PurePosixPath("tables/Configurations")
RECORD_NAME = "ConfigurationsData.json"
VARIANT = "base"
# What a build without an environment or client version asset runs with.
DEFAULT_ENVIRONMENT = "LOCAL"
DEFAULT_VERSION = "0.1.0"


class RecordError(Exception):
    pass


def sheet_digests(content):
    """Every built-in sheet's name with a digest of its bytes, by name."""
    folder = pathlib.Path(content) / SHEETS
    return {path.stem: hashlib.sha256(path.read_bytes()).hexdigest() for path in sorted(folder.glob("*.csv"))}


def build_settings(content):
    """The server environment's name and the client version that the content gives the build."""
    found = {"environment": set(), "version": set()}
    for path in sorted(pathlib.Path(content).rglob("*.xml")):
        try:
            root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError:
            continue  # the content check reports it
        for element in root.iter():
            kind = element.get("type", element.tag).split("::")[-1]
            if kind in ("ServerEnviroment", "enviroment") and element.get("name"):
                found["environment"].add(element.get("name"))
            if kind in ("ClientVersion", "clientVersion") and element.get("version"):
                found["version"].add(element.get("version"))
    settings = {}
    for key, default in (("environment", DEFAULT_ENVIRONMENT), ("version", DEFAULT_VERSION)):
        if len(found[key]) > 1:
            raise RecordError(f"the content names more than one {key}: {', '.join(sorted(found[key]))}")
        settings[key] = next(iter(found[key]), default)
    return settings


def read_record(path):
    path = pathlib.Path(path)
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else None


def updated_record(previous, digests, settings, now):
    """The record for the sheets as they are: a sheet keeps its version while its digest stays the same."""
    previous = previous or {}
    old_versions = previous.get("sheets", {})
    old_digests = previous.get("digests", {})
    versions = {}
    for name, digest in digests.items():
        same = old_digests.get(name) == digest and name in old_versions
        versions[name] = old_versions[name] if same else now
    return {
        "version": settings["version"],
        "variant": VARIANT,
        "timestamp": max(versions.values(), default=now),
        "environment": settings["environment"],
        "sheets": versions,
        "digests": digests,
    }


def problems(record, digests, settings):
    """Why a committed record does not fit the sheets and the build; empty when it does."""
    if record is None:
        return [f"{RECORD_NAME} is missing"]
    found = []
    for key in ("version", "environment"):
        if record.get(key) != settings[key]:
            found.append(f"its {key} is {record.get(key)!r}, the build's is {settings[key]!r}")
    if record.get("variant") != VARIANT:
        found.append(f"its variant is not {VARIANT!r}")
    versions, recorded = record.get("sheets", {}), record.get("digests", {})
    for name in sorted(set(digests) | set(recorded) | set(versions)):
        if name not in digests:
            found.append(f"it lists {name}, which is no sheet")
        elif recorded.get(name) != digests[name] or name not in versions:
            found.append(f"the sheet {name} changed since")
    if not isinstance(record.get("timestamp"), int) or record["timestamp"] <= 0:
        found.append("its timestamp is not above 0")
    elif versions and record["timestamp"] != max(versions.values()):
        found.append("its timestamp is not its newest sheet's")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only report whether the record is current")
    parser.add_argument("--content", default=str(CONTENT))
    args = parser.parse_args()
    path = pathlib.Path(args.content) / SHEETS / RECORD_NAME
    try:
        digests, settings = sheet_digests(args.content), build_settings(args.content)
    except RecordError as error:
        sys.exit(str(error))
    record = read_record(path)
    if args.check:
        found = problems(record, digests, settings)
        for problem in found:
            print(f"{path.name}: {problem}; run tools/config/configurations_data.py", file=sys.stderr)
        sys.exit(1 if found else 0)
    fresh = updated_record(record, digests, settings, int(time.time()))
    if fresh != record:
        path.write_text(json.dumps(fresh, indent=1, sort_keys=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
