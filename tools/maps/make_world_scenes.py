#!/usr/bin/env python3
"""Writes the mission scenes of the maps beyond the city, content/scenes/missions/w2*.xml to w4*.xml, and their
lighting scenarios, content/definitions/lighting/<scene>-<mood>.xml, from the maps' models and moods
(tools/art/recipes/world_maps.py) and the missions below.

Every map has the same frame: its model over a ground slab, the sun, one lighting scenario per mood of its world
(the first, "-Day", is the one a mission shows unless its table row names another) with the mood's objects under
the "Lightning" root, the navigation bake and the end effects. Each mission is a route with its stops and the spawn points along it; a leg is counted from the
waypoint it leaves, so "2 8" is 8 m past the second waypoint.

    python3 tools/maps/make_world_scenes.py            # after editing a map's missions or moods
    python3 tools/maps/make_world_scenes.py --check    # fails when a written scene differs from what it would write
"""
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "art"))
sys.path.insert(0, str(HERE.parent / "roster"))

from outputs import main as outputs_main  # noqa: E402
from recipes.world_maps import MAPS, MOODS  # noqa: E402

SCENES = HERE.parent.parent / "content" / "scenes" / "missions"
SCENARIOS = HERE.parent.parent / "content" / "definitions" / "lighting"
GROUPS = "definitions/enemies/groups/"

PLACES = {"harbour": "harbour", "winter": "winter woods", "desert": "desert base"}


# ---------------------------------------------------------------------------------------------------------------
# What a mission is made of


class Stop:
    """A stop point on the route: "halt" holds until the enemies there are dead, "look" halts and turns the view
    to `angle`, "wait" halts for `seconds`, "hold" keeps the player from falling back."""

    def __init__(self, kind, leg, distance, name, angle=0.0, seconds=1.5):
        self.kind, self.leg, self.distance, self.name = kind, leg, distance, name
        self.angle, self.seconds = angle, seconds


class Spawn:
    """A spawn point: "wave" sends its waves once the player reaches its place on the route, "again" replaces its
    group as it falls for `active` seconds, "horde" sends a new wave each time the last is worn down, "stand"
    has its group stand there from the start."""

    def __init__(self, name, at, kind, waves=(), leg=1, distance=0.0, yaw=180.0, radius=2.0, line=None,
                 active=14.0, boss=None):
        self.name, self.at, self.kind, self.waves = name, at, kind, list(waves)
        self.leg, self.distance, self.yaw, self.radius, self.line = leg, distance, yaw, radius, line
        self.active, self.boss = active, boss


class Mission:
    def __init__(self, about, route, stops, spawns, mode="StreetAmbushMode", placed=(), boss_paths=()):
        self.about, self.route, self.stops, self.spawns = about, route, stops, spawns
        self.mode, self.placed, self.boss_paths = mode, list(placed), list(boss_paths)


def at_route(route, leg, distance):
    """The point `distance` metres along the leg that leaves waypoint `leg - 1`."""
    (x0, z0), (x1, z1) = route[leg - 1], route[leg]
    length = math.hypot(x1 - x0, z1 - z0)
    k = min(1.0, distance / length) if length > 0 else 0.0
    return x0 + (x1 - x0) * k, z0 + (z1 - z0) * k


def route_length(route, leg):
    (x0, z0), (x1, z1) = route[leg - 1], route[leg]
    return math.hypot(x1 - x0, z1 - z0)


# ---------------------------------------------------------------------------------------------------------------
# The missions of each map. Each map has a sweep along its lane, won when the last stop is reached and every
# enemy is dead, and a second mission on another route whose goal is a boss to bring down.


def waves(*groups):
    return [(g, d) for g, d in groups]


