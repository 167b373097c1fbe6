/*
 * Drives the purchase module through its start, registration, purchases, failures and later
 * fetches, with a fake store in place of the real one. Calls on the module reach the store, whose
 * records show what was asked; the store's answers are made by calling the module's listener
 * methods directly. What the module publishes comes back through the event aggregator into the
 * fixture's lists, and what it logs is counted by line. Most tests begin with StartWith, because a
 * purchase is refused until the store has started.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/server/purchases/FakeStore.h"
#include "framework/server/purchases/IAPModule.h"
#include "framework/server/purchases/PurchaseEvents.h"

namespace PurchasesTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

// Gives the entry the same id in both stores, so a test that needs them to differ changes one
// field afterwards.
IAPModuleSettingsID Entry(const std::string& id, bool fetchOnInit = true) {
    IAPModuleSettingsID entry;
    entry.id = entry.googleStoreId = entry.appleStoreId = id;
    entry.fetchOnInit = fetchOnInit;
    return entry;
}

class IAPModuleTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
        auto object = Engine::GameObject::Create("Purchases");
        auto core = object->AddComponent<Core>();
        module = object->AddComponent<IAPModule>();
        // The base class is named because the module has a Construct of its own, which takes the
        // store and is called next.
        module->BaseModule::Construct(core);
        module->Construct(store);
        manager = object->AddComponent<ModuleManager>();
        module->Init(*manager);
        subscriptions.Add(module->eventAggregator().Subscribe<PurchaseSucceededEvent>(
            [this](const Ref<PurchaseSucceededEvent>& event) { succeeded.push_back(event); }));
        subscriptions.Add(module->eventAggregator().Subscribe<PurchaseFailedEvent>(
            [this](const Ref<PurchaseFailedEvent>& event) { failures.push_back(event->reason); }));
        subscriptions.Add(module->eventAggregator().Subscribe<PurchaseProcessingFailedEvent>(
            [this](const Ref<PurchaseProcessingFailedEvent>& event) { unknown.push_back(event->product); }));
        subscriptions.Add(module->eventAggregator().Subscribe<PurchaseProcessingEvent>(
            [this](const Ref<PurchaseProcessingEvent>& /*event*/) { ++processing; }));
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are dropped before the rest of it is taken
        // down.
        subscriptions.Dispose();
        FrameworkTest::TearDown();
    }
    /// The game's registration, then a start that the store answers.
    void StartWith(std::vector<IAPModuleSettingsID> consumables) {
        // Starts from empty lists, so only the entries given here are registered.
        module->settings()->Clear();
        for (const auto& entry : consumables) module->settings()->AddConsumable(entry);
        // The store learns only the products fetched at start. The others are registered but
        // unknown to it, as "pack" and "fund" are in the fetch test.
        for (const auto& entry : consumables)
            if (entry.fetchOnInit) store->Know(entry.id);
        module->FinishInitialization();
        module->OnInitialized();
    }
    // Builds a separate product that carries nothing but its id, not the object the store knows,
    // so the module has to match purchases by id.
    Ref<StoreProduct> Paid(const std::string& id) {
        auto product = New<StoreProduct>();
        product->definition.id = id;
        return product;
    }

    Ref<FakeStore> store = New<FakeStore>();
    Ref<IAPModule> module;
    Ref<ModuleManager> manager;
    Engine::DisposableBag subscriptions;
    std::vector<Ref<PurchaseSucceededEvent>> succeeded;
    // Holds the reasons as plain numbers, because a deferral is published as a failure with the
    // module's own kDeferred value beside the store's reasons.
    std::vector<int32_t> failures;
    std::vector<Ref<StoreProduct>> unknown;
    int processing = 0;
};

