/*
 * Checks the start event name that MissionInfoAnalytics gives to four kinds of mission, each built
 * without a scene or a bus.
 */
#include <gtest/gtest.h>

#include "game/analytics/missions/MissionInfoAnalytics.h"
#include "game/model/tables/alliance/TitanMissionsConfig.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/tutorial/TutorialMission.h"

namespace Kelvo {

TEST(MissionInfoAnalyticsTest, EachMissionKindStartsUnderItsOwnName) {
    const TitanMissionsConfigRow titanRow;
    // The missions are held as IMission, so the name has to come from the object itself and not
    // from its static type.
    const std::vector<std::pair<Engine::Ref<IMission>, std::string>> cases = {
        {Engine::New<ArenaMission>(), "arena_mission_start"},
        {Engine::New<HolidayArena::HolidayArenaMission>(), "holiday_arena_mission_start"},
        {Engine::New<TitanMission>(titanRow), "titan_mission_start"},
        {Engine::New<TutorialMission>(), "tutorial_mission_start"},
    };
    for (const auto& [mission, name] : cases) EXPECT_EQ(MissionInfoAnalytics::StartEventOf(*mission), name);
}

}  // namespace Kelvo
