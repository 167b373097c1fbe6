#!/usr/bin/env python3
"""Writes the roster's translations: one block in each of content/text/en.txt, qa.txt and the downloaded
content/remote/text/de.txt, from its header
line to the end of the block, holding the heroes' names, quotes and stories, their items and skills, the cards,
the statistic names and the VIP lines.

    python3 tools/roster/make_texts.py            # after editing the roster or its texts
    python3 tools/roster/make_texts.py --check    # fails when a file's block differs from what it would write
"""
import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import texts  # noqa: E402
from roster import ELEMENTS, FACTIONS, GRADES, HEROES  # noqa: E402

ROOT = HERE.parent.parent
TEXT = ROOT / "content" / "text"
REMOTE_TEXT = ROOT / "content" / "remote" / "text"
HEADER = "# The hero roster: heroes, items, skills, cards, statistics and VIP levels."
END = "# End of the hero roster."

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII"]
ELEMENT_NAMES = {"Kinetic": "Kinetisch", "Toxic": "Toxisch", "Magnetic": "Magnetisch", "Nuclear": "Nuklear",
                 "Electric": "Elektrisch"}
GRADE_NAMES = {"Iron": "Eisen", "Bronze": "Bronze", "Silver": "Silber", "Gold": "Gold", "Platinum": "Platin"}
CARD_NAMES = {"Capsule": ("Weapon Capsule", "Waffenkapsel"), "Plating": ("Armor Plating", "Panzerplatte"),
              "Chip": ("Ability Chip", "Fähigkeitschip")}
WEAPON_TYPES = {"AssaultRifle": ("Assault", "Sturm"), "LMG": ("Machine Gunner", "MG-Schütze"),
                "SniperRifle": ("Sniper", "Scharfschütze"), "Shotgun": ("Shotgunner", "Schrotschütze")}

# (id, English, German)
STATISTICS = [
    ("ID_Power", "Power", "Stärke"), ("ID_Damage", "Damage", "Schaden"),
    ("ID_MagazineSize", "Magazine", "Magazin"), ("ID_Accuracy", "Accuracy", "Genauigkeit"),
    ("ID_FireRate", "Fire rate", "Feuerrate"), ("ID_Reload", "Reload", "Nachladen"),
    ("ID_Health", "Health", "Gesundheit"), ("ID_AbilityCooldown", "Recharge", "Aufladen"),
    ("ID_AbilityDamage", "Ability damage", "Fähigkeitsschaden"), ("ID_Duration", "Duration", "Dauer"),
    ("ID_AbilityFireDamage", "Fire damage", "Feuerschaden"),
    ("ID_AbilityFireDuration", "Fire duration", "Branddauer"),
    ("ID_AbilityCritical", "Critical chance", "Kritische Chance"),
    ("ID_DamageOverTime", "Damage over time", "Schaden über Zeit"), ("ID_Ammo", "Ammo", "Munition"),
    ("ID_Slow", "Slowdown", "Verlangsamung"), ("ID_StunLength", "Stun", "Betäubung"),
    ("ID_XPerSecondsShort", "{0}/s", "{0}/s"),
    ("ID_SlotButtonDetails", "Details", "Details"), ("ID_SlotButtonUpgrade", "Upgrade", "Verbessern"),
    ("ID_Unlimited", "Unlimited", "Unbegrenzt"),
]

