/*
 * Runs the events code inside the signed-in program and checks what it shows, scores and reminds
 * of. The fixture starts the program and builds its events, and the tests then either look at
 * those events or swap in events of their own: Rule and Running make the raw records, MonthOf
 * wraps them in a reply, and Build feeds that reply through the manager. Scoring tests publish
 * finished matches, raids and purchases on the project's event bus, or raise the data objects' own
 * signals, and compare the event's points before and after. The `events` manager is shared by the
 * helpers and must be fetched again after a restart.
 */
#include <optional>
#include <string>
#include <vector>

#include "../OverServerFixture.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/EventBonus.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/liveops/events/rules/ShopRules.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventsGuiNotification.h"
#include "game/menu/events/EventsScreen.h"
#include "game/menu/events/progress/EventProgressGuiRecord.h"
#include "game/menu/notifications/LocalNotification.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/competition/EventsDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/server/commands/roster/RosterCommands.h"
#include "game/start/server/crates/CrateActions.h"
#include "game/start/server/missions/ArenaGameActions.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/FinishRaidAction.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/missions/OperatorWins.h"

namespace EventsProgramTests {
using namespace Kelvo;
using namespace Kelvo::RegularEvents;
using Engine::Ref;

/// The shipped program's live events, built from the local server's calendar.
class EventsOverServerTest : public OverServerTests::OverServerTest {
protected:
    // ASSERT_NO_FATAL_FAILURE leaves SetUp when the sign-in fails, so the manager is looked up
    // only in a program that has started.
    void SetUp() override {
        OverServerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        events = Manager<EventsManager>("Live Ops");
        ASSERT_TRUE(events && events->data());
        // As the events' unlock does.
        events->data()->CreateEvents();
    }
    // Gives the first solo event in that state, in the order GetEvents lists them, or an empty Ref
    // when there is none. The events are looked up at each call, so a call after a rebuild sees
    // the new ones.
    Ref<SoloRegularEvent> Solo(State state) const {
        for (const auto& event : events->data()->GetEvents(state))
            if (auto solo = event.As<SoloRegularEvent>()) return solo;
        return {};
    }

    // Whole seconds of the server time as the program itself holds it, so the timestamps made
    // below agree with the clock by which the events judge their state.
    int64_t Now() const { return static_cast<int64_t>(playerManager()->serverTime()->currentTimeStamp()); }
    /// A solo event of the rules, begun an hour ago and ending in `endsIn` seconds, with one tier and one band.
    Ref<EventDefinitionDataRaw> Running(const std::string& id, std::vector<Ref<EventRuleRaw>> rules,
                                        int64_t endsIn) const {
        // The start lies 3600 seconds back, so the event is already running when it is built, and
        // `endsIn` alone decides when it expires. Each call makes fresh records, so a caller may
        // change the tiers or add a bonus without touching another event.
        auto event = Engine::New<EventDefinitionDataRaw>();
        event->id = id;
        event->eventName = "ID_EventZombieHunt";
        event->startTimestamp = Now() - 3600;
        event->endTimestamp = Now() + endsIn;
        event->rules = std::move(rules);
        auto tier = Engine::New<EventTierRaw>();
        tier->points = 100;
        event->tiers = {tier};
        auto band = Engine::New<RankRaw>();
        band->below = 100;
        event->rankDefinitions = {band};
        return event;
    }
    /// A reply whose month, ending in ten days, runs these events.
    Ref<GetKelvoDataResult> MonthOf(std::vector<Ref<EventDefinitionDataRaw>> running) const {
        // Only the primary cycle is filled in; a test that needs a season adds the secondary cycle
        // itself. The month's end at 864000 seconds from now lies beyond the three days that
        // RunOnly gives its event by default.
        auto reply = Engine::New<GetKelvoDataResult>();
        reply->eventCycles = Engine::New<EventCyclesDefinition>();
        reply->eventCycles->primaryCycle = Engine::New<PrimaryCycleDefinition>();
        reply->eventCycles->primaryCycle->endTimeStamp = Now() + 10 * 86400;
        reply->eventCycles->primaryCycle->events = std::move(running);
        return reply;
    }
    /// The events of the reply, built at once as the events' unlock does.
    void Build(const Ref<GetKelvoDataResult>& reply) {
        // The order matters: the manager takes in the reply first, and CreateEvents then builds
        // the events from the data it left. Creating them first would build from the previous
        // reply.
        events->ProcessPlayerData(reply);
        events->data()->CreateEvents();
    }
    /// The server's events replaced by one running event of the rules, which end in `endsIn` seconds.
    void RunOnly(std::vector<Ref<EventRuleRaw>> rules, int64_t endsIn = 3 * 86400) {
        // The event's id is fixed to "favour", by which the scoring tests look it up again. The
        // call replaces what ran before, so events of two calls do not run side by side; a test
        // that needs two passes both to MonthOf.
        Build(MonthOf({Running("favour", std::move(rules), endsIn)}));
    }
    /// The player past the mission that opens the events, as the program sees him after a restart.
    void Unlock() {
        // The win is written straight into the server's database, so the program learns of it only
        // through the restart that follows.
        local->Operate([&](Local::GameDatabase& database) {
            const Engine::HttpFields none;
            Local::EndpointCall call{*local, database, none, playerManager()->data()->raw().playerId, local->now()};
            Local::OperatorWins::Mark(call, 1, 20, false);
        });
        ASSERT_NO_FATAL_FAILURE(Restart());
        // The restart makes a new manager, so the one fetched in SetUp is replaced. The events are
        // not created by hand here: the wait lets the unlocked program build them itself.
        events = Manager<EventsManager>("Live Ops");
        ASSERT_TRUE(RunUntil([&] { return events->data()->regularEventsCreated(); }));
    }
    // An empty argument leaves the parameter unset instead of setting it to an empty string, which
    // gives a rule without that filter. With one point a rule, the points an event gains equal the
    // number of deeds counted.
    static Ref<EventRuleRaw> Rule(const char* id, const std::string& x = {}, const std::string& y = {}) {
        auto rule = Engine::New<EventRuleRaw>();
        rule->id = id;
        rule->points = 1;
        if (!x.empty()) rule->paramX = x;
        if (!y.empty()) rule->paramY = y;
        return rule;
    }

