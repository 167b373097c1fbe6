#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"

namespace Kelvo {
namespace {

PlayerVsPlayerMissionsConfigRow Row(const std::string& sceneName,
                                    const std::string& moods = "[\"Dusk\",\"Day\",\"Night\"]") {
    PlayerVsPlayerMissionsConfigRow row;
    row.Deserialize({{"missionId", "202"},
                     {"environment", "Forest"},
                     {"levelMission", "3"},
                     {"sceneName", sceneName},
                     {"scenarioName", moods},
                     {"heroType", "Sniper"},
                     {"timeLimit", "180"}});
    return row;
}

// A guest takes the scene its host named, but only a mood the row offers for the same map.
TEST(PlayerVsPlayerMissionTest, AGuestTakesTheHostsMoodOfTheSameMapOnly) {
    struct Case {
        const char* named;
        const char* scenario;
    };
    for (const Case& guest : {Case{"w3Pines-Night", "w3Pines-Night"}, Case{"w3Pines", ""}, Case{"w2Rail-Dusk", ""},
                              Case{"", ""}, Case{"Night", ""}, Case{"w3Pines-Storm", ""}}) {
        SCOPED_TRACE(guest.named);
        PlayerVsPlayerMission mission(Row("w3Pines-Dusk"), {}, nullptr, false, false);
        EXPECT_EQ(mission.levelName(), "w3Pines");
        EXPECT_EQ(mission.scenarioName(), "w3Pines-Dusk");
        mission.SetScenario(guest.named);
        EXPECT_EQ(mission.scenarioName(), guest.scenario);
        EXPECT_EQ(mission.levelName(), "w3Pines");
    }
}

// The map's assets are the map and each of the row's moods, or its day look when the row names none.
TEST(PlayerVsPlayerMissionTest, TheMapsAssetsAreItsMoods) {
    const PlayerVsPlayerMission moods(Row("w3Pines-Dusk"), {}, nullptr, false, false);
    EXPECT_EQ(moods.CollectAssets(),
              (std::vector<std::string>{"w3Pines", "w3Pines-Dusk", "w3Pines-Day", "w3Pines-Night"}));
    const PlayerVsPlayerMission plain(Row("w3Pines", ""), {}, nullptr, false, false);
    EXPECT_EQ(plain.CollectAssets(), (std::vector<std::string>{"w3Pines", "w3Pines-Day"}));
    EXPECT_EQ(plain.scenarioName(), "");
    // Kinds one of the two has not met are swapped, as neither meets an introduction in a match.
    EXPECT_TRUE(moods.swapUnIntroducedEnemies());
}

// Each match draws one of the row's moods, every one of them in turn; a row without moods gives the map's own look.
TEST(PlayerVsPlayerMissionTest, EachMatchDrawsOneOfTheRowsMoods) {
    Engine::Random random(7);
    std::set<std::string> drawn;
    for (int match = 0; match < 60; ++match)
        drawn.insert(PlayerVsPlayerMission::RandomScenarioOf(Row("w3Pines-Dusk"), random));
    EXPECT_EQ(drawn, (std::set<std::string>{"w3Pines-Dusk", "w3Pines-Day", "w3Pines-Night"}));
    EXPECT_EQ(PlayerVsPlayerMission::RandomScenarioOf(Row("w3Pines", ""), random), "");
    EXPECT_EQ(PlayerVsPlayerMission::RandomScenarioOf(Row("w3Pines", "[]"), random), "");
}

}  // namespace
}  // namespace Kelvo
