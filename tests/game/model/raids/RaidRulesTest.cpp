/*
 * Checks the raid arithmetic with fixed numbers: the success chance, the price of a rush, and the
 * refresh and sale prices.
 */
#include <gtest/gtest.h>

#include "game/model/raids/RaidRules.h"

namespace RaidRulesTests {
using Kelvo::RaidRules;

TEST(RaidRulesTest, TheChanceIsThePowerAgainstTheRequirementInWholePercentRoundedUp) {
    struct Case {
        int32_t power, required, percent;
    };
    // 3000 of 5000 gives 61, not 60: the float nearest 0.6 lies just above it, and rounding up
    // carries that to the next percent. A requirement of 0 gives 100 even with no power.
    for (const Case& c : {Case{0, 5000, 0}, Case{2500, 5000, 50}, Case{3000, 5000, 61}, Case{1, 3, 34},
                          Case{5000, 5000, 100}, Case{9000, 5000, 100}, Case{0, 0, 100}})
        EXPECT_EQ(RaidRules::ChancePercent(RaidRules::Chance(c.power, c.required)), c.percent)
            << c.power << " of " << c.required;
}

TEST(RaidRulesTest, ARushCostsWholeMinuteStepsAndNeverLessThanOne) {
    EXPECT_EQ(RaidRules::RushPrice(59, 10, 100), 1);
    EXPECT_EQ(RaidRules::RushPrice(-30, 10, 100), 1) << "past its end";
    // 7199 seconds hold 119 whole minutes and so 11 full steps of ten; one second more completes
    // the twelfth.
    EXPECT_EQ(RaidRules::RushPrice(7199, 10, 100), 11);
    EXPECT_EQ(RaidRules::RushPrice(7200, 10, 100), 12);
    EXPECT_EQ(RaidRules::RushPrice(7200, 0, 100), 1) << "a table without steps";
}

TEST(RaidRulesTest, RefreshesFollowTheListItsLastEntryRepeatingAndSalesRoundUp) {
    EXPECT_EQ(RaidRules::RefreshPrice("[10,20,50]", 0), 10);
    EXPECT_EQ(RaidRules::RefreshPrice("[10,20,50]", 2), 50);
    EXPECT_EQ(RaidRules::RefreshPrice("[10,20,50]", 7), 50);
    EXPECT_EQ(RaidRules::RefreshPrice("[]", 0), 0);
    // 30 times 0.55 is 16.5, which rounds up to 17.
    EXPECT_EQ(RaidRules::SalePrice(30, 0.55f), 17);
    EXPECT_EQ(RaidRules::SalePrice(30, 1.0f), 30) << "no discount";
}

}  // namespace RaidRulesTests
