/*
 * Checks, over a table of cases, how a titan's share is put together from a least share, intel and
 * hearts, and how large it can get.
 */
#include <gtest/gtest.h>

#include "game/model/titans/TitanShares.h"

namespace {
using Kelvo::TitanShares;

struct ShareCase {
    int32_t minPercent, intel, requiredIntel, hearts, heartCap, maxHearts, percent;
    const char* why;
};

TEST(TitanSharesTest, EachPartIsRoundedUpToAWholePercentBeforeTheyAreAdded) {
    // In the second case, rounding only the sum would turn 76.67 into 77; rounding each third up
    // to 34 first gives 78.
    const ShareCase cases[] = {
        {10, 150, 1000, 7, 5, 20, 50, "10 + 15 + 25: the hearts stop at the cap"},
        {10, 1, 3, 1, 5, 3, 78, "10 + 34 + 34: a third rounds up"},
        {10, 0, 1000, 0, 5, 20, 0, "no intel and no heart: no share at all"},
        {10, 100, 100, 0, 5, 20, 110, "intel alone"},
        {10, 0, 100, 2, 5, 20, 20, "hearts alone"},
        {10, 50, 0, 3, 5, 0, 10, "a titan that asks for no intel or hearts gives only the least share"},
    };
    for (const ShareCase& c : cases)
        EXPECT_EQ(TitanShares::Percent(c.minPercent, c.intel, c.requiredIntel, c.hearts, c.heartCap, c.maxHearts),
                  c.percent)
            << c.why;
    // The least share, full intel and the capped hearts: 10 + 100 + 5 of 20 as 25.
    EXPECT_EQ(TitanShares::MaxPercent(10, 5, 20), 135);
    EXPECT_EQ(TitanShares::MaxPercent(10, 5, 0), 110) << "no hearts to break: no division by zero";
}

}  // namespace
