/*
 * Checks missions that are set up directly from launch settings: how a scene path splits into map
 * and lighting, what an arena run takes from its settings, and how the name of a map's config is
 * put together. The tests fill fresh objects and read them back, without a fixture.
 */
#include <gtest/gtest.h>

#include "game/modes/missions/launch/MissionLaunchSettings.h"
#include "game/modes/missions/launch/SimpleMission.h"

namespace {

using Kelvo::ElementType;
using Kelvo::TitanRarity;
using Settings = Kelvo::MissionLaunchHelper::MissionLaunchSettings;
using SimpleMission = Kelvo::MissionLaunchHelper::SimpleMission;

TEST(SimpleMissionTest, AScenePathNamesTheMapAndItsLighting) {
    struct Case {
        std::string path, level, scenario;
    };
    // The map ends at the first dash, while the scenario is the whole path: "w2Docks-Fog-Late"
    // gives "w2Docks" and all of itself. Without a dash there is no scenario.
    for (const Case& c : {Case{"street01", "street01", ""}, Case{"street01-Night", "street01", "street01-Night"},
                          Case{"w2Docks-Fog-Late", "w2Docks", "w2Docks-Fog-Late"}}) {
        EXPECT_EQ(SimpleMission::LevelOf(c.path), c.level) << c.path;
        EXPECT_EQ(SimpleMission::ScenarioOf(c.path), c.scenario) << c.path;
    }
}

TEST(SimpleMissionTest, AnArenaRunTakesItsWavesAndTheMixsFirstElement) {
    Settings settings;
    settings.SetDefaultProbabilities();
    settings.arenaStartWave = 12;
    settings.arenaMaxWave = 15;
    Kelvo::MissionLaunchHelper::SimpleMissionArena arena;
    arena.FillArena(settings);
    EXPECT_EQ(arena.reachedWave(), 12);
    EXPECT_EQ(arena.maxWave(), 15);
    EXPECT_EQ(arena.element(), ElementType::Kinetic);
    EXPECT_EQ(arena.GetMapConfig("ArenaStreet"), "ArenaStreet");

    settings.isHolidayArena = true;
    // An empty mix has no first element to take, so the element has to come out as `None`.
    settings.probabilities.clear();
    Kelvo::MissionLaunchHelper::SimpleMissionArena holiday;
    holiday.FillArena(settings);
    EXPECT_EQ(holiday.GetMapConfig("ArenaStreet"), "ArenaStreet_br1");
    EXPECT_EQ(holiday.element(), ElementType::None);
}

TEST(SimpleMissionTest, ATitanFightNamesItsRaritysTableAndFieldsOneElement) {
    Kelvo::MissionLaunchHelper::SimpleMissionTitan titan;
    titan.titanRarity(TitanRarity::Brutal);
    titan.SetEnemyProbabilities(ElementType::Toxic);
    EXPECT_EQ(titan.GetMapConfig("TitanArena"), "TitanArena_Brutal");
    ASSERT_EQ(titan.enemyProbabilities().size(), 1U);
    // The single element gets the full share of 1.
    EXPECT_EQ(titan.enemyProbabilities()[0], std::make_pair(1.0F, ElementType::Toxic));
    EXPECT_EQ(titan.maxWave(), 100);
    EXPECT_EQ(titan.missionName(), "Test Mission");
}

}  // namespace
