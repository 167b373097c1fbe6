/*
 * Checks alien gift actions from both ends: the kind of a gift decides what its claim posts and
 * shows, and the type named in a server reply decides which gift an opening creates. Claims are
 * only built and inspected, while openings go through the scripted server. The fixture supplies
 * the product for the claims and the container for the openings.
 */
#include "../RewardsServerFixture.h"
#include "engine/inject/Container.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/server/purchases/AlienGiftActions.h"

namespace AlienGiftActionsTests {
using namespace ServerTests;
using namespace Kelvo;

class AlienGiftActions : public RewardsServerTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because it provides the rewardParsing that is bound
        // into the container below.
        RewardsServerTest::SetUp();
        container = New<Engine::Container>();
        container->Bind(rewardParsing);
        product = New<Tarnwick::Core::StoreProduct>();
        // This id and the price text below are what an in-app claim posts as inAppIdForValidation
        // and price.
        product->definition.id = "kelvo.gift1";
        product->metadata = New<Tarnwick::Core::ProductMetadata>();
        product->metadata->localizedPriceString = "1,99 €";
    }
    /// Opens a gift with the reply; gives the action once it is done or its error is out.
    Ref<OpenAlienGiftAction> Open(const std::string& reply) {
        Script([reply](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, reply}; });
        auto errors = Watch<ServerError>();
        auto opening = New<OpenAlienGiftAction>(container, true, false);
        Send(opening.As<ServerAction>());
        // The last task belongs to the Send just made, so a test can call Open repeatedly. An
        // error ends the wait too, and the caller then tells the outcomes apart by alienGift and
        // error().
        EXPECT_TRUE(RunUntil([&] { return tasks.back().IsDone() || !errors->empty(); }));
        return opening;
    }

    Ref<Engine::Container> container;
    Ref<Tarnwick::Core::StoreProduct> product;
};

TEST_F(AlienGiftActions, AClaimPostsAndShowsWhatItsGiftKindAsks) {
    struct Case {
        Ref<AlienGift> gift;
        Fields fields;
        bool inApp;
        std::string title, description;
        bool instantClose;
    };
    const GameRewardParsing::Records none;
    // Every claim gets the same product and receipt, but only the in-app gift posts them. The gold
    // gift posts its price of 120 and not the previous 200. The advertisement and the free gift
    // differ only in watchedAd. The last row has no gift at all and must post nothing and show no
    // texts.
    const std::vector<Case> cases = {
        {New<InAppAlienGift>(rewardParsing, none, "gift1", "g1"),
         {{"receipt", "r|t"}, {"price", "1,99 €"}, {"inAppIdForValidation", "kelvo.gift1"}},
         true,
         "ID_PurchaseSuccessful",
         "ID_ThankYouForYourPurchase",
         false},
        {New<GoldAlienGift>(rewardParsing, none, 120, 200, "g2"),
         {{"giftId", "g2"}, {"goldPrice", "120"}},
         false,
         "ID_PurchaseSuccessful",
         "ID_ThankYouForYourPurchase",
         false},
        {New<AdvertisementAlienGift>(rewardParsing, none, "g3"),
         {{"giftId", "g3"}, {"watchedAd", "True"}},
         false,
         "ID_PurchaseAlienGiftReward",
         "",
         true},
        {New<FreeAlienGift>(rewardParsing, none, "g4"),
         {{"giftId", "g4"}, {"watchedAd", "False"}},
         false,
         "ID_PurchaseAlienGiftReward",
         "",
         true},
        {Ref<AlienGift>(), {}, false, "", "", false},
    };
    for (const Case& c : cases) {
        auto claim = New<ClaimAlienGiftAction>(rewardParsing, c.gift, "gift1", "r|t", product);
        // The row without a gift has no type to ask for, so it gets a name of its own in the
        // messages.
        const std::string kind = c.gift ? c.gift->GetType().name : "none";
        EXPECT_EQ(FieldsOf(*claim), c.fields) << kind;
        EXPECT_EQ(claim->isInApp(), c.inApp) << kind;
        EXPECT_EQ(claim->inappId(), c.inApp ? "gift1" : "") << kind;
        // A product was passed in for each row, yet the claim may expose it only when the gift is
        // in-app.
        EXPECT_EQ(static_cast<bool>(claim->product()), c.inApp) << kind;
        EXPECT_EQ(claim->titleLocId(), c.title) << kind;
        EXPECT_EQ(claim->descriptionLocId(), c.description) << kind;
        EXPECT_EQ(claim->showInstantCloseButton(), c.instantClose) << kind;
    }
}

TEST_F(AlienGiftActions, TheOpenedGiftIsOfTheKindTheReplyNames) {
    // Prices arrive as text and are read as whole numbers, so "150" becomes a hardPrice of 150.
    auto premium = Open(R"({"id":1,"giftId":"g7","type":"premium","price":"150","prevprice":"300",)"
                        R"("rewards":[{"type":1,"amount":40}]})");
    auto gold = premium->alienGift.As<GoldAlienGift>();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->hardPrice, 150);
    EXPECT_EQ(gold->previousHardPrice, 300);
    EXPECT_EQ(gold->giftId, "g7");
    EXPECT_EQ(gold->rewards.size(), 1u);

    // For this type the same price member is no number but the reference to an in-app
    // configuration.
    auto inApp = Open(R"({"id":1,"giftId":"g8","type":"inApp","price":"gift1"})");
    ASSERT_TRUE(inApp->alienGift.Is<InAppAlienGift>());
    EXPECT_EQ(inApp->alienGift.As<InAppAlienGift>()->inAppConfigReference, "gift1");
    EXPECT_TRUE(Open(R"({"id":1,"type":"ad"})")->alienGift.Is<AdvertisementAlienGift>());
    EXPECT_TRUE(Open(R"({"id":1,"type":"free"})")->alienGift.Is<FreeAlienGift>());
    // An unknown type gives no gift, and the action is still returned.
    EXPECT_FALSE(Open(R"({"id":1,"type":"mystery"})")->alienGift);
    // A missing price is accepted and read as 0, unlike the unreadable one at the end of this
    // test.
    auto unpriced = Open(R"({"id":1,"type":"premium"})")->alienGift.As<GoldAlienGift>();
    ASSERT_TRUE(unpriced);
    EXPECT_EQ(unpriced->hardPrice, 0);

    Script([](const TestHttpServer::Request&) {
        return TestHttpServer::Reply{200, R"({"id":1,"giftId":"g9","type":"free"})"};
    });
    auto debug = New<DebugGetAlienGiftAction>(container, 4);
    EXPECT_EQ(FieldsOf(*debug), (Fields{{"configRow", "4"}}));
    Send(debug.As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    ASSERT_TRUE(debug->alienGift.Is<FreeAlienGift>()) << "the developer's gift is made as an opened one";
    EXPECT_EQ(debug->alienGift->giftId, "g9");

    // The text starts with digits but is not a number as a whole. It must not pass as 12: the
    // opening ends with a client error and without a gift.
    auto garbled = Open(R"({"id":1,"type":"premium","price":"12 gold"})");
    EXPECT_FALSE(garbled->alienGift);
    ASSERT_TRUE(garbled->error());
    EXPECT_EQ(garbled->error()->error(), "ID_ErrorOnClient");
}

}  // namespace AlienGiftActionsTests
