#!/usr/bin/env python3
"""Writes the roster's built-in sheets into content/tables/Configurations: the heroes and each hero's weapon, armor,
ability and passive-skill levels, the hero level, tier and ascension tables, the cards, VIP levels, nanobots and
reward sets, and the roster's lines of content/tables/ConfigurationTables.csv.

    python3 tools/roster/make_tables.py            # after editing the roster or its economy
    python3 tools/roster/make_tables.py --check    # fails when a written sheet differs from what it would write

Run tools/config/configurations_data.py afterwards, so that the build's version record names the new sheets.
"""
import csv
import io
import json
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from curves import decimal, geometric, linear, nice, power  # noqa: E402
import economy  # noqa: E402
from roster import ABILITIES, ELEMENTS, GRADES, HEROES, TWO_VALUE_MECHANICS  # noqa: E402
from outputs import main as outputs_main  # noqa: E402

sys.path.insert(0, str(HERE.parent / "campaign"))
from layout import MISSION_COUNT, OFFLINE_MISSION_COUNT  # noqa: E402
from progress import item_grade, player_levels, player_xp  # noqa: E402

ROOT = HERE.parent.parent
TABLES = ROOT / "content" / "tables"
SHEETS = TABLES / "Configurations"
MANIFEST = TABLES / "ConfigurationTables.csv"

# Item card families: each is an elemental template per grade ("IronCapsule") and a real card per element
# ("IronCapsuleElectric").
ITEM_CARDS = {"weapon": "Capsule", "armor": "Plating", "ability": "Chip"}
CATALYST_TIERS = 7
# The roster's table classes: every sheet of them is the roster's, so the manifest's lines for them are rewritten.
ROSTER_CLASSES = {"WeaponConfig", "ArmorConfig", "SkillBase1Config", "SkillBase2Config"} | {
    table for table, _ in ABILITIES.values()}


def level_count():
    """Heroes, items and skills have a row for each player level."""
    with open(SHEETS / "PlayerLevelConfig.csv", newline="", encoding="utf-8") as file:
        return len(list(csv.reader(file))) - 1


def item_card(slot, index):
    return economy.grade_of_level(index) + ITEM_CARDS[slot]


def item_rows(slot, count, scale=1.0):
    """The item columns of each row: itemLevel, cardId, cardCount, softCost."""
    return [[index + 1, item_card(slot, index), cards, soft]
            for index, (cards, soft) in enumerate(economy.item_prices(count, scale))]


def weapon_sheet(hero, count):
    spec = economy.WEAPON_CLASSES[hero.heroClass]
    powers = economy.item_powers(spec["power"], count)
    dps = economy.item_powers(spec["dps"], count)
    cadence = linear(*spec["cadence"], count)
    magazine = [round(m) for m in linear(*spec["magazine"], count)]
    reload = linear(*spec["reload"], count)
    accuracy = linear(*spec["accuracy"], count)
    rows = []
    for index, item in enumerate(item_rows("weapon", count)):
        shot = dps[index] * cadence[index]
        rows.append(item + [powers[index], dps[index], decimal(shot), magazine[index], decimal(reload[index]),
                            decimal(cadence[index]), decimal(accuracy[index]), decimal(spec["critical"])])
    header = ["itemLevel", "cardId", "cardCount", "softCost", "power", "dps", "shotDamage", "magazineSize",
              "reloadTime", "cadence", "accuracy", "critical"]
    return header, rows


def armor_sheet(hero, count):
    powers = economy.item_powers(40, count)
    armor = geometric(60, 60 * economy.GROWTH, count)
    rows = [item + [powers[i], decimal(armor[i], 1)] for i, item in enumerate(item_rows("armor", count))]
    return ["itemLevel", "cardId", "cardCount", "softCost", "power", "armor"], rows