MISSIONS = {
    "w2Docks": [
        Mission("Along the quay past the cranes: stragglers and runners at the first stop, a pack from behind the "
                "stacks, throwers on the far side of the forklift, and a brute charge at the end of the quay.",
                [(0.0, 3.0), (0.0, 24.0), (-1.0, 44.0), (0.0, 66.0)],
                [Stop("halt", 1, 12.0, "Stop Crane"), Stop("hold", 1, 16.0, "No Retreat"),
                 Stop("halt", 2, 10.0, "Stop Sheds"), Stop("halt", 3, 18.0, "Stop Quay End")],
                [Spawn("Crane Pack", (0.5, 30.0), "wave", waves(("Street Stragglers", 0), ("Runner Pack", 4)), 1, 1),
                 Spawn("Behind Stacks", (-1.8, 55.0), "again", waves(("Side Street Pack", 0)), 1, 14, line=3,
                       yaw=150.0),
                 Spawn("Throwers", (0.5, 57.0), "wave", waves(("Thrower Pair", 0), ("Street Wedge", 5)), 2, 6),
                 Spawn("Quay End", (0.0, 78.0), "horde", waves(("Barricade Horde", 0), ("Brute Charge", 2)), 3, 4,
                       active=16.0)]),
        Mission("Back along the quay in the dark: the riot boss walks between the stacks and the cranes, its "
                "shield towards the player, while runners come off the ship's side.",
                [(0.4, 104.0), (0.4, 86.0), (-0.5, 74.0)],
                [Stop("halt", 1, 12.0, "Stop Cranes"), Stop("halt", 2, 8.0, "Stop Boss")],
                [Spawn("Boss", (0.0, 58.0), "stand", waves(("Boss Riot", 0)), yaw=0.0, radius=0.5,
                       boss=("EliteRiotBossSpawnData", "walkArea", "#riotWalk")),
                 Spawn("Ship Side", (-4.0, 67.5), "wave", waves(("Runner Pack", 0), ("Kamikaze Rush", 10)), 1, 2,
                       yaw=30.0),
                 Spawn("Warehouse Door", (3.5, 70.0), "again", waves(("Street Rush", 0)), 2, 1, yaw=330.0, radius=1.5,
                       active=20.0)],
                boss_paths=[("Riot Walk Area", "riotWalk", [(-2.5, 56.0), (2.5, 56.0), (-2.0, 62.0), (2.0, 62.0)],
                             "WalkTargets")]),
    ],
    "w2Yard": [
        Mission("Through the container yard: a wedge marches between the stacks, runners break out of the gap on "
                "the left, throwers stand on the bend and a horde fills the lane before the far crane.",
                [(-0.5, 3.0), (-0.5, 26.0), (1.0, 52.0), (0.0, 80.0)],
                [Stop("halt", 1, 14.0, "Stop Forklift"), Stop("halt", 2, 2.0, "Stop Gap"),
                 Stop("halt", 2, 20.0, "Stop Bend"), Stop("halt", 3, 20.0, "Stop Crane")],
                [Spawn("Wedge", (0.0, 36.0), "wave", waves(("Street Wedge", 0), ("Street Stragglers", 4)), 1, 2),
                 Spawn("Left Gap", (-2.0, 35.5), "again", waves(("Runner Pack", 0)), 2, 2, yaw=110.0, radius=1.0,
                       active=12.0),
                 Spawn("Bend", (1.5, 61.0), "wave", waves(("Thrower Pair", 0), ("Elite Vanguard", 6)), 2, 14, radius=1.2),
                 Spawn("Crane", (0.0, 88.0), "horde", waves(("Barricade Horde", 0), ("Barricade Horde", 1),
                                                            ("Brute Charge", 2)), 3, 8, active=18.0)]),
        Mission("The stun brute boss paces its square under the crane at the yard's end; walkers and kamikazes "
                "squeeze out of the gap on the right while the player holds.",
                [(3.5, 84.0), (3.5, 104.0)],
                [Stop("halt", 1, 8.0, "Stop Boss")],
                [Spawn("Boss", (2.0, 112.0), "stand", waves(("Boss Stun Brute", 0)), radius=0.5,
                       boss=("StunBruteBossSpawnData", "bossPathSupplier", "#brutePath")),
                 Spawn("Right Gap", (5.5, 98.0), "again", waves(("Street Rush", 0)), 1, 4, yaw=250.0, radius=1.0,
                       active=24.0),
                 Spawn("Kamikazes", (1.0, 116.0), "wave", waves(("Kamikaze Pair", 0), ("Kamikaze Pair", 12)), 1, 6,
                       line=3)],
                boss_paths=[("Brute Path", "brutePath", [(0.0, 106.0), (5.0, 106.0), (5.0, 112.0), (0.0, 112.0)],
                             "WayPointPath")]),
    ],
    "w2Rail": [
        Mission("Down the tracks between the loaded wagons: walkers at the first stop, runners off the wagons, the "
                "crane's shadow, throwers and a riot walker on the sheds' side and a brute with its pack at the end of "
                "the line.",
                [(1.0, 3.0), (1.0, 30.0), (0.5, 58.0), (1.0, 80.0)],
                [Stop("halt", 1, 16.0, "Stop Wagons"), Stop("hold", 1, 20.0, "No Retreat"),
                 Stop("halt", 2, 18.0, "Stop Crane"), Stop("halt", 3, 16.0, "Stop Line End")],
                [Spawn("First Wagons", (0.0, 32.0), "wave", waves(("Street Stragglers", 0), ("Street Rush", 5)), 1, 2),
                 Spawn("Off The Wagons", (3.5, 62.0), "again", waves(("Runner Pack", 0)), 2, 4, yaw=220.0, radius=1.2,
                       active=10.0),
                 Spawn("Sheds", (0.5, 72.0), "wave", waves(("Thrower Pair", 0), ("Elite Vanguard", 6)), 2, 8),
                 Spawn("Line End", (-1.0, 90.0), "horde", waves(("Brute Charge", 0), ("Barricade Horde", 1)), 3, 4, radius=1.5,
                       active=16.0)]),
        Mission("The stun brute boss stands at the crane with its escort of walkers, and a guard runs in from the "
                "sheds once it is hurt; the player rides back down the tracks to face it.",
                [(1.0, 100.0), (1.0, 74.0)],
                [Stop("halt", 1, 20.0, "Stop Boss")],
                [Spawn("Boss", (0.0, 58.0), "stand", waves(("Boss Escort", 0)), yaw=0.0, line=2),
                 Spawn("Boss Guard", (-2.0, 68.0), "boss", waves(("Boss Guard", 0)), 1, 1, yaw=20.0, radius=1.2),
                 Spawn("Sheds", (3.0, 70.0), "wave", waves(("Runner Pack", 0), ("Street Rush", 10)), 1, 14,
                       yaw=330.0, radius=1.2)]),
    ],
    "w3Pines": [
        Mission("Up the forest road: walkers among the snowbanks, runners out of the trees at the first car, "
                "throwers behind the fallen tree and a horde where the road runs into the firs.",
                [(0.5, 3.0), (0.5, 30.0), (-1.0, 56.0), (0.5, 78.0)],
                [Stop("halt", 1, 14.0, "Stop Car"), Stop("halt", 2, 10.0, "Stop Trees"),
                 Stop("halt", 2, 22.0, "Stop Log"), Stop("halt", 3, 18.0, "Stop Firs")],
                [Spawn("Snowbanks", (0.0, 30.0), "wave", waves(("Street Stragglers", 0), ("Runner Pack", 5)), 1, 1),
                 Spawn("Trees", (-4.5, 52.0), "again", waves(("Side Street Pack", 0)), 2, 2, yaw=150.0, radius=1.5,
                       active=12.0),
                 Spawn("Fallen Tree", (1.0, 72.0), "wave", waves(("Thrower Pair", 0), ("Street Wedge", 4)), 2, 12),
                 Spawn("Firs", (0.0, 92.0), "horde", waves(("Barricade Horde", 0), ("Brute Charge", 2)), 3, 6,
                       active=16.0)]),
        Mission("Back down the road at dusk: the shadow boss flickers between the firs and the stranded cars, "
                "and runners come out of the woods each time the player stops.",
                [(1.0, 100.0), (1.0, 78.0), (-0.5, 64.0)],
                [Stop("halt", 1, 10.0, "Stop Woods"), Stop("halt", 2, 8.0, "Stop Boss")],
                [Spawn("Boss", (0.0, 46.0), "stand", waves(("Boss Shadow", 0)), yaw=0.0, radius=0.5,
                       boss=("ShadowBossSpawnData", "bossWaypoints", "#shadowPoints")),
                 Spawn("Woods", (5.5, 72.0), "wave", waves(("Runner Pack", 0), ("Street Rush", 8)), 1, 2, yaw=300.0,
                       radius=1.5),
                 Spawn("Road", (-1.0, 48.0), "wave", waves(("Street Stragglers", 0), ("Kamikaze Rush", 10)), 2, 2,
                       yaw=0.0, radius=1.5)],
                boss_paths=[("Shadow Waypoints", "shadowPoints",
                             [(0.0, 46.0), (-3.5, 52.0), (3.0, 57.0), (-2.5, 42.0), (3.0, 43.0)], "WayPointPath")]),
    ],
    "w3Village": [
        Mission("Through the snowed-in village: walkers between the fences, runners out of the yards, throwers down "
                "the road past the fire and a brute charge before the hall.",
                [(0.0, 3.0), (0.0, 28.0), (-0.5, 54.0), (0.0, 82.0)],
                [Stop("halt", 1, 14.0, "Stop Fences"), Stop("hold", 1, 18.0, "No Retreat"),
                 Stop("halt", 2, 12.0, "Stop Yards"), Stop("halt", 3, 20.0, "Stop Hall")],
                [Spawn("Fences", (0.0, 30.0), "wave", waves(("Street Wedge", 0), ("Street Stragglers", 4)), 1, 2),
                 Spawn("Yards", (4.5, 48.0), "again", waves(("Runner Pack", 0)), 2, 4, yaw=240.0, radius=1.2,
                       active=12.0),
                 Spawn("Road", (-1.0, 84.0), "wave", waves(("Thrower Pair", 0), ("Street Rush", 6)), 3, 2),
                 Spawn("Hall", (0.0, 96.0), "horde", waves(("Brute Charge", 0), ("Barricade Horde", 2)), 3, 8,
                       active=16.0)]),
        Mission("The riot boss walks the square by the village fire behind its shield, while runners break out of "
                "the yards and walkers come down from the hall.",
                [(0.0, 28.0), (0.0, 46.0)],
                [Stop("halt", 1, 14.0, "Stop Square")],
                [Spawn("Boss", (0.0, 62.0), "stand", waves(("Boss Riot", 0)), yaw=180.0, radius=0.5,
                       boss=("EliteRiotBossSpawnData", "walkArea", "#riotWalk")),
                 Spawn("Yards", (4.5, 54.0), "again", waves(("Runner Pack", 0)), 1, 10, yaw=220.0, radius=1.2,
                       active=16.0),
                 Spawn("Hall Road", (0.0, 76.0), "wave", waves(("Street Stragglers", 0), ("Street Wedge", 8)), 1, 4,
                       line=4)],
                boss_paths=[("Riot Walk Area", "riotWalk", [(-2.5, 60.0), (2.0, 60.0), (-2.0, 65.0), (2.0, 65.0)],
                             "WalkTargets")]),
    ],
    "w3Lake": [
        Mission("Along the frozen shore: walkers off the ice by the boathouses, runners out of the camp, throwers "
                "on the jetty and a horde where the shore road bends away.",
                [(0.5, 3.0), (0.5, 26.0), (-0.5, 52.0), (0.5, 80.0)],
                [Stop("halt", 1, 12.0, "Stop Boathouse"), Stop("halt", 2, 8.0, "Stop Ice"),
                 Stop("halt", 2, 20.0, "Stop Camp"), Stop("halt", 3, 18.0, "Stop Bend")],
                [Spawn("Off The Ice", (-4.0, 28.0), "wave", waves(("Street Stragglers", 0), ("Street Rush", 5)), 1, 1,
                       yaw=120.0),
                 Spawn("Camp", (5.0, 40.0), "again", waves(("Runner Pack", 0)), 2, 2, yaw=240.0, active=10.0),
                 Spawn("Jetty", (-3.0, 68.0), "wave", waves(("Thrower Pair", 0), ("Elite Vanguard", 6)), 2, 12),
                 Spawn("Bend", (0.0, 94.0), "horde", waves(("Barricade Horde", 0), ("Brute Charge", 2)), 3, 6,
                       active=16.0)]),
        Mission("Night on the lake: the stun brute boss comes up the shore road with its escort between fuel drums "
                "that burst when shot, a guard runs out of the camp once it is hurt, and kamikazes cross the ice.",
                [(0.5, 104.0), (0.5, 80.0)],
                [Stop("halt", 1, 16.0, "Stop Boss")],
                [Spawn("Boss", (0.0, 66.0), "stand", waves(("Boss Escort", 0)), yaw=0.0, line=2),
                 Spawn("Boss Guard", (3.0, 74.0), "boss", waves(("Boss Guard", 0)), 1, 1, yaw=270.0, radius=1.2),
                 Spawn("Kamikazes", (-3.0, 66.0), "wave", waves(("Kamikaze Pair", 0), ("Kamikaze Pair", 12)), 1, 14,
                       line=3, yaw=20.0)],
                placed=[("prefabs/enemies/Barrel", "Barrel 1", (-1.6, 72.0), 20.0),
                        ("prefabs/enemies/Barrel", "Barrel 2", (1.7, 72.6), 70.0),
                        ("prefabs/enemies/Barrel", "Barrel 3", (2.3, 69.8), 140.0)]),
    ],
    "w4Checkpoint": [
        Mission("Through the checkpoint's chicane: walkers between the barriers, runners through the gap in the "
                "sand wall, throwers behind the truck and a brute charge at the inner gate.",
                [(1.5, 3.0), (1.5, 22.0), (-1.5, 32.0), (-0.5, 50.0), (1.0, 60.0), (0.0, 86.0)],
                [Stop("halt", 1, 12.0, "Stop Barriers"), Stop("halt", 2, 4.0, "Stop Gap"),
                 Stop("halt", 3, 10.0, "Stop Truck"), Stop("hold", 4, 6.0, "No Retreat"),
                 Stop("halt", 5, 18.0, "Stop Gate")],
                [Spawn("Barriers", (0.5, 36.0), "wave", waves(("Street Stragglers", 0), ("Street Wedge", 4)), 1, 2),
                 Spawn("Wall Gap", (-10.0, 34.0), "again", waves(("Runner Pack", 0)), 2, 1, yaw=90.0, radius=0.8,
                       active=12.0),
                 Spawn("Truck", (-1.0, 62.0), "wave", waves(("Thrower Pair", 0), ("Grenadier Squad", 8)), 3, 6),
                 Spawn("Inner Gate", (1.5, 104.0), "horde", waves(("Brute Charge", 0), ("Barricade Horde", 1)), 5, 6,
                       active=16.0)]),
        Mission("The stun brute boss holds the inner gate with its escort; a guard comes through the right-hand "
                "gap once it is hurt.",
                [(0.0, 64.0), (0.0, 88.0)],
                [Stop("halt", 1, 6.0, "Stop Gate")],
                [Spawn("Boss", (0.0, 106.0), "stand", waves(("Boss Escort", 0)), line=2),
                 Spawn("Boss Guard", (10.0, 78.0), "boss", waves(("Boss Guard", 0)), 1, 1, yaw=270.0, radius=0.8),
                 Spawn("Towers", (2.0, 96.0), "wave", waves(("Runner Pack", 0), ("Kamikaze Rush", 10)), 1, 6,
                       radius=1.5)]),
    ],
    "w4Airfield": [
        Mission("Across the apron between the hangars: walkers out of the first hangar, runners round the fuel "
                "tank, throwers by the trucks and a horde from the hangar at the end.",
                [(0.0, 3.0), (0.0, 30.0), (1.0, 60.0), (0.0, 88.0)],
                [Stop("halt", 1, 14.0, "Stop Hangar"), Stop("halt", 2, 10.0, "Stop Tank"),
                 Stop("halt", 2, 24.0, "Stop Trucks"), Stop("halt", 3, 18.0, "Stop End Hangar")],
                [Spawn("First Hangar", (-5.5, 32.0), "wave", waves(("Street Stragglers", 0), ("Street Rush", 4)), 1, 2,
                       yaw=100.0, radius=1.5),
                 Spawn("Fuel Tank", (5.0, 52.0), "again", waves(("Runner Pack", 0)), 2, 6, yaw=220.0, active=12.0),
                 Spawn("Trucks", (-0.5, 72.0), "wave", waves(("Thrower Pair", 0), ("Elite Vanguard", 6)), 2, 20,
                       radius=1.5),
                 Spawn("End Hangar", (0.0, 100.0), "horde", waves(("Barricade Horde", 0), ("Brute Charge", 2)), 3, 6,
                       active=16.0)]),
        Mission("The riot boss walks the apron at night between the tanks; runners and kamikazes pour out of the "
                "hangars on both sides.",
                [(0.0, 104.0), (0.0, 84.0)],
                [Stop("halt", 1, 14.0, "Stop Boss")],
                [Spawn("Boss", (0.0, 62.0), "stand", waves(("Boss Riot", 0)), yaw=0.0, radius=0.5,
                       boss=("EliteRiotBossSpawnData", "walkArea", "#riotWalk")),
                 Spawn("Left Hangar", (-5.5, 70.0), "wave", waves(("Runner Pack", 0), ("Kamikaze Rush", 12)), 1, 8,
                       yaw=60.0, radius=1.5),
                 Spawn("Right Hangar", (8.0, 66.0), "again", waves(("Street Rush", 0)), 1, 12, yaw=300.0,
                       active=20.0)],
                boss_paths=[("Riot Walk Area", "riotWalk", [(-3.0, 60.0), (3.0, 60.0), (-2.5, 66.0), (2.5, 66.0)],
                             "WalkTargets")]),
    ],
    "w4Camp": [
        Mission("Through the tent camp: walkers between the sandbags, runners from the gap in the left wall, "
                "throwers among the burning drums and a brute charge by the fuel tank.",
                [(0.0, 3.0), (0.0, 30.0), (0.5, 58.0), (0.0, 86.0)],
                [Stop("halt", 1, 12.0, "Stop Sandbags"), Stop("halt", 2, 10.0, "Stop Wall Gap"),
                 Stop("halt", 2, 24.0, "Stop Drums"), Stop("halt", 3, 18.0, "Stop Tank")],
                [Spawn("Sandbags", (1.0, 30.0), "wave", waves(("Street Wedge", 0), ("Street Stragglers", 4)), 1, 1,
                       radius=1.5),
                 Spawn("Wall Gap", (-7.6, 47.4), "again", waves(("Runner Pack", 0)), 2, 6, yaw=90.0, radius=0.8,
                       active=12.0),
                 Spawn("Drums", (0.0, 72.0), "wave", waves(("Thrower Pair", 0), ("Elite Vanguard", 6)), 2, 20),
                 Spawn("Tank", (1.0, 102.0), "horde", waves(("Brute Charge", 0), ("Barricade Horde", 1)), 3, 6, radius=1.5,
                       active=16.0)]),
        Mission("The shadow boss slips between the tents in the sandstorm, half seen, and warps each time it is "
                "hurt; walkers come down the road from the tank and through both gaps in the walls.",
                [(0.0, 44.0), (0.0, 58.0)],
                [Stop("halt", 1, 12.0, "Stop Tents")],
                [Spawn("Boss", (0.0, 76.0), "stand", waves(("Boss Shadow", 0)), yaw=180.0, radius=0.5,
                       boss=("ShadowBossSpawnData", "bossWaypoints", "#shadowPoints")),
                 Spawn("Tank Road", (1.0, 102.0), "wave", waves(("Street Stragglers", 0), ("Runner Pack", 6)), 1, 1,
                       line=4),
                 Spawn("Right Gap", (7.6, 95.8), "wave", waves(("Street Rush", 0), ("Thrower Pair", 10)), 1, 3,
                       yaw=270.0, radius=0.8),
                 Spawn("Left Gap", (-7.6, 95.8), "again", waves(("Side Street Pack", 0)), 1, 5, yaw=90.0, radius=0.8,
                       active=18.0)],
                boss_paths=[("Shadow Waypoints", "shadowPoints",
                             [(0.0, 76.0), (-3.0, 70.0), (2.5, 70.0), (-2.5, 80.0), (2.5, 79.0)], "WayPointPath")]),
    ],
}


