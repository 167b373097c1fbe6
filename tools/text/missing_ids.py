#!/usr/bin/env python3
"""Lists the translation ids each language lacks.

A missing id shows as the id itself in the game, not in English, so every language's translation file must hold
every id of the default (first) language, and every critical text must be written in every language. Reads the
language list from content/definitions/Language/Languages.xml, the files it names under content/ (or, for a
language the game downloads, under content/remote/), and the critical texts. Exits with 1 when anything is missing.

    python3 tools/text/missing_ids.py [content folder]
"""
import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

SEPARATOR = " = "


def parse_translations(text):
    """The entries of a translation file as the game reads them: split at CR and LF, "key = value", later wins."""
    entries = {}
    for line in text.replace("\r", "\n").split("\n"):
        key, separator, value = line.partition(SEPARATOR)
        if separator:
            entries[key] = value
    return entries


def read_languages(content):
    """(name, text file key) of every language, in list order."""
    root = ET.parse(content / "definitions" / "Language" / "Languages.xml").getroot()
    languages = []
    for language in root.find("languages"):
        text_file = language.find("textFile")
        languages.append((language.get("name"), text_file.get("key") if text_file is not None else ""))
    return languages


def read_critical(content):
    """{id: set of language names with a text}, first entry of an id only."""
    root = ET.parse(content / "definitions" / "Language" / "Critical Localization.xml").getroot()
    critical = {}
    for entry in root.find("localizations"):
        identifier = entry.findtext("id")
        if identifier in critical:
            continue
        texts = entry.find("localizations")
        critical[identifier] = {text.get("key") for text in (texts if texts is not None else [])}
    return critical


def translation_file(content, key):
    """The source of a text file key: shipped under content/, or downloaded, then under content/remote/."""
    shipped = content / key
    return shipped if shipped.is_file() else content / "remote" / key


def find_missing(content):
    """{language: sorted ids it lacks}, for the languages that lack any."""
    languages = read_languages(content)
    files = {}
    for name, key in languages:
        path = translation_file(content, key)
        files[name] = parse_translations(path.read_text(encoding="utf-8")) if key and path.is_file() else None
    reference = files[languages[0][0]] or {}
    critical = read_critical(content)
    missing = {}
    for name, _ in languages:
        entries = files[name]
        lacking = set(reference) if entries is None else set(reference) - set(entries)
        lacking |= {identifier for identifier, names in critical.items() if name not in names}
        if entries is None:
            lacking.add("(no translation file)")
        if lacking:
            missing[name] = sorted(lacking)
    return missing


def main(argv):
    parser = argparse.ArgumentParser(prog=pathlib.Path(argv[0]).name, description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("content", nargs="?", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "content",
                        help="the content folder (the project's own by default)")
    content = parser.parse_args(argv[1:]).content
    if not (content / "definitions" / "Language" / "Languages.xml").is_file():
        parser.error(f"{content} holds no definitions/Language/Languages.xml")
    missing = find_missing(content)
    for name, ids in missing.items():
        print(f"{name}: {len(ids)} missing")
        for identifier in ids:
            print(f"  {identifier}")
    if not missing:
        print("every language has every id")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
