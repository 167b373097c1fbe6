/*
 * Checks the purchase module against the phone's store, from buying to confirming and redeeming
 * the receipt. Start builds a fresh store and module over the kept billing.json, so calling it
 * again within a test plays a restart of the game. A purchase is answered some frames later with a
 * success or failure event that the fixture collects, and a success stays open in the store until
 * it is confirmed. The last test leaves the module out and redeems signed receipts directly
 * against an in-memory database.
 */
#include <gtest/gtest.h>

#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/server/purchases/IAPModule.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "local/phone/PhoneScreen.h"
#include "local/phone/ads/PhoneAds.h"
#include "local/phone/billing/PhoneBilling.h"
#include "local/phone/consent/PhoneConsent.h"
#include "local/phone/notifications/PhoneNotifications.h"
#include "local/phone/social/PhoneFacebookSdk.h"
#include "local/server/purchases/StoreReceipts.h"

namespace PhoneTests {
using namespace Tarnwick::Core;
using Engine::Ref;
using Kelvo::Local::PhoneBilling;
using Kelvo::Local::PurchaseAnswer;

/// The purchase module over the phone's store, through restarts of the game on one data folder.
class PhonePurchasesTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
        Start();
    }
    // The handlers capture this fixture and belong to the module's aggregator, so they are
    // released before the base class tears down.
    void TearDown() override {
        subscriptions.Dispose();
        FrameworkTest::TearDown();
    }

    /// A start of the game: a new store over the kept file, a new module, and the game's registration.
    void Start() {
        // The old run is taken apart in order: its handlers first, so that destroying the module
        // cannot add events to the lists, then the object, then the purchases it collected. The
        // failures list is left alone and keeps growing across starts.
        subscriptions.Clear();
        if (object) Engine::DestroyImmediate(*object);
        succeeded.clear();
        billing = Engine::New<PhoneBilling>(
            std::vector<Kelvo::Local::StoreCatalogueEntry>{{"kelvo.gold1", "Handful of Gold", 0.99, "€0.99", "EUR"},
                                                           {"kelvo.gold2", "Pouch of Gold", 4.99, "€4.99", "EUR"}},
            "store-key", data.path() / "billing.json");
        object = Engine::GameObject::Create("Purchases");
        auto core = object->AddComponent<Core>();
        module = object->AddComponent<IAPModule>();
        module->BaseModule::Construct(core);
        module->Construct(billing);
        module->Init(*object->AddComponent<ModuleManager>());
        module->settings()->Clear();
        for (const char* id : {"kelvo.gold1", "kelvo.gold2"}) {
            IAPModuleSettingsID entry;
            entry.id = entry.googleStoreId = entry.appleStoreId = id;
            module->settings()->AddConsumable(entry);
        }
        // Subscribing has to come before FinishInitialization: purchases left unconfirmed by an
        // earlier run are reported during the start, and a later handler would miss them.
        subscriptions.Add(module->eventAggregator().Subscribe<PurchaseSucceededEvent>(
            [this](const Ref<PurchaseSucceededEvent>& event) { succeeded.push_back(event); }));
        subscriptions.Add(module->eventAggregator().Subscribe<PurchaseFailedEvent>(
            [this](const Ref<PurchaseFailedEvent>& event) { failures.push_back(event->reason); }));
        module->FinishInitialization();
        RunFrames(2);
        // ASSERT leaves only this helper. When a test body calls Start, the test itself goes on
        // after a failure here.
        ASSERT_EQ(module->initializationState(), IAPModule::InitState::Success);
    }

    Engine::Testing::TestFolder data{"phone-purchases"};
    Ref<Engine::GameObject> object;
    Ref<PhoneBilling> billing;
    Ref<IAPModule> module;
    Engine::DisposableBag subscriptions;
    std::vector<Ref<PurchaseSucceededEvent>> succeeded;
    std::vector<int32_t> failures;
};

