import csv
import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "campaign"))

import layout  # noqa: E402
from layout import BOSS, DEFEND, FINALE_GOALS, ROUTE, MapMission, Mission  # noqa: E402

CONTENT = ROOT / "content"
SCENES = CONTENT / "scenes" / "missions"
SCENARIOS = CONTENT / "definitions" / "lighting"
SHEETS = CONTENT / "tables" / "Configurations"

# The layout's names of the enemy kinds, by the prefab a map places or the enemy definition a spawn group sends.
KINDS = {"walker": "walker", "Walker": "walker", "runner": "runner", "ZombieRunner_r": "runner", "brute": "brute",
         "Brute": "brute", "rock_thrower": "rockThrower", "RockThrower": "rockThrower",
         "molotov_thrower": "molotovThrower", "MolotovThrower": "molotovThrower", "gas_bag": "gasBag",
         "spitter": "spitter", "Barrel": "barrel", "bloater": "bloater", "jet_packer": "jetPacker",
         "jet_packer_boss": "jetPackerBoss", "spider": "spider", "the_head": "head", "EliteRiot": "riot",
         "Shadow": "shadow", "Kamikaze": "kamikaze", "EliteBrute": "grenadier", "ProtectedSpawnerBoss": "spawner",
         "EliteRiotBoss": "riotBoss", "ShadowBoss": "shadowBoss", "StunBruteBoss": "stunBruteBoss",
         "BloaterBoss": "bloaterBoss", "RockThrowerBoss": "rockThrowerBoss"}


def mission_block(text, number):
    """The part of a scene that holds one of its missions: the top-level object around its description."""
    setting = re.search(rf'<MissionSetting [^>]*missionNumber="{number}"', text).start()
    start = text.rindex('\n  <Object name="', 0, setting)
    end = text.find('\n  <Object name="', setting)
    return text[start:end if end >= 0 else len(text)]


def kinds_in(block):
    """The enemy kinds a mission places or sends."""
    names = set(re.findall(r'Prefab ref="prefabs/enemies/([A-Za-z_]+)"', block))
    for group in set(re.findall(r'spawnGroup="definitions/enemies/groups/([^"]+)"', block)):
        text = (CONTENT / "definitions" / "enemies" / "groups" / f"{group}.xml").read_text(encoding="utf-8")
        names |= set(re.findall(r'zombieType="definitions/enemies/([A-Za-z_]+)"', text))
    unknown = names - set(KINDS)
    if unknown:
        raise AssertionError(f"kinds the layout does not name: {sorted(unknown)}")
    return {KINDS[name] for name in names}


def by_district(missions):
    districts = {}
    for mission in missions:
        districts.setdefault((mission.world, mission.district), []).append(mission)
    return districts


def repeats(missions):
    """The missions that follow one of the same route and goal in their district."""
    found = []
    for district in by_district(missions).values():
        for before, after in zip(district, district[1:]):
            if (before.map.scene, before.map.number, before.map.goal) == (after.map.scene, after.map.number,
                                                                            after.map.goal):
                found.append(after.mission_id)
    return found


def dull_districts(missions):
    """The districts that bring no kind new to the ordinary missions, or do not end in a boss or set piece."""
    met, dull = set(), []
    for key, district in by_district(missions).items():
        ordinary = set().union(*(mission.map.kinds for mission in district[:-1]))
        if not ordinary - met or district[-1].map.goal not in FINALE_GOALS:
            dull.append(key)
        met |= ordinary
    return dull


def fixture(*parts):
    """A district of world 1 from (scene, number, goal, kinds) tuples."""
    return [Mission(index + 1, 1, district, index + 1, index + 1, "", MapMission(*part, layout.DAY_ONLY), "")
            for district, parts_of in enumerate(parts, start=1) for index, part in enumerate(parts_of)]


class RulesTest(unittest.TestCase):
    """The rules catch what they are for, on a small campaign of two districts."""

    def test_a_repeat_and_a_district_that_brings_nothing_are_found(self):
        missions = fixture([("a", 1, ROUTE, {"walker"}), ("b", 1, ROUTE, {"walker"}), ("c", 1, BOSS, {"boss"})],
                           [("a", 1, ROUTE, {"walker"}), ("a", 1, ROUTE, {"walker"}), ("d", 1, ROUTE, {"x"})])
        self.assertEqual(repeats(missions), [2])
        self.assertEqual(dull_districts(missions), [(1, 2)])
        # The same street with another goal is another mission.
        self.assertEqual(repeats(fixture([("a", 1, ROUTE, set()), ("a", 1, DEFEND, set())])), [])


class LayoutTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.missions = layout.missions()

    def test_the_campaign_has_its_shape(self):
        self.assertEqual(len(self.missions), layout.MISSION_COUNT)
        self.assertEqual([m.mission_id for m in self.missions], list(range(1, layout.MISSION_COUNT + 1)))
        self.assertEqual(sorted(by_district(self.missions)), sorted(layout.PLAN))
        self.assertEqual(len(by_district(self.missions)[(1, 1)]), 6)

    def test_no_two_missions_in_a_row_share_route_and_goal(self):
        self.assertEqual(repeats(self.missions), [])

    def test_every_district_brings_a_new_kind_and_ends_in_a_boss_or_set_piece(self):
        self.assertEqual(dull_districts(self.missions), [])
        for (world, district), (new, _, _) in layout.PLAN.items():
            with self.subTest(world=world, district=district):
                self.assertIn(new, [m.part for m in by_district(self.missions)[(world, district)][:-1]])

    def test_the_map_draws_the_boss_and_set_piece_missions_big(self):
        text = (CONTENT / "definitions" / "Menu" / "Missions" / "MissionPositions.xml").read_text(encoding="utf-8")
        districts = re.findall(r"<DistrictLook>(.*?)</DistrictLook>", text, re.S)
        drawn = [re.findall(r'isBig="(\w+)"', district) for district in districts]
        planned = [[str(m.map.goal in FINALE_GOALS).lower() for m in missions]
                   for missions in by_district(self.missions).values()]
        self.assertEqual(drawn, planned)

    def test_every_map_mission_exists_with_its_goal_kinds_and_moods(self):
        modes = {ROUTE: "StreetRouteMode", layout.AMBUSH: "StreetAmbushMode", DEFEND: "StreetDefend(Zone)?Mode",
                 BOSS: "(StreetAmbushMode|StreetBossAmbushMode|JetPackerBossMode|StreetBossKillMode)", layout.ARENA: "ArenaMode",
                 layout.SURVIVE: "StreetTimedMode", layout.KILLS: "StreetKillCountMode",
                 layout.ELIMINATE: "StreetEliminateMode", layout.RESCUE: "StreetRescueMode",
                 layout.STAND: "StreetStandMode"}
        for world, maps in layout.WORLD_MAPS.items():
            for part, played in maps.items():
                with self.subTest(world=world, part=part):
                    text = (SCENES / f"{played.scene}.xml").read_text(encoding="utf-8")
                    setting = re.search(rf'<MissionSetting [^>]*missionNumber="{played.number}"[^>]*>', text)
                    self.assertIsNotNone(setting, f"{played.scene} has no mission {played.number}")
                    self.assertRegex(setting.group(0), modes[played.goal])
                    self.assertEqual(kinds_in(mission_block(text, played.number)), played.kinds)
                    # Each mood is a scenario asset of its own, with its objects under the map's "Lightning" root.
                    lightings = set(re.findall(rf'<Object name="{played.scene}-(\w+)"', text))
                    self.assertEqual({mood or "Day" for mood in played.moods}, lightings)
                    for mood in lightings:
                        self.assertTrue((SCENARIOS / f"{played.scene}-{mood}.xml").is_file(), mood)

    def test_each_world_plays_its_own_maps_in_several_moods(self):
        own = {scene for world in (2, 3, 4) for scene in {m.scene for m in layout.WORLD_MAPS[world].values()}
               if scene.startswith(f"w{world}")}
        moods = {scene: {m.mood for m in self.missions if m.map.scene == scene} for scene in own}
        self.assertEqual({scene: len(played) for scene, played in moods.items() if len(played) < 2}, {})

    def test_the_missions_sheet_plays_the_layout(self):
        with open(SHEETS / "MissionsConfig.csv", newline="", encoding="utf-8") as file:
            rows = list(csv.DictReader(file))
        self.assertEqual([(int(r["levelMission"]), r["sceneName"]) for r in rows],
                         [(m.map.number, layout.scene_name(m)) for m in self.missions])


if __name__ == "__main__":
    unittest.main()