# ---------------------------------------------------------------------------------------------------------------
# Writing the XML


def num(v):
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def vec(*values):
    return " ".join(num(v) for v in values)


def colour(c):
    return vec(*c, 1)


def lighting(scene, model, name, m):
    """The mood's settings asset: the lighting scenario the map loads by its name."""
    fields = [("sunDirection", vec(*m["sunDirection"])), ("sunColor", colour(m["sunColor"])),
              ("sunIntensity", num(m["sunIntensity"]))]
    for key in ("skyTop", "skyHorizon", "skyBottom", "ambientSky", "ambientEquator", "ambientGround", "fogColor"):
        fields.append((key, colour(m[key])))
    for key in ("fogStart", "fogEnd"):
        fields.append((key, num(m[key])))
    fields += [("rimColor", colour(m["rimColor"])), ("rimStrength", num(m["rimStrength"])),
               ("glowIntensity", num(m["glowIntensity"])), ("shadowDistance", num(m["shadowDistance"])),
               ("probes", "art/lighting/%s_%s" % (model, name.lower())), ("lightmaps", "art/lighting/%s_ao" % model),
               ("reflection", "art/lighting/%s_%s_reflection" % (model, name.lower()))]
    lines = ["<LightningScenario"]
    line = ""
    for key, value in fields:
        piece = ' %s="%s"' % (key, value)
        if len(lines[-1]) + len(line) + len(piece) > 116:
            lines[-1] += line
            lines.append("                  ")
            line = ""
        line += piece
    lines[-1] += line + "/>"
    header = "<!-- The %s mood of %s. This file is written by tools/maps/make_world_scenes.py. -->" % (
        name.lower(), scene)
    return "\n".join(['<?xml version="1.0" encoding="utf-8"?>', header] + lines) + "\n"


