#!/usr/bin/env python3
"""Writes the effects of each element in its colour, read from content/definitions/Game/ElementColours.xml, the one
place the colours are written:

- the glow that rides each bullet, one per element and kind of shot, named as the weapons ask the effect pool for
  them ("Toxic Bullet", "Toxic Bullet Sniper", "Toxic Bullet Shotgun"), each the shared glow of its kind
  (content/prefabs/effects/bullets);
- the element on the player's weapon: its glow over the gun and the motes that rise from it
  (content/prefabs/effects/weapon, content/particles/weapon_element_*);
- the splash of a hit and the burst of a kill on an enemy of the element (content/prefabs/effects/damage);
- an enemy of the element rising out of the street (content/particles/spawn_*).

    python3 tools/effects/make_element_effects.py            # after editing the colours or the effects
    python3 tools/effects/make_element_effects.py --check    # fails when a written file differs from what it would write
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "tools" / "roster"))

from outputs import main as outputs_main  # noqa: E402

CONTENT = ROOT / "content"
COLOURS = CONTENT / "definitions" / "Game" / "ElementColours.xml"
BULLETS = CONTENT / "prefabs" / "effects" / "bullets"
WEAPON = CONTENT / "prefabs" / "effects" / "weapon"
DAMAGE = CONTENT / "prefabs" / "effects" / "damage"
PARTICLES = CONTENT / "particles"
# The name's ending, the effect and what it is.
KINDS = {"": ("particles/bullet_glow", "a rifle's round"),
         " Sniper": ("particles/bullet_glow_sniper", "a sniper's round"),
         " Shotgun": ("particles/bullet_shotgun", "a shotgun pellet"),
         " Sniper Follow Camera": ("particles/bullet_follow_camera", "a sniper's round the bullet camera follows")}
# A weapon of no element fires the plain tracer but has no element of its own to show.
NO_ELEMENT = "None"


def element_colours(path=COLOURS):
    """Each element's colour as written, "#RRGGBB", in the file's order."""
    entries = ElementTree.parse(path).getroot().find("colours")
    return {entry.get("key"): entry.get("color") for entry in entries.iter("entry")}


def bullet(element, colour, ending):
    effect, what = KINDS[ending]
    name = f"{element} Bullet{ending}"
    return (f"<!-- The glow of {what} of the {element} element. Written by tools/effects/make_element_effects.py. -->\n"
            f"<Prefab>\n  <Object name=\"{name}\">\n"
            f"    <PooledParticle particles=\"@{name}\" startColor=\"{colour}\"/>\n"
            f"    <SceneParticles effect=\"{effect}\"/>\n  </Object>\n</Prefab>\n")


def weapon(element, colour):
    return (f"<!-- The {element} element on the player's weapon: a faint {element} glow over the gun and motes rising "
            f"from its surface. -->\n"
            f"<Prefab>\n  <Object name=\"{element} Weapon\" layer=\"31\">\n"
            f"    <WeaponElementEffect overlayShader=\"Additive\" overlayColor=\"{colour}30\"/>\n"
            f"    <Object name=\"Motes\" layer=\"31\">\n"
            f"      <SceneParticles effect=\"particles/weapon_element_{element.lower()}\"/>\n"
            f"    </Object>\n  </Object>\n</Prefab>\n")


def damage(element, colour, what, effect, comment):
    name = f"{element} {what}"
    return (f"<!-- {comment} Pooled by the game scene's particles. -->\n"
            f"<Prefab>\n  <Object name=\"{name}\">\n"
            f"    <PooledParticle particles=\"@{name}\" startColor=\"{colour}\"/>\n"
            f"    <SceneParticles effect=\"particles/{effect}\" playOnEnable=\"true\"/>\n  </Object>\n</Prefab>\n")


def hit(element, colour):
    return damage(element, colour, "Hit", "element_splash",
                  f"A hit by a {element} weapon on a {element} enemy: a splash of its colour.")


def kill(element, colour):
    return damage(element, colour, "Kill", "element_burst",
                  f"A kill by a {element} weapon of a {element} enemy: the element bursts out of the body.")


def weapon_motes(element, colour):
    rgb = colour.lstrip("#")
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- The element's breath on the player's weapon: small motes that leave the gun's surface, drift up and fade.
     This one in the colour of {element}. -->
<ParticleSystem name="weapon_element_{element.lower()}">
  <Main duration="1" loop="true" startLifetime="0.5..0.9" startSpeed="0.01..0.04" startSize="0.004..0.009"
        startColor="{rgb}" gravityModifier="-0.02" space="local" maxParticles="40"/>
  <Emission rateOverTime="28"/>
  <Shape type="sphere" radius="0.05"/>
  <SizeOverLifetime><size curve="0:0.4 0.3:1 1:0"/></SizeOverLifetime>
  <ColorOverLifetime><color gradient="0:FFFFFF00 0.25:FFFFFFD0 1:FFFFFF00"/></ColorOverLifetime>
  <Renderer material="ParticleAdditive" blend="additive"/>
</ParticleSystem>
"""


