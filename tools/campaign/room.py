"""What a map mission leaves a challenge room for: how many enemies it sets against the player, how many stops its
route counts and how long its clock runs. The missions sheet gives each mission only challenges that fit, so that
a district's every star, and with them its crate, can be won."""
import csv
import pathlib
import xml.etree.ElementTree as ET
from collections import namedtuple
from functools import cache

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "content" / "scenes" / "missions"
CHALLENGES = ROOT / "content" / "tables" / "Configurations" / "MissionChallengeConfig.csv"

# enemies: the enemies a mission places, or None when it also sends waves or a boss's company, which leave room
# for any count; stops: the checkpoints its route counts; clock: the seconds it lasts whatever the player does, 0
# for none.
Room = namedtuple("Room", "enemies stops clock")

# The stops that the mission's progress counts; the others (a no-retreat line, a wait, a change of speed) it passes.
STOPS = ("CheckPoint", "StopAndRotatePoint", "CheckPointLinked")

# What sends enemies beyond those placed in the street.
SENDERS = ("WaveConfig", "ArenaWave", "SpawnData")

# The challenges that count enemies, hits or kills, each of them met at most once per enemy when every shot
# kills. Critical hits come by chance, so they need twice their number of enemies.
COUNTED = {"HeadshotKills": 1, "LeaderKills": 1, "Headshots": 1, "HitEnemiesWithLeader": 1, "HeadshotStreak": 1,
           "CriticalHitKills": 2, "CriticalHits": 2}


@cache
def room(scene, number):
    """The room of mission `number` of a map scene."""
    mission = next(setting for setting in _missions(scene) if setting[0] == number)[1]
    sends = any(element.tag.endswith(SENDERS) for element in mission.iter())
    placed = sum(1 for prefab in mission.iter("Prefab")
                 if prefab.get("ref", "").startswith("prefabs/enemies/"))
    clocks = [float(timed.get("duration")) for timed in mission.iter("TimedMission")]
    return Room(None if sends else placed, sum(1 for element in mission.iter() if element.tag in STOPS), max(clocks, default=0))


@cache
def challenges():
    """The challenge sheet: id -> (type, target)."""
    with open(CHALLENGES, newline="", encoding="utf-8") as file:
        return {row["id"]: (row["challengeType"], float(row["targetValue1"])) for row in csv.DictReader(file)}


def fits(challenge, space):
    """Whether a challenge can be won in a mission of that room."""
    kind, target = challenges()[challenge]
    if kind in COUNTED:
        return space.enemies is None or COUNTED[kind] * target <= space.enemies
    if kind == "CheckpointsNoDamage":
        return target <= space.stops
    if kind == "QuickGame":
        return space.clock <= target
    return True


def _missions(scene):
    """The top-level objects of a scene that hold a mission, with its number."""
    root = ET.parse(SCENES / f"{scene}.xml").getroot()
    found = []
    for child in root.iter("Object"):
        setting = child.find("MissionSetting")
        if setting is not None:
            found.append((int(setting.get("missionNumber")), child))
    return found
