/*
 * Checks how a visit to the store is judged from the time the game is paused and its later return.
 */
#include <gtest/gtest.h>

#include "game/menu/support/rating/StoreVisit.h"

namespace {
using Kelvo::StoreVisit;

TEST(StoreVisitTest, AVisitCountsOnlyWhenTheStorePutTheGameAwayWithinTwoSeconds) {
    const struct {
        double pausedAfter;
        std::optional<bool> atPause;
        bool atResume;
    } cases[] = {
        {0.0, std::nullopt, true},
        {1.9, std::nullopt, true},
        {2.0, false, false},
        {5.0, false, false},
    };
    for (const auto& c : cases) {
        StoreVisit visit(100.0);
        EXPECT_EQ(visit.Paused(100.0 + c.pausedAfter), c.atPause) << c.pausedAfter;
        EXPECT_EQ(visit.Resumed(), c.atResume) << c.pausedAfter;
    }
}

TEST(StoreVisitTest, AReturnAnswersOnceAndALaterReturnFindsNoVisit) {
    StoreVisit visit(10.0);
    // A return without a pause answers false but leaves the visit open.
    EXPECT_FALSE(visit.Resumed());
    EXPECT_EQ(visit.Paused(11.0), std::nullopt);
    EXPECT_TRUE(visit.Resumed());
    EXPECT_FALSE(visit.Resumed());
}

}  // namespace
