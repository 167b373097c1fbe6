#!/usr/bin/env python3
"""Writes the templates of the glow that rides each bullet: one per element and kind of shot, named as the weapons
ask the effect pool for them ("Toxic Bullet", "Toxic Bullet Sniper", "Toxic Bullet Shotgun"), each the shared glow
of its kind in the element's colour (content/prefabs/effects/bullets).

    python3 tools/effects/make_bullet_effects.py            # after editing the colours or kinds
    python3 tools/effects/make_bullet_effects.py --check    # fails when a written file differs from what it would write
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "tools" / "roster"))

from outputs import main as outputs_main  # noqa: E402

FOLDER = ROOT / "content" / "prefabs" / "effects" / "bullets"
# The colour of each element's rounds; "None" is a plain hot tracer.
ELEMENT_COLOURS = {"None": "#FFE2A0", "Kinetic": "#FFB347", "Toxic": "#7CFF4F", "Magnetic": "#B26CFF",
                   "Nuclear": "#FF5A36", "Electric": "#3FFFFC"}
# The name's ending, the effect and what it is.
KINDS = {"": ("particles/bullet_glow", "a rifle's round"),
         " Sniper": ("particles/bullet_glow_sniper", "a sniper's round"),
         " Shotgun": ("particles/bullet_shotgun", "a shotgun pellet"),
         " Sniper Follow Camera": ("particles/bullet_follow_camera", "a sniper's round the bullet camera follows")}


def template(element, ending):
    effect, what = KINDS[ending]
    name = f"{element} Bullet{ending}"
    return (f"<!-- The glow of {what} of the {element} element. Written by tools/effects/make_bullet_effects.py. -->\n"
            f"<Prefab>\n  <Object name=\"{name}\">\n"
            f"    <PooledParticle particles=\"@{name}\" startColor=\"{ELEMENT_COLOURS[element]}\"/>\n"
            f"    <SceneParticles effect=\"{effect}\"/>\n  </Object>\n</Prefab>\n")


def outputs():
    return {FOLDER / f"{element} Bullet{ending}.xml": template(element, ending)
            for element in ELEMENT_COLOURS for ending in KINDS}


def stale(files):
    return [p for p in FOLDER.glob("*.xml") if p not in files] if FOLDER.exists() else []


def main(argv=None):
    return outputs_main(argv, __doc__, "tools/effects/make_bullet_effects.py", outputs, stale)


if __name__ == "__main__":
    sys.exit(main())
