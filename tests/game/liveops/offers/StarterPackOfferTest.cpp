/*
 * Builds two offers from one-row config tables, joins them into a starter pack through the
 * factory, and checks which offer the pack takes as standard and how its hero, price and rewards
 * change as purchases are recorded. The offers read their trigger and purchase times from the
 * shared `states`, so a purchase recorded after the pack was built shows at its next query. The
 * pack therefore stays the same object through a test while its answers move from the standard
 * offer to the exclusive one.
 */
#include <gtest/gtest.h>

#include "../../model/heroes/HeroesFixture.h"
#include "../../model/tables/TablesFixture.h"
#include "game/liveops/offers/OffersFactory.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"
#include "game/liveops/offers/kinds/StarterPackOffer.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace HeroesTests {

/// Starter packs over a roster whose Kara (a shotgun hero) and Vex (a machine gunner) have hero cards: each store
/// offer sells one of them, for gold so that no store is needed.
class StarterPackOfferTest : public HeroesTest {
protected:
    // Each offer is triggered at T and reads a fixed clock at T + 10. The tests record purchases
    // at T + 20 and later, after the trigger, so that they count against the stock of this run.
    static constexpr int64_t T = 2'000'000;
    void SetUp() override {
        HeroesTest::SetUp();
        WriteSheet("CardConfig",
                   "cardId,cardType,isHeroCard,isInRaids,isInStore,IsElementalCard,hasRandomElement\n"
                   "Kara,Hero,true,true,true,false,false\nVex,Hero,true,true,true,false,false\n");
        inventory->Construct(configurations, {}, manager);
        LoadRoster();
        rewardParsing->Construct({}, inventory, {});
    }
    // The offer's stock limit is 1, so a single recorded purchase buys it out. `id` also serves as
    // the base id, which lets the tests use one name for triggering, buying and recognising the
    // offer.
    Ref<Offers::StoreOffer> Make(const std::string& id, const std::string& hero, const std::string& price,
                                 const std::string& value) {
        // The rewards cell is JSON pieced together around the hero's name: for Kara it reads
        // [{"type":4,"amount":5,"param":"Kara"}]. The row's cells have to stay in the order of the
        // header row above them.
        const auto table = TablesTests::Filled<OfferConfig>(
            {{"ID", "baseId", "type", "goldPrice", "rewards", "stockLimit", "duration", "delay", "valuePercent"},
             {id, id, "StarterPackOffer", price, R"([{"type":4,"amount":5,"param":")" + hero + R"("}])", "1", "24",
              "72", value}});
        states->RecordOfferTriggerTime(id, T);
        Offers::ConfigOfferBuilder builder(table->rows.front(), states, [] { return T + 10; });
        return builder.GenerateOffer()->Use({nullptr, nullptr, nullptr, rewardParsing, {}});
    }
    // The result is null when the factory makes no starter pack of these offers, so a test must
    // check it before using it.
    Ref<Offers::StarterPackOffer> Pack(std::vector<Ref<Offers::StoreOffer>> offers) {
        return factory.CreateStarterPack(offers, nullptr).As<Offers::StarterPackOffer>();
    }
    // The offers of a test and the purchases it records meet in this one object. Googletest builds
    // a new fixture for each test, so no purchase carries over into the next.
    Ref<PlayerOffersData> states = New<PlayerOffersData>();
    Ref<GameRewardParsing> rewardParsing = New<GameRewardParsing>();
    Offers::OffersFactory factory;
};

