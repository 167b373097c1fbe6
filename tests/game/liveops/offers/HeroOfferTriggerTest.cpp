/*
 * Tests the offer triggers tied to heroes and live events: which hero fits which mission or
 * line-up, and which trigger fires when several are eligible. Hero offer triggers react to an
 * event published on the aggregator by entering a shared tournament, which settles the contest on
 * its second update. Event hero packs enter the same tournament after a tier claim, while a
 * reached tier fires at once. The fixtures supply the roster, a player of level 5 and helpers that
 * publish those moments.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "../../model/heroes/HeroesFixture.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/offers/HeroOfferTriggerExecutionTournament.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/liveops/offers/triggers/EventHeroTrigger.h"
#include "game/liveops/offers/triggers/HeroOfferTrigger.h"
#include "game/liveops/offers/triggers/ReachedEventTierTrigger.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/versus/gui/MultiplayerAutofillHeroesEvent.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightRelevantHeroesEvent.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace HeroesTests {

/// Hero offers over a roster of locked and unlocked heroes of several classes and tiers.
class HeroOfferTriggerTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        LoadRoster();
        detail->Construct(nullptr, nullptr, configurations, {}, {});
        auto raw = New<PlayerDetailDataRaw>();
        // The index counts from zero, so 4 is level 5: a trigger with minimum level 5 is still
        // within reach, one with 6 is not.
        raw->levelIndex = 4;
        detail->data()->Load(raw);
    }
    // The minimum level does two jobs: it holds the trigger back from players below it, and it
    // counts towards the trigger's score in the tournament.
    Ref<HeroOfferTrigger> Make(const std::string& param, int32_t minLevel = 0) {
        return New<HeroOfferTrigger>(aggregator.get(),
                                     HeroOfferTrigger::Collaborators{manager, {}, {}, tournament, powerFight, {}},
                                     detail, OfferTriggerInfo{"heroOffer", param, std::nullopt, minLevel});
    }
    // An empty team stands for a dialog that found no leader, the situation a hero offer answers;
    // a team with a hero in it keeps the offers out.
    void Autofill(Ref<IMission> mission, std::vector<Ref<Hero>> team = {}) {
        aggregator->Publish(New<MenuHeroesAutofilledEvent>(std::move(mission), std::move(team)));
    }
    Ref<PlayerDetailManager> detail = New<PlayerDetailManager>();
    // Every trigger a test makes gets this one object, which is what makes them rivals; with a
    // tournament each, they would all win.
    Ref<Offers::HeroOfferTriggerExecutionTournament> tournament = New<Offers::HeroOfferTriggerExecutionTournament>();
    Ref<IMission> assaultMission = New<CampaignMission>(3, false).As<IMission>();
    // Stays null except in the power fight test. Make copies the reference into the trigger's
    // collaborators, so it has to be set before the triggers are made.
    Ref<Alliances::AlliancePowerFightManager> powerFight;
};

TEST_F(HeroOfferTriggerTest, AHeroOfferIsForALockedHeroWhoWouldLeadAMissionOfItsLocation) {
    using Data = HeroOfferTrigger::TriggerData;
    struct Case {
        const char* heroId;
        const char* location;
        bool withMission;
        bool fits;
    };
    // Gray passes for "All" with or without a mission, but for "Campaign" only with one, and
    // "campaign" fails because the location is matched by case. Kara is locked but of the wrong
    // class for the assault mission, and Nolan is unlocked.
    for (const Case& c : {Case{"Gray", "Campaign", true, true}, Case{"Gray", "All", true, true},
                          Case{"Gray", "All", false, true}, Case{"Gray", "Campaign", false, false},
                          Case{"Gray", "Arena", true, false}, Case{"Gray", "campaign", true, false},
                          Case{"Kara", "Campaign", true, false}, Case{"Nolan", "All", false, false}}) {
        const Data data{1, c.location, c.heroId, 3.0f};
        EXPECT_EQ(data.IsForMission(HeroOf(c.heroId).get(), c.withMission ? assaultMission.get() : nullptr), c.fits)
            << c.heroId << " " << c.location << (c.withMission ? " with a mission" : " without one");
    }
    EXPECT_FALSE((Data{1, "All", "Gray", 3.0f}.IsForMission(nullptr, assaultMission.get()))) << "no hero";
    // A sniper fits a line-up of assault rifles and snipers, or of every class, not one of assault rifles alone.
    const auto& nolan = *HeroOf("Nolan");
    // The value 5 is 4 + 1, two bits set at once, so a line-up is a mask of classes and a hero
    // fits when the mask includes his.
    EXPECT_TRUE(Offers::HeroOffer::FitsVersus(nolan, static_cast<WeaponType>(5)));
    EXPECT_TRUE(Offers::HeroOffer::FitsVersus(nolan, WeaponType::All));
    EXPECT_FALSE(Offers::HeroOffer::FitsVersus(nolan, WeaponType::AssaultRifle));
    EXPECT_FALSE((Data{1, "Versus", "Nolan", 3.0f}.IsForMultiplayer(&nolan, WeaponType::All))) << "unlocked";
    // "PVP" and "Versus" are both accepted as names of the versus location.
    EXPECT_TRUE((Data{1, "PVP", "Vex", 3.0f}.IsForMultiplayer(HeroOf("Vex").get(), WeaponType::All)));

    const auto parsed = Data::Parse(OfferTriggerInfo{"heroOffer", R"({"heroId":"Gray","purchaseLimit":2})", {}, 0});
    EXPECT_EQ(parsed.heroId, "Gray");
    EXPECT_EQ(parsed.purchaseLimit, 2);
    // Fields left out get defaults, an empty location and 3 days, while a field of the wrong type,
    // such as a word for the days, throws.
    EXPECT_EQ(parsed.location, "");
    EXPECT_FLOAT_EQ(parsed.days, 3.0f);
    EXPECT_THROW(Data::Parse(OfferTriggerInfo{"heroOffer", R"({"days":"three"})", {}, 0}), std::exception);
}

TEST_F(HeroOfferTriggerTest, AnArenaHeroOfferFitsADayThatAsksForTheHerosTraitWhateverItsClass) {
    const HeroOfferTrigger::TriggerData data{1, "Arena", "Gray", 3.0f};
    const auto& gray = *HeroOf("Gray");
    // Each row sets one of the three rules and leaves the others at None, so a fit can only come
    // from that trait. The two failing rows pick a value that differs from Gray's own, which keeps
    // them valid if the roster gives Gray another class or element.
    const struct {
        ElementType element;
        Faction faction;
        WeaponType leader;
        bool fits;
    } cases[] = {
        {ElementType::None, gray.faction(), WeaponType::None, true},
        {gray.damageType(), Faction::None, WeaponType::None, true},
        {ElementType::None, Faction::None, gray.classType(), true},
        {ElementType::None, Faction::None,
         gray.classType() == WeaponType::AssaultRifle ? WeaponType::SniperRifle : WeaponType::AssaultRifle, false},
        {gray.damageType() == ElementType::Toxic ? ElementType::Nuclear : ElementType::Toxic, Faction::None,
         WeaponType::None, false}};
    for (const auto& c : cases) {
        const auto arena = New<ArenaMission>();
        // The rule goes in before the question, on a new mission for each row, so no row inherits
        // the rule of the one before.
        arena->SetRule(c.element, c.faction, c.leader);
        EXPECT_EQ(data.IsForMission(&gray, arena.get()), c.fits)
            << static_cast<int>(c.element) << " " << static_cast<int>(c.faction) << " " << static_cast<int>(c.leader);
    }
}

TEST_F(HeroOfferTriggerTest, TheTriggersOfOneMomentCompeteAndOnlyTheBestFiresAnUpdateLater) {
    const auto low = Make(R"({"heroId":"Gray","location":"Campaign","purchaseLimit":1})");
    const auto high = Make(R"({"heroId":"Gray","location":"Campaign","purchaseLimit":1})", 2);
    // With minimum level 5 this one would outscore the other two, so its silence shows that the
    // missing purchase limit keeps it out, not a low score.
    const auto limited = Make(R"({"heroId":"Gray","location":"Campaign"})", 5);
    Autofill(assaultMission, {HeroOf("Nolan")});
    // Two updates, enough for a contest to run, so the silence afterwards means that nobody
    // entered.
    tournament->DoUpdate();
    tournament->DoUpdate();
    EXPECT_FALSE(low->didTrigger() || high->didTrigger()) << "the dialog found a leader";

    Autofill(assaultMission);
    EXPECT_FALSE(high->didTrigger()) << "it enters the tournament rather than firing";
    // The first update after the event only lets the moment pass, giving all triggers of that
    // moment time to enter; the second one picks the winner.
    tournament->DoUpdate();
    EXPECT_FALSE(high->didTrigger()) << "the contest runs at the next update";
    tournament->DoUpdate();
    EXPECT_TRUE(high->didTrigger()) << "the higher minimum level scores more";
    EXPECT_FALSE(low->didTrigger());
    EXPECT_FALSE(limited->didTrigger()) << "no hero pack may be bought: its purchase limit is 0";
    EXPECT_EQ(high->score(), 2);

    // Equal scores: the hero of the lower tier, Kara of tier 2 over Gray of tier 3.
    const auto gray = Make(R"({"heroId":"Gray","location":"All","purchaseLimit":1})");
    const auto kara = Make(R"({"heroId":"Kara","location":"All","purchaseLimit":1})");
    // Without a mission the three campaign triggers above cannot enter, which leaves the two "All"
    // triggers with equal scores of 0 to be separated by tier.
    Autofill(nullptr);
    tournament->DoUpdate();
    tournament->DoUpdate();
    EXPECT_TRUE(kara->didTrigger());
    EXPECT_FALSE(gray->didTrigger());

    // A trigger let go of before the contest takes no part in it.
    auto gone = Make(R"({"heroId":"Vex","location":"All","purchaseLimit":1})");
    Autofill(nullptr);
    tournament->DoUpdate();
    // Dropped between the two updates, when the moment has passed but the contest has not run. The
    // tournament has to cope with an entrant that no longer exists; Kara's trigger has fired
    // already and does not stand in Gray's way.
    gone = nullptr;
    tournament->DoUpdate();
    EXPECT_TRUE(gray->didTrigger()) << "the one left wins";
}

TEST_F(HeroOfferTriggerTest, ThePowerFightsHeroesLetAHeroOfEveryLocationThatTheFightWantsCompeteInFull) {
    // Assigned before the triggers are made further down, because each takes its own copy of the
    // reference.
    powerFight = sceneObject->AddComponent<Alliances::AlliancePowerFightManager>();
    powerFight->GameManager::Construct(scene, aggregator);
    powerFight->Construct(container, playerManager, {manager}, {}, {}, {}, {});
    container->Bind(playerManager);
    powerFight->InitAsync().Forget();
    auto definition = New<Alliances::AlliancePowerFightDefinitionDataRaw>();
    // The fight asks for an element only, and Vex has it while Gray does not.
    definition->elementId = "Toxic";
    powerFight->data()->LoadDefinition(definition);
    const auto vex = Make(R"({"heroId":"Vex","location":"All","purchaseLimit":1})", 2);
    const auto campaignVex = Make(R"({"heroId":"Vex","location":"Campaign","purchaseLimit":1})", 9);
    const auto gray = Make(R"({"heroId":"Gray","location":"All","purchaseLimit":1})", 9);
    // The empty list plays the same part as an empty team: none of the player's heroes suits the
    // fight, so offers may compete.
    aggregator->Publish(New<PowerFightRelevantHeroesEvent>(std::vector<Ref<Hero>>{}));
    tournament->DoUpdate();
    tournament->DoUpdate();
    EXPECT_TRUE(vex->didTrigger()) << "Vex is of the fight's element";
    // The score is 100 for a hero the fight wants plus the minimum level of 2; in an ordinary
    // contest a minimum level of 2 scores just 2.
    EXPECT_EQ(vex->score(), 102);
    EXPECT_FALSE(campaignVex->didTrigger()) << "only a hero offer of every location";
    EXPECT_FALSE(gray->didTrigger()) << "the fight does not want Gray";
}

TEST_F(HeroOfferTriggerTest, AVersusLobbyWithoutALeaderFiresThePackOfALockedHeroWhoFitsTheDaysLineUp) {
    const WeaponType grays = HeroOf("Gray")->classType();
    // Any class but Gray's will do for the line-up he must not fit: snipers, or shotguns if he is
    // a sniper himself.
    const WeaponType other = grays == WeaponType::SniperRifle ? WeaponType::Shotgun : WeaponType::SniperRifle;
    // The two rows that fire cover both names of the versus location and both a full line-up and
    // one of Gray's class alone. Each of the other three breaks one condition: the location, the
    // class, or the absence of a leader.
    const struct {
        const char* location;
        WeaponType leaderType;
        bool leaderFound;
        bool fires;
    } cases[] = {{"Versus", WeaponType::All, false, true},
                 {"PVP", grays, false, true},
                 {"Campaign", WeaponType::All, false, false},
                 {"Versus", other, false, false},
                 {"Versus", WeaponType::All, true, false}};
    for (const auto& c : cases) {
        // Made anew for each row and released at its end, so a trigger that has fired, or one from
        // an earlier row, cannot disturb the next contest.
        const auto trigger =
            Make(std::string(R"({"heroId":"Gray","purchaseLimit":1,"location":")") + c.location + "\"}", 1);
        std::vector<Ref<Hero>> team;
        if (c.leaderFound) team.push_back(HeroOf("Nolan"));
        aggregator->Publish(New<MultiplayerAutofillHeroesEvent>(team, c.leaderType));
        tournament->DoUpdate();
        tournament->DoUpdate();
        EXPECT_EQ(trigger->didTrigger(), c.fires)
            << c.location << " " << static_cast<int>(c.leaderType) << (c.leaderFound ? " with a leader" : "");
    }
    // A mission dialog's team leaves the versus pack alone, and the lobby's leaves the campaign's.
    const auto versus = Make(R"({"heroId":"Gray","purchaseLimit":1,"location":"Versus"})");
    const auto campaign = Make(R"({"heroId":"Gray","purchaseLimit":1,"location":"Campaign"})");
    // Both triggers have the same hero and score, so the location alone decides which of them this
    // event concerns.
    Autofill(assaultMission);
    tournament->DoUpdate();
    tournament->DoUpdate();
    EXPECT_FALSE(versus->didTrigger());
    EXPECT_TRUE(campaign->didTrigger());
}

/// The kinds that wait for a live event's tiers to be claimed, for a player of level 5, over the hero tests'
/// roster; the events are "spring" and "autumn".
class EventTierOfferTriggersTest : public HeroOfferTriggerTest {
protected:
    // The base set-up runs first, since it provides the roster, the player's level and the scene
    // object that the events manager is attached to.
    void SetUp() override {
        HeroOfferTriggerTest::SetUp();
        events = sceneObject->AddComponent<RegularEvents::EventsManager>();
        for (const char* id : {"spring", "autumn"}) {
            auto event = New<RegularEvents::RegularEvent>();
            event->Init(id, 0);
            byId[id] = event;
        }
    }
    // Reports that the tiers from lowest to highest, both included, were claimed in one go. The
    // event must be one that SetUp created, as the map's at() throws for any other id.
    void Claim(const std::string& eventId, int32_t lowest, int32_t highest) {
        events->TiersClaimedFireEvent(byId.at(eventId), lowest, highest);
    }
    // The pack waits for tier 3 of "spring". It shares the tournament with the hero offers, so
    // both kinds can meet in one contest.
    Ref<EventHeroTrigger> EventHero(const std::string& heroId, int32_t minLevel = 0) {
        return New<EventHeroTrigger>(
            EventHeroTrigger::Collaborators{events, manager, tournament}, detail,
            OfferTriggerInfo{EventHeroTrigger::kId, R"({"eventId":"spring","tier":3,"heroId":")" + heroId + R"("})",
                             std::nullopt, minLevel});
    }
    // Two updates settle one contest: the first lets the moment pass and the second chooses the
    // winner.
    void RunTournament() {
        tournament->DoUpdate();
        tournament->DoUpdate();
    }

    Ref<RegularEvents::EventsManager> events;
    std::map<std::string, Ref<RegularEvents::RegularEvent>> byId;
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
    // The wanted tier is 3 of "spring". A claim of 1-2 stops short, 4-6 starts beyond it, and 3-3
    // and 1-5 contain it; the range of "autumn" contains 3 too but belongs to another event.
    for (const Case& c : {Case{"autumn", 1, 5, false}, Case{"spring", 1, 2, false}, Case{"spring", 4, 6, false},
                          Case{"spring", 3, 3, true}, Case{"spring", 1, 5, true}}) {
        const auto trigger = make(0);
        Claim(c.eventId, c.lowest, c.highest);
        // Checked straight after the claim with no tournament update, because this kind fires by
        // itself instead of competing.
        EXPECT_EQ(trigger->didTrigger(), c.fires) << c.eventId << " " << c.lowest << "-" << c.highest;
        if (c.fires) EXPECT_EQ(trigger->showAfterGuiWindow(), "Kelvo::RewardDialog");
    }
    // Minimum level 6 against the player's level 5, with a claim that would otherwise fire it.
    const auto early = make(6);
    Claim("spring", 3, 3);
    EXPECT_FALSE(early->didTrigger()) << "the player is below its level";
    const auto disposed = make(0);
    // The test keeps its reference, so only Dispose can have ended the watch.
    disposed->Dispose();
    Claim("spring", 3, 3);
    EXPECT_FALSE(disposed->didTrigger()) << "a disposed trigger watches no more";
    // "3" is valid JSON but not an object with the expected fields, so the constructor throws and
    // no half-configured trigger is left behind.
    EXPECT_THROW(New<ReachedEventTierTrigger>(events, detail, OfferTriggerInfo{"ReachedEventTier", "3", {}, 0}),
                 std::exception);
}

TEST_F(EventTierOfferTriggersTest, AnEventHeroPackOutranksTheHeroOffersOfItsLevelForALockedHeroOnly) {
    const auto gray = EventHero("Gray");
    // The score is 101 plus the minimum level, hence 105 for level 4. That lies one above a hero
    // offer of the same level even when the power fight gives it 100.
    EXPECT_EQ(gray->score(), 101);
    EXPECT_EQ(EventHero("Gray", 4)->score(), 105);
    // Kara's hero offer would win a tie: her tier is lower.
    const auto kara = New<HeroOfferTrigger>(
        aggregator.get(), HeroOfferTrigger::Collaborators{manager, {}, {}, tournament, {}, {}}, detail,
        OfferTriggerInfo{HeroOfferTrigger::kId, R"({"heroId":"Kara","location":"All","purchaseLimit":1})", std::nullopt,
                         0});
    Claim("spring", 1, 2);
    RunTournament();
    EXPECT_FALSE(gray->didTrigger()) << "the claim stopped short of its tier";

    // The autofill brings Kara's offer in and the claim brings Gray's pack in before any update,
    // so they meet in one contest, 101 against 0.
    Autofill(nullptr);
    Claim("spring", 2, 4);
    EXPECT_FALSE(gray->didTrigger()) << "it enters the tournament rather than firing";
    RunTournament();
    EXPECT_TRUE(gray->didTrigger());
    EXPECT_FALSE(kara->didTrigger());
    EXPECT_EQ(gray->showAfterGuiWindow(), "Kelvo::RewardDialog");

    const auto nolan = EventHero("Nolan");
    const auto unknown = EventHero("Nobody");
    // Kara's trigger lost the last contest but did not fire, so it may enter again. An unlocked or
    // unknown hero scoring 101 would beat it, so its win shows that neither took part.
    Autofill(nullptr);
    Claim("spring", 3, 3);
    RunTournament();
    EXPECT_FALSE(nolan->didTrigger()) << "Nolan is unlocked already";
    EXPECT_FALSE(unknown->didTrigger()) << "no such hero";
    EXPECT_TRUE(kara->didTrigger()) << "neither of them entered the contest";
    EXPECT_TRUE(gray->IsForMission(nullptr));
    EXPECT_FALSE(nolan->IsForMission(nullptr));
}

}  // namespace HeroesTests
