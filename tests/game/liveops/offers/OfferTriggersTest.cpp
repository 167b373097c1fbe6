/*
 * Drives offer triggers through the game state they watch and checks when they fire, when they
 * stay silent and which window they name. Many are made by OfferTriggerFactory from an id and
 * parameters; others are built directly, with callbacks supplying the event cycle, event points or
 * account age. Tests change the wallet, energy, cards or player data, or publish events on the
 * shared bus. A trigger has to exist before the change it is meant to notice, so the order of
 * creation and change matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "../../model/cards/EconomyFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/offers/StoreOfferTemplate.h"
#include "game/liveops/offers/triggers/DistrictUnlockedOfferTrigger.h"
#include "game/liveops/offers/triggers/EventProgressOfferTrigger.h"
#include "game/liveops/offers/triggers/EventTokenThresholdTrigger.h"
#include "game/liveops/offers/triggers/OfferTriggerFactory.h"
#include "game/liveops/offers/triggers/TimeSinceAccountRegisterOfferTrigger.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/events/InterfaceSignalEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace OfferTriggerTests {
using namespace EconomyTests;

/// The live triggers of offers over the game's wallet and energy, for a player of a given level.
class OfferTriggersTest : public EconomyTest {
protected:
    // The player detail is constructed before AtLevel loads data into it, and the factory after
    // the managers it takes. The player starts at level 1 with 600 soft currency, above the limit
    // of 500 used by the soft currency tests.
    void SetUp() override {
        EconomyTest::SetUp();
        detail->Construct(nullptr, nullptr, configs, {}, {});
        AtLevel(1);
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        factory->GameManager::Construct(sceneObject->AddComponent<Tarnwick::Core::Scene>(), bus);
        vip->Construct({}, configs, {});
        factory->Construct({detail}, {wallet}, {energy}, {}, {inventory}, {analytics}, {vip});
        wallet->data()->AddCurrency(CurrencyType::Soft, 600);
    }
    // levelIndex counts from zero, so level 5 is stored as 4. Tests that need a LevelUp event
    // raise it themselves.
    void AtLevel(int32_t level) {
        auto raw = New<PlayerDetailDataRaw>();
        raw->levelIndex = level - 1;
        detail->data()->Load(raw);
    }
    // The second parameter is left empty here; kinds that need one, such as HeroCardsCollected
    // with a card and a target, are made by calling the factory directly.
    Ref<IOfferTrigger> Make(const std::string& id, const std::string& param = "", int32_t minLevel = 0) const {
        return factory->CreateTrigger(OfferTriggerInfo{id, param, std::nullopt, minLevel});
    }
    void Spend(int32_t soft) { wallet->data()->SpendCurrency(CurrencyType::Soft, soft, TransactionTag::None); }

    Ref<PlayerDetailManager> detail = New<PlayerDetailManager>();
    Ref<OfferTriggerFactory> factory = New<OfferTriggerFactory>();
    Ref<Tarnwick::Core::EventAggregator> bus = New<Tarnwick::Core::EventAggregator>();
    Ref<Engine::GameObject> sceneObject;
    Ref<VipManager> vip = New<VipManager>();
    Ref<KelvoAnalyticsManager> analytics = New<KelvoAnalyticsManager>();
};

TEST_F(OfferTriggersTest, TheFactoryMakesEachKindByItsExactIdAndAnUnknownOneFiresAtOnce) {
    // An id of blanks yields a null trigger rather than one that stays silent, so a caller has to
    // check the result before using it.
    EXPECT_FALSE(Make("  ")) << "no id, no trigger";
    EXPECT_TRUE(Make("immediate")->didTrigger());
    EXPECT_TRUE(Make("StarterPack")->didTrigger()) << "ids are compared in their letter case";
    EXPECT_TRUE(Make("immediate", "", 50)->didTrigger()) << "whatever the player's level";
    EXPECT_FALSE(Make("heroOffer", "{}")->didTrigger()) << "a kind the game raises no events for waits";
    EXPECT_FALSE(Make("SoftCurrencyBelowThreshold", "500")->didTrigger());
    // The limit is parsed while the trigger is made, so text that is no number throws here and not
    // at a later balance change.
    EXPECT_THROW(Make("SoftCurrencyBelowThreshold", "five hundred"), std::exception);
}

TEST_F(OfferTriggersTest, ABalanceFiresWhenItCrossesBelowTheLimitOnceThePlayerHasTheLevel) {
    // All three triggers exist before the first spending. The soft balance then runs 600, 550,
    // 450, 350, 250, 650, 450: the crossing from 550 to 450 fires soft, and the last one from 650
    // to 450 fires gated, whose level is met by then.
    const auto soft = Make("SoftCurrencyBelowThreshold", "500");
    const auto gated = Make("SoftCurrencyBelowThreshold", "500", 5);
    const auto gold = Make("HardCurrencyBelowThreshold", "500");
    int fired = 0;
    soft->Triggered.Add(this, [&fired] { ++fired; });
    Spend(50);
    EXPECT_FALSE(soft->didTrigger()) << "550 is not below 500";
    Spend(100);
    EXPECT_TRUE(soft->didTrigger());
    EXPECT_FALSE(gated->didTrigger()) << "level 1 is below the trigger's level";
    EXPECT_FALSE(gold->didTrigger()) << "another currency";
    // Brings gold to exactly 500 from whatever it held, so that spending 1 crosses to 499.
    wallet->data()->AddCurrency(CurrencyType::Hard, 500 - wallet->data()->GetCurrency(CurrencyType::Hard));
    wallet->data()->SpendCurrency(CurrencyType::Hard, 1, TransactionTag::None);
    ASSERT_TRUE(gold->didTrigger());
    EXPECT_EQ(gold->showAfterGuiWindow(), "Kelvo::FindCurrencyDialog") << "short of gold while finding some";
    Spend(100);
    EXPECT_EQ(fired, 1) << "a fired trigger is not told again";
    // Reaching the level does not make up for the crossing missed at level 1. The balance has to
    // rise above 500 and fall again, which the gain of 400 and the spending of 200 bring about.
    AtLevel(5);
    Spend(100);
    EXPECT_FALSE(gated->didTrigger()) << "still below: nothing crossed";
    wallet->data()->AddCurrency(CurrencyType::Soft, 400);
    Spend(200);
    EXPECT_TRUE(gated->didTrigger());
}

TEST_F(OfferTriggersTest, EventTokensFireBelowTheThresholdOnlyInTheMonthOfTheirFaction) {
    // Definitions without a faction month give an endless Agents month.
    auto cycles = New<EventCyclesData>(nullptr, EventCycleStoreItem::Services{}, nullptr, nullptr, nullptr, nullptr);
    cycles->LoadEventCyclesDefinitions(New<EventCyclesDefinition>());
    // The callback returns a plain pointer, so cycles has to outlive its use by the triggers; the
    // local reference above holds it for the whole test.
    const EventTokenThresholdTrigger::Cycles now = [&cycles] { return cycles.get(); };
    const auto make = [&](const char* faction) {
        return New<EventTokenThresholdTrigger>(now, wallet, detail,
                                               OfferTriggerInfo{"EventTokenBelowThreshold", faction, "50", 0});
    };
    const auto agents = make("Agents"), order = make("Order"), unknown = make("Nobody");
    EXPECT_TRUE(agents->isOncePerGame());
    wallet->data()->AddCurrency(CurrencyType::PrimaryEventToken, 60);
    wallet->data()->SpendCurrency(CurrencyType::PrimaryEventToken, 10, TransactionTag::None);
    EXPECT_FALSE(agents->didTrigger()) << "50 is not below 50";
    wallet->data()->SpendCurrency(CurrencyType::PrimaryEventToken, 5, TransactionTag::None);
    EXPECT_TRUE(agents->didTrigger());
    EXPECT_EQ(agents->showBeforeGuiWindow(), "Kelvo::GameModesScreen");
    EXPECT_FALSE(order->didTrigger()) << "not this month's faction";
    EXPECT_FALSE(unknown->didTrigger()) << "no faction fires never";
    // Wrong parameters are treated differently: an unknown faction gives a trigger that stays
    // silent, while a threshold that is no number throws from the constructor.
    EXPECT_THROW(New<EventTokenThresholdTrigger>(now, wallet, detail,
                                                 OfferTriggerInfo{"EventTokenBelowThreshold", "Agents", "x", 0}),
                 std::exception);
}

TEST_F(OfferTriggersTest, EnergyFiresOnlyWhenSpendingTakesItBelowTheLimit) {
    // Brings energy to 60 whatever the fixture started with. Spending 50 leaves 10, under the
    // limit of 20. The second trigger is made at 10 and sees a gain to 15, which is still below
    // but is no spending.
    energy->data()->AddEnergy(60 - energy->data()->energyNumber());
    const auto low = Make("EnergyBelowThreshold", "20");
    energy->data()->SpendEnergy(50);
    EXPECT_TRUE(low->didTrigger());
    const auto later = Make("EnergyBelowThreshold", "20");
    energy->data()->AddEnergy(5);
    EXPECT_FALSE(later->didTrigger()) << "a gain that leaves it below fires nothing";
}

TEST_F(OfferTriggersTest, ATemplateIsAvailableOnceAtItsFirstTriggerAndStopsWatchingTheOthers) {
    auto waiting = New<StoreOfferTemplate>(nullptr, std::vector<OfferTriggerInfo>{});
    const auto soft = Make("SoftCurrencyBelowThreshold", "500");
    const auto level = Make("ReachedTeamLevel", "3");
    int told = 0;
    // Arm takes triggers that are already made and a callback for the moment the template becomes
    // available. Spending 200 takes the balance from 600 to 400, which fires soft; the template
    // then disposes level, so the LevelUp raised below does not fire it.
    waiting->Arm({level, soft}, [&told](const Ref<StoreOfferTemplate>&) { ++told; });
    EXPECT_FALSE(waiting->isAvailable());
    Spend(200);
    EXPECT_TRUE(waiting->isAvailable());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(waiting->showBeforeGuiWindow(), "Kelvo::GameModesScreen") << "the bucks wait for the game modes";
    EXPECT_EQ(waiting->showAfterGuiWindow(), "");
    detail->data()->LevelUp.Raise(3);
    EXPECT_FALSE(level->didTrigger()) << "disposed with its template";
    EXPECT_EQ(told, 1);

    auto atOnce = New<StoreOfferTemplate>(nullptr, std::vector<OfferTriggerInfo>{});
    // Arm also has to notice triggers that fired before it was called: immediate did so on
    // creation, so the callback runs without a further event. The counter told is shared by the
    // three templates and goes 1, 2, 3.
    atOnce->Arm({Make("heroOffer", "{}"), Make("immediate")}, [&told](const Ref<StoreOfferTemplate>&) { ++told; });
    EXPECT_EQ(told, 2) << "a trigger fired while it was made";
    EXPECT_EQ(atOnce->showBeforeGuiWindow(), "") << "neither kind names a window";
    auto without = New<StoreOfferTemplate>(nullptr, std::vector<OfferTriggerInfo>{});
    without->Arm({}, [&told](const Ref<StoreOfferTemplate>&) { ++told; });
    EXPECT_EQ(told, 3) << "without triggers it is available at once";
    EXPECT_TRUE(without->isAvailable());
}

/// A first or a later win of a campaign mission, as the server's answer tells of it.
Ref<MissionEndedOnServerEvent> Ended(int32_t missionId, bool before = false) {
    auto event = New<MissionEndedOnServerEvent>();
    event->mission = New<CampaignMission>(missionId, before);
    event->wasFinishedBefore = before;
    return event;
}

TEST_F(OfferTriggersTest, TheMissionKindsFireAtTheFirstWinOfTheirOwnMission) {
    // The last two cases share id 3 with the mission that is won but ask for Hard difficulty or a
    // DailyOp, so an equal id alone does not fire them.
    struct Case {
        const char* id;
        const char* param;
        bool fires;
        const char* before;
    };
    for (const Case& c : {Case{"starterPack", "3", true, "Kelvo::CampaignScreen"},
                          Case{"missionUnlockedTrigger", R"({"id":3})", true, "Kelvo::CampaignScreen"},
                          Case{"missionUnlockedTrigger", R"({"id":3,"difficulty":"Hard"})", false, ""},
                          Case{"missionUnlockedTrigger", R"({"type":"DailyOp","id":3})", false, ""}}) {
        const auto trigger = Make(c.id, c.param);
        bus->Publish(Ended(2));
        // The repeat win of mission 3 comes before the first win, so the check in between shows
        // that the repeat fired nothing.
        bus->Publish(Ended(3, true));
        EXPECT_FALSE(trigger->didTrigger()) << c.id << c.param << ": another mission, or a win again";
        bus->Publish(Ended(3));
        EXPECT_EQ(trigger->didTrigger(), c.fires) << c.id << c.param;
        EXPECT_EQ(trigger->showBeforeGuiWindow(), c.before) << c.id << c.param;
    }
    EXPECT_THROW(Make("missionUnlockedTrigger", "3"), std::exception) << "the mission is a JSON object";
}

TEST_F(OfferTriggersTest, CardsFireWhenTheirCountRisesToTheTargetAndStreaksAtTheirValue) {
    Receive(R"({"cards":{"cards":{"card_Nolan":0}}})");
    const auto cards = factory->CreateTrigger(OfferTriggerInfo{"HeroCardsCollected", "card_Nolan", "5", 0});
    const auto target = factory->CreateTrigger(OfferTriggerInfo{"ReachedCardRequirement", "card_Nolan", "10", 0});
    inventory->data()->AddCard("card_Nolan", 6);
    EXPECT_TRUE(cards->didTrigger()) << "0 to 6 passes 5";
    EXPECT_FALSE(target->didTrigger());
    inventory->data()->AddCard("card_Nolan", 4);
    EXPECT_TRUE(target->didTrigger()) << "6 to 10 reaches 10";
    // Made when the count is already 10. The next card takes it to 11, and as the target was not
    // passed after the trigger was made, it stays silent.
    const auto already = factory->CreateTrigger(OfferTriggerInfo{"ReachedCardRequirement", "card_Nolan", "10", 0});
    inventory->data()->AddCard("card_Nolan", 1);
    EXPECT_FALSE(already->didTrigger()) << "it was reached before";

    // The sign gives the kind of streak: negative values count losses, positive ones wins. One win
    // and then three losses run 1, -1, -2, -3, so -3 is met at the last loss and 2 at no point.
    const auto losses = Make("LoseStreak", "-3");
    const auto wins = Make("LoseStreak", "2");
    for (bool won : {true, false, false}) analytics->data()->UpdateWinLoseStreakLocally(won);
    EXPECT_FALSE(losses->didTrigger());
    EXPECT_FALSE(wins->didTrigger()) << "a loss ended the streak of one win";
    analytics->data()->UpdateWinLoseStreakLocally(false);
    EXPECT_TRUE(losses->didTrigger()) << "the third loss in a row";
}

TEST_F(OfferTriggersTest, TheEventKindsFireOnlyOnTheirOwnCase) {
    const auto vipLock = Make("VipLock");
    const auto conversion = Make("conversionPack");
    // The event carries the VIP level that the lock asks for. VipLock fires at 2, whereas
    // conversionPack waits for a lock at 1 met by a player without VIP.
    bus->Publish(New<VipLockEncounteredEvent>(2));
    EXPECT_TRUE(vipLock->didTrigger());
    EXPECT_FALSE(conversion->didTrigger()) << "the lock needs more than the first VIP level";
    auto raw = New<VipDataRaw>();
    // Enough points to lift the displayed level above 0, which the assertion confirms before the
    // test relies on it. The empty record loaded later takes the player back to no VIP, and the
    // same event then fires.
    raw->points = 1000000;
    vip->data()->Load(raw);
    ASSERT_GT(vip->data()->displayLevelNumber(), 0);
    bus->Publish(New<VipLockEncounteredEvent>(1));
    EXPECT_FALSE(conversion->didTrigger()) << "the player has VIP already";
    vip->data()->Load(New<VipDataRaw>());
    bus->Publish(New<VipLockEncounteredEvent>(1));
    EXPECT_TRUE(conversion->didTrigger());
    EXPECT_EQ(conversion->showAfterGuiWindow(), "Kelvo::InsufficientVipLevelDialog");
    // A fresh trigger is needed because the first has fired. The same kind names another window
    // when a level-up sets it off, so the window depends on the cause.
    const auto levelTen = Make("conversionPack");
    detail->data()->LevelUp.Raise(11);
    EXPECT_FALSE(levelTen->didTrigger()) << "only the level-up to 10";
    detail->data()->LevelUp.Raise(10);
    EXPECT_EQ(levelTen->showAfterGuiWindow(), "Kelvo::PlayerLevelUpDialog");

    // The event's second argument says whether the player has tickets enough. Stage 4 with enough
    // and stage 5 without leave the trigger waiting; stage 4 without fires it.
    const auto stage = Make("NotEnoughAbyssalTickets", "4");
    bus->Publish(New<AbyssalZoneStageLockedEvent>(4, true));
    bus->Publish(New<AbyssalZoneStageLockedEvent>(5, false));
    EXPECT_FALSE(stage->didTrigger()) << "tickets enough, or another stage";
    bus->Publish(New<AbyssalZoneStageLockedEvent>(4, false));
    EXPECT_TRUE(stage->didTrigger());

    const auto dragons = Make("FactionMonthEvent", "Dragons");
    const auto unknown = Make("FactionMonthEvent", "Dragon");
    bus->Publish(New<ShownFirstTimeFactionCycleDialogEvent>(Faction::Agents));
    EXPECT_FALSE(dragons->didTrigger());
    bus->Publish(New<ShownFirstTimeFactionCycleDialogEvent>(Faction::Dragons));
    EXPECT_EQ(dragons->showAfterGuiWindow(), "Kelvo::PrimaryEventCycleDialog");
    EXPECT_FALSE(unknown->didTrigger()) << "a name no faction has";

    const auto raid = Make("RaidStimPack");
    // Two conditions are separated here: with 1 pack left the raid dismissal does nothing, and
    // with none left the titans' event still does nothing. The raid dismissal with no pack left
    // fires.
    wallet->data()->AddCurrency(CurrencyType::RaidStimulationPack, 1);
    bus->Publish(New<DemotivatedRaidHeroDismissedEvent>());
    EXPECT_FALSE(raid->didTrigger()) << "a pack is left";
    wallet->data()->SpendCurrency(CurrencyType::RaidStimulationPack, 1, TransactionTag::None);
    bus->Publish(New<TitanScaredHeroDismissedEvent>());
    EXPECT_FALSE(raid->didTrigger()) << "the titans' dialog";
    bus->Publish(New<DemotivatedRaidHeroDismissedEvent>());
    EXPECT_TRUE(raid->didTrigger());
}

TEST_F(OfferTriggersTest, AnEventsPointsFireWhenAnAwardTakesThemToTheTarget) {
    int32_t points = 0;
    const auto trigger = New<EventProgressOfferTrigger>(
        bus.get(),
        [&](const std::string& eventId) { return eventId == "spring" ? std::optional<int32_t>(points) : std::nullopt; },
        detail, OfferTriggerInfo{EventProgressOfferTrigger::kId, "spring", std::string("100"), 0});
    const auto award = [&](const std::string& eventId, int32_t awarded) {
        // The points are added before the event is published, so that the callback already returns
        // a total including this award. Totals run 60, 100, 105; autumn leaves them alone, and the
        // first trigger's callback has no value for it.
        if (eventId == "spring") points += awarded;
        bus->Publish(New<Tarnwick::Core::CommandAdded<AddEventPointsCommand>>(
            New<AddEventPointsCommand>(eventId, awarded, "kill", "")));
    };
    award("spring", 60);
    EXPECT_FALSE(trigger->didTrigger()) << "short of the target";
    award("autumn", 60);
    EXPECT_FALSE(trigger->didTrigger()) << "another event's points";
    award("spring", 40);
    EXPECT_TRUE(trigger->didTrigger()) << "the award that reached it";
    const auto late = New<EventProgressOfferTrigger>(
        bus.get(), [&](const std::string&) { return std::optional<int32_t>(points); }, detail,
        OfferTriggerInfo{EventProgressOfferTrigger::kId, "spring", std::string("100"), 0});
    award("spring", 5);
    EXPECT_FALSE(late->didTrigger()) << "the target was passed before this award";
}

TEST_F(OfferTriggersTest, TheAccountsAgeFiresAtALoginOnceItsDaysHavePassed) {
    // Two days are 172800 seconds, and the age starts at 172799. The callback captures age by
    // reference, so the change below reaches the existing trigger, but it is noticed at the next
    // login.
    int64_t age = 2 * 86400 - 1;
    const auto trigger = New<TimeSinceAccountRegisterOfferTrigger>(
        bus.get(), [&] { return age; }, detail,
        OfferTriggerInfo{TimeSinceAccountRegisterOfferTrigger::kId, "2", std::nullopt, 0});
    bus->Publish(New<Tarnwick::Core::LoginServerAction>());
    EXPECT_FALSE(trigger->didTrigger()) << "a second short of two days";
    age += 1;
    EXPECT_FALSE(trigger->didTrigger()) << "only a login looks";
    bus->Publish(New<Tarnwick::Core::LoginServerAction>());
    EXPECT_TRUE(trigger->didTrigger());
}

TEST_F(OfferTriggersTest, ShortOfIntelOrTicketsFires) {
    const auto intel = Make("IntelBelowThreshold", "100");
    wallet->data()->AddCurrency(CurrencyType::Intel, 120);
    wallet->data()->SpendCurrency(CurrencyType::Intel, 30, TransactionTag::None);
    EXPECT_TRUE(intel->didTrigger());
    EXPECT_EQ(intel->showAfterGuiWindow(), "Kelvo::TitansScreen");
    EXPECT_EQ(intel->showBeforeGuiWindow(), "");

    const auto tickets = Make("qwtBelowThreshold", "3");
    wallet->data()->AddCurrency(CurrencyType::QuickWinTicket, 3);
    // Published after each change of the tickets: the balance is 3 the first time and 2 the
    // second, and the trigger fires at 2, under its limit of 3.
    bus->Publish(New<QuickPlayEndContinueClickedEvent>(nullptr));
    EXPECT_FALSE(tickets->didTrigger()) << "3 tickets are not below 3";
    wallet->data()->SpendCurrency(CurrencyType::QuickWinTicket, 1, TransactionTag::None);
    bus->Publish(New<QuickPlayEndContinueClickedEvent>(nullptr));
    EXPECT_TRUE(tickets->didTrigger());
}

TEST(DistrictUnlockedOfferTriggerTest, TheParameterNamesTheDistrictAndItsDifficulty) {
    using Difficulty = DistrictUnlockedOfferTrigger::Difficulty;
    const auto parse = [](const std::string& param) {
        return DistrictUnlockedOfferTrigger::Parse(OfferTriggerInfo{"UnlockedDistrict", param, std::nullopt, 0});
    };
    struct Case {
        const char* param;
        int32_t world, district;
        Difficulty difficulty;
    };
    // Missing numbers become 0 and a missing difficulty becomes Normal. The difficulty is compared
    // in its letter case, so hard is not Hard and also ends as Normal without an exception.
    for (const Case& c :
         {Case{R"({"world":2,"district":3,"difficulty":"Hard"})", 2, 3, Difficulty::Hard},
          Case{R"({"world":1,"district":3,"difficulty":"hard"})", 1, 3, Difficulty::Normal},
          Case{R"({"district":4})", 0, 4, Difficulty::Normal}, Case{R"({})", 0, 0, Difficulty::Normal}}) {
        const auto district = parse(c.param);
        EXPECT_EQ(district.world, c.world) << c.param;
        EXPECT_EQ(district.district, c.district) << c.param;
        EXPECT_EQ(district.difficulty, c.difficulty) << c.param;
    }
    EXPECT_THROW(parse("1-3"), std::exception) << "the old text form is no object";
    // A wrong type is not replaced by a default: text in place of the world's number throws,
    // although a missing world is accepted.
    EXPECT_THROW(parse(R"({"world":"one"})"), std::exception);
}

}  // namespace OfferTriggerTests
