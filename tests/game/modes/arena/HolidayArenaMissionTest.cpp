#include <gtest/gtest.h>

#include <utility>

#include "game/modes/arena/HolidayArenaMission.h"

namespace Kelvo::HolidayArena {
namespace {

TEST(HolidayArenaMissionTest, EachBracketPlaysItsOwnDifficultySheet) {
    HolidayArenaMission mission;
    for (const auto& [bracket, sheet] : {std::pair{0, "ArenaStreets_br1"}, std::pair{2, "ArenaStreets_br3"}}) {
        mission.SetBracket(bracket);
        EXPECT_EQ(mission.GetMapConfig("ArenaStreets"), sheet);
    }
}

}  // namespace
}  // namespace Kelvo::HolidayArena
