"""The campaign's shape: four worlds of five districts, the missions of each district in play order, and the maps
they are played on. The missions table and the campaign's reward sets both follow it.

Each district brings one new enemy kind into its ordinary missions, mixes it with the kinds met before, and ends
in a boss or a set piece. A world plays its districts on its own table of maps: a table names, for each part a
mission can play (a kind of enemy, a boss, a set piece), the map mission that plays it."""
from collections import namedtuple

# Missions per district, world by world. World 1 opens gently; its first district is the one the first lessons
# walk through, so it holds exactly six missions.
DISTRICTS = {1: [6, 8, 8, 10, 10], 2: [10] * 5, 3: [10] * 5, 4: [10] * 5}

# A playable mission of a map: its scene, its mission number there, what wins it, the enemy kinds it sets against
# the player and the lighting moods it turns through. Its route is the scene's path of that mission.
MapMission = namedtuple("MapMission", "scene number goal kinds moods")

# The moods of a map, by a mission's place in its district: day, then the map's second mood, then night, in turn.
# The mood is the suffix of the scene's lighting scenario; day is the scene's own light.
DAY_ONLY = ("", "", "")
CITY_NIGHT = ("", "", "Night")
DUSK_NIGHT = ("", "Dusk", "Night")
STORM_NIGHT = ("", "Storm", "Night")

# What wins a mission: ride the route clearing each stop; the same with enemies sent as the player comes; keep
# something alive on the way; beat a boss; hold out through an arena's waves until its boss leaves.
ROUTE, AMBUSH, DEFEND, BOSS, ARENA = "route", "ambush", "defend", "boss", "arena"
# Hold out until the clock runs out; kill a count of enemies; kill a count before the clock runs out; hold out
# until the helicopter that comes as the clock runs out has pulled the player up; kill a count from a post.
SURVIVE, KILLS, ELIMINATE, RESCUE, STAND = "survive", "kills", "eliminate", "rescue", "stand"
# The goals that close a district: a boss, or a set piece (a defence, the arena).
FINALE_GOALS = {BOSS, DEFEND, ARENA}

# The city streets, as world 1 plays them.
CITY = {
    "walkers": MapMission("street01", 1, ROUTE, {"walker", "brute"}, CITY_NIGHT),
    "walkersBack": MapMission("street02", 1, ROUTE, {"walker"}, DAY_ONLY),
    "barricade": MapMission("streetBarricade", 1, ROUTE, {"walker"}, DAY_ONLY),
    "holdOut": MapMission("street02", 2, SURVIVE, {"walker"}, DAY_ONLY),
    "killCount": MapMission("street02", 3, KILLS, {"walker"}, DAY_ONLY),
    "eliminate": MapMission("street02", 4, ELIMINATE, {"walker"}, DAY_ONLY),
    "rescue": MapMission("street02", 6, RESCUE, {"walker", "runner"}, DAY_ONLY),
    "post": MapMission("street01", 3, STAND, {"walker"}, CITY_NIGHT),
    "helicopter": MapMission("street01", 4, KILLS, {"walker"}, CITY_NIGHT),
    "runners": MapMission("street01", 2, ROUTE, {"walker", "runner", "brute"}, CITY_NIGHT),
    "rockThrowers": MapMission("streetHazards", 2, ROUTE, {"walker", "rockThrower"}, CITY_NIGHT),
    "gasBags": MapMission("streetHazards", 3, ROUTE, {"walker", "runner", "gasBag"}, CITY_NIGHT),
    "molotovThrowers": MapMission("streetHazards", 4, ROUTE, {"walker", "runner", "molotovThrower"}, CITY_NIGHT),
    "spitters": MapMission("streetHazards", 5, ROUTE, {"walker", "runner", "gasBag", "spitter"}, CITY_NIGHT),
    "barrels": MapMission("streetHazards", 6, ROUTE, {"walker", "runner", "gasBag", "spitter", "barrel"}, CITY_NIGHT),
    "bloaters": MapMission("streetHazards", 1, ROUTE, {"walker", "rockThrower", "molotovThrower", "gasBag", "spitter",
                                                       "barrel", "bloater"}, CITY_NIGHT),
    "armoured": MapMission("streetElites", 2, AMBUSH, {"walker", "riot"}, CITY_NIGHT),
    "shadows": MapMission("streetElites", 3, AMBUSH, {"walker", "riot", "shadow"}, CITY_NIGHT),
    "kamikazes": MapMission("streetElites", 4, AMBUSH, {"walker", "runner", "shadow", "kamikaze"}, CITY_NIGHT),
    "grenadiers": MapMission("streetElites", 1, AMBUSH, {"walker", "runner", "riot", "shadow", "kamikaze",
                                                        "grenadier"}, CITY_NIGHT),
    "jetPackers": MapMission("streetSkies", 2, ROUTE, {"walker", "rockThrower", "jetPacker"}, CITY_NIGHT),
    "spiders": MapMission("streetSkies", 3, ROUTE, {"walker", "runner", "molotovThrower", "spider"}, CITY_NIGHT),
    "heads": MapMission("streetSkies", 4, ROUTE, {"walker", "spider", "head"}, CITY_NIGHT),
    "spawner": MapMission("arenaStreet", 2, AMBUSH, {"walker", "spawner"}, CITY_NIGHT),
    "riotBoss": MapMission("streetBosses", 1, BOSS, {"riotBoss"}, CITY_NIGHT),
    "shadowBoss": MapMission("streetBosses", 2, BOSS, {"shadowBoss"}, CITY_NIGHT),
    "stunBoss": MapMission("streetBosses", 3, BOSS, {"stunBruteBoss"}, CITY_NIGHT),
    "rockBoss": MapMission("streetBosses", 5, BOSS, {"walker", "rockThrowerBoss"}, CITY_NIGHT),
    "bloaterBoss": MapMission("streetBosses", 6, BOSS, {"bloaterBoss", "kamikaze", "barrel"}, CITY_NIGHT),
    "jetBoss": MapMission("streetJetBoss", 1, BOSS, {"walker", "jetPacker", "jetPackerBoss"}, CITY_NIGHT),
    "defendCar": MapMission("streetDefend", 1, DEFEND, {"walker"}, CITY_NIGHT),
    "convoy": MapMission("convoyStreet", 1, DEFEND, {"walker"}, CITY_NIGHT),
    "safeZone": MapMission("convoyStreet", 3, DEFEND, {"walker"}, CITY_NIGHT),
    "arena": MapMission("arenaStreet", 3, ARENA, {"walker"}, CITY_NIGHT),
}