    // Set in SetUp and again in Unlock; a restart anywhere else must fetch it anew before using
    // it.
    Ref<EventsManager> events;
};

// The hero is named by the first and third rule, with a rule that names no hero between them. The
// modes must therefore list the hero once, with two pairs of event data, and not twice with one
// pair each.
TEST_F(EventsOverServerTest, AHeroRuleOfARunningEventFavoursItsHeroOnceInEachRegularModeThroughEachOfItsRules) {
    const auto hero = Manager<HeroManager>("Heroes")->heroes().front();
    RunOnly({Rule("zombieHuntHero", hero->heroId()), Rule("zombieHunt"), Rule("zombieHuntHero", hero->heroId())});
    const auto& modes = events->heroesInMode();
    EXPECT_EQ(modes.size(), 8u) << "every regular mode";
    for (const auto& [mode, heroes] : modes) {
        ASSERT_EQ(heroes.size(), 1u) << static_cast<int>(mode);
        EXPECT_EQ(heroes.front().hero, hero);
        EXPECT_EQ(heroes.front().eventData.size(), 2u) << "one pair for each rule naming the hero";
    }
    // Empty filters let the hero through, while a predicate that refuses every hero empties the
    // list, so the filter is applied on top of the event's own heroes.
    EXPECT_EQ(events->GetHeroes(GameModesGui::GameMode::NormalMode, {}, {}), std::vector<Ref<Hero>>{hero});
    EXPECT_TRUE(events->GetHeroes(GameModesGui::GameMode::NormalMode, [](const Hero&) { return false; }, {}).empty());
    EXPECT_TRUE(events->GetHeroes(GameModesGui::GameMode::Raid, {}, {}).empty()) << "raids are no regular mode";
    // An event about to end leaves its heroes out.
    RunOnly({Rule("zombieHuntHero", hero->heroId())}, 1);
    // The map itself is empty, not eight modes with empty lists, so the count checked above holds
    // only while some hero is favoured.
    EXPECT_TRUE(events->heroesInMode().empty());
}

TEST_F(EventsOverServerTest, HeroRulesNameTheirHeroHighlightedAndAMissingHerosIdInRedQuotes) {
    const auto hero = Manager<HeroManager>("Heroes")->heroes().front();
    // The expected markup is built from the hero's localized name and the shared colour, so the
    // check survives a change of either.
    const std::string named = "<color=" + KelvoColors::azureString() + ">" + hero->name() + "</color>";
    const std::string missing = "\"<color=#FF0000>Nobody</color>\"";
    // The roster names each look-up of a hero it lacks.
    allowed.push_back("There is no such hero with id \"Nobody\"");
    // Each kind of rule runs twice in one event, first with a known hero and then with an unknown
    // one. The rules keep the order of their definition, so index 0 is the known hero and index 1
    // the missing one.
    for (const char* id : {"zombieHuntHero", "darkZoneHero", "finishRaidHero", "versusHero", "heroCard"}) {
        RunOnly({Rule(id, hero->heroId()), Rule(id, "Nobody")});
        const auto& rules = Solo(State::Active)->rules();
        ASSERT_EQ(rules.size(), 2u) << id;
        EXPECT_NE(rules[0]->text().find(named), std::string::npos) << id << ": " << rules[0]->text();
        EXPECT_NE(rules[1]->text().find(missing), std::string::npos) << id << ": " << rules[1]->text();
    }
}

TEST_F(EventsOverServerTest, AnEventThatExpiredSinceTheBuildHidesNoLaterChangeOfTheOthers) {
    auto reply = MonthOf({Running("a-month", {Rule("zombieHunt")}, 3 * 86400)});
    // The season ends in two seconds, and with it its event, which the map walks last.
    reply->eventCycles->secondaryCycle = Engine::New<SecondaryCycleDefinition>();
    reply->eventCycles->secondaryCycle->theme = "Easter";
    reply->eventCycles->secondaryCycle->endTimeStamp = Now() + 2;
    // The event ends after one second, within the season's two, so both are still current when the
    // reply is built.
    reply->eventCycles->secondaryCycle->events = {Running("b-season", {Rule("zombieHunt")}, 1)};
    Build(reply);
    const auto month = events->data()->GetEvent("a-month");
    const auto season = events->data()->GetEvent("b-season");
    ASSERT_TRUE(month && season);
    // Later in the session: the season's event is past its expiry and stays among the events until a rebuild.
    const double later = Engine::Time::realtimeSinceStartup() + 5;
    // The source returns a fixed number, so time stands still and the two readings compared below
    // agree exactly. Read from a running clock they could differ by the time between the calls.
    Engine::Time::SetRealTimeSource([later] { return later; });
    EXPECT_EQ(season->currentState(), State::Expired);
    // About minus four seconds. A plain minimum over the events would pick this negative value and
    // hide the month event's change, which is what the next check rules out.
    EXPECT_LT(season->secondsTillStateChange(), 0);
    EXPECT_DOUBLE_EQ(events->data()->NextEventStateChange(), month->secondsTillStateChange());
    // The time source is static and would outlast this test, so it is cleared here. Only EXPECTs
    // stand between setting and clearing it, and a failed one does not leave the function early.
    Engine::Time::SetRealTimeSource({});
}

TEST_F(EventsOverServerTest, RunningEventsAddUpTheirCampaignBonusesForAHeroWhoHitsHarderThereThanInARaid) {
    const auto& roster = Manager<HeroManager>("Heroes")->heroes();
    // The second hero serves as the control that no event names, so a roster of one would not do.
    ASSERT_GE(roster.size(), 2u);
    const auto favoured = roster.front();
    // Makes a bonus for the favoured hero alone, limited to the campaign. The mode is stored as a
    // plain integer in the raw record, hence the cast from the enumeration.
    const auto bonusOf = [&](float value) {
        auto bonus = Engine::New<EventHeroBonusRaw>();
        auto hero = Engine::New<HeroBonusDataRaw>();
        hero->heroId = favoured->heroId();
        hero->value = value;
        bonus->heroBonuses = {hero};
        bonus->gameModes = static_cast<int32_t>(EventBonus::HeroBonusGameMode::Campaign);
        return bonus;
    };
    auto first = Running("first", {Rule("zombieHunt")}, 86400);
    first->eventHeroBonus = bonusOf(1.25f);
    auto second = Running("second", {Rule("zombieHunt")}, 86400);
    second->eventHeroBonus = bonusOf(0.25f);
    // Both events go into one reply, because a second Build would replace the first event instead
    // of adding to it.
    Build(MonthOf({first, second}));
    using GameModesGui::GameMode;
    // Asks the hero's power for the factor on shot damage in the mode; a factor of 1 means that no
    // event bonus applies.
    const auto multiplier = [](const Ref<Hero>& hero, GameMode mode) {
        return hero->ascension().owner().power().GetShotDamageMultiplier(mode);
    };
    // The bonuses are added, 1.25 + 0.25 = 1.5; multiplied they would give 0.3125. Normal and hard
    // mode both count as the campaign.
    EXPECT_FLOAT_EQ(multiplier(favoured, GameMode::NormalMode), 1.5f);
    EXPECT_FLOAT_EQ(multiplier(favoured, GameMode::HardMode), 1.5f);
    EXPECT_FLOAT_EQ(multiplier(favoured, GameMode::Raid), 1);
    EXPECT_FLOAT_EQ(multiplier(favoured, GameMode::DarkZone), 1) << "the bonus names the campaign only";
    EXPECT_FLOAT_EQ(multiplier(roster[1], GameMode::NormalMode), 1) << "a hero no event names";
}

TEST_F(EventsOverServerTest, RemindersComeAtAComingStartAndAnHourBeforeTheEndOfARunningEventWithPoints) {
    // SetUp has already built the events by hand, so the empty list comes from the lock and not
    // from a lack of events.
    EXPECT_TRUE(events->GetNotificationRequests().empty()) << "no reminder while the events are locked";
    // At the next noon on the server's clock, so that the day's event has more than its last hour left.
    local->AddSeconds((86400 + 43200 - local->now() % 86400) % 86400);
    ASSERT_NO_FATAL_FAILURE(Unlock());
    // Looked up only after Unlock, whose restart builds the events anew.
    const auto coming = Solo(State::Coming);
    ASSERT_TRUE(coming);
    const auto active = Solo(State::Active);
    ASSERT_TRUE(active);
    // Finds the reminder by the screen it opens, which carries the event's id. The requests are
    // asked for afresh at each call, so a change of points made between two calls shows. The
    // result is null when the event has no reminder.
    auto reminderOf = [&](const Ref<RegularEvent>& event) -> Ref<LocalNotification> {
        for (const auto& notification : events->GetNotificationRequests())
            if (notification->screenToOpen && notification->screenToOpen->value() == "event|" + event->eventId())
                return notification;
        return nullptr;
    };
    const auto start = reminderOf(coming);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->type, NotificationType::Events);
    EXPECT_TRUE(start->important);
    active->playerData().eventPoints = 0;
    EXPECT_FALSE(reminderOf(active)) << "no points, nothing to lose";
    active->playerData().eventPoints = 10;
    const auto end = reminderOf(active);
    // Confirms that the move to noon worked: the reminder is due an hour before the end, so less
    // than an hour left would put it in the past.
    ASSERT_TRUE(active->secondsTillEnd() > 3600);
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->important);
    // Comparing the two display times cancels the moment they are counted from. If the running
    // event ended in 12 hours and the coming one began then, the difference would be 39600 - 43200
    // = -3600. Two seconds are allowed for the clock moving between the calls.
    EXPECT_NEAR(end->displayTime.totalSeconds() - start->displayTime.totalSeconds(),
                (active->secondsTillEnd() - 3600) - coming->secondsTillStart(), 2);
}

