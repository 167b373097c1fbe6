"""Reads sprite manifests (`content/sprites/*.xml`) and checks every entry before anything is drawn.

    <sprites>
      <sprite name="coins" icon="two-coins" tint="#FDE803" shade="#F59E0B" size="128"/>
      <sprite name="panel" svg="panel.svg" size="96x96" border="28,28,28,28"/>
    </sprites>

An entry's picture is either an icon of the icon set or an SVG file beside the manifest in `svg/`. `tint` colours an
icon (or multiplies an SVG), `shade` turns an icon's colour into a top-to-bottom gradient, `size` is N or WxH pixels,
`border` is the nine-slice border (left, bottom, right, top) and `pivot` two fractions from the bottom left.
`palette="#FDE803:#3FA9FF #F5B800:#1E5FD0"` swaps colours written in an SVG, so that one drawing serves for
several variants (a gold and a blue button). `emblem="crown"` draws an icon of the set, white, in the middle of an
SVG sprite (a faction's card).
"""

import pathlib
import re
import xml.parsers.expat
from dataclasses import dataclass

MAX_SIZE = 2048
_NAME = re.compile(r"^[A-Za-z0-9_.-]+$")
_COLOUR = re.compile(r"^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$")
_SIZE = re.compile(r"^(\d+)(?:x(\d+))?$")
_ATTRIBUTES = {"name", "icon", "svg", "tint", "shade", "size", "border", "pivot", "palette", "emblem"}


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
    emblem: str | None = None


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
    match = _SIZE.match(text)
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


def _emblem(text, svg, icons):
    """An icon of the set drawn over an SVG sprite."""
    if svg is None:
        raise ValueError("emblem= applies to svg= sprites only")
    if text not in icons:
        raise ValueError(f"unknown icon '{text}'")
    return text


def _svg_path(folder, text):
    """The SVG must be a file inside the manifest's svg/ folder; a path that climbs out is refused."""
    candidate = (folder / text).resolve()
    if folder.resolve() not in candidate.parents:
        raise ValueError(f"svg '{text}' is outside {folder}")
    if not candidate.is_file():
        raise ValueError(f"missing svg file {folder / text}")
    return candidate


def _field(attrs, key, parse, default=None):
    """Parses one attribute, naming it in the error."""
    if key not in attrs:
        return default
    try:
        return parse(attrs[key])
    except ValueError as error:
        raise ValueError(f"{key}: {error}") from None


def _source(attrs, svg_folder, icons):
    icon, svg = attrs.get("icon"), attrs.get("svg")
    if (icon is None) == (svg is None):
        raise ValueError("needs exactly one of icon= and svg=")
    if icon is not None and icon not in icons:
        raise ValueError(f"icon: unknown icon '{icon}'")
    return icon, _field(attrs, "svg", lambda text: _svg_path(svg_folder, text))


def _entry(attrs, svg_folder, icons):
    unknown = set(attrs) - _ATTRIBUTES
    if unknown:
        raise ValueError(f"unknown attribute(s) {', '.join(sorted(unknown))}")
    name = attrs.get("name", "")
    if not _NAME.match(name):
        raise ValueError(f"name: bad name '{name}'")
    icon, svg = _source(attrs, svg_folder, icons)
    if "size" not in attrs:
        raise ValueError("size: missing")
    width, height = _field(attrs, "size", _size)
    return SpriteEntry(
        name=name, icon=icon, svg=svg,
        tint=_field(attrs, "tint", colour, (255, 255, 255, 255)),
        shade=_field(attrs, "shade", colour),
        width=width, height=height,
        border=_field(attrs, "border", lambda text: _border(text, width, height), (0, 0, 0, 0)),
        pivot=_field(attrs, "pivot", lambda text: _numbers(text, 2, float, "pivot"), (0.5, 0.5)),
        palette=_field(attrs, "palette", lambda text: _palette(text, svg), ()),
        emblem=_field(attrs, "emblem", lambda text: _emblem(text, svg, icons)))


def _elements(path):
    """The root's tag and its children as (tag, attributes, line); anything nested deeper is refused."""
    parser = xml.parsers.expat.ParserCreate()
    root, children, depth = [], [], [0]

    def start(tag, attrs):
        depth[0] += 1
        if depth[0] == 1:
            root.append(tag)
        elif depth[0] == 2:
            children.append((tag, attrs, parser.CurrentLineNumber))
        else:
            raise ManifestError(f"{path}:{parser.CurrentLineNumber}: unexpected nested <{tag}>")

    def end(_tag):
        depth[0] -= 1

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    try:
        parser.Parse(pathlib.Path(path).read_bytes(), True)
    except xml.parsers.expat.ExpatError as error:
        raise ManifestError(f"{path}:{error.lineno}: {xml.parsers.expat.errors.messages[error.code]}") from None
    return root[0], children


def load(path, icons):
    """Parses one manifest; `icons` is the collection of known icon names. Every fault of the file is reported at
    once, each as `FILE:LINE: sprite 'NAME': field: cause`."""
    path = pathlib.Path(path)
    tag, children = _elements(path)
    if tag != "sprites":
        raise ManifestError(f"{path}:1: root element is <{tag}>, expected <sprites>")
    entries, faults, seen = [], [], set()
    for index, (tag, attrs, line) in enumerate(children):
        label = attrs.get("name") or f"#{index + 1}"
        try:
            if tag != "sprite":
                raise ValueError(f"unexpected element <{tag}>")
            entry = _entry(attrs, path.parent / "svg", icons)
            if entry.name in seen:
                raise ValueError("name: duplicate name")
            seen.add(entry.name)
            entries.append(entry)
        except ValueError as error:
            faults.append(f"{path}:{line}: sprite '{label}': {error}")
    if faults:
        raise ManifestError("\n".join(faults))
    if not entries:
        raise ManifestError(f"{path}: no sprites")
    return Manifest(path, path.stem, entries)
