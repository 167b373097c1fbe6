"""The campaign's shape: four worlds of five districts, the missions of each district in play order, and the maps
they are played on. The missions table and the campaign's reward sets both follow it.

Each district brings one new enemy kind into its ordinary missions, mixes it with the kinds met before, and ends
in a boss or a set piece. A world plays its districts on its own table of maps: a table names, for each part a
mission can play (a kind of enemy, a boss, a set piece), the map mission that plays it."""
from collections import namedtuple

# Missions per district, world by world. World 1 opens gently; its first district is the one the first lessons
# walk through, so it holds exactly six missions.
DISTRICTS = {1: [6, 8, 8, 10, 10], 2: [10] * 5, 3: [10] * 5, 4: [10] * 5}

# A playable mission of a map: its scene, its mission number there, what wins it and the enemy kinds it sets
# against the player. Its route is the scene's path of that mission; `night` says the scene has a night mood.
MapMission = namedtuple("MapMission", "scene number goal kinds night")

# What wins a mission: ride the route clearing each stop; the same with enemies sent as the player comes; keep
# something alive on the way; beat a boss; hold out through an arena's waves until its boss leaves.
ROUTE, AMBUSH, DEFEND, BOSS, ARENA = "route", "ambush", "defend", "boss", "arena"
# Hold out until the clock runs out; kill a count of enemies; kill a count before the clock runs out.
SURVIVE, KILLS, ELIMINATE = "survive", "kills", "eliminate"
# The goals that close a district: a boss, or a set piece (a defence, the arena).
FINALE_GOALS = {BOSS, DEFEND, ARENA}

# The city streets, as world 1 plays them.
CITY = {
    "walkers": MapMission("street01", 1, ROUTE, {"walker", "brute"}, True),
    "walkersBack": MapMission("street02", 1, ROUTE, {"walker"}, False),
    "barricade": MapMission("streetBarricade", 1, ROUTE, {"walker"}, False),
    "holdOut": MapMission("street02", 2, SURVIVE, {"walker"}, False),
    "killCount": MapMission("street02", 3, KILLS, {"walker"}, False),
    "eliminate": MapMission("street02", 4, ELIMINATE, {"walker"}, False),
    "runners": MapMission("street01", 2, ROUTE, {"walker", "runner", "brute"}, True),
    "rockThrowers": MapMission("streetHazards", 2, ROUTE, {"walker", "rockThrower"}, True),
    "gasBags": MapMission("streetHazards", 3, ROUTE, {"walker", "runner", "gasBag"}, True),
    "molotovThrowers": MapMission("streetHazards", 4, ROUTE, {"walker", "runner", "molotovThrower"}, True),
    "spitters": MapMission("streetHazards", 5, ROUTE, {"walker", "runner", "gasBag", "spitter"}, True),
    "barrels": MapMission("streetHazards", 6, ROUTE, {"walker", "runner", "gasBag", "spitter", "barrel"}, True),
    "bloaters": MapMission("streetHazards", 1, ROUTE, {"walker", "rockThrower", "molotovThrower", "gasBag", "spitter",
                                                       "barrel", "bloater"}, True),
    "armoured": MapMission("streetElites", 2, AMBUSH, {"walker", "riot"}, True),
    "shadows": MapMission("streetElites", 3, AMBUSH, {"walker", "riot", "shadow"}, True),
    "kamikazes": MapMission("streetElites", 4, AMBUSH, {"walker", "runner", "shadow", "kamikaze"}, True),
    "grenadiers": MapMission("streetElites", 1, AMBUSH, {"walker", "runner", "riot", "shadow", "kamikaze",
                                                        "grenadier"}, True),
    "jetPackers": MapMission("streetSkies", 2, ROUTE, {"walker", "rockThrower", "jetPacker"}, True),
    "spiders": MapMission("streetSkies", 3, ROUTE, {"walker", "runner", "molotovThrower", "spider"}, True),
    "heads": MapMission("streetSkies", 4, ROUTE, {"walker", "spider", "head"}, True),
    "spawner": MapMission("arenaStreet", 2, AMBUSH, {"walker", "spawner"}, True),
    "riotBoss": MapMission("streetBosses", 1, BOSS, {"riotBoss"}, True),
    "shadowBoss": MapMission("streetBosses", 2, BOSS, {"shadowBoss"}, True),
    "stunBoss": MapMission("streetBosses", 3, BOSS, {"stunBruteBoss"}, True),
    "jetBoss": MapMission("streetJetBoss", 1, BOSS, {"walker", "jetPacker", "jetPackerBoss"}, True),
}

