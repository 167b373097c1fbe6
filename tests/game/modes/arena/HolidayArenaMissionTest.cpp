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

// The holiday arena weighs a team against every element alike, whatever its bracket asks of the leader; the wingmen
// may be of any class.
TEST(HolidayArenaMissionTest, EnemiesComeOfEveryElementAlikeAndOnlyTheLeaderIsBoundToAClass) {
    HolidayArenaMission mission;
    mission.SetRule(ElementType::None, Faction::None, WeaponType::SniperRifle);
    const std::vector<IMission::EnemyProbability> fifths{{0.2f, ElementType::Electric},
                                                         {0.2f, ElementType::Magnetic},
                                                         {0.2f, ElementType::Kinetic},
                                                         {0.2f, ElementType::Nuclear},
                                                         {0.2f, ElementType::Toxic}};
    EXPECT_EQ(mission.enemyProbabilities(), fifths);
    EXPECT_EQ(mission.leaderType(), WeaponType::SniperRifle);
    EXPECT_EQ(mission.wingMenType(), WeaponType::All);
}

}  // namespace
}  // namespace Kelvo::HolidayArena
