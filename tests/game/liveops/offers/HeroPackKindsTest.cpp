/*
 * Checks which class the offers factory makes for each type name in the table, and how the
 * resulting hero packs behave. Make runs the whole path: a table row, a recorded trigger time, the
 * builder with its triggers and reward parsing, then the factory. The hero comes from the
 * trigger's parameters, as the rows carry no rewards, and the roster's manager turns the id into a
 * hero.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "../../model/heroes/HeroesFixture.h"
#include "../../model/tables/TablesFixture.h"
#include "game/liveops/offers/OffersFactory.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"
#include "game/liveops/offers/kinds/EventHeroPackOffer.h"
#include "game/liveops/offers/kinds/UpgradedHeroPackOffer.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace HeroesTests {

/// The kinds the factory makes of the offers table's types, over a roster whose locked Kara is a shotgun hero of
/// the Mercs.
class HeroPackKindsTest : public HeroesTest {
protected:
    static constexpr int64_t T = 2'000'000;
    void SetUp() override {
        HeroesTest::SetUp();
        LoadRoster();
        rewardParsing->Construct({}, inventory, {});
        // The roster's manager is made by the fixture's set-up.
        factory = New<Offers::OffersFactory>(nullptr, Offers::HeroPackOffer::Sources{manager, nullptr});
    }
    Ref<Offers::Offer> Make(const std::string& type, const std::string& triggers) {
        const auto table = TablesTests::Filled<OfferConfig>(
            {{"ID", "baseId", "type", "goldPrice", "rewards", "stockLimit", "duration", "delay", "triggers"},
             {"pack", "pack", type, "100", "[]", "1", "24", "72", triggers}});
        // Recorded before the offer is generated, under the ID of the row, with the builder's
        // clock ten later.
        states->RecordOfferTriggerTime("pack", T);
        Offers::ConfigOfferBuilder builder(table->rows.front(), states, [] { return T + 10; });
        // Triggers and collaborators are attached before the factory sees the offer, because the
        // hero packs find their hero through those triggers.
        const auto offer = builder.GenerateOffer()
                               ->WithTriggers(builder.GetTriggerInfos())
                               ->Use({nullptr, nullptr, nullptr, rewardParsing, {}});
        return factory->Create(offer, nullptr);
    }
    Ref<PlayerOffersData> states = New<PlayerOffersData>();
    Ref<GameRewardParsing> rewardParsing = New<GameRewardParsing>();
    Ref<Offers::OffersFactory> factory;
};

TEST_F(HeroPackKindsTest, EachHeroPackTypeMakesItsKindWithItsRankAndWhatItShows) {
    const std::string hero = R"([{"heroOffer":{"heroId":"Kara","location":"All"}}])";
    const std::string eventHero = R"([{"EventHeroPack":{"eventId":"raid","heroId":"Kara","tier":2}}])";
    // The strings and type descriptions are held by reference: the strings are locals that outlive
    // the loop, and std::type_info cannot be copied.
    struct Case {
        const char* type;
        const std::string& triggers;
        const std::type_info& kind;
        int32_t priority;
        bool endedByOtherPacks;
        bool eventHero;
        bool endedByUnlock;
    };
    for (const Case& c :
         {Case{"HeroPackOffer", hero, typeid(Offers::HeroPackOffer), 1, true, false, false},
          Case{"UpgradedHeroPackOffer", hero, typeid(Offers::UpgradedHeroPackOffer), 3, true, false, true},
          Case{"EventHeroPackOffer", eventHero, typeid(Offers::EventHeroPackOffer), 2, false, true, false},
          Case{"UpgradedEventHeroPackOffer", eventHero, typeid(Offers::EventUpgradedHeroPackOffer), 4, false, true,
               true}}) {
        SCOPED_TRACE(c.type);
        const auto offer = Make(c.type, c.triggers);
        ASSERT_TRUE(offer);
        // Applied to a reference to a polymorphic object, typeid gives the class actually made and
        // not the declared Offer.
        const Offers::Offer& made = *offer;
        EXPECT_EQ(typeid(made), c.kind);
        const auto pack = offer.As<Offers::HeroOffer>();
        ASSERT_TRUE(pack && pack->hero());
        EXPECT_EQ(pack->hero()->heroId(), "Kara");
        // The ranks interleave: an event pack stands one above the plain pack, and an upgraded
        // pack two above its ordinary form, giving 1, 2, 3 and 4.
        EXPECT_EQ(pack->priority(), c.priority);
        EXPECT_EQ(pack->canBeExpiredByOtherOfferTriggering(), c.endedByOtherPacks);
        EXPECT_EQ(pack->showDialogUponTriggering(), c.eventHero) << "a plain hero pack waits for its mission";
        EXPECT_EQ(pack->showEventHeroInRecord(), c.eventHero);
        // Only the event kinds report Kara's faction; a plain pack answers None although its hero
        // has one.
        EXPECT_EQ(pack->faction(), c.eventHero ? Faction::Mercs : Faction::None);
        EXPECT_EQ(Offers::OffersFactory::IsUpgradedHeroPack(offer), c.endedByUnlock);
        EXPECT_TRUE(pack->canAutoUnlockHero());
        EXPECT_TRUE(pack->IsForMultiplayer(WeaponType::All));
        EXPECT_FALSE(pack->IsForMultiplayer(WeaponType::AssaultRifle)) << "a shotgun hero";
        // The line-up question has two forms, a yes or no and the hero himself, and they have to
        // agree.
        EXPECT_EQ(pack->ForMultiplayer(WeaponType::All), pack->hero());
        EXPECT_FALSE(pack->IsForPowerFight()) << "no power fight runs";
    }
}

TEST_F(HeroPackKindsTest, AnEventHeroPackWithoutItsEventTriggerHasNoHeroAndClearColours) {
    // The second list does name Kara, but under the trigger of a plain hero pack, and an event
    // pack does not borrow a hero from there.
    for (const char* triggers : {"[]", R"([{"heroOffer":{"heroId":"Kara","location":"All"}}])"}) {
        SCOPED_TRACE(triggers);
        const auto pack = Make("EventHeroPackOffer", triggers).As<Offers::EventHeroPackOffer>();
        ASSERT_TRUE(pack);
        EXPECT_FALSE(pack->hero());
        EXPECT_EQ(pack->faction(), Faction::None);
        // Without a hero to take colours from, the alpha of 0 makes both colours fully
        // transparent.
        EXPECT_EQ(pack->backgroundStripeColor().a, 0);
        EXPECT_EQ(pack->sunburstColor().a, 0);
        // Having no hero means a plain no to every placement, so callers may ask without checking
        // for a hero first.
        EXPECT_FALSE(pack->IsForMission(nullptr) || pack->IsForMultiplayer(WeaponType::All) || pack->IsForPowerFight());
    }
}

TEST_F(HeroPackKindsTest, ATypeOutsideTheTableIsAPlainOfferAndNoStoreOfferIsNone) {
    // Unrecognised names still produce a usable offer of the base class, and that includes
    // "FirstInAppPackOffer", which the factory does not map to a kind of its own.
    for (const char* type : {"Offer", "FirstInAppPackOffer", "Pack"}) {
        const auto offer = Make(type, "[]");
        ASSERT_TRUE(offer) << type;
        const Offers::Offer& made = *offer;
        EXPECT_EQ(typeid(made), typeid(Offers::Offer)) << type;
    }
    // With no store offer to wrap, the result is null and not an empty offer.
    EXPECT_FALSE(factory->Create(nullptr, nullptr));
}

}  // namespace HeroesTests
