/*
 * Checks the actions that spend money or game currency, change the player's name or claim rewards.
 * A large table compares endpoints and posted fields without sending anything. The other tests
 * look at what a purchase shows, and send actions through the scripted server to see how replies
 * reach the rewards and the player's profile. The fixture's product and reward parsing are shared
 * by the purchase actions.
 */
#include "framework/server/ServerFixture.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/energy/BuyEnergyAction.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/skillpoints/RefillSkillPointsAction.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/server/claims/ClaimActions.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace PurchaseActionsTests {
using namespace ServerTests;
using namespace Kelvo;

/// The server module with the reward conversion of the game.
class PurchaseActions : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        wallet = object->AddComponent<Wallet>();
        rewardParsing = object->AddComponent<GameRewardParsing>();
        // The reward parsing is handed its wallet, card inventory and energy manager here, before
        // a test passes it to an action that turns a reply into rewards.
        rewardParsing->Construct(wallet, object->AddComponent<CardInventory>(), object->AddComponent<EnergyManager>());
        product = New<Tarnwick::Core::StoreProduct>();
        // Purchases post this id as inAppIdForValidation and the price text below as price. The id
        // can differ from the one the purchase itself names, as in the buygold rows, where id is
        // gold2.
        product->definition.id = "kelvo.gold2";
        product->metadata = New<Tarnwick::Core::ProductMetadata>();
        product->metadata->localizedPriceString = "4,99 €";
    }

    Ref<Wallet> wallet;
    Ref<GameRewardParsing> rewardParsing;
    Ref<Tarnwick::Core::StoreProduct> product;
};

