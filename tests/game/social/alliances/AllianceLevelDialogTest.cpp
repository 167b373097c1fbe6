#include <gtest/gtest.h>

#include "game/model/records/core/DatabaseReward.h"
#include "game/social/alliances/levels/AllianceLevelDialog.h"
#include "game/social/alliances/levels/AllianceLevelGuiRecord.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace AllianceTests {
using Engine::New;
using Engine::Ref;
using Kelvo::AllianceLevelDialog;
using Kelvo::AllianceLevelGuiRecord;
using Kelvo::Alliances::AllianceLevel;

// A row's look by its level against the alliance's level 3, claimed or not, with rewards or without.
TEST(AllianceLevelDialog, RowsShowWhatThePlayerMayStillClaim) {
    struct Case {
        int32_t number;
        bool claimed, rewards;
        bool claimable, completed, dimmed, next;
    };
    const Case cases[] = {
        {2, false, true, true, false, false, false},   // a passed level not yet claimed stays bright
        {2, true, true, false, true, true, false},     // claimed and passed: dimmed
        {2, false, false, false, false, true, false},  // nothing to claim: never claimable, dimmed
        {3, true, true, false, true, false, false},    // the current level stays bright when claimed
        {4, false, true, false, false, false, true},   // the next one is highlighted, not claimable yet
        {5, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto look = AllianceLevelGuiRecord::LookOf(c.number, 3, c.claimed, c.rewards);
        EXPECT_EQ(look.claimable, c.claimable) << c.number;
        EXPECT_EQ(look.completed, c.completed) << c.number;
        EXPECT_EQ(look.dimmed, c.dimmed) << c.number;
        EXPECT_EQ(look.next, c.next) << c.number;
    }
}

TEST(AllianceLevelDialog, TheListScrollsToTheFirstLevelToClaimElseBelowTheCurrentOne) {
    std::vector<Ref<AllianceLevel>> levels;
    for (int32_t number = 1; number <= 5; ++number) {
        auto level = New<AllianceLevel>(number, 20, 1, 0, 0);
        if (number != 2) level->rewards.push_back(New<Kelvo::DatabaseReward>());
        levels.push_back(level);
    }
    const auto claimedUpTo = [](int32_t last) {
        return [last](const AllianceLevel& level) { return level.number <= last; };
    };
    EXPECT_EQ(AllianceLevelDialog::ScrollIndex(levels, 4, claimedUpTo(0)), 0);
    EXPECT_EQ(AllianceLevelDialog::ScrollIndex(levels, 4, claimedUpTo(1)), 2) << "level 2 has nothing to claim";
    EXPECT_EQ(AllianceLevelDialog::ScrollIndex(levels, 4, claimedUpTo(4)), 4) << "the row after the current level";
}

}  // namespace AllianceTests
