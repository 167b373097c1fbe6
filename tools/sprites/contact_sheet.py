#!/usr/bin/env python3
"""Writes one PNG showing every sprite of an atlas on the menus' navy, with its name; nine-sliced sprites are also
shown stretched to a few sizes, as the menus will stretch them.

    contact_sheet.py OUT/sprites/menu.xml --out menu-sheet.png
"""

import argparse
import base64
import pathlib
import subprocess
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import atlas  # noqa: E402

NAVY = "#0C2147"
GAP = 16
LABEL = 18
WIDTH = 1200
_STRETCH = ((2.2, 1.0), (1.0, 1.7), (2.6, 2.0))
_LARGEST = 320


def _slices(p, w, h):
    """Source and destination rectangles of the nine pieces of `p` drawn at w x h (y down, as in the image)."""
    left, bottom, right, top = p.border
    sx = (0, left, p.width - right, p.width)
    sy = (0, top, p.height - bottom, p.height)
    dx = (0, left, w - right, w)
    dy = (0, top, h - bottom, h)
    for row in range(3):
        for col in range(3):
            source = (sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row])
            target = (dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row])
            if source[2] > 0 and source[3] > 0 and target[2] > 0 and target[3] > 0:
                yield source, target


def _piece(p, source, target, x, y):
    sx, sy, sw, sh = source
    tx, ty, tw, th = target
    return (f'<svg x="{x + tx}" y="{y + ty}" width="{tw}" height="{th}" viewBox="{p.x + sx} {p.y + sy} {sw} {sh}" '
            f'preserveAspectRatio="none"><use href="#atlas"/></svg>')


def _sprite(p, x, y, w, h):
    if any(p.border) and (w, h) != (p.width, p.height):
        return "".join(_piece(p, s, t, x, y) for s, t in _slices(p, w, h))
    return _piece(p, (0, 0, p.width, p.height), (0, 0, w, h), x, y)


def _sizes(p):
    sizes = [(p.width, p.height)]
    if any(p.border):
        sizes += [(min(_LARGEST, int(p.width * a)), min(_LARGEST, int(p.height * b))) for a, b in _STRETCH]
    return sizes


def _layout(placed):
    """Rows of sprite groups, left to right; returns ([(sprite, [(x, y, w, h)], label x, label y)], height)."""
    x = y = GAP
    row_height = 0
    items = []
    for p in sorted(placed, key=lambda s: (not any(s.border), s.name)):
        sizes = _sizes(p)
        group_w = sum(w for w, _ in sizes) + GAP * (len(sizes) - 1)
        group_h = max(h for _, h in sizes)
        if x + group_w > WIDTH - GAP and x > GAP:
            x, y, row_height = GAP, y + row_height + LABEL + GAP, 0
        boxes, cx = [], x
        for w, h in sizes:
            boxes.append((cx, y + LABEL, w, h))
            cx += w + GAP
        items.append((p, boxes, x, y + LABEL - 5))
        x += max(group_w, 8 * len(p.name)) + GAP * 2
        row_height = max(row_height, group_h)
    return items, y + row_height + LABEL + GAP


def sheet_svg(description):
    image_name, width, height, placed = atlas.read(description)
    data = base64.b64encode((pathlib.Path(description).parent / image_name).read_bytes()).decode("ascii")
    items, total = _layout(placed)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{total}">',
             f'<defs><image id="atlas" width="{width}" height="{height}" href="data:image/png;base64,{data}"/></defs>',
             f'<rect width="100%" height="100%" fill="{NAVY}"/>']
    for p, boxes, lx, ly in items:
        parts.extend(_sprite(p, *box) for box in boxes)
        parts.append(f'<text x="{lx}" y="{ly}" font-family="sans-serif" font-size="13" fill="#8FA8CC">'
                     f'{escape(p.name)}</text>')
    parts.append("</svg>")
    return "".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("atlas", type=pathlib.Path, help="an atlas description written by make_atlases.py")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="the PNG to write")
    args = parser.parse_args()
    subprocess.run(["rsvg-convert", "--format", "png", "--output", str(args.out)],
                   input=sheet_svg(args.atlas).encode("utf-8"), check=True)


if __name__ == "__main__":
    main()