VIP_ONE_TIME = [
    ("ID_VipInterstitialAdsOff", "No ads between missions", "Keine Werbung zwischen Missionen"),
    ("ID_VipChatFeature", "VIP chat", "VIP-Chat"),
    ("ID_VipQuickWinNormalCampaign", "Quick win 10 times in normal missions",
     "Schnellsieg 10-mal in normalen Missionen"),
    ("ID_VipQuickWinHardCampaign", "Quick win 3 times in hard missions", "Schnellsieg 3-mal in schweren Missionen"),
    ("ID_VipUnlimitedEnergyRecharges", "Unlimited energy refills", "Unbegrenzte Energieauffüllungen"),
    ("ID_VipAutoplayAbilityUse", "Auto-play uses the ability", "Automatisches Spiel setzt die Fähigkeit ein"),
    ("ID_VipAutoplayAutoReload", "Auto-play reloads", "Automatisches Spiel lädt nach"),
    ("ID_VipSmarterAutoplayTargetingNecks", "Auto-play aims at necks", "Automatisches Spiel zielt auf Hälse"),
    ("ID_VipSmarterAutoplayTargetingHeads", "Auto-play aims at heads", "Automatisches Spiel zielt auf Köpfe"),
    ("ID_VipAutoplaySpeedTwo", "Auto-play at 1.5x speed", "Automatisches Spiel mit 1,5-facher Geschwindigkeit"),
    ("ID_VipAutoplaySpeedThree", "Auto-play at 2x speed", "Automatisches Spiel mit doppelter Geschwindigkeit"),
]
# (key, English limit, German limit): each gives "ID_VipInc" + key ({0} the rise, {1} the new value) and "ID_Vip" +
# key ({0} the value).
VIP_LIMITS = [
    ("FreeDailyQuickWinTickets", "free quick-win tickets a day", "kostenlose Schnellsieg-Tickets am Tag"),
    ("DailySpinsLimit", "spins a day", "Drehungen am Tag"),
    ("DailyStoreRestocksLimit", "store restocks a day", "Ladenauffüllungen am Tag"),
    ("BonusEnergyPerRecharge", "bonus energy per refill", "Bonusenergie je Auffüllung"),
    ("HardModeMissionDailyResetLimit", "hard mission resets a day", "Rücksetzungen schwerer Missionen am Tag"),
    ("RaidsDailyResetLimit", "raid resets a day", "Raubzug-Rücksetzungen am Tag"),
    ("DarkZoneDailyResetLimit", "dark zone resets a day", "Rücksetzungen der dunklen Zone am Tag"),
    ("BonusRaids", "bonus raids", "Bonus-Raubzüge"),
    ("BonusDailyMotivations", "motivations a day", "Motivationen am Tag"),
    ("BonusDailySkillPointsRefill", "skill point refills a day", "Fertigkeitspunkt-Auffüllungen am Tag"),
    ("SkillPointsCap", "skill points at most", "Fertigkeitspunkte höchstens"),
    ("DailyOpsDailyResetLimit", "daily operation resets a day", "Rücksetzungen täglicher Einsätze am Tag"),
    ("VersusTokenPoolSize", "versus tokens at most", "Duellmarken höchstens"),
]


def hero_entries():
    """(id, English, German) of every hero's own texts and its items'."""
    lines = []
    for h in HEROES:
        quote, story, quote_de, story_de = texts.HERO_LINES[h.id]
        lines += [(f"ID_Hero{h.id}", h.name, h.name), (f"ID_Hero{h.id}-quote", quote, quote_de),
                  (f"ID_Hero{h.id}-description", story, story_de)]
        weapon, weapon_de = texts.WEAPON_NAMES[h.weapon]
        long, short, long_de, short_de = texts.WEAPON_CLASS_TEXTS[h.heroClass]
        lines += [(f"ID_{h.weaponId}", f"{h.name}'s {weapon}", f"{weapon_de} von {h.name}"),
                  (f"ID_{h.weaponId}-description", long, long_de), (f"ID_{h.weaponId}-short", short, short_de)]
        armor, armor_de = texts.ARMOR_NAMES[h.armor]
        lines.append((f"ID_{h.armorId}", f"{h.name}'s {armor}", f"{armor_de} von {h.name}"))
        name, text, name_de, text_de = texts.ABILITY_TEXTS[h.ability]
        lines += [(f"ID_{h.abilityId}", name, name_de), (f"ID_{h.abilityId}-description", text, text_de)]
        skill, skill_de = texts.SKILL_NAMES[h.skill]
        text, text_de = texts.SKILL_TEXTS[h.mechanic]
        lines += [(f"ID_{h.skillId}", skill, skill_de), (f"ID_{h.skillId}-description", text, text_de)]
    return lines


