"""The installed icon set: finds its JSON file and turns an icon into a stand-alone, coloured SVG document."""

import json
import pathlib

PACKAGE = pathlib.Path("node_modules") / "@iconify-json" / "game-icons"


class IconSet:
    def __init__(self, folder):
        """`folder` is where the package was installed (holding node_modules/) or the package folder itself."""
        folder = pathlib.Path(folder)
        path = next((p for p in (folder / "icons.json", folder / PACKAGE / "icons.json") if p.is_file()), None)
        if path is None:
            raise FileNotFoundError(f"no icon set in {folder} (run tools/sprites/install-icons.sh {folder})")
        data = json.loads(path.read_text(encoding="utf-8"))
        self._icons = data["icons"]
        self._aliases = data.get("aliases", {})
        self._width = data.get("width", 16)
        self._height = data.get("height", 16)

    def __contains__(self, name):
        return name in self._icons or (name in self._aliases and self._aliases[name].get("parent") in self)

    def svg(self, name, width, height, tint, shade=None):
        """The icon as an SVG document of the given pixel size, filled with `tint`, or with a vertical gradient from
        `tint` to `shade`."""
        while name not in self._icons:
            name = self._aliases[name]["parent"]
        icon = self._icons[name]
        box = (icon.get("left", 0), icon.get("top", 0), icon.get("width", self._width),
               icon.get("height", self._height))
        body = icon["body"]
        defs, opacity = "", f' opacity="{tint[3] / 255:.3f}"'
        if shade:
            opacity = ""
            defs = ('<defs><linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">'
                    f'<stop offset="0" stop-color="{_hex(tint)}" stop-opacity="{tint[3] / 255:.3f}"/>'
                    f'<stop offset="1" stop-color="{_hex(shade)}" stop-opacity="{shade[3] / 255:.3f}"/>'
                    '</linearGradient></defs>')
            body = body.replace("currentColor", "url(#shade)")
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="{box[0]} {box[1]} {box[2]} {box[3]}" color="{_hex(tint)}"{opacity}>{defs}{body}</svg>')


def _hex(rgba):
    return "#{:02X}{:02X}{:02X}".format(*rgba[:3])
