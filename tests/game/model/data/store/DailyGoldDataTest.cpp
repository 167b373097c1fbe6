/*
 * Checks how a gold plan counts its days and keeps its claims. At loads a server time and a plan
 * record, after which dayId counts UTC calendar days from the day of purchase, starting at 0. The
 * claim getters look up that day and the one before it in the stored set, and ClaimToday and
 * ClaimYesterday add to the set. A plan of 30 days has its last day at 29.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Time.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/store/DailyGoldData.h"

namespace Kelvo {
namespace {

// 2023-11-15 00:00:00 UTC, a midnight.
constexpr int64_t kMidnight = 1'700'006'400;
constexpr int64_t kDay = 86400;

/// A plan of `days` days bought at a time, read on a server clock at `now` in UTC.
class DailyGoldDataTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Time::ResetForTests();
        // Real time is held constant, so the clock loaded by At reads the same in all checks of a
        // case.
        Engine::Time::SetRealTimeSource([] { return 100.0; });
        data->SetClock(clock);
    }
    void TearDown() override {
        Engine::Time::SetRealTimeSource({});
        Engine::Time::ResetForTests();
    }
    void At(int64_t now, int64_t purchasedTs, int32_t days, std::set<int32_t> claimed) {
        auto time = Engine::New<ServerTimeData>();
        time->timestamp = now;
        clock->Load(time);
        auto plan = Engine::New<DailyGoldDataRaw>();
        plan->days = days;
        plan->gold = 60;
        plan->purchasedTs = purchasedTs;
        plan->claimed = std::move(claimed);
        data->Load(plan);
    }

    Engine::Ref<ServerTime> clock = Engine::New<ServerTime>();
    Engine::Ref<DailyGoldData> data = Engine::New<DailyGoldData>();
};

TEST_F(DailyGoldDataTest, CountsDaysFromThePurchaseDayAndReadsTodaysAndYesterdaysClaims) {
    struct Case {
        int64_t now, purchasedTs;
        std::set<int32_t> claimed;
        int32_t dayId;
        bool purchased, today, yesterday, lastDay;
    };
    const int64_t bought = kMidnight + 15 * 3600;  // 15:00 of the purchase day
    // Purchase is at 15:00, yet ten minutes past the next midnight is already day 1, because dates
    // are compared and not spans of 24 hours. On day 31 the plan still counts as purchased while
    // day 29 is unclaimed, and yesterday, day 30, reads as claimed with an empty set. On day 30
    // with 29 claimed, claimedToday is still false.
    const std::vector<Case> cases = {
        {bought + 3600, bought, {}, 0, true, true, true, false},                              // day 0 counts as claimed
        {kMidnight + kDay + 600, bought, {}, 1, true, false, true, false},                    // yesterday was day 0
        {kMidnight + 7 * kDay + 600, bought, {1, 2, 3, 4, 5}, 7, true, false, false, false},  // day 6 missed
        {kMidnight + 29 * kDay + 600, bought, {}, 29, true, false, false, true},
        {kMidnight + 31 * kDay + 600, bought, {}, 31, true, false, true, true},     // past the end, 29 unclaimed
        {kMidnight + 30 * kDay + 600, bought, {29}, 30, false, false, true, true},  // the plan is over
    };
    for (const Case& c : cases) {
        At(c.now, c.purchasedTs, 30, c.claimed);
        SCOPED_TRACE(c.now - kMidnight);
        EXPECT_EQ(data->dayId(), c.dayId);
        EXPECT_EQ(data->isPurchased(), c.purchased);
        EXPECT_EQ(data->claimedToday(), c.today);
        EXPECT_EQ(data->claimedYesterday(), c.yesterday);
        EXPECT_EQ(data->isLastDay(), c.lastDay);
    }
}

TEST_F(DailyGoldDataTest, ClaimsAreKeptWithinTheDaysThatPay) {
    At(kMidnight + 31 * kDay + 600, kMidnight + 3600, 30, {});
    data->ClaimToday();
    data->ClaimYesterday();
    EXPECT_EQ(data->raw().claimed, (std::set<int32_t>{29})) << "past the end both clamp to the last day";
    // Inside the plan nothing is clamped: on day 3 yesterday is stored as 3 - 1 = 2.
    At(kMidnight + 3 * kDay + 600, kMidnight + 3600, 30, {});
    data->ClaimYesterday();
    EXPECT_EQ(data->raw().claimed, (std::set<int32_t>{2}));
}

TEST_F(DailyGoldDataTest, AMidnightBelongsToTheDayItStartsForThePurchaseAndForNow) {
    struct Case {
        int64_t now, purchasedTs;
        int32_t dayId;
    };
    // Both times have to be rounded down to their midnight. Rounding up would give the first row
    // day 1 in place of 0, since 600 seconds past midnight would count as the next day and the
    // purchase at midnight would not. The last row, 40 - 3 = 37, shows that dayId is not held to
    // the 30 days of the plan.
    const std::vector<Case> cases = {
        {kMidnight + 600, kMidnight, 0},              // bought in the day's first second
        {kMidnight + kDay, kMidnight, 1},             // now in the next day's first second
        {kMidnight + kDay - 1, kMidnight - 1, 1},     // bought in the last second of the day before
        {kMidnight + 2 * kDay + 5, kMidnight, 2},     //
        {kMidnight + 2 * kDay, kMidnight + kDay, 1},  // both at a midnight
        {kMidnight + 40 * kDay + 1, kMidnight + 3 * kDay, 37},
    };
    for (const Case& c : cases) {
        At(c.now, c.purchasedTs, 30, {});
        SCOPED_TRACE(testing::Message() << c.now - kMidnight << " " << c.purchasedTs - kMidnight);
        EXPECT_EQ(data->dayId(), c.dayId);
    }
}

}  // namespace
}  // namespace Kelvo
