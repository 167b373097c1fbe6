/*
 * Checks what a titan mission derives from one row of its table: level, scenarios, assets, types
 * and time limit. Rows come from TitanRow, and the later tests change the mission by spawn time,
 * scenario name or rarity to see what follows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "game/modes/titans/SubtractiveRandom.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitanRows.h"

namespace TitanTests {
using namespace Kelvo;

TEST(TitanMissionTest, TheSceneNameGivesTheLevelAndTheScenariosAndTheAssetsFollow) {
    // The level is the part of the scene name before the hyphen, so "street" is dropped, and each
    // scenario is that level joined to an entry of the list.
    const TitanMission lit(TitanRow("titanArena-street", R"(["Day","Night","Dusk"])", "Rocket", 90));
    EXPECT_EQ(lit.levelName(), "titanArena");
    EXPECT_EQ(lit.scenarios(), (std::vector<std::string>{"titanArena-Day", "titanArena-Night", "titanArena-Dusk"}));
    EXPECT_EQ(lit.CollectAssets(),
              (std::vector<std::string>{"titanArena", "titanArena-Day", "titanArena-Night", "titanArena-Dusk"}));
    EXPECT_EQ(lit.titanType(), Alliances::TitanType::Rocket);
    EXPECT_EQ(lit.leaderType(), WeaponType::AssaultRifle);
    EXPECT_EQ(lit.timeLimit(), std::optional<float>(90.0f));

    const TitanMission plain(TitanRow("titanArena", "", "NoSuchKind"));
    EXPECT_EQ(plain.levelName(), "titanArena");
    EXPECT_EQ(plain.scenarioName(), "");
    // Without a scenario list the name stays empty, but the assets still fall back on the level's
    // "Day" scenario.
    EXPECT_EQ(plain.CollectAssets(), (std::vector<std::string>{"titanArena", "titanArena-Day"}));
    EXPECT_EQ(plain.titanType(), Alliances::TitanType::None) << "an unknown kind is logged and taken for none";
    EXPECT_FALSE(plain.timeLimit()) << "no limit of 0";
}

TEST(TitanMissionTest, OneSpawnTimePicksOneScenarioWhateverItsHighBits) {
    TitanMission mission(TitanRow("titanArena", R"(["A","B","C","D","E","F","G"])"));
    std::set<std::string> picked;
    for (int64_t spawn : {1803902400LL, 1803902401LL, 1803909609LL, 7LL, -5LL}) {
        mission.SetRandomScenario(spawn);
        const std::string first = mission.scenarioName();
        // Adding 3 shifted by 32 leaves the lower 32 bits as they were, so an equal pick shows
        // that the upper half plays no part.
        mission.SetRandomScenario(spawn + (int64_t{3} << 32));
        EXPECT_EQ(mission.scenarioName(), first) << spawn;
        picked.insert(first);
    }
    EXPECT_GT(picked.size(), 1u) << "spawn times spread over the scenarios";
    // An unknown name clears the scenario instead of leaving the last random pick in place.
    mission.SetScenarioName("titanArena-Z");
    EXPECT_EQ(mission.scenarioName(), "") << "only a scenario of the list";
    // The lowest seed has no positive twin and must not overflow.
    EXPECT_GE(SubtractiveRandom(INT32_MIN).Next(7), 0);
}

TEST(TitanMissionTest, TheMapSheetFollowsTheStampedRarity) {
    TitanMission mission(TitanRow("titanArena"));
    EXPECT_EQ(mission.GetMapConfig("TitanRocket"), "TitanRocket_Normal") << "never stamped";
    mission.SetTitanRarity(Alliances::TitanRarity::Nightmare);
    EXPECT_EQ(mission.GetMapConfig("TitanRocket"), "TitanRocket_Nightmare");
    // The row has no column for a tier or for wingmen, so these are the values of a mission
    // without such demands.
    EXPECT_EQ(mission.requiredTier(), -1);
    EXPECT_EQ(mission.wingMenType(), WeaponType::All);
}

}  // namespace TitanTests