def mood_objects(scene, world, name):
    """The mood's own objects under the map's "Lightning" root, named like its scenario."""
    inside = weather(world, name)
    if not inside:
        return ['    <Object name="%s-%s"/>' % (scene, name)]
    return ['    <Object name="%s-%s">' % (scene, name)] + inside + ["    </Object>"]


# Weather that comes with a mood, in stretches along the lane: where it falls from and what falls.
WEATHER = {("winter", "Day"): ("Snowfall", "particles/snowfall", 0.0, 11.0),
           ("winter", "Dusk"): ("Snowfall", "particles/snowfall", 0.0, 11.0),
           ("winter", "Night"): ("Snowfall", "particles/snowfall", 0.0, 11.0),
           ("desert", "Storm"): ("Blown Sand", "particles/sand_haze", -9.0, 0.6)}


def weather(world, mood):
    if (world, mood) not in WEATHER:
        return []
    name, effect, x, y = WEATHER[(world, mood)]
    return ['      <Object name="%s %d">%s<SceneParticles effect="%s"/></Object>' % (
        name, k + 1, transform(x, z, y=y), effect) for k, z in enumerate((20.0, 60.0, 100.0))]


def frame(scene, model, world, ground, missions, about):
    day = MOODS[world]["Day"]
    items = "".join('<item ref="#mission%d"/>' % (k + 1) for k in range(len(missions)))
    if scene in VERSUS:
        items += '<item ref="#versus%d"/>' % (len(missions) + 1)
    (gx, gy, gz), (sx, sy, sz) = ground
    header = wrap("<!-- %s It loads over the game scene and sees its services. This file is written by "
                  "tools/maps/make_world_scenes.py. -->" % about, "")
    header = header[:1] + ["     " + line for line in header[1:]]
    out = ['<?xml version="1.0" encoding="utf-8"?>'] + header + [
           "<Scene>",
           '  <Object name="Scene Root">',
           '    <Component type="Tarnwick::Core::Scene"/>',
           '    <SceneInstaller parentScenes="scenes/start/kelvoGameScene"/>',
           "    <Map>",
           "      <missionSettings>%s</missionSettings>" % items,
           "    </Map>",
           "  </Object>",
           '  <Object name="Ground">',
           "    <!-- The ground as one slab under the model, so that a dropped bomb, a grenade or a body lands. -->",
           '    <BoxCollider size="%s" center="%s"/>' % (vec(sx, sy, sz), vec(gx, gy, gz)),
           '    <ModelRenderer model="art/models/%s" isStatic="true" lightIntensity="%s" lightmapIndex="0"' % (
               model, num(day["lightIntensity"])),
           '                   lightmapScaleOffset="0.03125 0.00625 0.5 0.1"/>',
           "  </Object>",
           '  <Object name="Sun">',
           '    <Transform rotation="%s"/>' % vec(*day["sunRotation"]),
           '    <Light type="Directional" color="%s" intensity="%s" shadows="true"/>' % (
               day["sunLight"], num(day["sunIntensity"])),
           "  </Object>",
           '  <Object name="Lightning">',
           "    <SceneLightning/>"]
    for name in MOODS[world]:
        out += mood_objects(scene, world, name)
    out += ["  </Object>",
            '  <Object name="Navigation">',
            '    <NavMeshSurface agentRadius="0.4" agentHeight="1.8" agentClimb="0.4" cellSize="0.2"/>',
            "  </Object>",
            '  <Prefab ref="prefabs/effects/end/endEffects" name="End Effects"/>']
    return out