def single_burst(name, position, main, most, burst_time, size_curve, gradient, renderer):
    """A child system of the spawn that puts out one burst at a point: the ring on the ground, the flash."""
    return f"""  <ParticleSystem name="{name}" position="{position}" rotation="0,0,0">
    <Main {main}
          space="world" maxParticles="{most}"/>
    <Emission rateOverTime="0"><Burst time="{burst_time}" count="1" cycles="1" interval="0.01" probability="1"/></Emission>
    <Shape type="point"/>
    <SizeOverLifetime><size curve="{size_curve}"/></SizeOverLifetime>
    <ColorOverLifetime><color gradient="{gradient}"/></ColorOverLifetime>
    <Renderer {renderer}material="ParticleAdditive" blend="additive"/>
  </ParticleSystem>
"""


def spawn(element, colour):
    rgb = colour.lstrip("#")
    ring = single_burst("ring", "0,0.03,0",
                        f'duration="0.6" loop="false" startLifetime="0.6" startSpeed="0" startSize="0.2" startColor="{rgb}C0"',
                        2, "0", "0:0.2 0.5:1 1:1.2", "0:FFFFFFFF 0.5:FFFFFFA0 1:FFFFFF00", 'mode="horizontal" ')
    flash = single_burst("flash", "0,0.8,0",
                         f'duration="0.3" loop="false" startLifetime="0.25" startSpeed="0" startSize="0.9" startColor="{rgb}90"',
                         1, "0.45", "0:0.5 1:1.3", "0:FFFFFFFF 1:FFFFFF00", "")
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- An enemy of {element} rising out of the street: a ring of light spreads over the ground, a column of motes climbs
     where the body grows, and a flash marks the moment it arrives. Sized to a body about a metre across; the
     spawn effect scales it to each enemy. -->
<ParticleSystem name="spawn_{element.lower()}">
  <Main duration="0.8" loop="false" startLifetime="0.5..0.8" startSpeed="0.6..1.4" startSize="0.03..0.07"
        startColor="{rgb}" gravityModifier="-0.15" space="world" maxParticles="60"/>
  <Emission rateOverTime="50">
    <Burst time="0" count="18..24" cycles="1" interval="0.01" probability="1"/>
  </Emission>
  <Shape type="cone" angle="8" radius="0.3" rotation="-90,0,0"/>
  <SizeOverLifetime><size curve="0:0.3 0.2:1 1:0"/></SizeOverLifetime>
  <ColorOverLifetime><color gradient="0:FFFFFFFF 0.6:FFFFFFC0 1:FFFFFF00"/></ColorOverLifetime>
  <Renderer mode="stretched" lengthScale="2" velocityScale="0.05" material="ParticleAdditive" blend="additive"/>
{ring}{flash}</ParticleSystem>
"""


def element_files(element, colour):
    """The files of an element proper, which a weapon of no element does not have."""
    return {WEAPON / f"{element}.xml": weapon(element, colour),
            DAMAGE / f"{element} Hit.xml": hit(element, colour),
            DAMAGE / f"{element} Kill.xml": kill(element, colour),
            PARTICLES / f"weapon_element_{element.lower()}.xml": weapon_motes(element, colour),
            PARTICLES / f"spawn_{element.lower()}.xml": spawn(element, colour)}


def outputs(colours=None):
    colours = element_colours() if colours is None else colours
    files = {}
    for element, colour in colours.items():
        files.update({BULLETS / f"{element} Bullet{ending}.xml": bullet(element, colour, ending) for ending in KINDS})
        if element != NO_ELEMENT:
            files.update(element_files(element, colour))
    return files


def stale(files):
    """What an element no longer listed left behind: every bullet glow, and the written files of the other kinds,
    which share their folders with effects of other makers."""
    old = [p for p in BULLETS.glob("*.xml") if p not in files] if BULLETS.exists() else []
    for folder, pattern in ((WEAPON, "*.xml"), (DAMAGE, "* Hit.xml"), (DAMAGE, "* Kill.xml"),
                            (PARTICLES, "weapon_element_*.xml"), (PARTICLES, "spawn_*.xml")):
        old += [p for p in folder.glob(pattern) if p not in files]
    return old


def main(argv=None):
    return outputs_main(argv, __doc__, "tools/effects/make_element_effects.py", outputs, stale)


if __name__ == "__main__":
    sys.exit(main())