TEST_F(IAPModuleTest, StartsTheStoreWithTheProductsFetchedAtStartInListOrder) {
    module->settings()->Clear();
    module->settings()->AddSubscription(Entry("sub"));
    module->settings()->AddConsumable(Entry("gold"));
    module->settings()->AddConsumable(Entry("later", false));
    module->settings()->AddNonConsumable(Entry("fund"));
    std::vector<bool> completed;
    module->initializationComplete.Add(this, [&](bool success) { completed.push_back(success); });

    module->FinishInitialization();
    // Four products were registered but "later" is not fetched at start, which leaves three. The
    // order is not that of registration: "fund" was added last and comes first, "sub" was added
    // first and comes last.
    ASSERT_EQ(store->started.size(), 3u);
    EXPECT_EQ(store->started[0].id, "fund");
    EXPECT_EQ(store->started[0].kind, StoreProductKind::NonConsumable);
    EXPECT_EQ(store->started[1].id, "gold");
    EXPECT_EQ(store->started[2].kind, StoreProductKind::Subscription);
    EXPECT_EQ(store->started[1].storeIds.at("GooglePlay"), "gold");
    EXPECT_EQ(module->initializationState(), IAPModule::InitState::Initializing);

    // A failure leaves the module ready to start again, so the next FinishInitialization reaches
    // the store a second time.
    module->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "down");
    EXPECT_EQ(CountLines("#IAP# InitializationFailureReason:NoProductsAvailable"), 1u);
    module->FinishInitialization();
    EXPECT_EQ(store->starts, 2) << "a failed start is retried";
    store->Know("gold");
    module->OnInitialized();
    // The handler added before the first start hears both outcomes, the failure and then the
    // success.
    EXPECT_EQ(completed, (std::vector<bool>{false, true}));
    EXPECT_EQ(CountLines("IAP Info Name: gold title Price: €1.00"), 1u);

    // Clearing the log lets the whole of it be compared: after a successful start, a further call
    // writes one line and leaves the store alone.
    lines.clear();
    module->FinishInitialization();
    EXPECT_EQ(store->starts, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"info #IAP# FinishInitialization False"}));
}

TEST_F(IAPModuleTest, RegistrationRefusesSharedIdsAndKeepsTheFirstReadOfIds) {
    auto& settings = *module->settings();
    settings.Clear();
    settings.AddConsumable(Entry("gold"));
    // The id and the Apple id are still "other"; sharing the Google id alone is enough for the
    // entry to be refused.
    auto sameGoogle = Entry("other");
    sameGoogle.googleStoreId = "gold";
    settings.AddConsumable(sameGoogle);
    settings.AddSubscription(Entry("gold"));  // another list may hold the same id
    EXPECT_EQ(settings.consumables.size(), 1u);
    EXPECT_EQ(CountLines("#IAP# Two consumables are sharing an id."), 1u);
    EXPECT_EQ(CountLines("\"googleStoreId\":\"gold\""), 1u) << "the refused entry follows as JSON";
    // Both lists contribute, so "gold" appears twice. This first read also fixes the result:
    // "fund" is registered next but does not show until Clear drops the cached list.
    EXPECT_EQ(settings.ids(), (std::vector<std::string>{"gold", "gold"}));
    settings.AddNonConsumable(Entry("fund"));
    EXPECT_EQ(settings.ids().size(), 2u) << "cached until cleared";
    settings.Clear();
    EXPECT_TRUE(settings.ids().empty());
}

TEST_F(IAPModuleTest, OneBuyAtATimeAndOnlyAConfirmedVerdictClosesThePurchase) {
    StartWith({Entry("gold"), Entry("gems")});
    module->BuyProductID("gold");
    // The purchase of "gold" is still open, so this one is turned away before it reaches the store
    // or publishes a processing event.
    module->BuyProductID("gems");
    EXPECT_EQ(store->bought, (std::vector<std::string>{"gold"}));
    EXPECT_EQ(processing, 1);
    EXPECT_EQ(CountLines("#IAP# Can't buy multiple in apps at once"), 1u);

    // Pending keeps the purchase open at the store. It is closed only when the receiver of the
    // event calls ConfirmPurchase with true.
    EXPECT_EQ(module->ProcessPurchase(Paid("gold")), PurchaseProcessingResult::Pending);
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_FALSE(succeeded[0]->isRestore);
    // A refusal ends the purchase for the module, which may buy again, but sends the store no
    // confirmation.
    succeeded[0]->ConfirmPurchase(false);
    EXPECT_TRUE(store->confirmed.empty()) << "a refused verdict leaves it open at the store";
    EXPECT_FALSE(module->isBuyingInApp());

    // The same product arrives with no purchase running, so it is taken for a restore.
    module->ProcessPurchase(Paid("gold"));
    ASSERT_EQ(succeeded.size(), 2u);
    EXPECT_TRUE(succeeded[1]->isRestore) << "not bought in this run";
    module->BuyProductID("gems");
    EXPECT_EQ(store->bought.size(), 2u) << "a waiting restore does not block a purchase";
    succeeded[1]->ConfirmPurchase(true);
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"gold"}));
}

