#include <gtest/gtest.h>

#include <set>

#include "game/model/records/core/DatabaseReward.h"
#include "game/social/alliances/badges/AllianceLevelGuiNotification.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace AllianceBadgeTests {
using Engine::New;
using Engine::Ref;
using Kelvo::AllianceLevelGuiNotification;
using Kelvo::Alliances::AllianceLevel;

TEST(AllianceLevelGuiNotification, CountsTheReachedLevelsWithRewardsLeftToClaim) {
    // Levels 1 to 7; level 3 has no rewards.
    std::vector<Ref<AllianceLevel>> levels;
    for (int32_t number = 1; number <= 7; ++number) {
        auto level = New<AllianceLevel>(number, 20, 1, 0, 0);
        if (number != 3) level->rewards.push_back(New<Kelvo::DatabaseReward>());
        levels.push_back(level);
    }
    const auto claimed = [](std::set<int32_t> numbers) {
        return [numbers](const AllianceLevel& level) { return numbers.contains(level.number); };
    };
    // At level 5, with 1, 3 and 5 claimed (or reached before the player joined), levels 2 and 4 are left; 6 is
    // not reached yet.
    EXPECT_EQ(AllianceLevelGuiNotification::CountClaimable(levels, 5, claimed({1, 3, 5})), 2);
    EXPECT_EQ(AllianceLevelGuiNotification::CountClaimable(levels, 5, claimed({1, 2, 4, 5})), 0)
        << "a level without rewards never counts";
    EXPECT_EQ(AllianceLevelGuiNotification::CountClaimable(levels, 1, claimed({})), 1);
    EXPECT_EQ(AllianceLevelGuiNotification::CountClaimable(levels, 7, claimed({})), 6);
}

}  // namespace AllianceBadgeTests
