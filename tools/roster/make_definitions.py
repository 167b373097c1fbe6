#!/usr/bin/env python3
"""Writes the roster's definition assets from the roster: for each hero its definition, its weapon, armor, ability and
passive skill (the weapons' prefabs, tuned by hand per weapon, are content of their own); the item and catalyst card
definitions; and the sprite manifest of the card looks and ability buttons (content/sprites/roster.xml).

    python3 tools/roster/make_definitions.py            # after editing the roster
    python3 tools/roster/make_definitions.py --check    # fails when a written file differs from what it would write
"""
import pathlib
import re
import sys
from xml.sax.saxutils import quoteattr

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from make_tables import ITEM_CARDS  # noqa: E402
from roster import ABILITIES, ABILITY_CLASSES, ABILITY_DEFINITION_CLASSES, ABILITY_SETUP_CHILDREN  # noqa: E402
from roster import ABILITY_SETUP_VALUES, ABILITY_SETUPS, ELEMENTS  # noqa: E402
from roster import HEROES  # noqa: E402
from outputs import main as outputs_main  # noqa: E402

ROOT = HERE.parent.parent
CONTENT = ROOT / "content"
DEFINITIONS = CONTENT / "definitions"
CLASS_TO_WEAPON_TYPE = {"Assault": "AssaultRifle", "LMG": "LMG", "Sniper": "SniperRifle", "Shotgun": "Shotgun"}
ELEMENT_TINTS = {"Kinetic": ("#FFC27A", "#F06A10"), "Toxic": ("#C8FF9A", "#3FBF2A"),
                 "Magnetic": ("#E0B8FF", "#8A3FE0"), "Nuclear": ("#FFF3A0", "#E0B010"),
                 "Electric": ("#A8F0FF", "#1F8FE0")}