# Each world's own dressed maps: a sweep through the map's ordinary kinds, and its boss fight.
SWEEP = {"walker", "runner", "brute", "molotovThrower", "rockThrower"}
HARBOUR = {
    "docks": MapMission("w2Docks", 1, AMBUSH, SWEEP, DUSK_NIGHT),
    "yard": MapMission("w2Yard", 1, AMBUSH, SWEEP | {"riot"}, DUSK_NIGHT),
    "rail": MapMission("w2Rail", 1, AMBUSH, SWEEP | {"riot"}, DUSK_NIGHT),
    "riotBoss": MapMission("w2Docks", 2, BOSS, {"walker", "runner", "kamikaze", "riotBoss"}, DUSK_NIGHT),
    "stunBoss": MapMission("w2Rail", 2, BOSS, {"walker", "runner", "stunBruteBoss"}, DUSK_NIGHT),
}
WOODS = {
    "pines": MapMission("w3Pines", 1, AMBUSH, SWEEP, DUSK_NIGHT),
    "village": MapMission("w3Village", 1, AMBUSH, SWEEP, DUSK_NIGHT),
    "lake": MapMission("w3Lake", 1, AMBUSH, SWEEP | {"riot"}, DUSK_NIGHT),
    "stunBoss": MapMission("w3Lake", 2, BOSS, {"walker", "kamikaze", "barrel", "stunBruteBoss"}, DUSK_NIGHT),
    "shadowBoss": MapMission("w3Pines", 2, BOSS, {"walker", "runner", "kamikaze", "shadowBoss"}, DUSK_NIGHT),
    "riotBoss": MapMission("w3Village", 2, BOSS, {"walker", "runner", "riotBoss"}, DUSK_NIGHT),
}
DESERT = {
    "checkpoint": MapMission("w4Checkpoint", 1, AMBUSH, SWEEP | {"riot", "grenadier"}, STORM_NIGHT),
    "airfield": MapMission("w4Airfield", 1, AMBUSH, SWEEP | {"riot"}, STORM_NIGHT),
    "camp": MapMission("w4Camp", 1, AMBUSH, SWEEP | {"riot"}, STORM_NIGHT),
    "riotBoss": MapMission("w4Airfield", 2, BOSS, {"walker", "runner", "kamikaze", "riotBoss"}, STORM_NIGHT),
    "stunBoss": MapMission("w4Checkpoint", 2, BOSS, {"walker", "runner", "kamikaze", "stunBruteBoss"}, STORM_NIGHT),
    "shadowBoss": MapMission("w4Camp", 2, BOSS, {"walker", "runner", "molotovThrower", "rockThrower", "shadowBoss"},
                             STORM_NIGHT),
}

# Each world's maps: the city streets, where a world's own dressed maps add their sweeps and take over the boss
# fights they stage.
WORLD_MAPS = {1: CITY, 2: dict(CITY, **HARBOUR), 3: dict(CITY, **WOODS), 4: dict(CITY, **DESERT)}

