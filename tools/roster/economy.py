"""The numbers of the roster's economy: what each level costs and gives, from a few anchors per curve.

The anchors are chosen for the pace of play: a mission pays a few hundred soft currency and a card or two in its
first hours, so the first upgrades of an item cost about that, and each later level asks a little more than the
one before it, never a jump.
"""
from curves import geometric, power, rising
from roster import GRADES

# Levels of an item per grade: an item's table climbs Iron, Bronze, Silver, Gold, Platinum in order.
LEVELS_PER_GRADE = 8

# Weapon handling per class: time between shots (s), magazine, reload (s), accuracy and critical chance at the
# first and the last level, and the share of the hero's damage each class deals per second at level 1.
WEAPON_CLASSES = {
    "Assault": dict(cadence=(0.12, 0.10), magazine=(30, 40), reload=(2.2, 1.7), accuracy=(0.80, 0.90),
                    critical=0.05, dps=52, power=60),
    "LMG": dict(cadence=(0.09, 0.075), magazine=(80, 110), reload=(3.6, 2.8), accuracy=(0.70, 0.80),
                critical=0.04, dps=56, power=62),
    "Sniper": dict(cadence=(1.10, 0.90), magazine=(5, 8), reload=(2.8, 2.2), accuracy=(0.97, 0.995),
                   critical=0.25, dps=46, power=64),
    "Shotgun": dict(cadence=(0.80, 0.65), magazine=(6, 9), reload=(2.6, 2.0), accuracy=(0.60, 0.70),
                    critical=0.08, dps=60, power=58),
}

# Power and strength grow by this factor from the first level to the last.
GROWTH = 16.0


def grade_of_level(index):
    """The grade of the item row at index (0-based)."""
    return GRADES[min(index // LEVELS_PER_GRADE, len(GRADES) - 1)]


def item_prices(count, scale=1.0):
    """(cards, soft) to reach each item row; the first row is where an item starts, so it costs nothing."""
    soft = rising(geometric(150 * scale, 42000 * scale, count - 1))
    # Each grade starts its cards over at a few, since its cards are rarer than the grade's before.
    cards = [1 + index % LEVELS_PER_GRADE + GRADES.index(grade_of_level(index)) for index in range(1, count)]
    return [(0, 0)] + list(zip(cards, soft))


def item_powers(first, count):
    return rising(geometric(first, first * GROWTH, count))


def hero_levels(count):
    """(levelXP, power, health) per hero level."""
    xp = rising(geometric(100, 60000, count))
    powers = rising(geometric(40, 40 * GROWTH, count))
    health = rising(geometric(600, 600 * 9, count))
    return list(zip(xp, powers, health))


def tiers():
    """(tier, tierCards, unlockTierCards, softCurrencyCost, tierPowerCoef) for tiers 1 to 7."""
    evolve = [10, 20, 40, 80, 150, 250, 400]
    unlock = [10, 30, 60, 120, 240, 400, 650]
    soft = [0, 2500, 10000, 30000, 75000, 150000, 300000]
    coefficients = [1.0, 1.2, 1.45, 1.75, 2.1, 2.5, 3.0]
    return [(t + 1, evolve[t], unlock[t], soft[t], coefficients[t]) for t in range(7)]


def ascensions():
    """(itemLevel, cardCount, catalyst tier, softCost, ascensionPowerCoef, power); row 0 is before any ascension."""
    rows = [(0, 0, 0, 0, 1.0, 0)]
    cards = [3, 4, 5, 6, 7, 8, 10]
    soft = rising(geometric(25000, 320000, 7))
    for level in range(1, 8):
        rows.append((level, cards[level - 1], level, soft[level - 1], round(1.0 + 0.1 * level, 2), 100 * level))
    return rows


def skill_prices(count):
    """(soft, skill points) to reach each skill level."""
    soft = rising(geometric(300, 60000, count))
    points = [1 + index // 4 for index in range(count)]
    return list(zip(soft, points))


def vip_points(count):
    """Points needed for VIP levels 0 to count - 1: the top level is within what offline play holds."""
    return [0] + rising(power(100, 350000, count - 1, 2.6))


def vip_limits(level):
    """The daily limits of a VIP level, in the sheet's column order after levelPoints."""
    return [
        level // 2,                       # dailyTickets
        1 + level // 4,                   # dailySpins
        level // 3,                       # storesRestocks
        5 * level,                        # bonusEnergy
        (level + 2) // 4,                 # hardMissionReset
        level // 5,                       # raidsReset
        level // 5,                       # darkZoneReset
        level // 6,                       # bonusRaids
        (level + 1) // 3,                 # dailyMotivations
        (level + 1) // 4,                 # dailySkillPointsRefill
        20 + 2 * level,                   # skillPoints
        level // 4,                       # dailyOpsReset
        20 * (5 + level // 2),            # versusTokenPoolSize: a win pays up to 30 tokens
    ]


VIP_ONE_TIME = [("normalMissionQuickWin10Times", 2), ("hardMissionQuickWin3Times", 4),
                ("unlimitedEnergyRecharges", 10), ("autoplayAbilityUse", 1), ("autoplayReload", 1),
                ("smarterAutoplayTargetingNecks", 3), ("smarterAutoplayTargetingHeads", 6), ("autoplaySpeed2", 5),
                ("autoplaySpeed3", 9), ("vipChat", 7), ("interstitialsDisabled", 3)]

NANOBOTS = [("nanobot1", 50), ("nanobot2", 250), ("nanobot3", 1000), ("nanobot4", 5000)]