CARD_ICONS = {"Capsule": "bullets", "Plating": "breastplate", "Chip": "microchip"}
ABILITY_ICONS = {
    "AirStrikeFire": "fire-bomb", "Airstrike": "jet-fighter", "AssaultDrone": "sentry-gun", "Backstab": "backstab",
    "Beam": "laser-blast", "BigBoom": "mushroom-cloud", "Critical": "bullseye", "ElectricTraps": "barbed-coil",
    "ExplosiveBackstab": "bloody-sword",
    "ExplosiveHeads": "skull-crack", "Frenzy": "machine-gun-magazine", "FrenzyExplosive": "explosion-rays",
    "GrenadeThrow": "flash-grenade", "MineSet": "land-mine", "MolotovThrow": "molotov", "PipeBomb": "stun-grenade",
    "PoisonFrenzy": "poison-bottle", "Rocket": "rocket", "RocketDrone": "missile-swarm", "ShockWave": "earth-crack",
    "ShockWavePoison": "poison-gas", "ShockWaveRadioactive": "radioactive", "ShockWaveSlowdown": "snowflake-1",
    "ShockWaveStun": "lightning-helix", "SpiderBot": "spider-bot", "Turret": "turret", "Zappa": "electrical-crescent",
    "Heal": "healing", "RocketTurret": "missile-pod",
}
# The reward cards of currencies and the like: (sprite name, icon, tint, shade).
REWARD_CARDS = [
    ("kelvo-menu-card-abyssal-ticket", "ticket", "#E0B8FF", "#6A2FC0"),
    ("kelvo-menu-card-alliance-token", "swords-emblem", "#C8FFE0", "#2FA86A"),
    ("kelvo-menu-card-alliance-experience-small", "stars-stack", "#C8FFE0", "#2FA86A"),
    ("kelvo-menu-card-arena-ticket", "ticket", "#FFD8A0", "#E07010"),
    ("kelvo-menu-card-arena-token", "medal", "#FFD8A0", "#E07010"),
    ("kelvo-menu-card-dark-zone-stimpack-small", "syringe", "#D0C0FF", "#4A2FA0"),
    ("kelvo-menu-card-tokens-ico", "token", "#D0C0FF", "#4A2FA0"),
    ("kelvo-menu-card-energy-ico", "power-lightning", "#7FFFFD", "#1FA8E0"),
    ("kelvo-menu-card-gold-ico", "gold-bar", "#FFF07A", "#F5A300"),
    ("kelvo-menu-card-intel-ico", "spy", "#E6F0FF", "#8FB0DD"),
    ("kelvo-menu-card-item-player-xp-small", "star-medal", "#A8FFFF", "#3F7BFF"),
    ("kelvo-menu-card-event-token-bg", "abstract-050", "#FFB8E0", "#C02F80"),
    ("kelvo-menu-card-item-ticket-small", "ticket", "#A8FFFF", "#1FA8E0"),
    ("kelvo-menu-card-raid-stimpack-small", "medical-pack", "#FF8A95", "#E0203A"),
    ("kelvo-menu-card-skill-points-small", "skills", "#C8FFE0", "#3FBF5A"),
    ("kelvo-menu-card-bucks-ico", "money-stack", "#B9F5A0", "#3FBF5A"),
    ("kelvo-menu-card-task-stars-ico", "barbed-star", "#FFF07A", "#F5A300"),
    ("kelvo-menu-card-titan-stimpack-small", "first-aid-kit", "#FFC27A", "#F06A10"),
    ("kelvo-menu-card-versus-token", "crossed-swords", "#FF8A95", "#C41E2A"),
    ("kelvo-menu-card-vip-point-ico", "rank-3", "#FFF07A", "#F5A300"),
]
# The item slots' button grounds, arrows and card bars.
BUTTON = 'svg="button.svg" size="160x96" border="24,28,24,24"'
PLAIN = 'palette="#FFF59A:#62C2FF #FDE803:#2F86F0 #F7B500:#1552C4 #B87800:#0A2C78 #FFF8C0:#8FF4FF"'
FILL = 'svg="progress_fill.svg" size="32x20" border="4,6,4,6"'
ITEM_SPRITES = [
    f'<sprite name="kelvo-menu-survivor-detail-ability-button-upgrade" {BUTTON}/>',
    f'<sprite name="kelvo-menu-survivor-detail-ability-button" {BUTTON} {PLAIN}/>',
    '<sprite name="kelvo-menu-survivor-detail-ability-upgrade-arrow-green" icon="upgrade" tint="#B9F5A0" '
    'shade="#3FBF5A" size="64"/>',
    '<sprite name="kelvo-menu-survivor-detail-ability-upgrade-arrow" icon="upgrade" tint="#E6F0FF" '
    'shade="#8FB0DD" size="64"/>',
    f'<sprite name="kelvo-menu-survivor-detail-cardlevelup-fill-green" {FILL} '
    'palette="#FFF59A:#C8FFC0 #FDE803:#5FE04A #F7B500:#2FA03A"/>',
    f'<sprite name="kelvo-menu-survivor-detail-cardlevelup-fill-blue" {FILL} '
    'palette="#FFF59A:#A8E0FF #FDE803:#3F9FFF #F7B500:#1F5FD0"/>',
]
SHORTCUT_SPRITES = [
    ("kelvo-menu-shortcuts-mission-icon-bg", "crosshair", "#FFFFFF", "#CFE2FF", 128),
    ("kelvo-menu-shortcuts-catalyst-lab-icon", "fizzing-flask", "#E6FFFF", "#3FFFFC", 128),
    ("kelvo-menu-shortcuts-offers-icon", "present", "#E6FFFF", "#3FFFFC", 128),
    ("kelvo-menu-shortcuts-raid-icon", "death-skull", "#E6F0FF", "#4A8BFF", 128),
    ("kelvo-menu-shortcuts-regular-events-icon", "trophy-cup", "#FFF6B0", "#FDE803", 128),
    ("kelvo-menu-shortcuts-alliance-regular-events-icon", "laurels-trophy", "#E6FFFF", "#3FFFFC", 128),
    ("kelvo-menu-shortcuts-alliance-icon", "shaking-hands", "#FFF6B0", "#FDE803", 128),
    ("kelvo-menu-shortcuts-arena-icon", "crossed-swords", "#D8FFD0", "#3FBF5A", 128),
    ("kelvo-menu-shortcuts-holiday-arena-icon", "party-popper", "#FFF6B0", "#FDE803", 128),
    ("kelvo-menu-shortcuts-black-market-icon", "swap-bag", "#E6FFFF", "#3FFFFC", 128),
    ("kelvo-menu-shortcuts-event-store-bg", "shop", "#E6F0FF", "#4A8BFF", 128),
    ("kelvo-menu-shortcuts-versus-icon", "sword-clash", "#E6FFFF", "#3FFFFC", 128),
    ("kelvo-menu-shortcuts-abyssal-zone-icon", "portal", "#F0D8FF", "#9050F0", 128),
    ("kelvo-menu-shortcuts-calendar-icon", "calendar", "#E6FFFF", "#3FFFFC", 128),
    ("kelvo-menu-shortcuts-mysterious-calendar-icon", "dice-six-faces-six", "#FFF6B0", "#FDE803", 128),
    ("kelvo-menu-shortcuts-daily-tasks-icon", "checklist", "#FFFFFF", "#CFE2FF", 128),
    ("kelvo-menu-shortcuts-deals-icon", "cash", "#FFF6B0", "#F7B500", 128),
    ("kelvo-menu-shortcuts-operations-icon", "treasure-map", "#FFF6B0", "#FDE803", 128),
    ("kelvo-menu-shortcuts-titan-icon", "monster-grasp", "#E6F0FF", "#4A8BFF", 128),
    ("kelvo-menu-shortcuts-gold-store-icon", "gold-bar", "#FFF6B0", "#FDE803", 128),
    ("kelvo-menu-shortcuts-exchange-icon", "trade", "#D8FFD0", "#3FBF5A", 128),
    ("kelvo-menu-shortcuts-daily-gold-icon", "two-coins", "#FFF6B0", "#3FBF5A", 128),
    ("kelvo-menu-shortcuts-growth-fund-icon", "sprout", "#F0D8FF", "#9050F0", 128),
    ("kelvo-menu-shortcuts-alliance-tasks-icon", "checklist", "#E6FFFF", "#3FFFFC", 128),
    ("kelvo-menu-shortcuts-power-fight-icon", "fist", "#FFD8F0", "#E040A0", 128),
    ("kelvo-menu-shortcuts-click", "click", "#FFF59A", "#F7B500", 96),
    ("kelvo-menu-shortcuts-lock", "padlock", "#E6F0FF", "#8FB0DD", 96),
    ("kelvo-menu-item-find-icon", "magnifying-glass", "#FFF59A", "#F7B500", 96),
]
# Mechanics that change how the hero's own gun handles, so they act only while the hero leads and only on it; the
# others work for the whole squad.
LEADER_MECHANICS = {"CriticalBonus", "FirstHitDamageBonus", "StunningBullets", "FastShootIfEnemiesAreNear",
                    "HighDamageAgainstLowHealth", "BonusDamageAfterHeadshots", "AccuracyIncrease",
                    "EasierPerfectReload", "BonusCritDamage", "BonusDamageIfHealthIsLow", "PerfectReloadBonusDamage"}


