/*
 * Checks the two offer triggers that wait for the tiers of a live event to be claimed. Claim makes
 * the events manager announce a range of tiers, and a trigger reacts if the event is its own and
 * the range holds its tier. ReachedEventTierTrigger then fires at once, while EventHeroTrigger
 * enters a tournament that it shares with the ordinary hero offers and fires only if it wins
 * there. Such a contest needs its entries made first and RunTournament called afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../../model/heroes/HeroesFixture.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/offers/HeroOfferTriggerExecutionTournament.h"
#include "game/liveops/offers/triggers/EventHeroTrigger.h"
#include "game/liveops/offers/triggers/HeroOfferTrigger.h"
#include "game/liveops/offers/triggers/ReachedEventTierTrigger.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace HeroesTests {

/// The kinds that wait for a live event's tiers to be claimed, for a player of level 5, over the hero tests'
/// roster; the events are "spring" and "autumn".
class EventTierOfferTriggersTest : public HeroesTest {
protected:
    // A levelIndex of 4 is level 5. The events are kept by id, so that Claim announces the very
    // objects made here.
    void SetUp() override {
        HeroesTest::SetUp();
        LoadRoster();
        detail->Construct(nullptr, nullptr, configurations, {}, {});
        auto raw = New<PlayerDetailDataRaw>();
        raw->levelIndex = 4;
        detail->data()->Load(raw);
        events = sceneObject->AddComponent<RegularEvents::EventsManager>();
        for (const char* id : {"spring", "autumn"}) {
            auto event = New<RegularEvents::RegularEvent>();
            event->Init(id, 0);
            byId[id] = event;
        }
    }
    // Both ends of the range are included. An id other than spring or autumn throws from at().
    void Claim(const std::string& eventId, int32_t lowest, int32_t highest) {
        events->TiersClaimedFireEvent(byId.at(eventId), lowest, highest);
    }
    // The pack waits for tier 3 of spring. heroId is pasted into the JSON unescaped, so it must
    // hold no quotes or backslashes.
    Ref<EventHeroTrigger> EventHero(const std::string& heroId, int32_t minLevel = 0) {
        return New<EventHeroTrigger>(
            EventHeroTrigger::Collaborators{events, manager, tournament}, detail,
            OfferTriggerInfo{EventHeroTrigger::kId, R"({"eventId":"spring","tier":3,"heroId":")" + heroId + R"("})",
                             std::nullopt, minLevel});
    }
    // Entering the contest fires nothing by itself; a winner has fired once these two updates are
    // done.
    void RunTournament() {
        tournament->DoUpdate();
        tournament->DoUpdate();
    }

    Ref<PlayerDetailManager> detail = New<PlayerDetailManager>();
    Ref<RegularEvents::EventsManager> events;
    std::map<std::string, Ref<RegularEvents::RegularEvent>> byId;
    // Gray's pack and Kara's offer must be given this same object, or they would never compete.
    Ref<Offers::HeroOfferTriggerExecutionTournament> tournament = New<Offers::HeroOfferTriggerExecutionTournament>();
};

TEST_F(EventTierOfferTriggersTest, AReachedTierFiresWhenAClaimOfItsEventHoldsItAfterTheRewardDialog) {
    const auto make = [&](int32_t minLevel) {
        return New<ReachedEventTierTrigger>(
            events, detail,
            OfferTriggerInfo{ReachedEventTierTrigger::kId, R"({"eventId":"spring","tier":3})", std::nullopt, minLevel});
    };
    struct Case {
        const char* eventId;
        int32_t lowest, highest;
        bool fires;
    };
    // The trigger waits for tier 3 of spring. Another event, a range ending at 2 and one starting
    // at 4 all miss it; 3-3 and 1-5 hold it. A new trigger is made for each case, so an earlier
    // firing cannot carry over.
    for (const Case& c : {Case{"autumn", 1, 5, false}, Case{"spring", 1, 2, false}, Case{"spring", 4, 6, false},
                          Case{"spring", 3, 3, true}, Case{"spring", 1, 5, true}}) {
        const auto trigger = make(0);
        Claim(c.eventId, c.lowest, c.highest);
        EXPECT_EQ(trigger->didTrigger(), c.fires) << c.eventId << " " << c.lowest << "-" << c.highest;
        if (c.fires) EXPECT_EQ(trigger->showAfterGuiWindow(), "Kelvo::RewardDialog");
    }
    // A minimum level of 6 is above the player's 5, so even a matching claim does nothing.
    const auto early = make(6);
    Claim("spring", 3, 3);
    EXPECT_FALSE(early->didTrigger()) << "the player is below its level";
    const auto disposed = make(0);
    disposed->Dispose();
    Claim("spring", 3, 3);
    EXPECT_FALSE(disposed->didTrigger()) << "a disposed trigger watches no more";
    // The parameters "3" are a bare number, not an object with an event and a tier, and the
    // constructor throws rather than making a trigger that could never match.
    EXPECT_THROW(New<ReachedEventTierTrigger>(events, detail, OfferTriggerInfo{"ReachedEventTier", "3", {}, 0}),
                 std::exception);
}

TEST_F(EventTierOfferTriggersTest, AnEventHeroPackOutranksTheHeroOffersOfItsLevelForALockedHeroOnly) {
    const auto gray = EventHero("Gray");
    EXPECT_EQ(gray->score(), 101);
    // The minimum level is added to the base score: 101 + 4 = 105.
    EXPECT_EQ(EventHero("Gray", 4)->score(), 105);
    // Kara's hero offer would win a tie: her tier is lower.
    const auto kara = New<HeroOfferTrigger>(
        aggregator.get(), HeroOfferTrigger::Collaborators{manager, {}, {}, tournament}, detail,
        OfferTriggerInfo{HeroOfferTrigger::kId, R"({"heroId":"Kara","location":"All","purchaseLimit":1})", std::nullopt,
                         0});
    Claim("spring", 1, 2);
    RunTournament();
    EXPECT_FALSE(gray->didTrigger()) << "the claim stopped short of its tier";

    // This event enters Kara's offer and the claim below enters Gray's pack. Both come before
    // RunTournament, so the two meet in one contest, which the pack wins on score.
    aggregator->Publish(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{}));
    Claim("spring", 2, 4);
    EXPECT_FALSE(gray->didTrigger()) << "it enters the tournament rather than firing";
    RunTournament();
    EXPECT_TRUE(gray->didTrigger());
    EXPECT_FALSE(kara->didTrigger());
    EXPECT_EQ(gray->showAfterGuiWindow(), "Kelvo::RewardDialog");

    const auto nolan = EventHero("Nolan");
    const auto unknown = EventHero("Nobody");
    // The contest is set up again with the packs for Nolan and the unknown hero listening. A pack
    // that entered would outrank Kara's offer, so her win shows that both stayed out.
    aggregator->Publish(New<MenuHeroesAutofilledEvent>(nullptr, std::vector<Ref<Hero>>{}));
    Claim("spring", 3, 3);
    RunTournament();
    EXPECT_FALSE(nolan->didTrigger()) << "Nolan is unlocked already";
    EXPECT_FALSE(unknown->didTrigger()) << "no such hero";
    EXPECT_TRUE(kara->didTrigger()) << "neither of them entered the contest";
    EXPECT_TRUE(gray->IsForMission(nullptr));
    EXPECT_FALSE(nolan->IsForMission(nullptr));
}

}  // namespace HeroesTests