TEST_F(StarterPackOfferTest, TheStandardOfferIsTheOneNamedStarterPackFirstElseTheSecond) {
    struct Case {
        std::vector<std::string> ids;
        const char* standard;
    };
    // The name decides before the position: starterPack is the standard offer whether it comes
    // first or second. With x and y neither carries the name, and the second place wins, giving y.
    for (const Case& c : {Case{{"starterPack", "starterPack2"}, "starterPack"},
                          Case{{"starterPack2", "starterPack"}, "starterPack"}, Case{{"x", "y"}, "y"}}) {
        const auto pack = Pack({Make(c.ids[0], "Kara", "100", "0"), Make(c.ids[1], "Vex", "200", "0")});
        ASSERT_TRUE(pack) << c.ids[0];
        EXPECT_EQ(pack->standard()->id(), c.standard) << c.ids[0] << " then " << c.ids[1];
        EXPECT_TRUE(pack->IsCorrectOffer(c.ids[0]) && pack->IsCorrectOffer(c.ids[1])) << "either offer fires it";
    }
    // Both one offer and three are refused.
    EXPECT_FALSE(Pack({Make("starterPack", "Kara", "100", "0")})) << "one offer is no starter pack";
    EXPECT_FALSE(Pack({Make("a", "Kara", "1", "0"), Make("b", "Vex", "1", "0"), Make("c", "Kara", "1", "0")}));
}

TEST_F(StarterPackOfferTest, OnceTheStandardOfferIsBoughtOutThePackIsTheExclusiveOnes) {
    // The offers differ in hero, price and value percent, so each expectation below tells which of
    // the two gave the answer.
    const auto pack = Pack({Make("starterPack", "Kara", "100", "150"), Make("starterPack2", "Vex", "300", "250")});
    ASSERT_TRUE(pack);
    ASSERT_TRUE(pack->standardHero() && pack->exclusiveHero());
    EXPECT_EQ(pack->standardHero()->heroId(), "Kara");
    EXPECT_EQ(pack->exclusiveHero()->heroId(), "Vex");
    EXPECT_EQ(pack->priority(), 6);
    EXPECT_FALSE(pack->canAutoUnlockHero());
    EXPECT_EQ(pack->hardPrice(), 100);
    EXPECT_EQ(pack->valuePercent(), 150);
    EXPECT_EQ(pack->ForMultiplayer(WeaponType::All)->heroId(), "Kara") << "the standard hero first";

    // The purchase uses up the standard offer's stock of 1. The same pack now answers from the
    // exclusive offer: the price goes from 100 to 300 and the value from 150 to 250.
    states->RecordOfferPurchaseTime("starterPack", T + 20);
    EXPECT_TRUE(pack->isActive()) << "the exclusive offer still runs";
    EXPECT_EQ(pack->hardPrice(), 300);
    EXPECT_EQ(pack->valuePercent(), 250);
    ASSERT_TRUE(pack->ForMultiplayer(WeaponType::All));
    EXPECT_EQ(pack->ForMultiplayer(WeaponType::All)->heroId(), "Vex");

    // With both stocks used up no hero is left to hand out, so the result is null, and callers
    // have to allow for that.
    states->RecordOfferPurchaseTime("starterPack2", T + 30);
    EXPECT_FALSE(pack->ForMultiplayer(WeaponType::All)) << "both bought out";
}

TEST_F(StarterPackOfferTest, ThePackHoldsTheCardsOfBothOffersAndSellsTheRewardsOfThoseNotBoughtOut) {
    const auto standard = Make("starterPack", "Kara", "100", "0");
    const auto exclusive = Make("starterPack2", "Vex", "300", "0");
    const auto pack = Pack({standard, exclusive});
    ASSERT_TRUE(pack);
    // HasReward is asked with the reward object that an offer hands out, while HasCardReward goes
    // by the hero's id.
    const auto& karaCards = *standard->GetRewards(0).front();
    const auto& vexCards = *exclusive->GetRewards(0).front();
    EXPECT_TRUE(pack->HasCardReward("Kara") && pack->HasCardReward("Vex"));
    EXPECT_TRUE(pack->HasReward(karaCards) && pack->HasReward(vexCards));

    // From here the two queries differ for Kara: HasCardReward disregards the stock, while
    // HasReward leaves out the rewards of an offer that is bought out.
    states->RecordOfferPurchaseTime("starterPack", T + 20);
    EXPECT_TRUE(pack->HasCardReward("Kara")) << "a card of the pack, bought or not";
    EXPECT_FALSE(pack->HasReward(karaCards)) << "no longer for sale";
    EXPECT_TRUE(pack->HasReward(vexCards));
}

}  // namespace HeroesTests
