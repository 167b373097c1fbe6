#include "local/server/store/StoreSlotTable.h"

#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "game/model/records/store/StoreItemRaw.h"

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

// A purchase names its slot by a posted index, which must be a whole number within the laid slots and name one.
TEST(StoreSlotTable, APostedIndexNamesALaidSlotOrNone) {
    std::vector<Engine::Ref<BoughtStoreItemRaw>> slots = {Engine::New<BoughtStoreItemRaw>(), nullptr,
                                                          Engine::New<BoughtStoreItemRaw>()};
    const struct {
        const char* index;
        BoughtStoreItemRaw* named;
    } cases[] = {
        {"0", slots[0].get()}, {"2", slots[2].get()}, {"1", nullptr},  {"3", nullptr},
        {"-1", nullptr},       {"", nullptr},         {"1x", nullptr}, {"99999999999", nullptr},
    };
    for (const auto& c : cases) {
        Engine::Json fields = Engine::Json::Object();
        fields["itemIndex"] = c.index;
        EXPECT_EQ(PostedSlot(fields, slots), c.named) << "index \"" << c.index << "\"";
    }
    EXPECT_EQ(PostedSlot(Engine::Json::Object(), slots), nullptr) << "a form without an index";
}

}  // namespace Kelvo::Local