TEST_F(PhonePurchasesTest, AnUnconfirmedPurchaseReturnsAtTheNextStartUntilConfirmed) {
    module->BuyProductID("kelvo.gold1");
    EXPECT_TRUE(succeeded.empty()) << "the store answers on a later frame";
    RunFrames(2);
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_FALSE(succeeded[0]->isRestore);
    EXPECT_FALSE(succeeded[0]->product->receipt.empty());
    EXPECT_EQ(CountLines(succeeded[0]->product->receipt), 0u) << "no receipt in the log";

    // The purchase above was never confirmed, so the store reports it again, now marked as a
    // restore. Start emptied the list, so the one entry is from this run.
    Start();
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_TRUE(succeeded[0]->isRestore);
    EXPECT_EQ(succeeded[0]->product->definition.id, "kelvo.gold1");
    succeeded[0]->ConfirmPurchase(true);
    EXPECT_TRUE(billing->openPurchases().empty());

    Start();
    EXPECT_TRUE(succeeded.empty());
}

TEST_F(PhonePurchasesTest, EveryPaymentHasItsOwnTransactionAlsoOnAnotherDevice) {
    // A second device, or a device that lost its store file, starts over; one game server checks them all.
    Kelvo::Local::GameDatabase database(":memory:");
    // Without its file the store knows nothing of earlier payments. If it numbered them from the
    // file alone, both rounds would give the same transaction, and the shared database would not
    // accept it for 100001 after 100000 had redeemed it.
    for (int device = 0; device < 2; ++device) {
        std::filesystem::remove(data.path() / "billing.json");
        Start();
        module->BuyProductID("kelvo.gold1");
        RunFrames(2);
        ASSERT_EQ(succeeded.size(), 1u);
        EXPECT_EQ(Kelvo::Local::StoreReceipts::Redeem(database, "store-key", "10000" + std::to_string(device),
                                                      "kelvo.gold1", succeeded[0]->product->receipt),
                  Kelvo::Local::ReceiptCode::Accepted)
            << "device " << device << " paid with " << succeeded[0]->product->transactionID;
    }
}

TEST_F(PhonePurchasesTest, CancellingGivesReasonFourAndDeferringMinusOneUntilPaid) {
    billing->SetNextAnswer(PurchaseAnswer::Cancel);
    module->BuyProductID("kelvo.gold1");
    RunFrames(2);
    billing->SetNextAnswer(PurchaseAnswer::Decline);
    module->BuyProductID("kelvo.gold1");
    RunFrames(2);
    billing->SetNextAnswer(PurchaseAnswer::Defer);
    module->BuyProductID("kelvo.gold2");
    RunFrames(2);
    // Each of the three purchases adds one reason, in order: cancelled 4, declined 5, deferred
    // kDeferred.
    EXPECT_EQ(failures, (std::vector<int32_t>{4, 5, PurchaseFailedEvent::kDeferred}));
    EXPECT_TRUE(succeeded.empty());
    EXPECT_FALSE(module->isBuyingInApp());

    Start();
    EXPECT_TRUE(succeeded.empty()) << "still waiting for its payment";
    EXPECT_FALSE(billing->awaitsConfirmation()) << "a start grants nothing for it";
    // The payment arrives in a later run than the purchase. The event therefore comes as a restore
    // although nothing was granted before.
    billing->PayDeferred("kelvo.gold2");
    EXPECT_TRUE(billing->awaitsConfirmation());
    RunFrames(2);
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_TRUE(succeeded[0]->isRestore);
    succeeded[0]->ConfirmPurchase(true);
    EXPECT_TRUE(billing->openPurchases().empty());
    EXPECT_FALSE(billing->awaitsConfirmation());
}