def element(tag, comment, **fields):
    attributes = "".join(f" {key}={quoteattr(str(value))}" for key, value in fields.items())
    return f"<!-- {comment} -->\n<{tag}{attributes}/>\n"


def hero_definition(h):
    return element("HeroDefinition", f"How {h.name} looks in the menus: text keys, card sprite, face and picture.",
                   localizationId=f"ID_Hero{h.id}", analyticsId=h.id.lower(),
                   heroBigCardSpriteName=f"hero-card-{h.id}", heroFaceOffset="0 0.12", gameHeroFaceOffset="0 0.2",
                   bigTexture=f"art/heroes/{h.id}.png")


def weapon_definition(h):
    return element("WeaponDefinition", f"{h.name}'s gun: its texts, picture, kind and mission assets.",
                   localizationId=f"ID_{h.weaponId}", descriptionId=f"ID_{h.weaponId}-description",
                   shortDescriptionId=f"ID_{h.weaponId}-short", sprite=f"art/weapons/{h.weaponId}.png",
                   weaponSpriteSize="256 128", weaponType=CLASS_TO_WEAPON_TYPE[h.heroClass],
                   weaponReference=f"prefabs/weapons/{h.weaponId}.xml",
                   weaponModel=f"art/models/weapon_{h.weaponId}.gltf")