TEST_F(EventsOverServerTest, AComingEventClaimsNoTierWhateverItsPoints) {
    const auto coming = Solo(State::Coming);
    ASSERT_TRUE(coming);
    ASSERT_FALSE(coming->tiers().empty());
    // Points far above what is usual for a tier are set by hand, so that only the event's state
    // can hold the claim back.
    coming->playerData().eventPoints = 1000000;
    EXPECT_EQ(coming->currentTierState(), TierState::InProgress);
    EXPECT_FALSE(coming->hasNotification());
    // The call must be harmless on an event that has not begun: it leaves every tier unclaimed
    // instead of claiming by points alone.
    coming->ClaimAllClaimableTiers();
    for (const auto& tier : coming->tiers()) EXPECT_FALSE(coming->IsTierClaimed(tier->tierId));
}

TEST_F(EventsOverServerTest, ASoloEventsCurrentRankIsTheBandOfItsPlaceOnTheServersBoard) {
    const auto active = Solo(State::Active);
    ASSERT_TRUE(active);
    ASSERT_FALSE(active->ranks().empty());
    // The first look asks the server for the board.
    ASSERT_TRUE(RunUntil([&] { return bool(active->currentRank()); }));
    // The ranks run from the best band to the last, so a player without a place falls into back().
    EXPECT_EQ(active->currentRank(), active->ranks().back()) << "no points: no place, the last band";
}