TEST_F(PhonePurchasesTest, OnScreenThePaymentSheetWaitsForThePlayersTap) {
    auto screen = Engine::GameObject::Create("Phone")->AddComponent<Kelvo::Local::PhoneScreen>();
    screen->Construct(
        billing, Engine::New<Kelvo::Local::PhoneAds>(),
        Engine::New<Kelvo::Local::PhoneNotifications>(std::vector<Tarnwick::Core::Notifications::NotificationProfile>{},
                                                      data.path() / "notifications.json"),
        Engine::New<Kelvo::Local::PhoneFacebookSdk>("facebook.kelvo", std::vector<Kelvo::Local::LocalIdentity>{}, "",
                                                    data.path() / "facebook.txt"),
        Engine::New<Kelvo::Local::PhoneConsent>(data.path() / "consent.json"));
    RunFrames(1);
    module->BuyProductID("kelvo.gold2");
    RunFrames(10);
    // Ten frames would be plenty without the screen, where two are enough for the store to answer
    // by itself.
    EXPECT_TRUE(succeeded.empty()) << "the sheet waits";
    auto sheet = Engine::GameObject::Find("Phone Sheet");
    ASSERT_TRUE(sheet);
    std::vector<std::string> texts;
    for (const auto& text : sheet->GetComponentsInChildren<Engine::Text>()) texts.push_back(text->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Pouch of Gold\n€4.99"), texts.end());
    auto buttons = sheet->GetComponentsInChildren<Engine::Button>();
    ASSERT_EQ(buttons.size(), 4u);
    // The button is picked by position, and the reason 4 checked below confirms that this one
    // cancels.
    buttons[1]->onClick.Raise();
    RunFrames(3);
    EXPECT_EQ(failures, (std::vector<int32_t>{4}));
    EXPECT_FALSE(sheet->activeSelf()) << "the sheet is gone after the answer";
}

TEST(StoreReceiptsTest, AReceiptIsAcceptedOnceForItsProductAndOnlyWithTheStoresSignature) {
    Kelvo::Local::GameDatabase database(":memory:");
    const auto receipt = PhoneBilling::SignedReceipt("store-key", "kelvo.gold1", "GPA.7");
    auto forged = receipt;
    // The last character is always changed, A to B and anything else to A, so the forged copy
    // differs from the receipt whatever it ends with.
    forged.back() = forged.back() == 'A' ? 'B' : 'A';
    struct Case {
        std::string key, product, receipt;
        int code;
    };
    // The order matters, as the rows share one database. The refused attempts come first and must
    // not use the receipt up, or the Accepted row would fail; GrantedBefore needs that acceptance
    // to have happened.
    const Case cases[] = {
        {"store-key", "kelvo.gold2", receipt, Kelvo::Local::ReceiptCode::WrongProductId},
        {"store-key", "kelvo.gold1", forged, Kelvo::Local::ReceiptCode::ValidationFailed},
        {"other-key", "kelvo.gold1", receipt, Kelvo::Local::ReceiptCode::ValidationFailed},
        {"", "kelvo.gold1", receipt, Kelvo::Local::ReceiptCode::ValidationFailed},
        {"store-key", "kelvo.gold1", "garbage", Kelvo::Local::ReceiptCode::ValidationFailed},
        {"store-key", "kelvo.gold1", receipt, Kelvo::Local::ReceiptCode::Accepted},
        {"store-key", "kelvo.gold1", receipt, Kelvo::Local::ReceiptCode::GrantedBefore},
    };
    for (const auto& check : cases)
        EXPECT_EQ(Kelvo::Local::StoreReceipts::Redeem(database, check.key, "100001", check.product, check.receipt),
                  check.code)
            << check.key << " " << check.product << " " << check.receipt;
    // The same receipt gives GrantedBefore to the player who redeemed it and AlreadyUsed to a
    // different one, so a caller can tell a repeat from a copy.
    EXPECT_EQ(Kelvo::Local::StoreReceipts::Redeem(database, "store-key", "100002", "kelvo.gold1", receipt),
              Kelvo::Local::ReceiptCode::AlreadyUsed)
        << "another player's copy";
}

}  // namespace PhoneTests