# Each district: the part that brings in its new kind, the earlier parts it mixes in (in turn), and the boss or set
# piece that ends it; in the first three worlds the defence of the survivors' car closes the third district, the
# allies' convoy and their safe zone close the first of worlds 2 and 3, and the arena's waves the fourth of world
# 1. The kinds come gently: walkers, runners, gas bags, armour, molotov throwers, rock throwers, spitters' acid,
# barrels, jet packers, shadows, kamikazes, spiders, bloaters, grenadiers, the spawner; then, one district each, a
# boss that closed earlier districts walks out among the ordinary fights, and last come the heads.
PLAN = {
    (1, 1): ("walkers", ["walkersBack", "barricade"], "rockBoss"),
    (1, 2): ("runners", ["walkers", "walkersBack", "barricade"], "shadowBoss"),
    (1, 3): ("gasBags", ["runners", "post", "barricade"], "defendCar"),
    (1, 4): ("armoured", ["gasBags", "runners", "barricade", "helicopter"], "arena"),
    (1, 5): ("molotovThrowers", ["armoured", "gasBags", "runners", "rescue"], "riotBoss"),
    (2, 1): ("rockThrowers", ["docks", "armoured", "molotovThrowers", "killCount"], "convoy"),
    (2, 2): ("spitters", ["yard", "rockThrowers", "rail", "molotovThrowers"], "stunBoss"),
    (2, 3): ("barrels", ["rail", "spitters", "docks", "eliminate"], "defendCar"),
    (2, 4): ("jetPackers", ["barrels", "yard", "spitters", "docks"], "jetBoss"),
    (2, 5): ("shadows", ["jetPackers", "rail", "barrels", "yard"], "shadowBoss"),
    (3, 1): ("kamikazes", ["pines", "shadows", "village", "barrels"], "safeZone"),
    (3, 2): ("spiders", ["kamikazes", "lake", "pines", "jetPackers"], "jetBoss"),
    (3, 3): ("bloaters", ["village", "spiders", "lake", "kamikazes"], "defendCar"),
    (3, 4): ("grenadiers", ["pines", "bloaters", "lake", "spiders"], "shadowBoss"),
    (3, 5): ("spawner", ["grenadiers", "village", "lake", "pines"], "bloaterBoss"),
    (4, 1): ("jetBoss", ["checkpoint", "spawner", "airfield", "grenadiers"], "stunBoss"),
    (4, 2): ("stunBoss", ["camp", "grenadiers", "checkpoint", "bloaters"], "shadowBoss"),
    (4, 3): ("riotBoss", ["airfield", "spawner", "camp", "kamikazes"], "jetBoss"),
    (4, 4): ("shadowBoss", ["checkpoint", "bloaters", "airfield", "spiders"], "riotBoss"),
    (4, 5): ("heads", ["camp", "grenadiers", "airfield", "checkpoint"], "stunBoss"),
}


# The enemy element each district brings in, with the two it mixes with.
ELEMENTS = ["Kinetic", "Electric", "Toxic", "Magnetic", "Nuclear"]

# Where in its district a boss that is no finale plays (0-based): the fifth mission, a big node on the map.
BOSS_AT = 4

# A mission of the campaign: its ids and numbers, the part it plays, the map mission and the lighting mood.
Mission = namedtuple("Mission", "mission_id world district mission display part map mood")


def district_parts(world, district, size):
    """The parts a district plays in order, the finale last. A new kind comes first and every third mission, the
    earlier parts in turn between; a boss that walks among the ordinary fights comes once, halfway, where the map
    draws a big node."""
    new, earlier, finale = PLAN[(world, district)]
    if WORLD_MAPS[world][new].goal == BOSS:
        parts = [earlier[index % len(earlier)] for index in range(size - 2)]
        return parts[:BOSS_AT] + [new] + parts[BOSS_AT:] + [finale]
    parts = []
    for index in range(size - 1):
        parts.append(new if index % 3 == 0 else earlier[(index - index // 3 - 1) % len(earlier)])
    return parts + [finale]


def mood(map_mission, index):
    """A district turns through day, the map's second mood and night, one mission each."""
    return map_mission.moods[index % len(map_mission.moods)]


def missions():
    """Every mission, in play order."""
    result = []
    mission_id = 0
    for world, sizes in DISTRICTS.items():
        display = 0
        for district, size in enumerate(sizes, start=1):
            for index, part in enumerate(district_parts(world, district, size)):
                mission_id += 1
                display += 1
                played = WORLD_MAPS[world][part]
                result.append(Mission(mission_id, world, district, index + 1, display, part, played,
                                      mood(played, index)))
    return result


def scene_name(mission):
    """The "sceneName" cell: the scene, and after a dash the lighting scenario of its mood."""
    scene = mission.map.scene
    return f"{scene}-{mission.mood}" if mission.mood else scene


MISSION_COUNT = sum(sum(sizes) for sizes in DISTRICTS.values())

# The offline campaign, played when the server cannot be reached, is the first world: its five districts on the
# device, each opened by finishing the one before.
OFFLINE_WORLD = 1
OFFLINE_MISSION_COUNT = sum(DISTRICTS[OFFLINE_WORLD])