TEST_F(EventsOverServerTest, TheEventsBadgeCountsTheUnlockNoticeAndEachEventWithATierToClaim) {
    ASSERT_NO_FATAL_FAILURE(Unlock());
    const auto badges = Manager<GuiNotificationManager>("Badges");
    ASSERT_TRUE(badges);
    // Looks the badge up by its type among all kinds at every call, and gives an empty Ref when
    // there is none.
    auto badge = [&] {
        for (const auto& kind : badges->notifications())
            if (auto events = kind.As<EventsGuiNotification>()) return events;
        return Ref<EventsGuiNotification>();
    };
    ASSERT_TRUE(badge());
    // Taken before the points are changed, so the notice of the unlock is already in it and the
    // next check measures the event alone.
    const int before = badge()->GetNotifications();
    const auto active = Solo(State::Active);
    ASSERT_TRUE(active);
    active->playerData().eventPoints = 1000000;
    // The count rises by one for the event, however far the points exceed what a tier needs.
    EXPECT_EQ(badge()->GetNotifications(), before + 1);
    EXPECT_TRUE(badges->HasNotification<EventsGuiNotification>());
}

// All five rules sit in one event, so each expected total also shows that the rules of the other
// modes stay silent.
TEST_F(EventsOverServerTest, ArenaVersusAndTitanEndsScoreTheRulesOfTheirMode) {
    // A range of one number keeps the upper default, and says so.
    allowed.push_back("Arena Completed Wave rule has wrong parameter X: '3'");
    RunOnly({Rule("arenaCompleteWave", "6-10"), Rule("arenaCompleteWave", "3"), Rule("arenaWinBoss"),
             Rule("versusWinMatch"), Rule("titanBreakHeart", {}, "Brutal")});
    const auto event = events->data()->GetEvent("favour");
    ASSERT_TRUE(event);
    ASSERT_EQ(event->rules().size(), 5u);
    // The bus comes from the project's container, the one the event's rules listen on, so
    // publishing here stands in for the end of a real match.
    auto bus = Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>();
    struct Run {
        int32_t startWave, waveReached, maxWave, bosses, points;
    };
    // Waves 6 to 10 and 3 to 5 of the waves completed, up to the arena's last; one point for each boss kill.
    for (const Run& run :
         {Run{0, 7, 50, 0, 2 + 3}, Run{0, 5, 50, 0, 0 + 3}, Run{8, 12, 50, 1, 2 + 0 + 1}, Run{0, 60, 4, 0, 0 + 2}}) {
        auto ended = Engine::New<EndArenaGameAction>();
        ended->arenaGameStats.startWave = run.startWave;
        ended->arenaGameStats.waveReached = run.waveReached;
        ended->arenaGameStats.bossKilledTimes = run.bosses;
        ended->dataSnapshot.maxWave = run.maxWave;
        // Points add up over the runs because the event is shared, so each run is judged by its
        // gain and not by the total.
        const int32_t before = event->eventPoints();
        bus->Publish(ended);
        EXPECT_EQ(event->eventPoints() - before, run.points) << run.startWave << " to " << run.waveReached;
    }
    for (const bool won : {true, false}) {
        auto ended = Engine::New<EndVersusGameAction>();
        ended->gameWon = won;
        const int32_t before = event->eventPoints();
        bus->Publish(ended);
        EXPECT_EQ(event->eventPoints() - before, won ? 1 : 0);
    }
    // The rule is limited to "Brutal", which the titan of index 2 matches and that of index 3 does
    // not. A match scores a point for each destroyed heart, so four hearts give 4. The action
    // carries both values as strings.
    for (const auto& [index, points] : {std::pair{"2", 4}, std::pair{"3", 0}}) {
        auto ended = Engine::New<Alliances::EndTitanGameAction>();
        ended->postData["titanIndex"] = index;
        ended->postData["destroyedHearts"] = "4";
        const int32_t before = event->eventPoints();
        bus->Publish(ended);
        EXPECT_EQ(event->eventPoints() - before, points) << "titan " << index;
    }
}