def armor_definition(h):
    return element("ArmorDefinition", f"{h.name}'s armor: its name and picture.", localizationId=f"ID_{h.armorId}",
                   sprite=f"art/armors/{h.armorId}.png", armorSpriteSize="256 256")


def ability_definition(h):
    _, config = ABILITIES[h.ability]
    tag = f"{ABILITY_DEFINITION_CLASSES.get(h.ability, h.ability)}AbilityDefinition"
    head = element(tag, f"{h.name}'s ability: its name, button, the mission ability it creates and its setup.",
                   localizationId=f"ID_{h.abilityId}", sprite=f"art/abilities/{h.ability}.png",
                   abilitySpriteSize="256 256",
                   gameSprite=f"ability-{h.ability}",
                   abilityType=f"Kelvo::{ABILITY_CLASSES.get(h.ability, h.ability + 'Ability')}", configType=config,
                   initialCoolDown="3")
    if h.ability not in ABILITY_SETUPS:
        return head
    values = "".join(f" {name}={quoteattr(value)}" for name, value in ABILITY_SETUP_VALUES.get(h.ability, {}).items())
    setup = f"<abilitySetup type=\"{ABILITY_SETUPS[h.ability]}\"{values}"
    children = ABILITY_SETUP_CHILDREN.get(h.ability)
    setup += f">\n    {children}\n  </abilitySetup>" if children else "/>"
    return head[:-3] + f">\n  {setup}\n</{tag}>\n"


def skill_definition(h):
    comment = f"{h.name}'s passive skill."
    head = f"<!-- {comment} -->\n<PassiveSkillDefinition localizationSkillId=\"ID_{h.skillId}\" mechanic=\"{h.mechanic}\""
    if h.mechanic not in LEADER_MECHANICS:
        return head + "/>\n"
    return (head + ">\n  <conditions><CastByLeaderCondition/></conditions>\n"
            "  <targetFilters><HeroRoleFilter leader=\"true\" wingman=\"false\"/></targetFilters>\n"
            "</PassiveSkillDefinition>\n")


def card_definitions():
    files = {}
    for family in ITEM_CARDS.values():
        for e in ELEMENTS:
            files[f"{family}{e}"] = element("CardDefinition", f"The {e.lower()} {family.lower()} of every grade.",
                                            cardNameId=f"ID_Card{family}", cardLookSpriteName=f"card-{family}-{e}")
    for tier in range(1, 8):
        for e in ELEMENTS:
            files[f"CatalystTier{tier}{e}"] = element(
                "CatalystCardDefinition", f"The {e.lower()} catalyst of tier {tier}.",
                cardNameId=f"ID_CatalystTier{tier}{e}", cardLookSpriteName=f"card-Catalyst-{e}", tier=tier,
                element=e, menuSpriteName=f"card-Catalyst-{e}")
        files[f"CatalystTier{tier}Random"] = element(
            "CatalystCardDefinition", f"A catalyst of tier {tier} of any element, as crates show it.",
            cardNameId=f"ID_CatalystTier{tier}Random", cardLookSpriteName="card-Catalyst-Random", tier=tier,
            menuSpriteName="card-Catalyst-Random")
    return files


