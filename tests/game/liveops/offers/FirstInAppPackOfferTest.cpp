/*
 * Follows the first-purchase bonus from unclaimable to claimable, driven by purchase events and by
 * a purchase count the test controls. Make hands the offer a callback to that count and the event
 * aggregator; Purchase plays a store purchase through the same aggregator, and the subscription
 * made in SetUp collects the offers announced as claimable. An offer is claimable from the start
 * if the count is above zero when it is made, and otherwise waits for a confirmed purchase.
 */
#include <gtest/gtest.h>

#include "../../model/heroes/HeroesFixture.h"
#include "../../model/tables/TablesFixture.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"
#include "game/liveops/offers/kinds/FirstInAppPackOffer.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace HeroesTests {

using Tarnwick::Core::PurchaseSucceededEvent;

/// The first-purchase bonus over a roster whose Kara has the bonus's hero card, with a purchase count the test sets.
class FirstInAppPackOfferTest : public HeroesTest {
protected:
    static constexpr int64_t T = 2'000'000;
    void SetUp() override {
        HeroesTest::SetUp();
        inventory->Construct(configurations, {}, manager);
        LoadRoster();
        // Subscribed before an offer exists, so an announcement made as early as an offer's
        // construction would be collected too.
        m_Told = events->Subscribe<FirstPurchaseBonusOfferClaimable>(
            [this](const Ref<FirstPurchaseBonusOfferClaimable>& claimable) { told.push_back(claimable->offer()); });
    }
    Ref<Offers::FirstInAppPackOffer> Make() {
        const auto table = TablesTests::Filled<OfferConfig>(
            {{"ID", "baseId", "type", "goldPrice", "rewards", "stockLimit", "duration", "delay"},
             {"bonus", "bonus", "FirstInAppPack", "0",
              R"([{"type":6,"amount":100,"param":""},{"type":4,"amount":5,"param":"Kara"}])", "1", "24", "72"}});
        states->RecordOfferTriggerTime("bonus", T);
        Offers::ConfigOfferBuilder builder(table->rows.front(), states, [] { return T + 10; });
        auto card = New<DatabaseReward>();
        card->type = RewardType::Card;
        card->amount = 5;
        card->param = "Kara";
        auto gold = New<DatabaseReward>();
        gold->type = RewardType::Hard;
        gold->amount = 100;
        // The rewards keep the table's order, gold first and Kara's card second, so finding the
        // hero means passing over a reward that has none.
        return New<Offers::FirstInAppPackOffer>(
            builder.GenerateOffer(),
            std::vector<Ref<GameReward>>{New<GameRewardHard>(nullptr, gold), New<GameRewardCard>(inventory, card)},
            nullptr, Offers::FirstInAppPackOffer::Sources{[this] { return purchases; }, events});
    }
    /// A store purchase as the phone reports it, then the game's verdict on it.
    void Purchase(bool confirmed) {
        const auto purchase = New<PurchaseSucceededEvent>();
        // The event goes out before the verdict: listeners get the purchase object while it is
        // undecided and learn the outcome when ConfirmPurchase is called on it.
        events->Publish(purchase);
        // The count rises for a refused purchase as well, so after Purchase(false) it is 1 and yet
        // the existing bonus must stay unclaimable.
        ++purchases;
        purchase->ConfirmPurchase(confirmed);
    }
    Ref<PlayerOffersData> states = New<PlayerOffersData>();
    Ref<Tarnwick::Core::EventAggregator> events = New<Tarnwick::Core::EventAggregator>();
    int32_t purchases = 0;
    std::vector<Ref<Offers::FirstInAppPackOffer>> told;

private:
    // Declared last and so destroyed first, which ends the subscription before the vector its
    // callback fills and the aggregator go away.
    Engine::Disposable m_Told;
};

TEST_F(FirstInAppPackOfferTest, BecomesClaimableOnceTheGameConfirmsAStorePurchaseAndSaysSoOnce) {
    const auto bonus = Make();
    ASSERT_TRUE(bonus->hero()) << "the hero of its first hero card, after the gold";
    EXPECT_EQ(bonus->hero()->heroId(), "Kara");
    EXPECT_FALSE(bonus->isClaimable());
    EXPECT_EQ(bonus->offerName(), "ID_FirstPurchaseBonus");
    EXPECT_EQ(bonus->offerDescription(), "ID_FirstPurchaseBonusDescription");

    Purchase(false);
    EXPECT_FALSE(bonus->isClaimable()) << "the store reported a purchase the game refused";
    EXPECT_TRUE(told.empty());

    Purchase(true);
    EXPECT_TRUE(bonus->isClaimable());
    EXPECT_EQ(bonus->offerDescription(), "ID_FirstPurchaseBonusDescriptionClaimable");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front(), bonus);

    Purchase(true);
    EXPECT_EQ(told.size(), 1u) << "claimable already";
}

TEST_F(FirstInAppPackOfferTest, IsClaimableAtOnceAfterAPurchaseAndHearsNoMoreOnceDisposed) {
    // Set before Make, with no event published, so the claimable state can come from the count
    // alone.
    purchases = 1;
    EXPECT_TRUE(Make()->isClaimable());

    purchases = 0;
    const auto rebuilt = Make();
    // The test still holds the offer, so it is Dispose, and not destruction, that has to stop it
    // listening.
    rebuilt->Dispose();
    Purchase(true);
    EXPECT_FALSE(rebuilt->isClaimable()) << "the offers manager has made its successor";
    EXPECT_TRUE(told.empty());
}

}  // namespace HeroesTests