def wrap(text, indent, width=116):
    words, lines, line = text.split(), [], ""
    for w in words:
        if len(indent) + len(line) + len(w) + 1 > width:
            lines.append(indent + line.rstrip())
            line = ""
        line += w + " "
    lines.append(indent + line.rstrip())
    return lines


def transform(x, z, yaw=None, y=0.0):
    rotation = ' rotation="0 %s 0"' % num(yaw) if yaw is not None else ""
    return '<Transform position="%s"%s/>' % (vec(x, y, z), rotation)


def stop_lines(k, stop, route):
    x, z = at_route(route, stop.leg, stop.distance)
    ident = "stop%d" % k
    location = "%d %s" % (stop.leg, num(stop.distance))
    component = {
        "halt": '<CheckPoint id="%s" pathLocation="%s"/>' % (ident, location),
        "hold": '<NoRetreatPoint id="%s" pathLocation="%s"/>' % (ident, location),
        "look": '<StopAndRotatePoint id="%s" pathLocation="%s" lookAngle="%s"/>' % (ident, location, num(stop.angle)),
        "wait": '<StopAndWaitTrigger id="%s" pathLocation="%s" stopTime="%s"/>' % (ident, location,
                                                                                 num(stop.seconds)),
    }[stop.kind]
    return ident, ['      <Object name="%s">' % stop.name, "        " + transform(x, z), "        " + component,
                   "      </Object>"]


