"""Draws manifest entries to pixels with rsvg-convert."""

import re
import shutil
import subprocess

import png

RENDERER = "rsvg-convert"


class RenderError(RuntimeError):
    pass


def _rsvg(svg_bytes, width, height, label):
    if shutil.which(RENDERER) is None:
        raise RenderError(f"{RENDERER} not found (Debian package librsvg2-bin)")
    result = subprocess.run([RENDERER, "--width", str(width), "--height", str(height), "--format", "png"],
                            input=svg_bytes, capture_output=True, check=False)
    if result.returncode != 0:
        raise RenderError(f"{label}: {RENDERER} failed: {result.stderr.decode(errors='replace').strip()}")
    image = png.decode(result.stdout)
    if (image.width, image.height) != (width, height):
        raise RenderError(f"{label}: rendered {image.width}x{image.height}, expected {width}x{height}")
    return image


def _multiply(image, tint):
    if tint == (255, 255, 255, 255):
        return image
    px = image.pixels
    for i in range(0, len(px), 4):
        for c in range(4):
            px[i + c] = (px[i + c] * tint[c] + 127) // 255
    return image


def _recolour(svg_text, palette):
    """Swaps each palette colour in one pass, so that a swap's result is never swapped again."""
    if not palette:
        return svg_text
    table = dict(palette)
    pattern = re.compile("|".join(re.escape(old) for old in table), re.IGNORECASE)
    return pattern.sub(lambda m: table[m.group(0).upper()], svg_text)


def render(entry, icons, label):
    """The entry's picture at its size; `label` names it in errors."""
    if entry.icon is not None:
        svg = icons.svg(entry.icon, entry.width, entry.height, entry.tint, entry.shade).encode("utf-8")
        return _rsvg(svg, entry.width, entry.height, label)
    svg = _recolour(entry.svg.read_text(encoding="utf-8"), entry.palette).encode("utf-8")
    image = _multiply(_rsvg(svg, entry.width, entry.height, label), entry.tint)
    if entry.emblem is not None:
        _draw_emblem(image, entry.emblem, icons, label)
    return image


def _draw_emblem(image, name, icons, label):
    """The icon, white with a faint blue foot, on three fifths of the picture's shorter side, in its middle."""
    size = min(image.width, image.height) * 3 // 5
    svg = icons.svg(name, size, size, (255, 255, 255, 255), (0xC8, 0xD8, 0xF0, 255)).encode("utf-8")
    image.blend(_rsvg(svg, size, size, label), (image.width - size) // 2, (image.height - size) // 2)
