#!/usr/bin/env python3
"""Writes the campaign's sheets into content/tables/Configurations: the 192 missions of "MissionsConfig", the 42
missions of the offline campaign (the first world) in "MissionsConfigOffline" and the 20 district star crates of "DistrictCratesConfig". The reward sets the missions name come from the roster's
recipe, which reads the campaign's shape from layout.py.

    python3 tools/campaign/make_missions.py            # after editing the campaign's shape or curves
    python3 tools/campaign/make_missions.py --check    # fails when a written sheet differs from what it would write

Run tools/config/configurations_data.py afterwards, so that the build's version record names the new sheets.
"""
import csv
import io
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "roster"))

from curves import decimal, geometric, nice, rising  # noqa: E402
from layout import DISTRICTS, ELEMENTS, MISSION_COUNT, OFFLINE_WORLD, missions, scene_name  # noqa: E402
from outputs import main as outputs_main  # noqa: E402
from progress import player_levels, team_power  # noqa: E402
from room import fits, room  # noqa: E402

SHEETS = HERE.parent.parent / "content" / "tables" / "Configurations"

HEADER = ["missionId", "world", "district", "mission", "displayNumber", "modesAllowed", "levelMission", "sceneName",
          "heroType", "wingmanType", "tierRequirement", "timeLimit", "enemyMovementSpeedCoefficient",
          "enemyMovementBonusFromPlayer", "damage", "damageHard", "health", "healthHard", "challenge1", "challenge2",
          "challenge1Hard", "challenge2Hard", "energyCost", "suggestedPower", "hardmodeSuggestedPower", "enemy1Type",
          "enemy1Probability", "enemy2Type", "enemy2Probability", "enemy3Type", "enemy3Probability",
          "enemy1TypeHard", "enemy1ProbabilityHard", "enemy2TypeHard", "enemy2ProbabilityHard", "enemy3TypeHard",
          "enemy3ProbabilityHard", "rewardSet", "hardmodeRewardSet", "firstWinRewardSet",
          "firstWinHardmodeRewardSet", "description"]

# The parts about an ally, whose introduction card shows the mission's description.
ALLY_PARTS = {"convoy", "safeZone"}

# Weapon-type flags of the wing men: any kind.
ANY_WING_MEN = 15
# The first lessons need an assault leader and then a sniper; shotgun and machine-gun heroes join from the rewards
# of the first districts, so they lead only later.
EARLY_CLASSES = ["Assault", "Sniper"]
LATER_CLASSES = ["Assault", "Sniper", "Shotgun", "LMG"]
SHOTGUN_FROM, LMG_FROM = 15, 33


def hero_type(mission_id):
    if mission_id <= 2:
        return EARLY_CLASSES[mission_id - 1]
    if mission_id < SHOTGUN_FROM:
        return EARLY_CLASSES[mission_id % 2]
    classes = LATER_CLASSES if mission_id >= LMG_FROM else LATER_CLASSES[:3]
    return classes[mission_id % len(classes)]


def enemy_mix(world, district, mission, hard):
    """The district's new element leads; the world's earlier ones fill in."""
    lead = ELEMENTS[(world + district - 2) % len(ELEMENTS)]
    second = ELEMENTS[(world + district - 1) % len(ELEMENTS)]
    third = next(e for e in ELEMENTS[world - 1:] + ELEMENTS[:world - 1] if e not in (lead, second))
    if hard:
        return [(lead, 0.4), (second, 0.35), (third, 0.25)]
    share = 0.6 if mission % 2 else 0.7
    return [(lead, share), (second, decimal(0.9 - share, 2)), (third, 0.1)]


# The share of what the rewards so far can buy that a mission recommends: a player rarely holds every card his
# items ask for, and spends some of his gold elsewhere.
BUYABLE_SHARE = 0.7

# Recommended team power: from a new player's first team it climbs by the same factor each mission, but never
# above the share of what a team that spent the rewards so far could have.
POWER = rising([min(gentle, BUYABLE_SHARE * team_power(level))
                for gentle, level in zip(geometric(120, 40000, MISSION_COUNT), player_levels())])


# The missions that play the enemies at their own strength: the first four districts of world 1.
GENTLE_MISSIONS = sum(DISTRICTS[1][:4])


