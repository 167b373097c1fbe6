/*
 * Checks the refill arithmetic of free entries, where the stock is worked out from a held amount,
 * the time of the next refill, a period in seconds and a cap. Reading leaves the record as it is;
 * a successful Spend writes the earned entries and the new refill time into it.
 */
#include <gtest/gtest.h>

#include "game/model/data/competition/FreeEntries.h"

namespace Kelvo {
namespace {

constexpr int64_t kNow = 1767225600;

// `since` is when the current wait began; the record itself stores when it ends.
TimeRechargingCurrency Held(int32_t amount, int64_t since, int64_t period) {
    TimeRechargingCurrency record;
    record.amount = amount;
    record.next = since + period;
    return record;
}

TEST(FreeEntriesTest, EntriesRefillUpToTheCapAndAFullStockStartsItsClockWhenSpent) {
    const FreeEntries rule(3600, 3);
    // 7300 seconds hold two whole periods of 3600, so 1 + 2 reaches the cap of 3. A full stock has
    // no wait running, so the spend starts one at kNow.
    auto record = Held(1, kNow - 7300, 3600);
    EXPECT_EQ(rule.Amount(record, kNow), 3);
    EXPECT_TRUE(rule.IsFull(record, kNow));
    ASSERT_TRUE(rule.Spend(record, kNow));
    EXPECT_EQ(record.amount, 2);
    EXPECT_EQ(record.next, kNow + 3600);

    auto empty = Held(0, kNow - 100, 3600);
    EXPECT_EQ(rule.Amount(empty, kNow), 0);
    EXPECT_EQ(rule.SecondsTillNext(empty, kNow), 3500);
    EXPECT_FALSE(rule.Spend(empty, kNow));
    EXPECT_EQ(empty.next, kNow + 3500) << "a refused spend changes nothing";
}

TEST(FreeEntriesTest, ASpendKeepsTheRefillClockRunningAndAZeroPeriodEarnsNothing) {
    const FreeEntries rule(1800, 3);
    // The refill at kNow - 200 makes two entries and the next is due 1800 later, at kNow + 1600.
    // The spend leaves that time alone.
    auto record = Held(1, kNow - 2000, 1800);  // one entry earned, 200 s into the next
    ASSERT_TRUE(rule.Spend(record, kNow));
    EXPECT_EQ(record.amount, 1);
    EXPECT_EQ(record.next, kNow + 1600);

    // A period of zero must not be divided by; it means no refill, so the held 0 stays 0.
    const FreeEntries never(0, 3);
    EXPECT_EQ(never.Amount(Held(0, kNow - 99999, 0), kNow), 0);
}

}  // namespace
}  // namespace Kelvo
