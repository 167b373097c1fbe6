"""Reads sprite manifests (`content/sprites/*.xml`) and checks every entry before anything is drawn.

    <sprites>
      <sprite name="coins" icon="two-coins" tint="#FDE803" shade="#F59E0B" size="128"/>
      <sprite name="panel" svg="panel.svg" size="96x96" border="28,28,28,28"/>
    </sprites>

An entry's picture is either an icon of the icon set or an SVG file beside the manifest in `svg/`. `tint` colours an
icon (or multiplies an SVG), `shade` turns an icon's colour into a top-to-bottom gradient, `size` is N or WxH pixels,
`border` is the nine-slice border (left, bottom, right, top) and `pivot` two fractions from the bottom left.
`palette="#FDE803:#3FA9FF #F5B800:#1E5FD0"` swaps colours written in an SVG, so that one drawing serves for
several variants (a gold and a blue button).
"""

import pathlib
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

MAX_SIZE = 2048
_NAME = re.compile(r"^[A-Za-z0-9_.-]+$")
_COLOUR = re.compile(r"^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$")
_SIZE = re.compile(r"^(\d+)(?:x(\d+))?$")
_ATTRIBUTES = {"name", "icon", "svg", "tint", "shade", "size", "border", "pivot", "palette"}


class ManifestError(ValueError):
    pass


@dataclass(frozen=True)
class SpriteEntry:
    name: str
    icon: str | None
    svg: pathlib.Path | None
    tint: tuple
    shade: tuple | None
    width: int
    height: int
    border: tuple = (0, 0, 0, 0)
    pivot: tuple = (0.5, 0.5)
    palette: tuple = ()


@dataclass(frozen=True)
class Manifest:
    path: pathlib.Path
    atlas: str
    entries: list


def colour(text):
    """'#RRGGBB' or '#RRGGBBAA' as an (r, g, b, a) tuple of 0..255."""
    if not _COLOUR.match(text):
        raise ValueError(f"bad colour '{text}' (expected #RRGGBB or #RRGGBBAA)")
    digits = text[1:] + ("FF" if len(text) == 7 else "")
    return tuple(int(digits[i:i + 2], 16) for i in range(0, 8, 2))


def _size(text):
    match = _SIZE.match(text or "")
    if not match:
        raise ValueError(f"bad size '{text}' (expected N or WxH)")
    width = int(match.group(1))
    height = int(match.group(2) or width)
    if not (1 <= width <= MAX_SIZE and 1 <= height <= MAX_SIZE):
        raise ValueError(f"size {width}x{height} outside 1..{MAX_SIZE}")
    return width, height


def _numbers(text, count, kind, what):
    parts = [p.strip() for p in text.split(",")]
    if len(parts) != count:
        raise ValueError(f"bad {what} '{text}' (expected {count} comma-separated numbers)")
    try:
        return tuple(kind(p) for p in parts)
    except ValueError:
        raise ValueError(f"bad {what} '{text}'") from None


def _border(text, width, height):
    left, bottom, right, top = _numbers(text, 4, int, "border")
    if min(left, bottom, right, top) < 0 or left + right > width or bottom + top > height:
        raise ValueError(f"border '{text}' does not fit a {width}x{height} sprite")
    return left, bottom, right, top


def _palette(text, svg):
    """Pairs of '#RRGGBB:#RRGGBB', separated by spaces; only for SVG files."""
    if svg is None:
        raise ValueError("palette= applies to svg= sprites only")
    pairs = []
    for pair in text.split():
        old, _, new = pair.partition(":")
        colour(old)
        colour(new)
        if len(old) != 7 or len(new) != 7:
            raise ValueError(f"bad palette pair '{pair}' (expected #RRGGBB:#RRGGBB)")
        pairs.append((old.upper(), new.upper()))
    return tuple(pairs)


def _svg_path(folder, text):
    """The SVG must be a file inside the manifest's svg/ folder; a path that climbs out is refused."""
    candidate = (folder / text).resolve()
    if folder.resolve() not in candidate.parents:
        raise ValueError(f"svg '{text}' is outside {folder}")
    if not candidate.is_file():
        raise ValueError(f"missing svg file {folder / text}")
    return candidate


def _entry(element, svg_folder, icons):
    name = element.get("name", "")
    unknown = set(element.attrib) - _ATTRIBUTES
    if unknown:
        raise ValueError(f"unknown attribute(s) {', '.join(sorted(unknown))}")
    if not _NAME.match(name):
        raise ValueError(f"bad name '{name}'")
    icon, svg = element.get("icon"), element.get("svg")
    if (icon is None) == (svg is None):
        raise ValueError("needs exactly one of icon= and svg=")
    if icon is not None and icon not in icons:
        raise ValueError(f"unknown icon '{icon}'")
    width, height = _size(element.get("size"))
    return SpriteEntry(
        name=name, icon=icon, svg=_svg_path(svg_folder, svg) if svg is not None else None,
        tint=colour(element.get("tint", "#FFFFFF")),
        shade=colour(element.get("shade")) if element.get("shade") else None,
        width=width, height=height,
        border=_border(element.get("border"), width, height) if element.get("border") else (0, 0, 0, 0),
        pivot=_numbers(element.get("pivot"), 2, float, "pivot") if element.get("pivot") else (0.5, 0.5),
        palette=_palette(element.get("palette"), svg) if element.get("palette") else ())


def load(path, icons):
    """Parses one manifest; `icons` is the collection of known icon names. Every fault of the file is reported at
    once, each with the file and the entry's name."""
    path = pathlib.Path(path)
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ManifestError(f"{path}: {error}") from None
    if root.tag != "sprites":
        raise ManifestError(f"{path}: root element is <{root.tag}>, expected <sprites>")
    entries, faults, seen = [], [], set()
    for index, element in enumerate(root):
        label = element.get("name") or f"#{index + 1}"
        try:
            if element.tag != "sprite":
                raise ValueError(f"unexpected element <{element.tag}>")
            entry = _entry(element, path.parent / "svg", icons)
            if entry.name in seen:
                raise ValueError("duplicate name")
            seen.add(entry.name)
            entries.append(entry)
        except ValueError as error:
            faults.append(f"{path}: sprite '{label}': {error}")
    if faults:
        raise ManifestError("\n".join(faults))
    if not entries:
        raise ManifestError(f"{path}: no sprites")
    return Manifest(path, path.stem, entries)