def ability_values(table, count):
    """The columns after rechargeTime of each ability class, per level."""
    damage = geometric(120, 120 * economy.GROWTH, count)
    grows = lambda first, last: linear(first, last, count)  # noqa: E731
    columns = {
        "AbilityBaseConfig": {},
        "AbilityDamageConfig": {"damage": damage},
        "AbilityDamageOverTimeConfig": {"damage": [d / 4 for d in damage], "time": grows(4, 8)},
        "CriticalConfig": {"critical": grows(0.2, 0.6), "duration": grows(5, 9)},
        "DamageMagazineConfig": {"damage": damage, "magazineSize": [round(v) for v in grows(3, 7)]},
        "ElectricTrapsConfig": {"damage": [d / 3 for d in damage], "duration": grows(5, 9)},
        "ExplosiveFrenzyConfig": {"fireRateBonus": grows(1.3, 1.8), "duration": grows(5, 9), "damage": damage,
                                  "probability": grows(0.2, 0.45)},
        "ExplosiveHeadsConfig": {"duration": grows(6, 10), "damage": damage, "probability": grows(0.3, 0.6)},
        "ForceWaveSlowdownConfig": {"movementSlowdown": grows(0.3, 0.6), "slowdownDuration": grows(3, 6)},
        "ForceWaveStunConfig": {"stunLength": grows(1.5, 3.5)},
        "FrenzyConfig": {"fireRateBonus": grows(1.3, 1.8), "duration": grows(5, 9)},
        "MolotovConfig": {"damage": damage, "fireDamage": [d / 6 for d in damage], "fireDuration": grows(4, 7)},
        "PoisonFrenzyConfig": {"fireRateBonus": grows(1.2, 1.6), "duration": grows(5, 9),
                               "damage": [d / 8 for d in damage]},
        "TurretConfig": {"damage": [d / 10 for d in damage], "magazineSize": [round(v) for v in grows(40, 80)],
                         "duration": grows(10, 16)},
    }
    return columns[table]


def ability_sheet(hero, count):
    table, _ = ABILITIES[hero.ability]
    powers = economy.item_powers(50, count)
    recharge = linear(20, 12, count)
    values = ability_values(table, count)
    rows = []
    for i, item in enumerate(item_rows("ability", count)):
        cells = [v[i] if isinstance(v[i], int) else decimal(v[i]) for v in values.values()]
        rows.append(item + [powers[i], decimal(recharge[i])] + cells)
    header = ["itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime"] + list(values)
    return header, rows


# The values of each mechanic at the first and the last level: (first value), or (first, second) for two.
SKILL_VALUES = {
    "CriticalBonus": [(0.02, 0.15)],
    "SlowdownEnemies": [(0.05, 0.3)],
    "FirstHitDamageBonus": [(1.2, 3.0)],
    "StunningBullets": [(10, 4), (0.5, 1.5)],
    "ReduceAbilityRechargeTime": [(0.5, 4.0)],
    "FastShootIfEnemiesAreNear": [(1.05, 1.4), (6, 10)],
    "ReflectDamage": [(0.05, 0.3)],
    "HighDamageAgainstLowHealth": [(1.2, 2.5), (0.2, 0.35)],
    "BonusDamageAfterHeadshots": [(1.1, 1.6), (3, 6)],
    "AccuracyIncrease": [(0.02, 0.12)],
    "EasierPerfectReload": [(0.05, 0.4)],
    "BonusCritDamage": [(0.2, 1.5)],
    "BonusDamageIfHealthIsLow": [(1.2, 2.0), (0.3, 0.45)],
    "ReduceEnemyHealths": [(0.02, 0.12)],
    "IncreaseHealth": [(50, 1500)],
    "PerfectReloadBonusDamage": [(1.1, 1.8), (3, 6)],
    "SlowdownProjectiles": [(0.05, 0.35)],
}


def skill_table(hero):
    return "SkillBase2Config" if hero.mechanic in TWO_VALUE_MECHANICS else "SkillBase1Config"


def skill_sheet(hero, count):
    powers = economy.item_powers(20, count)
    prices = economy.skill_prices(count)
    values = [linear(first, last, count) for first, last in SKILL_VALUES[hero.mechanic]]
    rows = [[i + 1, prices[i][0], prices[i][1], powers[i]] + [decimal(v[i]) for v in values] for i in range(count)]
    names = ["skillValue1", "skillValue2"] if len(values) == 2 else ["skillValue"]
    return ["skillLevel", "price", "skillPointPrice", "power"] + names, rows