def along(route, leg, distance):
    """How far a place on the route is from its start."""
    return sum(route_length(route, k) for k in range(1, leg)) + distance


def waiting_stop(mission, spawn):
    """Where a spawn point sends its enemies: a metre before the first halt at or after its own place on the
    route, so that the player is at rest, facing them, when they come; enemies that catch him up while he
    rides end up beside him, out of sight."""
    trigger = along(mission.route, spawn.leg, spawn.distance)
    halts = sorted((along(mission.route, s.leg, s.distance), s.leg, s.distance) for s in mission.stops
                   if s.kind == "halt")
    for at, leg, distance in halts:
        if at >= trigger:
            return leg, max(0.0, distance - 1.0)
    return spawn.leg, spawn.distance


def spawn_lines(spawn, number, trigger):
    x, z = spawn.at
    out = ['      <Object name="%s">' % spawn.name, "        " + transform(x, z, spawn.yaw)]
    if spawn.line:
        out.append('        <SpawnPointArea m_Shape="Linear" m_Size="%s"/>' % num(spawn.line))
    else:
        out.append('        <SpawnPointArea m_Shape="Radial" m_Radius="%s"/>' % num(spawn.radius))
    location = "%d %s" % (trigger[0], num(trigger[1]))
    wave_lines = ["          <config respawnable=\"false\">", "            <waves>"]
    for group, delay in spawn.waves:
        later = ' delay="%s"' % num(delay) if delay else ""
        wave_lines.append('              <WaveConfig spawnGroup="%s%s"%s/>' % (GROUPS, group, later))
    wave_lines += ["            </waves>", "          </config>"]
    if spawn.kind == "stand":
        group = spawn.waves[0][0]
        if spawn.boss:
            out.append('        <SpawnPointPreload><config spawnGroup="%s%s"/></SpawnPointPreload>' % (GROUPS, group))
            data, field, value = spawn.boss
            extra = ' isStationary="true"' if data == "BloaterBossSpawnData" else ""
            out += ["        <SpawnDataAssigner>",
                    '          <spawnPointData><%s%s %s="%s"/></spawnPointData>' % (data, extra, field, value),
                    "        </SpawnDataAssigner>"]
        else:
            out += ["        <SpawnPointPreload>", '          <config spawnGroup="%s%s"/>' % (GROUPS, group),
                    "        </SpawnPointPreload>"]
    elif spawn.kind == "wave":
        out += ['        <SpawnPoint pathLocation="%s">' % location] + wave_lines + ["        </SpawnPoint>"]
    elif spawn.kind == "again":
        out += ['        <SpawnPointRegenerative pathLocation="%s" durationOfActivity="%s">' % (location,
                                                                                              num(spawn.active))]
        out += wave_lines + ["        </SpawnPointRegenerative>"]
    elif spawn.kind == "horde":
        out += ['        <SpawnPointContinuous pathLocation="%s" durationOfActivity="%s" groupRespawnThreshold="0.3">'
                % (location, num(spawn.active))] + wave_lines + ["        </SpawnPointContinuous>"]
    elif spawn.kind == "boss":
        out += ['        <SpawnPointBossTriggered pathLocation="%s" m_Trigger="BossHealthDepleted" '
                'm_TriggerHealth="0.8">' % location] + wave_lines + ["        </SpawnPointBossTriggered>"]
    out.append("      </Object>")
    return out