TEST_F(PurchaseActions, EachPostsItsFieldsInOrderUnderItsEndpoint) {
    struct Case {
        Ref<ServerAction> action;
        std::string id;
        Fields fields;
    };
    // The record is posted as JSON text under short keys: pointer becomes p and offerList becomes
    // offers. The history is not filled here and still appears as an empty list.
    OfferStartUpDataRaw startUp;
    startUp.pointer = "2";
    startUp.offerList = {"starter"};
    // One action takes two ways of paying. This payment leads to a goldPrice of 300 and nothing
    // from the store, while the next one leads to the store id, the receipt and the product's id
    // and price.
    BuyOfferAction::Payment gold{true, "", 300, "", nullptr};
    BuyOfferAction::Payment store{false, "kelvo.starterpack", 0, "r|t|s", product};
    // Optional values that are not given are left out: without a sale the buygold row starts at
    // id. Zero is not the same as absent, since slot 0 and a name change costing 0 are both
    // posted, while an energy cost of 0 turns into isAd. The spelling of flags belongs to each
    // action: exchangegold sends a lower-case true, claimdailygold sends True. So does the order,
    // as price is last for buygold but comes before inAppIdForValidation for a deal.
    const std::vector<Case> cases = {
        {New<BuyGoldAction>(rewardParsing, "gold2", "r|t|s", product, std::string("s1")).As<ServerAction>(),
         "buygold",
         {{"saleId", "s1"},
          {"id", "gold2"},
          {"inAppIdForValidation", "kelvo.gold2"},
          {"receipt", "r|t|s"},
          {"price", "4,99 €"}}},
        {New<BuyGoldAction>(rewardParsing, "gold2", "r|t|s", product, std::string()).As<ServerAction>(),
         "buygold",
         {{"id", "gold2"}, {"inAppIdForValidation", "kelvo.gold2"}, {"receipt", "r|t|s"}, {"price", "4,99 €"}}},
        {New<BuyDailyGoldAction>(rewardParsing, nullptr, "daily", "r|t|s", product).As<ServerAction>(),
         "buydailygold",
         {{"id", "daily"}, {"inAppIdForValidation", "kelvo.gold2"}, {"receipt", "r|t|s"}, {"price", "4,99 €"}}},
        // A deal bought with game currency sends only its slot.
        {New<BuyDealAction>(rewardParsing, "blackMarket", 3, std::nullopt, "", product, BuyDealAction::Texts{})
             .As<ServerAction>(),
         "buydealstoreitem",
         {{"store", "blackMarket"}, {"slotIndex", "3"}}},
        {New<BuyDealAction>(rewardParsing, "deals", 0, std::string("kelvo.gold2"), "r|t|s", product,
                            BuyDealAction::Texts{})
             .As<ServerAction>(),
         "buydealstoreitem",
         {{"store", "deals"},
          {"slotIndex", "0"},
          {"inAppId", "kelvo.gold2"},
          {"receipt", "r|t|s"},
          {"price", "4,99 €"},
          {"inAppIdForValidation", "kelvo.gold2"}}},
        {New<BuyOfferAction>(rewardParsing, "o1", gold, BuyDealAction::Texts{}).As<ServerAction>(),
         "buyoffer",
         {{"offerId", "o1"}, {"goldPrice", "300"}}},
        {New<BuyOfferAction>(rewardParsing, "o2", store, BuyDealAction::Texts{}).As<ServerAction>(),
         "buyoffer",
         {{"offerId", "o2"},
          {"storeId", "kelvo.starterpack"},
          {"inAppIdForValidation", "kelvo.gold2"},
          {"receipt", "r|t|s"},
          {"price", "4,99 €"}}},
        {New<ExchangeGoldAction>().As<ServerAction>(), "exchangegold", {{"isFree", "true"}}},
        {New<ExchangeGoldAction>(40, std::string("s"), std::nullopt).As<ServerAction>(),
         "exchangegold",
         {{"cost", "40"}, {"saleId", "s"}}},
        // Below a cost of 1 the energy and the skill points are an ad's; a sale goes along either way.
        {New<BuyEnergyAction>(30, std::string("e1")).As<ServerAction>(),
         "buyenergy",
         {{"cost", "30"}, {"saleId", "e1"}}},
        {New<BuyEnergyAction>(0, std::string("e1")).As<ServerAction>(), "buyenergy", {{"isAd", "1"}, {"saleId", "e1"}}},
        {New<RefillSkillPointsAction>(0, std::nullopt).As<ServerAction>(), "refillskillpoints", {{"isAd", "1"}}},
        {New<RefillSkillPointsAction>(25, std::nullopt).As<ServerAction>(), "refillskillpoints", {{"cost", "25"}}},
        {New<ChangeNameAction>("Ann", 0, nullptr).As<ServerAction>(),
         "changeplayername",
         {{"cost", "0"}, {"newName", "Ann"}}},
        {New<ClaimDailyGoldAction>(rewardParsing, false, 4).As<ServerAction>(), "claimdailygold", {{"dayId", "4"}}},
        {New<ClaimDailyGoldAction>(rewardParsing, true, 4).As<ServerAction>(),
         "claimdailygold",
         {{"dayId", "4"}, {"isRedeem", "True"}}},
        {New<ClaimCalendarRewardAction>(nullptr, ClaimCalendarRewardAction::Day{"c1", 2, 0, false}).As<ServerAction>(),
         "claimcalendarreward",
         {{"calendarId", "c1"}, {"dayIndex", "2"}, {"rewardIndex", "0"}, {"watchedAd", "False"}}},
        {New<ClaimHeroAssemblyGrandRewardAction>(rewardParsing, ElementType::Kinetic).As<ServerAction>(),
         "claimheroassemblygrandreward",
         {{"element", "Kinetic"}}},
        {New<AddOfferStartUpAction>("o3").As<ServerAction>(), "addofferstartup", {{"offerId", "o3"}}},
        {New<UpdateOfferStartUpAction>(startUp).As<ServerAction>(),
         "updateofferstartup",
         {{"newData", R"({"p":"2","offers":["starter"],"history":[]})"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->id(), c.id);
        // Several rows share an endpoint, so the message narrows a failure down to the endpoint
        // and the printed fields show which row it was.
        EXPECT_EQ(FieldsOf(*c.action), c.fields) << c.id;
    }
}

TEST_F(PurchaseActions, APurchaseShowsWhatItBoughtAndTheServerSaysWhetherTheRewardsStillCount) {
    // The deal has no in-app id, so it counts as bought with game currency. The two texts are
    // given differently on purpose: the title is absent and falls back to the usual one, while the
    // description is present but empty and must stay empty.
    auto deal = New<BuyDealAction>(rewardParsing, "blackMarket", 3, std::nullopt, "", product,
                                   BuyDealAction::Texts{std::nullopt, std::string()});
    EXPECT_FALSE(deal->isInApp());
    EXPECT_TRUE(deal->showInstantCloseButton());
    // The product passed to the constructor is not exposed, because this deal is not an in-app
    // purchase.
    EXPECT_FALSE(deal->product());
    EXPECT_EQ(deal->titleLocId(), "ID_PurchaseSuccessful");
    EXPECT_EQ(deal->descriptionLocId(), "");
    // The action was never sent, so there is no reply to take rewards from.
    EXPECT_FALSE(deal->rewards());

    // The same purchase runs twice and only onlyShowRewards changes in the reply, so a difference
    // in the claimed state can come only from that flag.
    for (bool onlyShow : {false, true}) {
        // The flag is captured by value, so the scripted handler does not depend on the loop
        // variable staying alive.
        Script([onlyShow](const TestHttpServer::Request&) {
            return TestHttpServer::Reply{200, std::string(R"({"id":1,"rewards":[{"type":6,"amount":525}],)") +
                                                  R"("onlyShowRewards":)" + (onlyShow ? "true" : "false") + "}"};
        });
        auto bought = New<BuyGoldAction>(rewardParsing, "gold2", "r|t|s", product, std::nullopt);
        Send(bought.As<ServerAction>());
        ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
        // The list must exist before it is dereferenced, and the size check then guards the access
        // to its first element.
        ASSERT_TRUE(bought->rewards());
        ASSERT_EQ(bought->rewards()->size(), 1u);
        // The flag has to arrive in two places: on the action as a whole and on the parsed reward
        // itself. With true, both say that the reward is already claimed; with false, neither
        // does.
        EXPECT_EQ(bought->rewardsAlreadyClaimed(), onlyShow);
        EXPECT_EQ((*bought->rewards())[0]->claimed(), onlyShow);
        EXPECT_EQ(bought->product(), product);
    }
}

TEST_F(PurchaseActions, ANameChangeTakesTheServersProfileAndARefusalKeepsTheOld) {
    // Both actions share this object, so the name taken from the first reply is the one the
    // refusal has to leave alone.
    auto detail = New<PlayerDetailData>();
    Script([](const TestHttpServer::Request&) {
        return TestHttpServer::Reply{200, R"({"id":1,"player":{"playerName":"Ann","changeNameCount":1}})"};
    });
    Send(New<ChangeNameAction>("Ann", 0, detail).As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    EXPECT_EQ(detail->raw().playerName, "Ann");
    // The reply has status 200 and no error text; its id alone marks the refusal.
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":4072})"}; });
    auto errors = Watch<ServerError>();
    Send(New<ChangeNameAction>("Bob", 50, detail).As<ServerAction>());
    // A refusal may show up as an error before the task counts as done, so either one ends the
    // wait.
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone() || !errors->empty(); }));
    // Ann comes from the first reply. If the action wrote the requested name before hearing from
    // the server, this would read Bob.
    EXPECT_EQ(detail->raw().playerName, "Ann");
}

}  // namespace PurchaseActionsTests