TEST_F(EventsOverServerTest, DarkZoneWinsAndRaidsScoreTheirRulesByTheHeroesTheyTook) {
    const auto roster = Manager<HeroManager>("Heroes");
    const auto hero = roster->heroes().front();
    const std::string tier = std::to_string(hero->tier());
    RunOnly({Rule("darkZone"), Rule("startRaid", "8"), Rule("finishRaid"), Rule("finishRaidHeroTier", tier),
             Rule("finishRaidHero", hero->heroId())});
    const auto event = events->data()->GetEvent("favour");
    ASSERT_TRUE(event);
    ASSERT_EQ(event->rules().size(), 5u);
    auto bus = Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>();
    // Publishes the deed and returns the points it added, summed over all five rules; the rules
    // score within Publish, so no frame has to pass in between.
    auto gained = [&](const Ref<Engine::Object>& deed) {
        const int32_t before = event->eventPoints();
        bus->Publish(deed);
        return event->eventPoints() - before;
    };
    for (const bool won : {true, false}) {
        auto ended = Engine::New<EndDarkZoneGameAction>();
        ended->gameWon = won;
        EXPECT_EQ(gained(ended), won ? 1 : 0) << "a dark-zone rule of no filter scores a won end once";
    }
    // The rule's parameter is in hours while the command takes seconds: 8 * 3600 = 28800 satisfies
    // "8", and 4 * 3600 does not. The command is published wrapped in CommandAdded, the form in
    // which the rule listens for it.
    for (const auto& [hours, points] : {std::pair{8, 1}, std::pair{4, 0}})
        EXPECT_EQ(gained(Engine::New<Tarnwick::Core::CommandAdded<StartRaidCommand>>(
                      Engine::New<StartRaidCommand>("raid", std::vector<std::string>{}, hours * 3600, 0))),
                  points)
            << hours << " hours";
    auto finished = Engine::New<FinishRaidAction>();
    // The same hero twice counts twice for its tier, once as the named hero; an unknown id counts for nothing.
    finished->heroesIds = {hero->heroId(), hero->heroId(), "NoSuchHero"};
    // The unknown id is reported in the log, and the fixture fails on error lines that are not
    // allowed.
    allowed.push_back("NoSuchHero");
    // One point for the finished raid, two for the tier and one for the named hero.
    EXPECT_EQ(gained(finished), 1 + 2 + 1);
}