SPAWN_EFFECTS = [
    '      <SpawnEffectPlayer watchChildren="true" m_EffectSound="definitions/sound/Enemy Spawn" '
    'm_ZombieHideDuration="0.15"',
    '                         m_ZombieScaleUpDuration="0.7" m_ScaleModificator="1">',
    "        <m_Particles>",
    '          <Particle element="Kinetic" particle="prefabs/effects/spawn/SpawnKinetic"/>',
    '          <Particle element="Toxic" particle="prefabs/effects/spawn/SpawnToxic"/>',
    '          <Particle element="Magnetic" particle="prefabs/effects/spawn/SpawnMagnetic"/>',
    '          <Particle element="Nuclear" particle="prefabs/effects/spawn/SpawnNuclear"/>',
    '          <Particle element="Electric" particle="prefabs/effects/spawn/SpawnElectric"/>',
    "        </m_Particles>",
    "      </SpawnEffectPlayer>",
]


def mission_lines(n, mission):
    route = mission.route
    out = []
    about = wrap("<!-- %s -->" % mission.about, "  ")
    out += about[:1] + ["     " + line for line in about[1:]]
    out += ['  <Object name="Mission %d">' % n,
            '    <MissionSetting id="mission%d" missionNumber="%d" spawnPoints="#spawns%d" checkPoints="#checkpoints%d"'
            % (n, n, n, n),
            '                    missionModeSettings="definitions/missions/%s"' % mission.mode,
            '                    playerSettings="definitions/missions/StreetPlayer">',
            "      <missionEndEffects>",
            '        <Entry key="Win"><value><item ref="@End Effects/Last Kill"/></value></Entry>',
            '        <Entry key="Die"><value><item ref="@End Effects/Die And Fall"/></value></Entry>',
            "      </missionEndEffects>",
            "      <abilitySettings>",
            '        <ElectricTrapsAbilityMissionSetting places="#traps%dA, #traps%dB"/>' % (n, n),
            "      </abilitySettings>",
            "    </MissionSetting>"]
    # The electric traps lie across the route before the first stop and before the last.
    first, last = mission.stops[0], mission.stops[-1]
    for tag, stop in (("A", first), ("B", last)):
        x, z = at_route(route, stop.leg, stop.distance + 6.0)
        out.append('    <Object name="Traps %s" id="traps%d%s"><Transform position="%s" scale="6 1 3"/></Object>'
                   % (tag, n, tag, vec(x, 0, z)))
    out += ['    <Object name="Route">', '      <WayPointPath id="route%d"/>' % n]
    for k, (x, z) in enumerate(route):
        out.append('      <Object name="WP%d">%s</Object>' % (k, transform(x, z)))
    out += ["    </Object>", '    <Object name="Spawn Points">', '      <SpawnPoints id="spawns%d" path="#route%d"/>'
            % (n, n)]
    out += SPAWN_EFFECTS
    for spawn in mission.spawns:
        out += spawn_lines(spawn, n, waiting_stop(mission, spawn))
    out.append("    </Object>")
    idents, stops = [], []
    for k, stop in enumerate(mission.stops):
        ident, lines = stop_lines(k + 1, stop, route)
        idents.append("#%s%s" % (ident, "" if n == 1 else "m%d" % n))
        stops += [line.replace('id="%s"' % ident, 'id="%s"' % idents[-1][1:]) for line in lines]
    out += ['    <Object name="Checkpoints">',
            '      <CheckPoints id="checkpoints%d" checkPoints="%s"/>' % (n, ", ".join(idents))]
    out += stops + ["    </Object>"]
    for name, ident, points, kind in mission.boss_paths:
        out.append('    <Object name="%s">' % name)
        if kind == "WalkTargets":
            ids = ["%s%s" % (ident, chr(65 + k)) for k in range(len(points))]
            out.append('      <WalkTargets id="%s" targets="%s"/>' % (ident, ", ".join("#" + i for i in ids)))
            for k, (x, z) in enumerate(points):
                out.append('      <Object name="%s"><Transform id="%s" position="%s"/></Object>' % (
                    chr(65 + k), ids[k], vec(x, 0, z)))
        elif kind == "heal":
            for k, (x, z) in enumerate(points):
                out.append('      <Object name="Heal %d"><Transform id="heal%d" position="%s"/></Object>' % (
                    k + 1, k + 1, vec(x, 0, z)))
        else:
            out.append('      <WayPointPath id="%s"/>' % ident)
            for k, (x, z) in enumerate(points):
                out.append('      <Object name="P%d">%s</Object>' % (k, transform(x, z)))
        out.append("    </Object>")
    if mission.placed:
        out.append('    <Object name="Placed">')
        for prefab, name, (x, z), yaw in mission.placed:
            out.append('      <Prefab ref="%s" name="%s">%s</Prefab>' % (prefab, name, transform(x, z, yaw)))
        out.append("    </Object>")
    out.append("  </Object>")
    return out


# The versus match of a map, after its missions: the player holds a post on the lane's axis (x) while three
# points down the lane send walkers and start again once spent; forty kills win the race.
VERSUS = {
    "w3Pines": (0.5, "The versus match of the pine forest: the player holds a post while walkers come down the "
                     "snowbanks, between the trees and past the fallen tree, each point starting again once spent. "
                     "Forty kills win the race."),
    "w3Village": (0.0, "The versus match of the village outskirts: the player holds a post while walkers come down "
                       "the lane, from the yards and past the well, each point starting again once spent. Forty "
                       "kills win the race."),
    "w2Rail": (-0.5, "The versus match of the train yard: the player holds a post while walkers come down the "
                    "tracks, from between the wagons and past the signal box, each point starting again once spent. "
                    "Forty kills win the race."),
}