TEST_F(IAPModuleTest, FailuresDeferralsAndUnknownProducts) {
    StartWith({Entry("gold")});
    module->BuyProductID("gold");
    module->OnPurchaseFailed(Paid("gold"), {"gold", PurchaseFailureReason::UserCancelled, "closed"});
    EXPECT_FALSE(module->isBuyingInApp());
    EXPECT_EQ(CountLines("#IAP# ProcessPurchase: FAIL. UserCancelled : closed"), 1u);

    // A deferral also frees the module for another purchase, and is published as a failure with
    // kDeferred.
    module->BuyProductID("gold");
    module->OnPurchaseDeferred(Paid("gold"));
    EXPECT_FALSE(module->isBuyingInApp());
    store->deferred.insert("gold");
    // While the store reports the product as deferred, nothing is published. Once that is lifted
    // the same call succeeds, as a restore, because the deferral had already ended the purchase.
    module->ProcessPurchase(Paid("gold"));
    EXPECT_TRUE(succeeded.empty()) << "still deferred";
    store->deferred.clear();
    module->ProcessPurchase(Paid("gold"));
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_TRUE(succeeded[0]->isRestore);
    succeeded[0]->ConfirmPurchase(true);
    EXPECT_EQ(failures, (std::vector<int32_t>{4, PurchaseFailedEvent::kDeferred}));

    // An unregistered product is left pending and published as a processing failure, not as a
    // success.
    EXPECT_EQ(module->ProcessPurchase(Paid("stranger")), PurchaseProcessingResult::Pending);
    EXPECT_EQ(unknown.size(), 1u);
    EXPECT_EQ(succeeded.size(), 1u);
    module->OnPurchaseFailed(Paid("stranger"), {"stranger", PurchaseFailureReason::Unknown, ""});
    EXPECT_EQ(failures.size(), 2u) << "nothing published for a product the game does not know";
}

TEST_F(IAPModuleTest, BuyingIsRefusedWithoutAStartedStoreOrAnAvailableProduct) {
    module->BuyProductID("gold");
    EXPECT_EQ(CountLines("#IAP# BuyProductID FAIL. Not initialized."), 1u);
    StartWith({Entry("gold")});
    // A product that is known but unavailable and one that is not known at all are refused with
    // the same line, hence the count of two.
    store->known[0]->availableToPurchase = false;
    module->BuyProductID("gold");
    module->BuyProductID("none");
    EXPECT_EQ(CountLines("either is not found or is not available for purchase"), 2u);
    EXPECT_TRUE(store->bought.empty());
    EXPECT_EQ(processing, 0);
}

TEST_F(IAPModuleTest, ProductsAddedDuringAFetchWaitForItAndThenForTheLazyFrames) {
    StartWith({Entry("gold"), Entry("pack", false), Entry("fund", false)});
    EXPECT_FALSE(module->GetProductInformation("pack"));
    EXPECT_EQ(CountLines("warning #IAP# GetProductInformation Product 'pack' not found!"), 1u);

    module->AddAdditionalProducts({"pack"}, IAPModule::FetchAddType::ImmediatelyFetch, false);
    ASSERT_EQ(store->fetches.size(), 1u);
    // "fund" waits for the running fetch. "ghost" was never registered, so it is reported and left
    // out.
    module->AddAdditionalProducts({"fund", "ghost"}, IAPModule::FetchAddType::ImmediatelyFetch, false);
    EXPECT_EQ(store->fetches.size(), 1u) << "no second fetch while one runs";
    EXPECT_EQ(CountLines("#IAP# Try add unknown product ghost"), 1u);

    int successes = 0;
    module->FetchAditionalProductsSuccess.Add(this, [&] { ++successes; });
    store->Know("pack");
    store->onFetched();
    EXPECT_EQ(successes, 1);
    // The waiting product is not fetched at once: four frames after the success there is still one
    // fetch, and by the seventh there are two.
    RunFrames(4);
    EXPECT_EQ(store->fetches.size(), 1u);
    RunFrames(3);
    ASSERT_EQ(store->fetches.size(), 2u);
    EXPECT_EQ(store->fetches[1].begin()->id, "fund");

    ProductDefinitionSet failed;
    module->FetchAditionalProductsFailed.Add(this, [&](const ProductDefinitionSet& set) { failed = set; });
    store->onFetchFailed(InitializationFailureReason::PurchasingUnavailable);
    // The module hands back the set it had asked for. It holds "fund" alone, which also shows that
    // "ghost" never got in.
    EXPECT_EQ(failed.size(), 1u);
    lines.clear();
    // An empty request shows what was left over: had "fund" been kept after the failure, this call
    // would have fetched it again.
    module->AddAdditionalProducts({}, IAPModule::FetchAddType::ImmediatelyFetch, false);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"info #IAP# Start fetching", "info #IAP# Skip fetching, nothing to fetch"}))
        << "a failed fetch keeps nothing unless configured to";
}

}  // namespace PurchasesTests