TEST_F(EventsOverServerTest, VersusTeamsCardsCratesNanobotsAndSkillPointsScoreTheirRules) {
    const auto roster = Manager<HeroManager>("Heroes");
    const auto cards = Manager<CardInventory>("Economy")->data();
    Ref<HeroCard> heroCard;
    Ref<ItemCard> gold, platinum;
    // Picks the first card of each kind the inventory holds, so the test depends on no particular
    // card id. A hero card without its hero is passed over, as the rules below need the hero.
    for (const auto& [id, card] : cards->cards()) {
        if (auto hero = card.As<HeroCard>(); hero && hero->hero() && !heroCard) heroCard = hero;
        if (auto item = card.As<ItemCard>(); item && item->grade() == Grade::Gold && !gold) gold = item;
        if (auto item = card.As<ItemCard>(); item && item->grade() == Grade::Platinum && !platinum) platinum = item;
    }
    ASSERT_TRUE(heroCard && gold && platinum);
    const auto hero = heroCard->hero();
    // The rule names the faction by its enumerator's name, which the type information gives.
    const std::string faction = Engine::TypeOf<Faction>().EnumName(static_cast<int64_t>(hero->faction()));
    RunOnly({Rule("versusHero", hero->heroId()), Rule("versusHeroTier", std::to_string(hero->tier())),
             Rule("heroCard", hero->heroId()), Rule("heroCardFaction", faction), Rule("itemCardGrade", "Gold"),
             Rule("openCrate", "HeroCrate"), Rule("nanoBot", "nanobot2"), Rule("skillPoints")});
    const auto event = events->data()->GetEvent("favour");
    ASSERT_TRUE(event);
    ASSERT_EQ(event->rules().size(), 8u);
    auto bus = Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>();
    // Takes a callable and not an action, because some deeds here are raised as signals of the
    // data objects and others are published on the bus.
    auto gained = [&](const std::function<void()>& deed) {
        const int32_t before = event->eventPoints();
        deed();
        return event->eventPoints() - before;
    };

    // The named hero counts once in a lost match, each hero of its tier once.
    const auto versus = Manager<PVP::PlayerVsPlayerManager>("Missions");
    // The two empty places must be skipped, and the single hero meets both versus rules, one by id
    // and one by tier.
    versus->SetHeroes({hero, nullptr, nullptr});
    EXPECT_EQ(gained([&] { bus->Publish(Engine::New<EndVersusGameAction>()); }), 1 + 1);

    // A gain and a spending of the same size count alike; item cards only by their grade.
    EXPECT_EQ(gained([&] { cards->CardsChanged.Raise(heroCard, 10); }), 10 + 10);
    EXPECT_EQ(gained([&] { cards->CardsChanged.Raise(heroCard, -5); }), 5 + 5);
    EXPECT_EQ(gained([&] { cards->CardsChanged.Raise(gold, 3); }), 3);
    // The gold rule ignores another grade, and the hero card rules ignore item cards altogether.
    EXPECT_EQ(gained([&] { cards->CardsChanged.Raise(platinum, 3); }), 0);

    auto bought = Engine::New<BuyCrateAction>();
    bought->crateType = "HeroCrate";
    bought->amount = 10;
    // A purchase scores its amount, ten crates at once, while a free crate carries no amount and
    // scores one.
    EXPECT_EQ(gained([&] { bus->Publish(bought); }), 10);
    auto claimed = Engine::New<ClaimFreeCrateAction>();
    claimed->crateType = "HeroCrate";
    EXPECT_EQ(gained([&] { bus->Publish(claimed); }), 1);
    // The same action is published again with another type, which shows that the crate's type
    // decides and not the kind of action.
    claimed->crateType = "OtherCrate";
    EXPECT_EQ(gained([&] { bus->Publish(claimed); }), 0);

    const auto nanobots = Manager<NanobotManager>("Heroes")->data();
    // Publishes the use command alone, without applying a nanobot to the hero, so the rule is
    // tested apart from the hero's growth.
    auto used = [&](const char* id) {
        bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<UseNanoBotCommand>>(
            Engine::New<UseNanoBotCommand>(id, hero->heroId(), false, 0)));
    };
    EXPECT_EQ(gained([&] { used("nanobot2"); }), 1);
    EXPECT_EQ(gained([&] { used("nanobot3"); }), 0);
    // A use scores one, but a gain scores the number gained, both for the named nanobot alone.
    EXPECT_EQ(gained([&] { nanobots->NanobotAdd.Raise("nanobot2", 4); }), 4);
    EXPECT_EQ(gained([&] { nanobots->NanobotAdd.Raise("nanobot3", 4); }), 0);
    EXPECT_EQ(gained([&] { Manager<HeroSkillPointsManager>("Heroes")->data()->HeroSkillPointsSpend.Raise(); }), 1);

    // A reload rebuilds the rules: the old ones hear nothing more, the new ones each deed once.
    RunOnly({Rule("skillPoints")});
    // The event is looked up again after the reload and the points are counted from its own start,
    // so what was scored before does not enter the check.
    const auto rebuilt = events->data()->GetEvent("favour");
    const int32_t before = rebuilt->eventPoints();
    Manager<HeroSkillPointsManager>("Heroes")->data()->HeroSkillPointsSpend.Raise();
    EXPECT_EQ(rebuilt->eventPoints() - before, 1);
}