def heroes_sheet():
    header = ["heroId", "heroType", "damageType", "factionType", "weaponId", "abilityId", "armorId",
              "passiveSkillId", "unlocked", "unlockedInEvent", "startTier", "maxTier", "abilityUnlockTier",
              "armorUnlockTier"]
    # The ability is usable from the first tier, so that a new player's leader has it; the armor comes with the
    # first evolution.
    rows = [[h.id, h.heroClass, h.element, h.faction, h.weaponId, h.abilityId, h.armorId, h.skillId,
             str(h.unlocked).lower(), "false", h.startTier, 7, 1, 2] for h in HEROES]
    return header, rows


def hero_level_sheet(count):
    rows = [[level + 1, xp, p, health] for level, (xp, p, health) in enumerate(economy.hero_levels(count))]
    return ["heroLevel", "levelXP", "power", "health"], rows


def tier_sheet():
    rows = [[t, cards, unlock, soft, decimal(coef)] for t, cards, unlock, soft, coef in economy.tiers()]
    return ["tier", "tierCards", "unlockTierCards", "softCurrencyCost", "tierPowerCoef"], rows


def ascension_sheet():
    rows = [[level, cards, f"CatalystTier{tier}" if tier else "-", soft, decimal(coef), p]
            for level, cards, tier, soft, coef, p in economy.ascensions()]
    return ["itemLevel", "cardCount", "cardId", "softCost", "ascensionPowerCoef", "power"], rows


def card_sheet():
    header = ["cardId", "cardType", "isHeroCard", "isInRaids", "isInStore", "IsElementalCard", "hasRandomElement"]
    rows = [[h.id, "Hero", "true", "true", "", "false", "false"] for h in HEROES]
    for family in ITEM_CARDS.values():
        for grade in GRADES:
            rows.append([grade + family, "Item", "false", "false", "", "true", "false"])
            rows += [[grade + family + element, "Item", "false", "true", "", "false", "false"] for element in ELEMENTS]
    for tier in range(1, CATALYST_TIERS + 1):
        rows.append([f"CatalystTier{tier}", "Catalyst", "false", "false", "", "true", "false"])
        rows.append([f"CatalystTier{tier}Random", "Catalyst", "false", "false", "", "true", "true"])
        rows += [[f"CatalystTier{tier}{e}", "Catalyst", "false", "false", "", "false", "false"] for e in ELEMENTS]
    return header, rows


def vip_sheet():
    header = ["vipLevel", "levelPoints", "dailyTickets", "dailySpins", "storesRestocks", "bonusEnergy",
              "hardMissionReset", "raidsReset", "darkZoneReset", "bonusRaids", "dailyMotivations",
              "dailySkillPointsRefill", "skillPoints", "dailyOpsReset", "versusTokenPoolSize"]
    points = economy.vip_points(31)
    return header, [[level, points[level]] + economy.vip_limits(level) for level in range(31)]


def max_power(count):
    """Above the power of any hero at its highest level, tier, ascension and items, rounded up."""
    levels = economy.hero_levels(count)
    top_coef = economy.tiers()[-1][4] * max(row[4] for row in economy.ascensions())
    strongest = 0
    for h in HEROES:
        weapon = economy.item_powers(economy.WEAPON_CLASSES[h.heroClass]["power"], count)[-1]
        items = weapon + economy.item_powers(40, count)[-1] + economy.item_powers(50, count)[-1]
        skill = economy.item_powers(20, count)[-1]
        strongest = max(strongest, (items + skill + levels[-1][1]) * top_coef)
    return int(math.ceil(strongest * 1.1 / 1000.0)) * 1000


def constants_sheet(count):
    rows = [["SecretHeroes", 2], ["PassiveSkillUnlockLevel", 5], ["MaxPower", max_power(count)]]
    return ["Id", "Value"], rows


def chance(count):
    """A chance table that gives exactly count units."""
    return [0] * (count - 1) + [1]


# The player level at the start of each campaign mission.
CAMPAIGN_LEVELS = player_levels()


