/*
 * Checks a faction month's pack built from a one-row offers table: its faction, its hero, its rank
 * and the places it may be shown. Make records a trigger time, lets the builder turn the row into
 * an offer with its triggers, and wraps that offer together with a hero card reward built by hand.
 * The purchase states stay shared with the test, so a purchase recorded later changes what an
 * existing pack answers.
 */
#include <gtest/gtest.h>

#include "../../model/heroes/HeroesFixture.h"
#include "../../model/tables/TablesFixture.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"
#include "game/liveops/offers/kinds/FactionMonthPackOffer.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace HeroesTests {

/// A faction month's pack over a roster whose Kara, a locked shotgun hero, has the pack's hero card.
class FactionMonthPackOfferTest : public HeroesTest {
protected:
    static constexpr int64_t T = 2'000'000;
    void SetUp() override {
        HeroesTest::SetUp();
        // Hero cards that know their heroes.
        inventory->Construct(configurations, {}, manager);
        LoadRoster();
    }
    Ref<Offers::FactionMonthPackOffer> Make(const std::string& triggers) {
        // The stock limit of 1 is what lets a single recorded purchase use the pack up.
        const auto table = TablesTests::Filled<OfferConfig>(
            {{"ID", "baseId", "type", "goldPrice", "rewards", "stockLimit", "duration", "delay", "triggers"},
             {"month", "month", "FactionMonthPackOffer", "100", R"([{"type":4,"amount":5,"param":"Kara"}])", "1", "24",
              "72", triggers}});
        // Filed under the row's own ID before the offer is generated; the builder's clock then
        // reads T + 10, just after the trigger.
        states->RecordOfferTriggerTime("month", T);
        Offers::ConfigOfferBuilder builder(table->rows.front(), states, [] { return T + 10; });
        auto card = New<DatabaseReward>();
        card->type = RewardType::Card;
        card->amount = 5;
        card->param = "Kara";
        return New<Offers::FactionMonthPackOffer>(builder.GenerateOffer()->WithTriggers(builder.GetTriggerInfos()),
                                                  std::vector<Ref<GameReward>>{New<GameRewardCard>(inventory, card)},
                                                  nullptr, nullptr);
    }
    Ref<PlayerOffersData> states = New<PlayerOffersData>();
};

TEST_F(FactionMonthPackOfferTest, ItsFactionIsItsTriggersAndItsHeroOfItsFirstHeroCardWhileItCanBeBought) {
    const auto pack = Make(R"([{"FactionMonthEvent":"Dragons"}])");
    EXPECT_EQ(pack->faction(), Faction::Dragons);
    ASSERT_TRUE(pack->hero());
    EXPECT_EQ(pack->hero()->heroId(), "Kara");
    EXPECT_EQ(pack->priority(), 5);
    EXPECT_FALSE(pack->canAutoUnlockHero()) << "the faction's pack does not unlock its hero by itself";
    EXPECT_TRUE(pack->IsForMultiplayer(WeaponType::All));
    EXPECT_FALSE(pack->IsForMultiplayer(WeaponType::AssaultRifle)) << "a shotgun hero";
    EXPECT_FALSE(pack->IsForPowerFight()) << "no power fight runs";
    // The same pack is asked again without being rebuilt, so it has to consult the shared states
    // on each question: one purchase against a stock limit of 1 leaves nothing to buy.
    states->RecordOfferPurchaseTime("month", T + 20);
    EXPECT_FALSE(pack->IsForMultiplayer(WeaponType::All)) << "bought out";

    EXPECT_EQ(Make("[]")->faction(), Faction::None) << "without its trigger";
    // An unknown name falls back to None instead of throwing.
    EXPECT_EQ(Make(R"([{"FactionMonthEvent":"Dragon"}])")->faction(), Faction::None) << "a name no faction has";
}

}  // namespace HeroesTests