// Needs no program or server, as Streaks is a static function of two numbers.
TEST(EventRulesStreakTest, ALuckyStreakCountsWholeUnitsOfTheWinAndNoneOfANoughtRequirement) {
    struct Case {
        int32_t won, required;
        int64_t streaks;
    };
    // 2500 / 1000 gives two whole units, and 900 falls short of one. A requirement of 0 gives 0
    // instead of dividing by it. The last case is 2147483648, one more than int32_t holds, so the
    // division must be done in 64 bits.
    for (const Case& c : {Case{2500, 1000, 2}, Case{900, 1000, 0}, Case{5000, 0, 0}, Case{INT32_MIN, -1, 2147483648LL}})
        EXPECT_EQ(EventRuleLuckyStreak::Streaks(c.won, c.required), c.streaks) << c.won << " / " << c.required;
}

/// The pop-up that tells of points won in a match, over an event of the tiers of 40 and 100 points.
TEST_F(EventsOverServerTest, TheProgressPopUpCountsTowardsTheTierThePointsAreInAndNeverPastItsTarget) {
    auto definition = Running("favour", {Rule("versusWinMatch")}, 3 * 86400);
    // Running has already put in a tier of 100 points, which would otherwise stand beside the two
    // added here.
    definition->tiers.clear();
    // The ids by which the cases claim tiers follow this order: 0 is the tier of 40 points and 1
    // that of 100.
    for (const int32_t points : {40, 100}) {
        auto tier = Engine::New<EventTierRaw>();
        tier->points = points;
        definition->tiers.push_back(tier);
    }
    Build(MonthOf({definition}));
    const auto event = events->data()->GetEvent("favour");
    ASSERT_TRUE(event);

    // The pop-up is put together by hand, with just the parts the checks read.
    auto holder = Engine::GameObject::Create("Pop-up");
    holder->AddComponent<Engine::RectTransform>();
    auto record = holder->AddComponent<EventProgressGuiRecord>();
    // Writes a component into the pop-up's field, found by its name through the type information.
    // The cast is unchecked, so T must be the very type the field is declared with, and the name
    // must match the field's.
    const auto part = [&]<class T>(const char* field, Ref<T> made) {
        *static_cast<Ref<T>*>(Engine::TypeOf<EventProgressGuiRecord>().FindField(field)->At(record.get())) = made;
        return made;
    };
    const auto slider = part("m_ProgressSlider", holder->AddComponent<Engine::Slider>());
    const auto text = part("m_ProgressText", Engine::GameObject::Create("Progress")->AddComponent<Engine::Text>());
    const auto localization = Engine::Container::project().Resolve<Tarnwick::Core::LocalizationModule>();
    ASSERT_TRUE(localization);
    // Only the localization is supplied, as the texts depend on it; the other dependencies stay
    // empty.
    record->Construct({}, localization, {}, {});

    struct Case {
        int32_t points;
        std::vector<int32_t> claimedTierIds;
        /// The target shown after the points; none for the points alone.
        std::optional<int32_t> target;
        float fill;
    };
    // The tier of 40 reached by a match and not yet claimed is passed: the points count towards the next.
    for (const Case& c : {Case{0, {}, 40, 0}, Case{40, {}, 40, 1}, Case{42, {}, 100, 0.42f}, Case{40, {0}, 100, 0.4f},
                          Case{100, {0}, 100, 1}, Case{100, {0, 1}, {}, 1}, Case{150, {}, {}, 1}}) {
        event->playerData().eventPoints = c.points;
        // All cases share one event, so the claims of the previous case are cleared before the new
        // ones are set.
        event->playerData().claimedTiers.clear();
        for (const int32_t id : c.claimedTierIds) event->playerData().claimedTiers[id] = true;
        record->Initialize(event);
        const std::string points = std::to_string(c.points);
        // Without a target another text is used, and the "-1" passed to it stands where the target
        // would be.
        EXPECT_EQ(text->text(), c.target
                                    ? localization->LocalizeFormat("ID_XYPoints", {points, std::to_string(*c.target)})
                                    : localization->LocalizeFormat("ID_XPoints", {points, "-1"}))
            << c.points;
        EXPECT_FLOAT_EQ(slider->value(), c.fill) << c.points;
    }
    record->BeforeHide();
    // The tiers' own rows count the points towards each tier up to its target.
    event->playerData().eventPoints = 42;
    ASSERT_EQ(event->tiers().size(), 2u);
    // The tiers are listed from the highest down, the reverse of the definition: back() is the
    // tier of 40, where 42 points are cut to 40, and front() is that of 100, where all 42 count.
    EXPECT_EQ(event->tiers().back()->pointsTowards(), 40);
    EXPECT_EQ(event->tiers().front()->pointsTowards(), 42);
}

}  // namespace EventsProgramTests
