#include "game/modes/arena/ArenaMission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelvo {
namespace {

TEST(ArenaMissionTest, ALevelNameWithADashNamesItsMapAndAScenarioAndBothAreDownloaded) {
    const struct {
        const char* name;
        const char* level;
        const char* scenario;
        std::vector<std::string> assets;
    } cases[] = {{"arenaStreet", "arenaStreet", "", {"arenaStreet"}},
                 {"arenaStreet-night", "arenaStreet", "arenaStreet-night", {"arenaStreet", "arenaStreet-night"}}};
    for (const auto& c : cases) {
        ArenaMission mission;
        mission.SetArena(c.name, 1, 0, 30);
        EXPECT_EQ(mission.levelName(), c.level) << c.name;
        EXPECT_EQ(mission.scenarioName(), c.scenario) << c.name;
        EXPECT_EQ(mission.CollectAssets(), c.assets) << c.name;
    }
}

TEST(ArenaMissionTest, TheArenaSubstitutesKindsNotMetYetAndBindsTheWingmenToTheLeadersClass) {
    ArenaMission mission;
    mission.SetRule(ElementType::Toxic, Faction::None, WeaponType::Shotgun);
    EXPECT_TRUE(mission.swapUnIntroducedEnemies());
    EXPECT_EQ(mission.leaderType(), WeaponType::Shotgun);
    EXPECT_EQ(mission.wingMenType(), WeaponType::Shotgun);
    mission.SetRule(ElementType::Toxic, Faction::None, WeaponType::None);
    EXPECT_EQ(mission.wingMenType(), WeaponType::All) << "a bracket that asks no class";
}

}  // namespace
}  // namespace Kelvo