def sprite_manifest():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The roster's card looks, by family and element, its ability buttons, the reward cards and the item "
             "slots' parts. -->", "<sprites>"]
    for family, icon in CARD_ICONS.items():
        for e in ELEMENTS:
            tint, shade = ELEMENT_TINTS[e]
            lines.append(f'  <sprite name="card-{family}-{e}" icon="{icon}" tint="{tint}" shade="{shade}" size="128"/>')
    for e in ELEMENTS:
        tint, shade = ELEMENT_TINTS[e]
        lines.append(f'  <sprite name="card-Catalyst-{e}" icon="crystal-growth" tint="{tint}" shade="{shade}" size="128"/>')
    lines.append('  <sprite name="card-Catalyst-Random" icon="crystal-growth" tint="#FFFFFF" shade="#7F9CC8" size="128"/>')
    for ability, icon in sorted(ABILITY_ICONS.items()):
        lines.append(f'  <sprite name="ability-{ability}" icon="{icon}" tint="#7FFFFD" shade="#1FA8E0" size="128"/>')
    lines += [f'  <sprite name="{n}" icon="{i}" tint="{t}" shade="{s}" size="128"/>' for n, i, t, s in REWARD_CARDS]
    lines += ["  " + sprite for sprite in ITEM_SPRITES]
    lines.append("  <!-- The places where a missing card is found: a mission, the catalyst lab, an offer, the raids, the live "
                 "events, and the marks of a place to go and a locked one. -->")
    lines += [f'  <sprite name="{n}" icon="{i}" tint="{t}" shade="{s}" size="{z}"/>' for n, i, t, s, z in SHORTCUT_SPRITES]
    return "\n".join(lines + ["</sprites>"]) + "\n"


def registered_classes():
    """The definition classes the game registers for the content reader; a file of any other class cannot be read,
    so the recipe writes those once their class is registered."""
    found = set()
    for source in (ROOT / "src" / "game").rglob("*.cpp"):
        found |= set(re.findall(r"KELVO_REGISTER\((?:Kelvo::)?(\w+Definition)\)", source.read_text(encoding="utf-8")))
    return found


def outputs():
    files = {}
    registered = registered_classes()

    def put(path, text):
        kind = re.search(r"<(\w+Definition)\b", text)
        if kind is None or kind.group(1) in registered:
            files[path] = text

    for h in HEROES:
        put(DEFINITIONS / "heroes" / f"{h.id}.xml", hero_definition(h))
        put(DEFINITIONS / "weapons" / f"{h.weaponId}.xml", weapon_definition(h))
        put(DEFINITIONS / "armors" / f"{h.armorId}.xml", armor_definition(h))
        put(DEFINITIONS / "abilities" / f"{h.abilityId}.xml", ability_definition(h))
        put(DEFINITIONS / "passive skills" / f"{h.skillId}.xml", skill_definition(h))
    for name, text in card_definitions().items():
        put(DEFINITIONS / "cards" / f"{name}.xml", text)
    files[CONTENT / "sprites" / "roster.xml"] = sprite_manifest()
    return files


ROSTER_FOLDERS = [DEFINITIONS / name for name in ("heroes", "weapons", "armors", "abilities", "passive skills", "cards")]


def stale(files):
    """Files in the roster's own folders that it no longer writes."""
    folders = [folder for folder in ROSTER_FOLDERS if folder.exists()]
    return [p for folder in folders for p in folder.glob("*.xml") if p not in files]


def main(argv=None):
    return outputs_main(argv, __doc__, "tools/roster/make_definitions.py", outputs, stale)


if __name__ == "__main__":
    sys.exit(main())
