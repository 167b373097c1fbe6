/*
 * Checks that the number of restocks done picks the price and is held within the list, so -1 costs
 * 20 and 9 costs 80.
 */
#include <gtest/gtest.h>

#include "game/social/alliances/store/AllianceStore.h"

namespace AllianceTests {
using Kelvo::Alliances::AllianceStore;

TEST(AllianceStore, EveryRestockPastTheListCostsItsLastPrice) {
    const std::vector<int32_t> prices{20, 40, 80};
    struct Case {
        int32_t done, price;
    };
    for (const Case& c : {Case{-1, 20}, Case{0, 20}, Case{1, 40}, Case{2, 80}, Case{3, 80}, Case{9, 80}})
        EXPECT_EQ(AllianceStore::RestockPrice(prices, c.done), c.price) << c.done;
    EXPECT_EQ(AllianceStore::RestockPrice({}, 2), 0) << "no list, no price";
}

}  // namespace AllianceTests