def kind_entries():
    """Elements, factions, weapon types, grades, item cards and catalysts."""
    lines = []
    for element in ELEMENTS:
        german = ELEMENT_NAMES[element]
        lines += [(f"ID_Element{element}", element, german),
                  (f"ID_Element{element}Hero", f"{element} hero", f"{german}er Held")]
    lines += [(f"ID_Faction{f}", {"RPack": "R-Pack", "IvoryTower": "Ivory Tower"}.get(f, f),
               {"RPack": "R-Rudel", "IvoryTower": "Elfenbeinturm", "Order": "Orden", "Mercs": "Söldner",
                "Misfits": "Außenseiter", "Followers": "Anhänger", "Dragons": "Drachen", "Elites": "Elite",
                "Agents": "Agenten", "Warthogs": "Warzenschweine", "Syndicate": "Syndikat"}.get(f, f))
              for f in FACTIONS]
    lines += [(f"ID_WeaponType{kind}", english, german) for kind, (english, german) in WEAPON_TYPES.items()]
    lines += [(f"ID_Grade{grade}", grade, GRADE_NAMES[grade]) for grade in GRADES]
    lines += [(f"ID_Card{family}", english, german) for family, (english, german) in CARD_NAMES.items()]
    for tier in range(1, 8):
        for element in ELEMENTS:
            lines.append((f"ID_CatalystTier{tier}{element}", f"{element} Catalyst {ROMAN[tier - 1]}",
                          f"{ELEMENT_NAMES[element]}er Katalysator {ROMAN[tier - 1]}"))
        lines.append((f"ID_CatalystTier{tier}Random", f"Catalyst {ROMAN[tier - 1]} of any element",
                      f"Katalysator {ROMAN[tier - 1]} eines beliebigen Elements"))
    return lines


def vip_entries():
    lines = list(VIP_ONE_TIME)
    for key, english, german in VIP_LIMITS:
        lines += [(f"ID_VipInc{key}", "{0} " + english + " (now {1})", "{0} " + german + " (jetzt {1})"),
                  (f"ID_Vip{key}", "{0} " + english, "{0} " + german)]
    return lines


def entries():
    return hero_entries() + kind_entries() + [(i, e, g) for i, e, g in STATISTICS] + vip_entries()


def block(language):
    column = {"en": 1, "de": 2, "qa": 1}[language]
    lines = [HEADER]
    for entry in entries():
        text = entry[column]
        lines.append(f"{entry[0]} = {'[' + text + ']' if language == 'qa' else text}")
    return "\n".join(lines + [END]) + "\n"


def replaced(text, language):
    """The file's text with the roster's block replaced, or appended when it has none."""
    new = block(language)
    if HEADER in text:
        start = text.index(HEADER)
        end = text.index(END, start) + len(END) + 1
        return text[:start] + new + text[end:]
    return text + ("" if text.endswith("\n") else "\n") + new


def translation_file(language):
    """A language's translation file: shipped, or else downloaded from the content host."""
    path = TEXT / f"{language}.txt"
    return path if path.is_file() else REMOTE_TEXT / path.name


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    stale = []
    for language in ("en", "de", "qa"):
        path = translation_file(language)
        text = path.read_text(encoding="utf-8")
        new = replaced(text, language)
        if new != text:
            stale.append(path)
            if not args.check:
                path.write_text(new, encoding="utf-8")
    if args.check:
        for path in stale:
            print(f"{path.relative_to(ROOT)} does not hold what tools/roster/make_texts.py writes", file=sys.stderr)
        return 1 if stale else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
