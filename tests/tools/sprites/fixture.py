"""A tiny icon set and manifest folder, written to a temporary folder, so that the pipeline runs without the real
icon package."""

import json
import pathlib
import sys

TOOLS = pathlib.Path(__file__).resolve().parents[3] / "tools" / "sprites"
sys.path.insert(0, str(TOOLS))

ICONS = {
    "prefix": "test",
    "width": 512,
    "height": 512,
    "icons": {
        "square": {"body": '<path fill="currentColor" d="M0 0H512V512H0Z"/>'},
        "disc": {"body": '<circle fill="currentColor" cx="256" cy="256" r="200"/>'},
    },
    "aliases": {"block": {"parent": "square"}},
}

FRAME_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">
  <rect width="40" height="30" fill="#102030"/><rect x="10" y="10" width="20" height="10" fill="#FF0000"/>
</svg>"""


def write_icon_set(folder):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "icons.json").write_text(json.dumps(ICONS), encoding="utf-8")
    return folder


def write_manifest(folder, name, body, svgs=None):
    """A manifest file `name`.xml holding `body` inside <sprites>, with SVG files beside it in svg/."""
    folder = pathlib.Path(folder)
    (folder / "svg").mkdir(parents=True, exist_ok=True)
    for file_name, text in (svgs or {}).items():
        (folder / "svg" / file_name).write_text(text, encoding="utf-8")
    path = folder / f"{name}.xml"
    path.write_text(f"<sprites>\n{body}\n</sprites>\n", encoding="utf-8")
    return path
