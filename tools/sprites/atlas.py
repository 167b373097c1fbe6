"""Builds one atlas from one manifest, and reads and writes its description.

    <atlas image="menu.png" width="1024" height="512" padding="2">
      <sprite name="coins" x="2" y="2" width="128" height="128" pivot="0.5,0.5" border="0,0,0,0"/>
    </atlas>

Rectangles are in pixels with the origin at the top left of the image and y going down. The pivot is a pair of
fractions of the sprite's size from its bottom left; the border is left, bottom, right, top in pixels.
"""

import concurrent.futures
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

import packer
import render
from image import Image

PADDING = 2
MAX_SIZE = 2048


class AtlasError(RuntimeError):
    pass


@dataclass(frozen=True)
class Placed:
    name: str
    x: int
    y: int
    width: int
    height: int
    pivot: tuple
    border: tuple


def _render_all(manifest, icons, jobs):
    def draw(entry):
        return render.render(entry, icons, f"{manifest.path}: sprite '{entry.name}'")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        return list(pool.map(draw, manifest.entries))


def build(manifest, icons, jobs=3):
    """Renders, packs and extrudes every entry. Returns (image, [Placed] sorted by name)."""
    pictures = _render_all(manifest, icons, jobs)
    cells = [(p.width + 2 * PADDING, p.height + 2 * PADDING) for p in pictures]
    packed = packer.pack(cells, MAX_SIZE)
    if packed is None:
        raise AtlasError(f"{manifest.path}: the sprites do not fit one {MAX_SIZE}x{MAX_SIZE} atlas")
    width, height, positions = packed
    sheet = Image(width, height)
    placed = []
    for entry, picture, (cx, cy) in zip(manifest.entries, pictures, positions):
        x, y = cx + PADDING, cy + PADDING
        sheet.paste(picture, x, y)
        sheet.extrude(x, y, picture.width, picture.height, PADDING)
        placed.append(Placed(entry.name, x, y, picture.width, picture.height, entry.pivot, entry.border))
    return sheet, sorted(placed, key=lambda p: p.name)


def _number(value):
    return f"{value:g}"


def describe(image_name, sheet, placed):
    root = ElementTree.Element("atlas", image=image_name, width=str(sheet.width), height=str(sheet.height),
                               padding=str(PADDING))
    for p in placed:
        ElementTree.SubElement(root, "sprite", name=p.name, x=str(p.x), y=str(p.y), width=str(p.width),
                               height=str(p.height), pivot=",".join(map(_number, p.pivot)),
                               border=",".join(map(str, p.border)))
    ElementTree.indent(root)
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ElementTree.tostring(root, encoding="unicode") + "\n"


def read(path):
    """Returns (image file name, width, height, [Placed]) from an atlas description."""
    root = ElementTree.parse(path).getroot()
    placed = [Placed(s.get("name"), int(s.get("x")), int(s.get("y")), int(s.get("width")), int(s.get("height")),
                     tuple(float(v) for v in s.get("pivot").split(",")),
                     tuple(int(v) for v in s.get("border").split(",")))
              for s in root.iter("sprite")]
    return root.get("image"), int(root.get("width")), int(root.get("height")), placed
