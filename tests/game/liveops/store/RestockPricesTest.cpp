/*
 * Checks how a list of restock prices is read from text and how the number of restocks already
 * done picks one price from it.
 */
#include <gtest/gtest.h>

#include "game/liveops/store/RestockPrices.h"

namespace StoreTests {
using Kelvo::RestockPrices;

TEST(RestockPrices, EveryRestockPastTheListCostsItsLastPrice) {
    const std::vector<int32_t> prices{20, 40, 80};
    struct Case {
        int32_t done, price;
    };
    // A count of -1 takes the first price, 20, while 3 and 9 stay on the third and last, 80.
    for (const Case& c : {Case{-1, 20}, Case{0, 20}, Case{1, 40}, Case{2, 80}, Case{3, 80}, Case{9, 80}})
        EXPECT_EQ(RestockPrices::After(prices, c.done), c.price) << c.done;
    EXPECT_EQ(RestockPrices::After({}, 2), 0) << "no list, no price";
}

TEST(RestockPrices, AListThatIsNoListOfWholeNumbersGivesNone) {
    EXPECT_EQ(RestockPrices::Parse("[20,40,80]", "a store"), (std::vector<int32_t>{20, 40, 80}));
    EXPECT_TRUE(RestockPrices::Parse("", "a store").empty());
    EXPECT_TRUE(RestockPrices::Parse("twenty", "a store").empty());
}

}  // namespace StoreTests