def campaign_reward(mission, hard=False, first=False):
    """A campaign mission's reward set: soft, experience, nanobots and the cards of the roster's early heroes."""
    scale = (1.6 if hard else 1.0) * (2.0 if first else 1.0)
    soft = nice(140 * mission ** 1.15 * scale)
    cards = {"IronCapsuleKinetic": [0.4, 0.4, 0.2], "IronCapsuleElectric": [0.5, 0.3]}
    if mission >= 2:
        cards["IronChipKinetic"] = [0.6, 0.3]
    if mission >= 4:
        cards["IronPlatingKinetic"] = [0.6, 0.3]
    # Past the iron levels, the cards of the grade that the player's level has brought the items to, for the
    # first heroes' elements, so that the gold a player earns finds cards to spend with.
    grade = item_grade(CAMPAIGN_LEVELS[mission - 1])
    if grade != GRADES[0]:
        cards.update({f"{grade}{family}{element}": [0.5, 0.3] for element in ("Kinetic", "Electric")
                      for family in ITEM_CARDS.values()})
    if hard:
        cards.setdefault("BronzeCapsuleKinetic", [0.5])
        # Every fifth Hard set holds hero cards, which limits that mission's Hard wins a day.
        if mission % 5 == 0 and not first:
            cards = {["Penelope", "Mira", "Rook", "Sable"][mission // 5 % 4]: chance(3), **cards}
    if first and not hard and mission == 3:
        # The item-card lesson: three cards of the leader's weapon, enough for its first upgrade, are the first card
        # the end screen shows. Hero cards would be shown before any item card, so this first win brings none.
        cards = dict(cards, IronCapsuleKinetic=chance(3))
    elif first:
        # The first win of each mission brings hero cards: Frost's first, so that he joins from the campaign.
        cards = {("Frost" if mission == 8 else ["Kara", "Juno", "Zane", "Kovi", "Luter", "Vex"][mission % 6]): chance(
            10 if mission == 8 else 2 + mission // 3), **cards}
    return {"softMin": soft, "softMax": nice(soft * 1.5), "cardRewards": cards,
            "nanobots": {"nanobot1": [0.6, 0.3]} if not first else {"nanobot1": chance(2), "nanobot2": [0.5]},
            "tickets": [0.5, 0.2] if mission >= 8 else [], "heroXp": nice(45 * mission * scale),
            "wingmenXp": nice(20 * mission * scale), "hardMin": 10 if first else 0, "hardMax": 20 if first else 0,
            "playerXp": player_xp(mission, first), "intel": 0}


def daily_op_reward(element, stage, first=False):
    """Daily operations pay the catalysts of their element, and an item card of it whose grade grows with the rung."""
    scale = 2.0 if first else 1.0
    item = "Iron" if stage <= 2 else "Bronze" if stage <= 4 else "Silver"
    return {"softMin": nice(400 * stage * scale), "softMax": nice(600 * stage * scale),
            "cardRewards": {f"CatalystTier1{element}": [0.5, 0.3, 0.2] if not first else chance(2 + stage),
                            **({f"CatalystTier2{element}": [0.3]} if stage >= 3 else {}),
                            f"{item}Capsule{element}": [1] if first else [0.6]},
            "nanobots": {"nanobot2": [0.5, 0.2]}, "tickets": [0.3], "heroXp": nice(120 * stage * scale),
            "wingmenXp": nice(60 * stage * scale), "hardMin": 0, "hardMax": 10 * stage if first else 0,
            "playerXp": nice(30 * stage * scale), "intel": stage}


def offline_reward(stage):
    return {"softMin": nice(150 * stage), "softMax": nice(250 * stage),
            "cardRewards": {"IronCapsuleElectric": [0.5, 0.3], "IronChipElectric": [0.4]},
            "nanobots": {"nanobot1": [0.7, 0.3]}, "tickets": [], "heroXp": nice(50 * stage),
            "wingmenXp": nice(25 * stage), "hardMin": 0, "hardMax": 0, "playerXp": 0, "intel": 0}


EMPTY_REWARD = {"softMin": 0, "softMax": 0, "cardRewards": {}, "nanobots": {}, "tickets": [], "heroXp": 0,
                "wingmenXp": 0, "hardMin": 0, "hardMax": 0, "playerXp": 0, "intel": 0}


def reward_sets():
    sets = {"reward_DT_tutorial": dict(EMPTY_REWARD, softMin=300, softMax=300, heroXp=60, playerXp=10,
                                       cardRewards={"IronCapsuleKinetic": chance(2)}),
            "reward0": dict(EMPTY_REWARD, softMin=1000, softMax=1000, hardMin=20, hardMax=20, playerXp=30,
                            nanobots={"nanobot1": chance(3), "nanobot2": chance(1)})}
    for kind, hard, first in (("", False, False), ("H", True, False), ("FW", False, True), ("HFW", True, True)):
        for mission in range(1, MISSION_COUNT + 1):
            sets[f"reward{mission}{kind}"] = campaign_reward(mission, hard, first)
    for first in (False, True):
        for letter, element in zip("KTMNE", ELEMENTS):
            for stage in range(1, 6):
                sets[f"DO{letter}{stage}{'FW' if first else ''}"] = daily_op_reward(element, stage, first)
    sets["rewardEmpty"] = dict(EMPTY_REWARD)
    for stage in range(1, OFFLINE_MISSION_COUNT + 1):
        sets[f"rewardOffline{stage}"] = offline_reward(stage)
    return sets


def compact(value):
    return json.dumps(value, separators=(",", ":")) if value else ""


def reward_sheet():
    header = ["id", "softMin", "softMax", "cardRewards", "nanobots", "tickets", "heroXp", "wingmenXp", "hardMin",
              "hardMax", "playerXp", "intel"]
    rows = [[name] + [compact(r[c]) if c in ("cardRewards", "nanobots", "tickets") else r[c] for c in header[1:]]
            for name, r in reward_sets().items()]
    return header, rows


def simple(header, rows):
    return header, [list(row) for row in rows]


def hero_sheets(count):
    """The sheets of every hero's items: {sheet: (table class, (header, rows))}."""
    sheets = {}
    for h in HEROES:
        sheets[h.weaponId] = ("WeaponConfig", weapon_sheet(h, count))
        sheets[h.armorId] = ("ArmorConfig", armor_sheet(h, count))
        sheets[h.abilityId] = (ABILITIES[h.ability][0], ability_sheet(h, count))
        sheets[h.skillId] = (skill_table(h), skill_sheet(h, count))
    return sheets


def shared_sheets(count):
    return {
        "HeroesConfig": heroes_sheet(),
        "HeroLevelConfig": hero_level_sheet(count),
        "HeroTierConfig": tier_sheet(),
        "AscensionConfig": ascension_sheet(),
        "HeroesConstantConfig": constants_sheet(count),
        "CardConfig": card_sheet(),
        "VipLevelConfig": vip_sheet(),
        "VipOneTimeConfig": simple(["id", "vipLevel"], economy.VIP_ONE_TIME),
        "Nanobots": simple(["id", "amount"], economy.NANOBOTS),
        "RewardSets": reward_sheet(),
    }


def csv_text(header, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(rows)
    return out.getvalue()


def manifest_text(item_sheets):
    """The manifest with the roster's lines rewritten: other sheets keep their lines and order."""
    with open(MANIFEST, newline="", encoding="utf-8") as file:
        header, *lines = list(csv.reader(file))
    kept = [line for line in lines if line[1] not in ROSTER_CLASSES]
    roster = [[sheet, table] for sheet, (table, _) in item_sheets.items()]
    return csv_text(header, roster + kept)


def outputs():
    """{path: text} of every file this recipe writes."""
    count = level_count()
    item_sheets = hero_sheets(count)
    files = {SHEETS / f"{sheet}.csv": csv_text(*table) for sheet, (_, table) in item_sheets.items()}
    files.update({SHEETS / f"{sheet}.csv": csv_text(*table) for sheet, table in shared_sheets(count).items()})
    files[MANIFEST] = manifest_text(item_sheets)
    return files


def stale_roster_sheets(files):
    """Sheets of the roster's table classes that the roster no longer names."""
    with open(MANIFEST, newline="", encoding="utf-8") as file:
        lines = list(csv.reader(file))[1:]
    return [SHEETS / f"{sheet}.csv" for sheet, table in lines
            if table in ROSTER_CLASSES and SHEETS / f"{sheet}.csv" not in files]


def main(argv=None):
    return outputs_main(argv, __doc__, "tools/roster/make_tables.py", outputs, stale_roster_sheets)


if __name__ == "__main__":
    sys.exit(main())
