/*
 * Sets the purchase hub between test sellers and a real store module over a fake store, and checks
 * the catalogue, the delivery of purchases and the retries after a failed start. The store starts
 * after a player-data load, once each registered seller has its product list ready; from then on
 * the test plays the store's part by calling OnInitialized or OnInitializeFailed on the module.
 * Purchases arrive as events on the bus and are passed to the seller that owns the product. Much
 * of the hub's work continues in later frames, so many checks come after RunFrames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/server/purchases/FakeStore.h"
#include "framework/server/purchases/IAPModule.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/store/IIAPProductManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/tables/store/InAppsConfig.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace LiveOpsTests {

using namespace Kelvo;
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// A feature that sells the products a test gives it and notes what the hub hands it.
class Seller : public Engine::Object, public IIAPProductManager {
public:
    // One id is used as the general id and for both stores, so a product has the same name on
    // either platform.
    explicit Seller(std::vector<std::string> ids, bool purchasable = true) {
        for (const auto& id : ids) {
            IAPModuleSettingsID entry;
            entry.id = entry.appleStoreId = entry.googleStoreId = id;
            entry.isPurchasable = purchasable;
            products.push_back(entry);
        }
    }
    bool areProductIdsReady() const override { return ready; }
    void SetProductIdsReady(bool value) override { ready = value; }
    std::vector<IAPModuleSettingsID> GetManagedProductIds() const override { return products; }
    // The note pairs the base id chosen by the hub with the product really bought, for instance
    // "gold1 kelvo.gold1.sale". The purchase is confirmed here because it stays open until someone
    // gives a verdict.
    void OnPurchaseSucceeded(const std::string& baseId, Ref<PurchaseSucceededEvent> purchase) override {
        delivered.push_back(baseId + " " + purchase->product->definition.id);
        purchase->ConfirmPurchase(true);
    }
    void OnPurchaseFailed(const std::string& productId, int32_t reason) override {
        failed.push_back(productId + " " + std::to_string(reason));
    }

    bool ready = true;
    std::vector<IAPModuleSettingsID> products;
    std::vector<std::string> delivered, failed;
};

/// A player-data reply, as far as those who watch for one can tell.
class Loaded : public Engine::Object, public IGetDataServerAction {
public:
    bool isLogin() const override { return false; }
};

/// The hub between sellers and the store module, over a store the test answers for.
class KelvoIAPManagerTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        // Two rows share the base id gold1, and the product types differ in letter case on
        // purpose, as the tests rely on both spellings being read.
        Rows<InAppsConfig>("InAppsConfig", {{"name", "baseId", "productType"},
                                            {"kelvo.gold1", "gold1", "Consumable"},
                                            {"kelvo.gold1.sale", "gold1", "consumable"},
                                            {"kelvo.fund", "fund", "nonconsumable"},
                                            {"kelvo.loose", "loose", "Consumable"},
                                            {"kelvo.pass", "pass", "nonconsumable"}});
        auto core = modules->AddComponent<Core>();
        module = modules->AddComponent<IAPModule>();
        // The derived class declares a Construct of its own, which hides the base's, so the base
        // version has to be named in full. The hub below needs the same, and both halves must run.
        module->BaseModule::Construct(core);
        module->Construct(store);
        module->Init(*modules->AddComponent<ModuleManager>());
        hub->GameManager::Construct(scene, core->eventAggregator());
        hub->Construct({module}, {}, {configurations});
        // The handler is added before InitAsync, so that no price update can be missed.
        hub->PricesUpdated.Add(this, [this](bool ready) { prices.push_back(ready); });
        // The start is not awaited. It carries on in later frames while the test goes about its
        // steps.
        hub->InitAsync().Forget();
        subscriptions.Add(
            core->eventAggregator()->Subscribe<PurchaseFailedEvent>([this](const Ref<PurchaseFailedEvent>& event) {
                failures.push_back(event->id + " " + std::to_string(event->reason));
            }));
        bus = core->eventAggregator();
    }
    void TearDown() override {
        // The subscription's handler writes into this fixture, so it is removed before the base
        // tears down.
        subscriptions.Dispose();
        DeviceRecordsTest::TearDown();
    }
    /// A player-data load as the data hub publishes it.
    void LoadPlayerData() {
        // The hub reacts to the reply asynchronously, and the two frames let it go as far as
        // starting the store.
        bus->Publish<IGetDataServerAction>(New<Loaded>());
        RunFrames(2);
    }
    // Returns the purchase so that a test can look at the verdict given on it. The product carries
    // no more than its id.
    Ref<PurchaseSucceededEvent> Deliver(const std::string& id) {
        auto product = New<StoreProduct>();
        product->definition.id = id;
        auto purchase = New<PurchaseSucceededEvent>(product);
        bus->Publish(purchase);
        return purchase;
    }

    Ref<PurchasesTests::FakeStore> store = New<PurchasesTests::FakeStore>();
    Ref<IAPModule> module;
    Ref<KelvoIAPManager> hub = New<KelvoIAPManager>();
    Ref<EventAggregator> bus;
    Engine::DisposableBag subscriptions;
    std::vector<bool> prices;
    std::vector<std::string> failures;
};

TEST_F(KelvoIAPManagerTest, TheCatalogueTakesEachSellersProductsFirstAndTheTablesRestAndDeliveriesReachTheirOwner) {
    // Both sellers list kelvo.fund. The one registered first keeps it, and the clash is logged
    // once.
    auto gold = New<Seller>(std::vector<std::string>{"kelvo.gold1", "kelvo.fund"});
    auto funds = New<Seller>(std::vector<std::string>{"kelvo.fund"});
    hub->RegisterProductManager(gold);
    hub->RegisterProductManager(funds);
    LoadPlayerData();
    EXPECT_EQ(CountLines("#IAP# Product kelvo.fund is managed by more than one IIAPProductManager: "
                         "LiveOpsTests::Seller and LiveOpsTests::Seller"),
              1u);
    std::vector<std::string> started;
    for (const auto& product : store->started) started.push_back(product.id);
    // Sorted because the test makes no claim about the order of the catalogue. `gold` brings two
    // products and the table adds the three that no seller lists, which makes five.
    std::sort(started.begin(), started.end());
    EXPECT_EQ(started,
              (std::vector<std::string>{"kelvo.fund", "kelvo.gold1", "kelvo.gold1.sale", "kelvo.loose", "kelvo.pass"}))
        << "a seller's entry stands for the table's row of the same product";
    // kelvo.fund is nonconsumable in the table too, but the seller's entry takes the place of that
    // row, so kelvo.pass is the one product left in this list.
    ASSERT_EQ(module->settings()->nonConsumables.size(), 1u) << "a lower-case type is read as its name";
    EXPECT_EQ(module->settings()->nonConsumables[0].id, "kelvo.pass");
    module->OnInitialized();
    EXPECT_EQ(prices, std::vector<bool>{true});

    Deliver("kelvo.gold1");
    Deliver("kelvo.gold1.sale");  // a price variant only the table lists goes to its base id's owner
    Deliver("kelvo.fund");
    EXPECT_EQ(gold->delivered,
              (std::vector<std::string>{"gold1 kelvo.gold1", "gold1 kelvo.gold1.sale", "fund kelvo.fund"}));
    // The second seller gets nothing, not even for kelvo.fund, which it lists as well.
    EXPECT_TRUE(funds->delivered.empty());
}

TEST_F(KelvoIAPManagerTest, APurchaseNobodySellsIsLeftOpenAndReportedFailedSoTheNextCanStart) {
    // The table lists kelvo.loose, so the store can sell it, but no seller has that product or its
    // base id.
    hub->RegisterProductManager(New<Seller>(std::vector<std::string>{"kelvo.gold1"}));
    LoadPlayerData();
    module->OnInitialized();
    auto purchase = Deliver("kelvo.loose");
    ASSERT_TRUE(purchase->waitForConfirmation.IsDone()) << "a verdict, or the store refuses every later purchase";
    // The verdict is false, so the purchase is not confirmed as delivered.
    EXPECT_FALSE(purchase->waitForConfirmation.task().Result());
    EXPECT_TRUE(failures.empty()) << "the failure follows a frame later";
    RunFrames(1);
    EXPECT_EQ(failures, std::vector<std::string>{"kelvo.loose 7"});
    EXPECT_EQ(CountLines("#IAP# User attempted to buy kelvo.loose, but no manager has such a product."), 1u);
}

TEST_F(KelvoIAPManagerTest, AStoreThatFailsToStartIsTriedAgainAtOnceThenEvery15Seconds) {
    auto seller = New<Seller>(std::vector<std::string>{"kelvo.gold1"});
    // A single seller that is not ready holds back the start for the whole catalogue.
    seller->ready = false;
    hub->RegisterProductManager(seller);
    LoadPlayerData();
    EXPECT_EQ(store->starts, 0) << "the store waits for every seller's list";
    seller->ready = true;
    // No new load or registration is needed: the hub notices the ready list by itself within one
    // frame.
    RunFrames(1);
    ASSERT_EQ(store->starts, 1);
    // Asking before the store is up gives null and a log line, so callers have to check for null.
    EXPECT_EQ(hub->GetProductInformation("kelvo.gold1"), nullptr);
    EXPECT_EQ(CountLines("#IAP# Product information cannot be retrieved. IapModule is not ready. Initializing"), 1u);
    // The first failure. The next attempt follows without the 15-second wait, which applies from
    // the second failure on.
    module->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "down");
    RunFrames(2);
    EXPECT_EQ(store->starts, 2) << "the second attempt starts at once";
    module->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "down");
    RunFrames(2);
    // A frame lasts 14 s / 700 = 0.02 s. The wait is still running after these frames, and the 60
    // frames below add 1.2 s, which takes it past 15 s and brings the third start.
    RunFrames(700);  // 14 s
    EXPECT_EQ(store->starts, 2);
    RunFrames(60);
    EXPECT_EQ(store->starts, 3);
    module->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "down");
    // 760 frames are 15.2 s, just over one more wait.
    RunFrames(760);
    ASSERT_EQ(store->starts, 4);
    // The fake store has to know the product before it reports ready, so that its price can be
    // read below.
    store->Know("kelvo.gold1");
    module->OnInitialized();
    RunFrames(2);
    // Each of the three failures told the listeners false, and the start that worked told them
    // true.
    EXPECT_EQ(prices, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(hub->GetProductInformation("kelvo.gold1")->localizedPriceString, "€1.00");
    // 800 frames are 16 s, longer than a wait, and no further start shows that a success ends the
    // retries.
    RunFrames(800);
    EXPECT_EQ(store->starts, 4);
}

}  // namespace LiveOpsTests
