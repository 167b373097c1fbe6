#include <gtest/gtest.h>

#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"

namespace Kelvo {
namespace {

PlayerVsPlayerMissionsConfigRow Row(const std::string& sceneName) {
    PlayerVsPlayerMissionsConfigRow row;
    row.Deserialize({{"missionId", "202"},
                     {"environment", "Forest"},
                     {"levelMission", "3"},
                     {"sceneName", sceneName},
                     {"scenarioName", "[\"Dusk\",\"Day\"]"},
                     {"heroType", "Sniper"},
                     {"timeLimit", "180"}});
    return row;
}

// A guest takes the scene its host named, but only a mood of the same map.
TEST(PlayerVsPlayerMissionTest, AGuestTakesTheHostsMoodOfTheSameMapOnly) {
    struct Case {
        const char* named;
        const char* scenario;
    };
    for (const Case& guest :
         {Case{"w3Pines-Night", "w3Pines-Night"}, Case{"w3Pines", ""}, Case{"w2Rail-Dusk", ""}, Case{"", ""}}) {
        SCOPED_TRACE(guest.named);
        PlayerVsPlayerMission mission(Row("w3Pines-Dusk"), {}, nullptr, false, false);
        EXPECT_EQ(mission.levelName(), "w3Pines");
        EXPECT_EQ(mission.scenarioName(), "w3Pines-Dusk");
        mission.SetScenario(guest.named);
        EXPECT_EQ(mission.scenarioName(), guest.scenario);
        EXPECT_EQ(mission.levelName(), "w3Pines");
    }
}

}  // namespace
}  // namespace Kelvo
