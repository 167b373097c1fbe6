"""How far the campaign's rewards carry a player who spends them. A hero rises no higher than the player's level,
and an item no higher than its hero's, so the player experience that the missions pay sets the pace: it gives the
player level at the start of each mission, the grade of item cards that level upgrades with, and the power of a
team whose items the gold and cards so far have raised to its heroes' level."""
import csv
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "roster"))

import economy  # noqa: E402
from layout import MISSION_COUNT  # noqa: E402

SHEETS = HERE.parent.parent / "content" / "tables" / "Configurations"

# A team is three heroes; the ability is open from the first tier, the armor only from the second.
TEAM = 3
# A weapon's power at the first level, the mean of the classes'.
WEAPON_POWER = sum(spec["power"] for spec in economy.WEAPON_CLASSES.values()) / len(economy.WEAPON_CLASSES)
PASSIVE_SKILL_LEVEL = 5


def player_xp(mission, first):
    """The player experience of a mission's reward set, and of its first-win set."""
    return (40 if first else 20) + 12 * (mission - 1)


def level_xp():
    """What reaching each player level takes, from level 1 (which takes nothing)."""
    with open(SHEETS / "PlayerLevelConfig.csv", newline="", encoding="utf-8") as file:
        return [int(row["levelXP"]) for row in csv.DictReader(file)]


def player_levels(count=MISSION_COUNT):
    """The player level at the start of each mission, when every mission before it was won once."""
    needs = level_xp()
    levels, level, banked = [], 1, 0
    for mission in range(1, count + 1):
        levels.append(level)
        banked += player_xp(mission, False) + player_xp(mission, True)
        while level < len(needs) and banked >= needs[level]:
            banked -= needs[level]
            level += 1
    return levels


def item_grade(level):
    """The grade of the cards that raise an item to `level`, the highest its hero at that level allows."""
    return economy.grade_of_level(level - 1)


def team_power(level):
    """A first-tier team at `level` with its weapons and abilities at the same level, as the roster's curves give."""
    count = len(level_xp())
    index = min(level, count) - 1
    weapon = economy.item_powers(WEAPON_POWER, count)[index]
    ability = economy.item_powers(50, count)[index]
    skill = economy.item_powers(20, count)[index] if level >= PASSIVE_SKILL_LEVEL else 0
    hero = economy.hero_levels(count)[index][1]
    return TEAM * (weapon + ability + skill + hero)