VERSUS_SPAWNS = [
    ("Near", 0.0, 30.0, 180.0, 2.0, "1 12", [("Street Stragglers", 1), ("Runner Pack", 5)]),
    ("Middle", -1.5, 38.0, 160.0, 1.5, "1 20", [("Side Street Pack", 6)]),
    ("Far", 0.0, 46.0, 180.0, 2.0, "1 28", [("Street Wedge", 9)]),
]

# Where the zombies that the opponent sends come out, beside the lane before the post.
VERSUS_SURPRISES = [("Surprise Left", -1.5, 28.0, 170.0), ("Surprise Right", 1.5, 29.0, 190.0)]


def versus_lines(n, x, about):
    out = []
    text = wrap("<!-- %s -->" % about, "  ")
    out += text[:1] + ["     " + line for line in text[1:]]
    out += ['  <Object name="Mission %d">' % n,
            '    <MissionSetting id="versus%d" missionNumber="%d" spawnPoints="#versusSpawns"'
            ' playerStationaryPosition="#versusPost"' % (n, n),
            '                    missionModeSettings="definitions/missions/VersusMode"',
            '                    playerSettings="definitions/missions/StandingPlayer">',
            "      <missionEndEffects>",
            '        <Entry key="Win"><value><item ref="@End Effects/Last Kill"/></value></Entry>',
            '        <Entry key="Die"><value><item ref="@End Effects/Die And Fall"/></value></Entry>',
            # The opponent wins with the player alive: the loss card holds the screen a moment before the cover.
            '        <Entry key="Lost"><value><WaitForSecondsEffect waitDuration="2"/></value></Entry>',
            "      </missionEndEffects>",
            "    </MissionSetting>",
            '    <KillCountRequirement requiredKills="40"/>',
            '    <Object name="Post"><Transform id="versusPost" position="%s"/></Object>' % vec(x, 0, 18),
            '    <Object name="Route">',
            '      <WayPointPath id="versusRoute"/>',
            '      <Object name="WP0">%s</Object>' % transform(x, 18),
            '      <Object name="WP1">%s</Object>' % transform(x, 50),
            "    </Object>",
            '    <Object name="Spawn Points">',
            '      <SpawnPoints id="versusSpawns" path="#versusRoute"/>']
    out += SPAWN_EFFECTS
    out += ["      <!-- Where the zombies the opponent sends come out, one on each side of the street before the post. -->"]
    for name, dx, z, yaw in VERSUS_SURPRISES:
        out += ['      <Object name="%s">' % name, "        " + transform(x + dx, z, yaw),
                '        <SpawnPointArea m_Shape="Radial" m_Radius="1"/>',
                '        <SpawnPointVersusMinigame><config versusZombiePool="%s"/></SpawnPointVersusMinigame>'
                % "definitions/Game/Versus/VersusSurprisePool", "      </Object>"]
    for name, dx, z, yaw, radius, location, groups in VERSUS_SPAWNS:
        out += ['      <Object name="%s">' % name, "        " + transform(x + dx, z, yaw),
                '        <SpawnPointArea m_Shape="Radial" m_Radius="%s"/>' % num(radius),
                '        <SpawnPoint pathLocation="%s">' % location,
                '          <config respawnable="true">', "            <waves>"]
        out += ['              <WaveConfig spawnGroup="%s%s" delay="%s"/>' % (GROUPS, group, num(delay))
                for group, delay in groups]
        out += ["            </waves>", "          </config>", "        </SpawnPoint>", "      </Object>"]
    out += ["    </Object>", "  </Object>"]
    return out


ABOUT = {
    "w2Docks": "The docks: a quay in the harbour with the water and a moored ship on the left, two cranes over the "
               "lane and warehouses on the right.",
    "w2Yard": "The container yard: a canyon of container stacks in the harbour, narrowed where stacks jut into the "
              "lane, cranes at the middle and the end.",
    "w2Rail": "The rail terminal: tracks with loaded wagons on both sides of the lane, sheds beyond them and a "
              "crane astride the lane.",
    "w3Pines": "The forest road: slush ruts between snowbanks, dense firs, stranded cars under snow and a fallen "
               "tree.",
    "w3Village": "The winter village: log cabins behind picket fences, lanterns, woodpiles and a fire, firs behind.",
    "w3Lake": "The frozen lake: a shore road with the ice and its red boathouses on the left, a camp and the woods on "
              "the right.",
    "w4Checkpoint": "The desert base's gate road: sand-cage walls and blast walls on both sides, watchtowers, a "
                    "chicane of barriers and the inner gate at the end.",
    "w4Airfield": "The desert airfield: arched hangars open onto the apron on both sides, fuel tanks, a radar, trucks "
                  "and burning drums.",
    "w4Camp": "The desert camp: rows of tents behind sand walls, palms, burning drums and a fuel tank at the end.",
}


def scene_text(scene):
    model, world, ground = MAPS[scene]
    missions = MISSIONS[scene]
    moods = ", ".join(MOODS[world])
    about = "%s Moods: %s." % (ABOUT[scene], moods.lower())
    lines = frame(scene, model, world, ground, missions, about)
    for n, mission in enumerate(missions, start=1):
        lines += mission_lines(n, mission)
    if scene in VERSUS:
        lines += versus_lines(len(missions) + 1, *VERSUS[scene])
    lines.append("</Scene>")
    return "\n".join(lines) + "\n"


def outputs():
    files = {SCENES / ("%s.xml" % scene): scene_text(scene) for scene in MAPS}
    for scene, (model, world, _) in MAPS.items():
        for name, m in MOODS[world].items():
            files[SCENARIOS / ("%s-%s.xml" % (scene, name))] = lighting(scene, model, name, m)
    return files


def main(argv=None):
    return outputs_main(argv, __doc__, "tools/maps/make_world_scenes.py", outputs, lambda files: [])


if __name__ == "__main__":
    sys.exit(main())
