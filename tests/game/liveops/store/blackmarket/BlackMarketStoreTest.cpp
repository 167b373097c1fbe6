/*
 * Drives the black market store from JSON records like those a server sends. Each load replaces
 * the slots and the day's restock count and raises the refresh event, after which the tests read
 * back prices and the notification. A paid restock changes the store before any reply, so its test
 * checks the local state and then drops the waiting request.
 */
#include <gtest/gtest.h>

#include "engine/data/JsonSerializer.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/store/StoresManager.h"
#include "game/liveops/store/blackmarket/BlackMarketStore.h"
#include "game/model/data/core/VipData.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/records/store/BlackMarketDataRaw.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace LiveOpsTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// The black market over the game's own "BlackMarketConstants", whose restock prices are [20, 40, 80, 160].
class BlackMarketStoreTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        // The registry reads this loaded manager; the store itself is handed a separate, bare one
        // below.
        auto vip = New<VipManager>();
        vip->Construct({}, configurations, {});
        vip->data()->Load(New<VipDataRaw>());
        stores->Construct(vip);
        store->Construct({}, stores, configurations, server, New<Wallet>(), New<VipManager>(),
                         New<PlayerDetailManager>(), {});
    }
    void Load(const std::string& json) { store->Load(Engine::JsonSerializer::FromText<Ref<BlackMarketDataRaw>>(json)); }

    Ref<Tarnwick::Core::ServerModule> server = New<Tarnwick::Core::ServerModule>();
    Ref<StoresManager> stores = New<StoresManager>();
    Ref<BlackMarketStore> store = New<BlackMarketStore>();
};

TEST_F(BlackMarketStoreTest, EachLoadRebuildsTheSlotsInOrder) {
    int refreshed = 0;
    store->StoreRefreshed.Add(this, [&] { ++refreshed; });
    // One slot has only a soft price and the other only a gold one, so price and currency show
    // that the order was kept.
    Load(R"({"slots":[{"costS":600,"n":3},{"costH":30}],"shown":false})");
    ASSERT_EQ(store->storeItems().size(), 2u);
    EXPECT_EQ(store->storeItems()[0]->price(), 600);
    EXPECT_EQ(store->storeItems()[1]->rewardType(), RewardType::Hard);
    // Slots not yet shown light the notification; the second load, empty and marked as shown, puts
    // it out.
    EXPECT_TRUE(store->hasStoreNotification());
    Load(R"({"slots":[],"shown":true})");
    EXPECT_TRUE(store->storeItems().empty());
    EXPECT_FALSE(store->hasStoreNotification());
    EXPECT_EQ(refreshed, 2);
}

TEST_F(BlackMarketStoreTest, TheRestockPriceFollowsTheDaysCountAndKeepsTheLastOne) {
    // The count works as an index held to the ends of the price list: -1 gives the first price, 3
    // the fourth, and 9 stays on that one. The count itself is reported as loaded, even -1.
    const std::pair<int, int> cases[] = {{-1, 20}, {0, 20}, {1, 40}, {3, 160}, {9, 160}};
    for (const auto& [count, price] : cases) {
        Load(R"({"restockCount":)" + std::to_string(count) + "}");
        EXPECT_EQ(store->storeRestockCost(), price) << count;
        EXPECT_EQ(store->restocksDoneCount(), count);
    }
}

TEST_F(BlackMarketStoreTest, ARestockForGoldCountsAtOnceSoTheNextOneCostsMore) {
    Load(R"({"slots":[{"costS":600,"n":3}],"restockCount":0})");
    int refreshed = 0;
    // Added after the load, so that it counts the restock's refresh alone.
    store->StoreRefreshed.Add(this, [&] { ++refreshed; });
    store->BuyStoreRestock(store->storeRestockCost());
    EXPECT_EQ(store->restocksDoneCount(), 1);
    EXPECT_EQ(store->storeRestockCost(), 40) << "the day's second restock";
    EXPECT_TRUE(store->storeItems().empty()) << "the slots wait for the server's";
    EXPECT_EQ(refreshed, 1);
    // The request never goes out here: its wait ends unsent.
    server->RemoveUnprocessedActions();
    // Gives the waiting restock the frames it needs to end before the test is torn down.
    RunFrames(2);
}

}  // namespace LiveOpsTests
