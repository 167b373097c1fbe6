#include "local/server/store/StoreSlotTable.h"

#include <gtest/gtest.h>

namespace Kelvo::Local {

namespace {

struct Slot {
    int32_t maxPurchases;
    int32_t purchases;
    bool bought;
};

}  // namespace

// A limit below 0 sells without end, 0 sells once and counts by `bought`, more sells that many purchases.
TEST(StoreSlotTable, ASlotIsSoldOutByItsOwnKindOfLimit) {
    const struct {
        Slot slot;
        bool soldOut;
    } cases[] = {
        {{-1, 50, true}, false}, {{0, 0, false}, false}, {{0, 3, true}, true},
        {{3, 2, true}, false},   {{3, 3, false}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoldOut(c.slot), c.soldOut)
            << "limit " << c.slot.maxPurchases << ", purchases " << c.slot.purchases << ", bought " << c.slot.bought;
}

}  // namespace Kelvo::Local