# Each world's maps: the city streets, where a world's own dressed maps take over a part with one entry each. The
# worlds' own boss fights play their bosses; their other missions are yet to take parts over.
WORLD_MAPS = {
    1: CITY,
    2: dict(CITY, riotBoss=MapMission("w2Docks", 2, BOSS, {"walker", "runner", "kamikaze", "riotBoss"}, True),
            stunBoss=MapMission("w2Rail", 2, BOSS, {"walker", "runner", "stunBruteBoss"}, True)),
    3: dict(CITY, stunBoss=MapMission("w3Lake", 2, BOSS, {"walker", "kamikaze", "barrel", "stunBruteBoss"}, True),
            shadowBoss=MapMission("w3Pines", 2, BOSS, {"walker", "runner", "kamikaze", "shadowBoss"}, True),
            riotBoss=MapMission("w3Village", 2, BOSS, {"walker", "runner", "riotBoss"}, True)),
    4: dict(CITY, riotBoss=MapMission("w4Airfield", 2, BOSS, {"walker", "runner", "kamikaze", "riotBoss"}, True),
            stunBoss=MapMission("w4Checkpoint", 2, BOSS, {"walker", "runner", "kamikaze", "stunBruteBoss"}, True)),
}

# Each district: the part that brings in its new kind, the earlier parts it mixes in (in turn), and the boss or set
# piece that ends it. The kinds come gently: walkers, runners, gas bags, armour, molotov throwers, rock throwers,
# spitters' acid, barrels, jet packers, shadows, kamikazes, spiders, bloaters, grenadiers, the spawner; then, one
# district each, a boss that closed earlier districts walks out among the ordinary fights, and last come the heads.
PLAN = {
    (1, 1): ("walkers", ["walkersBack", "barricade"], "stunBoss"),
    (1, 2): ("runners", ["walkers", "walkersBack", "barricade"], "shadowBoss"),
    (1, 3): ("gasBags", ["runners", "walkersBack", "barricade"], "riotBoss"),
    (1, 4): ("armoured", ["gasBags", "runners", "barricade", "walkers"], "stunBoss"),
    (1, 5): ("molotovThrowers", ["armoured", "gasBags", "runners", "holdOut"], "riotBoss"),
    (2, 1): ("rockThrowers", ["armoured", "molotovThrowers", "killCount", "gasBags"], "shadowBoss"),
    (2, 2): ("spitters", ["rockThrowers", "armoured", "molotovThrowers", "runners"], "stunBoss"),
    (2, 3): ("barrels", ["spitters", "gasBags", "eliminate", "rockThrowers"], "riotBoss"),
    (2, 4): ("jetPackers", ["barrels", "spitters", "armoured", "molotovThrowers"], "jetBoss"),
    (2, 5): ("shadows", ["jetPackers", "barrels", "gasBags", "armoured"], "shadowBoss"),
    (3, 1): ("kamikazes", ["shadows", "jetPackers", "spitters", "barrels"], "stunBoss"),
    (3, 2): ("spiders", ["kamikazes", "shadows", "jetPackers", "gasBags"], "jetBoss"),
    (3, 3): ("bloaters", ["spiders", "kamikazes", "shadows", "armoured"], "riotBoss"),
    (3, 4): ("grenadiers", ["bloaters", "spiders", "jetPackers", "kamikazes"], "shadowBoss"),
    (3, 5): ("spawner", ["grenadiers", "bloaters", "spiders", "shadows"], "jetBoss"),
    (4, 1): ("jetBoss", ["spawner", "grenadiers", "bloaters", "kamikazes"], "stunBoss"),
    (4, 2): ("stunBoss", ["grenadiers", "spiders", "bloaters", "spawner"], "shadowBoss"),
    (4, 3): ("riotBoss", ["spawner", "grenadiers", "jetPackers", "bloaters"], "jetBoss"),
    (4, 4): ("shadowBoss", ["bloaters", "grenadiers", "kamikazes", "spawner"], "riotBoss"),
    (4, 5): ("heads", ["grenadiers", "spiders", "bloaters", "kamikazes"], "stunBoss"),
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
    """Every third mission of a district plays at night, where its map has a night."""
    return "Night" if map_mission.night and index % 3 == 2 else ""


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