def enemy_strength(step):
    """The enemies' health and damage factors. Past the first districts they grow with the recommended power, so
    that a team at it meets about the same fight all the way; health a little faster than damage, since a hero's
    health grows slower than his weapon's."""
    growth = max(1.0, POWER[step] / POWER[GENTLE_MISSIONS - 1])
    return growth ** 0.45, growth ** 0.4


# The challenges that ask more than finishing, "challenge2" to "challenge12" (with "H" on Hard): every mission
# already has that one first.
CHALLENGE_TURN = 11


def challenge(turn, suffix, space, taken=()):
    """The challenge at that turn of the eleven, or the next one after it that the mission's room can hold."""
    for later in range(CHALLENGE_TURN):
        name = f"challenge{2 + (turn + later) % CHALLENGE_TURN}{suffix}"
        if name not in taken and fits(name, space):
            return name
    raise ValueError(f"no challenge fits a mission of {space}")


def challenges(step, planned):
    """The mission's two challenges in Normal and its two in Hard, turning through the eleven mission by mission."""
    space = room(planned.map.scene, planned.map.number)
    first, first_hard = challenge(step, "", space), challenge(step + 10, "H", space)
    return [first, challenge(step + 5, "", space, {first}), first_hard,
            challenge(step + 14, "H", space, {first_hard})]


def row(planned):
    mission_id, world, district, mission, display = planned[:5]
    step = mission_id - 1
    power = POWER[step]
    health, damage = enemy_strength(step)
    normal = enemy_mix(world, district, mission, False)
    hard = enemy_mix(world, district, mission, True)
    cells = [mission_id, world, district, mission, display, "Campaign", planned.map.number, scene_name(planned),
             hero_type(mission_id),
             ANY_WING_MEN, 1, -1, decimal(1 + 0.002 * step, 3), 0.1, decimal(damage, 2), decimal(1.75 * damage, 2),
             decimal(health, 2), decimal(1.9 * health, 2),
             *challenges(step, planned), 4 + world, power, nice(power * 1.6)]
    for element, share in normal:
        cells += [element, share]
    for element, share in hard:
        cells += [element, share]
    # Each mission of a map has its own briefing, true to its goal and its enemies. The allies' missions tell their
    # own task, which their card shows: their rows leave it to the map's.
    description = "" if planned.part in ALLY_PARTS else f"ID_MissionDesc_{planned.map.scene}_{planned.map.number}"
    cells += [f"reward{mission_id}", f"reward{mission_id}H", f"reward{mission_id}FW", f"reward{mission_id}HFW",
              description]
    return cells


def offline_row(planned):
    """A mission of the offline campaign, at no energy, led by the one offline hero, a sniper."""
    index = planned.mission_id
    cells = row(planned)
    cells[HEADER.index("heroType")] = "Sniper"
    cells[HEADER.index("energyCost")] = 0
    for column in ("hardmodeRewardSet", "firstWinRewardSet", "firstWinHardmodeRewardSet"):
        cells[HEADER.index(column)] = ""
    cells[HEADER.index("rewardSet")] = f"rewardOffline{index}"
    cells[HEADER.index("description")] = "ID_MissionDescOffline"
    return cells


def crate_reward(world, district, hard):
    """A district's star crate: quick-win tickets, and in Hard the cards of a hero."""
    if hard:
        hero = ["Frost", "Luter", "Vex", "Penelope", "Mira"][(district - 1) % 5]
        return [{"type": 4, "amount": 10 * world, "param": hero}]
    return [{"type": 8, "amount": 2 + district + 2 * (world - 1), "param": ""}]


def crates_sheet():
    rows = [[f"W{world}D{district}", world, district, json.dumps(crate_reward(world, district, False)),
             json.dumps(crate_reward(world, district, True))]
            for world, sizes in DISTRICTS.items() for district in range(1, len(sizes) + 1)]
    return ["Id", "World", "District", "RewardNormal", "RewardHard"], rows


def csv_text(header, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(rows)
    return out.getvalue()


def outputs():
    return {SHEETS / "MissionsConfig.csv": csv_text(HEADER, [row(mission) for mission in missions()]),
            SHEETS / "MissionsConfigOffline.csv": csv_text(HEADER, [offline_row(mission) for mission in missions()
                                                                    if mission.world == OFFLINE_WORLD]),
            SHEETS / "DistrictCratesConfig.csv": csv_text(*crates_sheet())}


def main(argv=None):
    return outputs_main(argv, __doc__, "tools/campaign/make_missions.py", outputs, lambda files: [])


if __name__ == "__main__":
    sys.exit(main())
