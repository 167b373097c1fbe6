/*
 * Drives objectives from outside: a test makes one from a server-style record, publishes the
 * actions, commands or events of a game mode, and reads what was counted. The objective works out
 * an amount and hands it to the manager, which here applies it at once and remembers it, so tests
 * can look at either the reported increments or `current()`. Objectives in one test share a bus
 * and a manager, and each goes on listening until it is disposed. Problems such as an unreadable
 * parameter are checked through the logged errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/objectives/GlobalObjective.h"
#include "game/model/objectives/HeroTrait.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/events/EventCommands.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/crates/CrateActions.h"
#include "game/start/server/missions/ArenaGameActions.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace ObjectiveTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// Applies and remembers what the objectives hand over, as the operation packs' manager does.
class RecordingManager : public Engine::Object, public IObjectiveManager {
public:
    // Claiming is a round trip: `Claim` on the objective comes here, and only `ClaimLocally` moves
    // it to its completed state.
    void ObjectiveClaim(const Ref<Objective>& objective) override {
        objective->ClaimLocally();
        ++claims;
    }
    // The value arrives already cut to what is missing. For an objective at 3 of 5 that is told of
    // 10 wins, 2 is stored here. Without the local increment `current()` would never move.
    void ObjectiveIncrement(const Ref<Objective>& objective, int32_t value) override {
        objective->IncrementLocally(value);
        increments.push_back(value);
    }
    std::vector<int32_t> increments;
    int claims = 0;
};

// Init needs an owner for the objective. No test here compares its id.
class Owner : public Engine::Object, public IObjectiveOwner {
public:
    std::string id() const override { return "3"; }
};

// Gives each test a container with the services the objective kinds use, and a factory on top of
// it. The bus and the manager are created with the fixture object, before SetUp runs, so SetUp can
// bind them.
class ObjectiveEngineTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        container = New<Engine::Container>();
        container->Bind(bus);
        container->BindAs<IObjectiveManager>(manager);
        auto parsing = New<GameRewardParsing>();
        // The reward parsing gets a wallet, cards and energy of its own, not those bound below. A
        // test that wants an objective to notice a change must therefore resolve the service from
        // the container.
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        container->Bind(parsing);
        container->Bind(New<HeroManager>());
        auto profile = New<PlayerDetailManager>();
        profile->Construct(nullptr, nullptr, nullptr, {}, {});
        container->Bind(profile);
        container->Bind(New<CardInventory>());
        container->Bind(New<EnergyManager>());
        container->Bind(New<Wallet>());
        factory = New<ObjectiveFactory>(container);
    }
    /// A record as the server sends it: target X and Y, the count so far, and its rewards.
    static Ref<ObjectiveDataRaw> Record(int32_t x, int32_t current, const std::string& y = "",
                                        const std::string& rewards = "[]") {
        // `y` is put between quotes without escaping, so it must hold no quote or backslash.
        // `rewards` is inserted as raw JSON and must be a whole array.
        return Engine::JsonSerializer::FromText<Ref<ObjectiveDataRaw>>(R"({"x":)" + std::to_string(x) + R"(,"val":)" +
                                                                       std::to_string(current) + R"(,"y":")" + y +
                                                                       R"(","r":)" + rewards + "}");
    }
    // The factory returns null for an id it does not know, so only ids of its table may be passed
    // here. Init comes right after creation because it brings in the record with the target and
    // the count.
    Ref<Objective> Make(const std::string& id, const Ref<ObjectiveDataRaw>& record) {
        Ref<Objective> objective = factory->Create(id);
        objective->Init(record, New<Owner>(), nullptr, 0);
        return objective;
    }

    // Looks for the text in every error collected so far. A test that wants to prove silence from
    // some point on must clear `errors` there first.
    bool Logged(const std::string& part) const {
        return std::ranges::any_of(errors,
                                   [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    Ref<Tarnwick::Core::EventAggregator> bus = New<Tarnwick::Core::EventAggregator>();
    Ref<RecordingManager> manager = New<RecordingManager>();
    Ref<Engine::Container> container;
    Ref<ObjectiveFactory> factory;
};

TEST_F(ObjectiveEngineTest, IncrementsReportOnlyWhatIsStillMissing) {
    struct Case {
        const char* what;
        int32_t current;
        int32_t by;
        std::vector<int32_t> reported;
    };
    // The target is 5 throughout. At 3 of 5 an amount of 10 is cut to the missing 2. Zero,
    // negative amounts and a complete objective report nothing at all, so the list stays empty
    // instead of holding a 0.
    const std::vector<Case> cases = {
        {"more than missing", 3, 10, {2}},
        {"nothing", 3, 0, {}},
        {"a negative amount", 3, -4, {}},
        {"once complete", 5, 1, {}},
    };
    for (const Case& step : cases) {
        manager->increments.clear();
        const auto record = Record(5, step.current);
        auto objective = Make("winCampaign", record);
        auto quickWin = New<QuickWinCommand>();
        // Posted values are text, so the flag is the word "False" and the wins are a number in
        // digits. The flag decides whether the normal or the hard kind counts them.
        quickWin->postData["isHard"] = "False";
        quickWin->postData["wins"] = std::to_string(step.by);
        bus->Publish(New<Tarnwick::Core::CommandAdded<QuickWinCommand>>(quickWin));
        EXPECT_EQ(manager->increments, step.reported) << step.what;
        // Without this the objective would go on listening and could add its own amount to the
        // next case's list.
        objective->Dispose();
    }
}

TEST_F(ObjectiveEngineTest, CampaignWinsCountTheirDifficultyOnlyAndStopOnceDisposed) {
    auto normal = Make("winCampaign", Record(10, 0));
    auto hard = Make("winHardCampaign", Record(10, 0));
    const auto end = [this](const char* won, const char* isHard) {
        auto action = New<EndGameAction>();
        action->postData["isWin"] = won;
        action->postData["isHard"] = isHard;
        bus->Publish(action);
    };
    // Only the first end is a normal win and only the third a hard one. The lost game in between
    // counts for neither.
    end("True", "False");
    end("False", "False");
    end("True", "True");
    EXPECT_EQ(normal->current(), 1);
    EXPECT_EQ(hard->current(), 1);
    // A request without its values is logged by the counter and keeps the event from no other counter.
    auto broken = New<EndGameAction>();
    bus->Publish(broken);
    // The reference is kept after disposal, so the count can still be read and must stay at 1
    // after one more win.
    normal->Dispose();
    end("True", "False");
    EXPECT_EQ(normal->current(), 1);
    EXPECT_TRUE(Logged("no posted value isWin"));
}

TEST_F(ObjectiveEngineTest, RaidKindsCountTheFinishedRaidsHoursRushesAndTeams) {
    auto longRaid = Make("finishRaid", Record(4, 0));
    auto hours = Make("finishRaids", Record(20, 0));
    auto rushes = Make("rushRaids", Record(3, 0));
    auto teams = Make("finishRaidExactTeamSize", Record(3, 0, "2"));
    const auto finish = [this](int32_t hoursLong, std::vector<std::string> heroes, bool rushed) {
        // A raid carries two durations in seconds, given the same value here, so a test does not
        // depend on which one is read. A rushed raid is also published through the constructor
        // with one more argument.
        FinishRaidAction::Raid raid{"r", std::move(heroes), hoursLong * 3600, hoursLong * 3600, rushed};
        bus->Publish(rushed ? New<FinishRaidAction>(nullptr, nullptr, raid, 5)
                            : New<FinishRaidAction>(nullptr, nullptr, raid));
    };
    finish(2, {"Gray"}, false);
    EXPECT_FALSE(longRaid->isCompleted()) << "shorter than four hours";
    // Eight hours pass the four-hour target at once, bring the hours to 2 + 8 = 10, add the only
    // rush, and bring the only team of exactly two.
    finish(8, {"Gray", "Ivo"}, true);
    EXPECT_TRUE(longRaid->isCompleted());
    EXPECT_EQ(hours->current(), 10);
    EXPECT_EQ(rushes->current(), 1);
    EXPECT_EQ(teams->current(), 1) << "only the raid of two heroes";
}

TEST_F(ObjectiveEngineTest, TeamKindsReadTheirParameterOnceAndNameItInTheirText) {
    Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
    struct Case {
        const char* id;
        const char* parameter;
        HeroTrait::Kind trait;
    };
    for (const Case& c : {Case{"finishRaidExactTeamElement", "Toxic", HeroTrait::Kind::Element},
                          Case{"finishRaidExactTeamWeapon", "Assault", HeroTrait::Kind::WeaponClass},
                          Case{"finishRaidExactTeamFaction", "Agents", HeroTrait::Kind::Faction}}) {
        const auto objective = Make(c.id, Record(2, 0, c.parameter));
        const std::string name = HeroTrait(c.trait, c.parameter).localizationId();
        // An empty name must stop the test here, because searching for an empty string succeeds in
        // every text and the next check would prove nothing.
        ASSERT_FALSE(name.empty()) << c.parameter;
        EXPECT_NE(objective->m_ParamY().find(name), std::string::npos) << c.id << ": " << objective->m_ParamY();
        objective->Dispose();
    }
    // An unknown size or trait is logged when the objective is read, not again at each finished raid or run.
    Make("arenaProgressExactTeamSize", Record(2, 0, "0"));
    EXPECT_TRUE(Logged("Incorrect hero team target count: 0."));
    // Both objectives are kept alive with parameters that cannot be met. The complaint is due now,
    // while they are made, and they stay subscribed for the raids below.
    auto size = Make("finishRaidExactTeamSize", Record(2, 0, "5"));
    auto element = Make("finishRaidExactTeamElement", Record(2, 0, "Plasma"));
    EXPECT_TRUE(Logged("Incorrect hero team target count: 5."));
    EXPECT_TRUE(Logged("Damage Type"));
    // The errors logged at creation are dropped, so that whatever is found later must come from
    // the finished raids.
    errors.clear();
    FinishRaidAction::Raid raid{"r", {"Gray"}, 3600, 3600, false};
    bus->Publish(New<FinishRaidAction>(nullptr, nullptr, raid));
    // A second raid makes sure that neither the first nor a repeated event reads the parameter
    // again.
    bus->Publish(New<FinishRaidAction>(nullptr, nullptr, raid));
    EXPECT_FALSE(Logged("Incorrect hero team target count"));
    EXPECT_FALSE(Logged("Damage Type"));
    EXPECT_EQ(size->current(), 0) << "a team of five is never met";
    EXPECT_EQ(element->current(), 0);
}

TEST_F(ObjectiveEngineTest, OneShotRaidKindsCountWholeHoursOfThePlannedLength) {
    struct Case {
        const char* kind;
        int32_t x;
        int32_t seconds;
        int32_t counted;
    };
    // Seconds are cut down to whole hours. 28'740 s is just short of eight hours and counts as
    // seven, which misses the target of 8. 5'400 s is an hour and a half and adds 1.
    const std::vector<Case> cases = {
        {"finishRaid", 8, 28'740, 0},  // seven whole hours
        {"finishRaid", 8, 28'800, 8},  // done: the whole target at once
        {"finishRaids", 20, 5'400, 1},
    };
    for (const Case& c : cases) {
        auto objective = Make(c.kind, Record(c.x, 0));
        FinishRaidAction::Raid raid{"r", {"Gray"}, c.seconds, c.seconds, false};
        bus->Publish(New<FinishRaidAction>(nullptr, nullptr, raid));
        EXPECT_EQ(objective->current(), c.counted) << c.kind << " after " << c.seconds << " s";
        // `finishRaid` is done by one long enough raid, so the player sees a target of 1 although
        // the count jumps from 0 to 8. `finishRaids` adds up hours and shows its real target.
        EXPECT_EQ(objective->guiTarget(), std::string(c.kind) == "finishRaid" ? 1 : c.x) << c.kind;
        objective->Dispose();
    }
}

TEST_F(ObjectiveEngineTest, WalletKindsCountOnlyTheirOwnDirectionOfChange) {
    auto tickets = Make("consumeQWTs", Record(50, 0));
    auto tokens = Make("collectEventTokens", Record(50, 0));
    // This must be the wallet bound in the container, since a change raised on another one would
    // reach no objective.
    const auto& wallet = container->Resolve<Wallet>()->data();
    // The two numbers are the balance after the change and the change itself: 5 tickets, then 5 -
    // 3 = 2, then 2 - 1 = 1. The sign of the change decides, not the tag. Spending therefore adds
    // 3 + 1 = 4 to the ticket kind, and the loss of 7 tokens takes nothing back from the 9 gained.
    wallet->CurrencyChanged.Raise(CurrencyType::QuickWinTicket, 5, 4, TransactionTag::Income);
    wallet->CurrencyChanged.Raise(CurrencyType::QuickWinTicket, 2, -3, TransactionTag::None);
    wallet->CurrencyChanged.Raise(CurrencyType::QuickWinTicket, 1, -1, TransactionTag::ArenaShopPurchase);
    wallet->CurrencyChanged.Raise(CurrencyType::PrimaryEventToken, 9, 9, TransactionTag::Income);
    wallet->CurrencyChanged.Raise(CurrencyType::PrimaryEventToken, 2, -7, TransactionTag::None);
    EXPECT_EQ(tickets->current(), 4) << "tickets spent with any tag";
    EXPECT_EQ(tokens->current(), 9) << "tokens gained";
}

TEST_F(ObjectiveEngineTest, AnOfflineMissionCountsItsKillsOnlyForEveryMode) {
    auto all = Make("killZombies", Record(100, 0));
    auto campaign = Make("killZombiesCampaign", Record(100, 0));
    auto ended = New<MissionEndedEvent>();
    // The type of the mission decides which kinds take the kills. A `CampaignMission` reaches both
    // kinds, but this offline one reaches only the kind that counts in every mode.
    ended->mission = New<CampaignMissionOffline>();
    ended->kills = 12;
    bus->Publish(ended);
    EXPECT_EQ(all->current(), 12);
    EXPECT_EQ(campaign->current(), 0);
}

TEST_F(ObjectiveEngineTest, ArenaKindsCountTheStartedRunsTheirWavesBossKillsAndTeamsThatMadeProgress) {
    auto attempts = Make("arenaAttempts", Record(5, 0));
    auto waves = Make("arenaWaves", Record(50, 0));
    auto kills = Make("arenaDefeatBoss", Record(5, 0));
    auto pairs = Make("arenaProgressExactTeamSize", Record(5, 0, "2"));
    bus->Publish(New<CreateArenaGameAction>());
    EXPECT_EQ(attempts->current(), 1);
    // Ends one run. `start` and `reached` give the waves gained, while `best` is the record in the
    // data snapshot that `reached` has to beat to count as progress.
    const auto end = [this](int32_t start, int32_t reached, int32_t best, double damage, int32_t killed, int32_t team) {
        auto action = New<EndArenaGameAction>();
        action->arenaGameStats.startWave = start;
        action->arenaGameStats.waveReached = reached;
        action->arenaGameStats.bossDamage = damage;
        action->arenaGameStats.bossKilledTimes = killed;
        action->dataSnapshot.reachedWaveNumber = best;
        // The leader is always there, and the wing men are filled in order, so `team` is the
        // number of heroes set: 1, 2 or 3.
        action->missionSnapshot.leader = New<Hero>();
        if (team > 1) action->missionSnapshot.wingMan1 = New<Hero>();
        if (team > 2) action->missionSnapshot.wingMan2 = New<Hero>();
        bus->Publish(action);
    };
    // Three waves are gained from 5 to 8, and 8 beats the best wave of 7, so the pair counts as
    // well.
    end(5, 8, 7, 0, 0, 2);
    EXPECT_EQ(waves->current(), 3) << "from wave 5 to 8";
    EXPECT_EQ(pairs->current(), 1) << "two heroes past the best wave";
    // The run ends where it began and below the best wave of 8, so neither the waves nor the pair
    // move.
    end(5, 5, 8, 0, 0, 3);
    EXPECT_EQ(waves->current(), 3) << "no wave gained";
    EXPECT_EQ(pairs->current(), 1) << "no progress";
    // The kill count is taken as it stands, so one run brings 2. Wave 11 only equals the best
    // wave, and the team is a single hero.
    end(10, 11, 11, 4000, 2, 1);
    EXPECT_EQ(kills->current(), 2);
    EXPECT_EQ(pairs->current(), 1) << "the leader alone never counts";
    end(10, 11, 11, 0, 1, 3);
    EXPECT_EQ(kills->current(), 2) << "a kill without damage counts nothing";
}

TEST_F(ObjectiveEngineTest, HeroUpgradeKindsCountWhatTheirEventCarriesAndAnyUpgradeOnce) {
    auto items = Make("upgradeItem", Record(50, 0));
    auto skills = Make("upgradeHeroSkill", Record(50, 0));
    auto evolutions = Make("evolveHeroes", Record(50, 0));
    auto upgrades = Make("objectiveAddHeroPower", Record(50, 0));
    const auto hero = New<Hero>();
    bus->Publish(New<HeroUpgradeItemEvent>(hero, 3, 0));
    bus->Publish(New<HeroUpgradeSkillEvent>(hero, 2, 0));
    bus->Publish(New<HeroEvolvedEvent>(hero, 1, 10, 100, 0));
    EXPECT_EQ(items->current(), 3);
    EXPECT_EQ(skills->current(), 2);
    EXPECT_EQ(evolutions->current(), 1);
    // Each of the three events adds one here, whatever amount it carries. Adding up the amounts
    // would give 3 + 2 + 1 = 6.
    EXPECT_EQ(upgrades->current(), 3);
}

TEST_F(ObjectiveEngineTest, KillAndBarrelKindsCountTheirOwnModesMissionsAtItsEnd) {
    struct Case {
        const char* kind;
        std::vector<int32_t> reported;
    };
    // One campaign mission with 30 kills and 2 barrels is published for each kind. The kinds of
    // other modes must report nothing, not even a zero, which is why the lists are compared and
    // not the counts.
    const std::vector<Case> cases = {{"killZombies", {30}},
                                     {"killZombiesCampaign", {30}},
                                     {"killZombiesDarkZone", {}},
                                     {"killZombiesArena", {}},
                                     {"destroyBarrels", {2}}};
    for (const Case& step : cases) {
        manager->increments.clear();
        auto objective = Make(step.kind, Record(100, 0));
        auto ended = New<MissionEndedEvent>();
        ended->mission = New<CampaignMission>(1, false);
        ended->kills = 30;
        ended->barrelsDestroyed = 2;
        bus->Publish(ended);
        EXPECT_EQ(manager->increments, step.reported) << step.kind;
        objective->Dispose();
    }
}

TEST_F(ObjectiveEngineTest, ZoneKindsCountTheWinsOfTheirOwnModeAndTheStagesOfTheirClass) {
    auto dailyOps = Make("dailyOps", Record(10, 0));
    auto darkZones = Make("darkZones", Record(10, 0));
    auto bucks = Make("darkZoneEarnBucks", Record(1000, 0));
    auto snipers = Make("darkZoneExactClass", Record(5, 0, "Sniper"));
    auto unreadable = Make("darkZoneExactClass", Record(5, 0, "Catapult"));
    // Already complete at 2 of 2, this one sees all the wins below and must stay at 2.
    auto done = Make("darkZones", Record(2, 2));
    const auto darkZoneEnd = [this](bool won, int32_t missionNumber, WeaponType leader) {
        auto action = New<EndDarkZoneGameAction>();
        action->gameWon = won;
        action->data = {1, missionNumber, leader};
        bus->Publish(action);
    };
    // A quick win has no separate result: publishing the command is the win. The command also
    // carries the bucks it earned. It reaches the objectives wrapped in `CommandAdded`, while the
    // end of a played game is published as the action itself.
    const auto darkZoneQuickWin = [this](int32_t missionNumber, WeaponType leader, int32_t bucksEarned) {
        auto command = New<QuickWinDarkZoneCommand>();
        command->missionNumber = missionNumber;
        command->weaponType = leader;
        command->bucksEarned = bucksEarned;
        bus->Publish(New<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>(command));
    };
    // Of the five ends below four are wins. The sniper kind also wants mission 3, the last of a
    // stage, and a sniper leader. That leaves the first end and the last quick win, since the
    // others are lost, on mission 2 or led by a shotgun.
    darkZoneEnd(true, 3, WeaponType::SniperRifle);
    darkZoneEnd(false, 3, WeaponType::SniperRifle);
    darkZoneEnd(true, 2, WeaponType::SniperRifle);
    darkZoneQuickWin(3, WeaponType::Shotgun, 25);
    darkZoneQuickWin(3, WeaponType::SniperRifle, 0);
    EXPECT_EQ(darkZones->current(), 4) << "every win, played or quick";
    EXPECT_EQ(snipers->current(), 2) << "the won last missions of a sniper stage";
    EXPECT_EQ(bucks->current(), 25) << "a lost end and an end without rewards bring none";
    EXPECT_EQ(unreadable->current(), 0);
    EXPECT_TRUE(Logged("Failed to read weapon type from (Catapult) parameter ."));
    EXPECT_EQ(done->current(), 2);

    auto won = New<EndDailyOpGameAction>();
    won->hasWon = true;
    bus->Publish(won);
    // An action whose win flag is not set counts as lost. The played win and the two quick wins
    // then give 1 + 2 = 3.
    bus->Publish(New<EndDailyOpGameAction>());
    auto quickWin = New<QuickWinDailyOpCommand>();
    quickWin->wins = 2;
    bus->Publish(New<Tarnwick::Core::CommandAdded<QuickWinDailyOpCommand>>(quickWin));
    EXPECT_EQ(dailyOps->current(), 3);
    EXPECT_EQ(darkZones->current(), 4) << "a daily op is no dark-zone win";
}

TEST_F(ObjectiveEngineTest, CrateEventVersusAndTitanKindsCountWhatTheirFeaturesReport) {
    auto crates = Make("openCrates", Record(20, 0));
    auto points = Make("collectEventPoints", Record(500, 0));
    auto tier = Make("claimEventTier", Record(3, 0));
    auto versus = Make("playVersus", Record(5, 0));
    auto hearts = Make("breakHearts", Record(50, 0));
    auto brutalHearts = Make("breakHeartsRarity", Record(50, 0, "Brutal"));
    auto brutalIntel = Make("submitIntelRarity", Record(500, 0, "Brutal"));

    // A crate of a row the tables lack counts one; so does a free crate.
    auto bought = New<BuyCrateAction>();
    // An id that cannot be read as a number must not stop the count: the purchase still adds one
    // crate.
    bought->postData["crateId"] = "not a number";
    bus->Publish(bought);
    bus->Publish(New<ClaimFreeCrateAction>());
    EXPECT_EQ(crates->current(), 2);

    // The solo and the alliance points arrive as two different command types, and one objective
    // has to listen for both: 30 + 12 = 42.
    bus->Publish(
        New<Tarnwick::Core::CommandAdded<AddEventPointsCommand>>(New<AddEventPointsCommand>("e", 30, "r", "")));
    bus->Publish(New<Tarnwick::Core::CommandAdded<Alliances::AddAllianceEventPointsCommand>>(
        New<Alliances::AddAllianceEventPointsCommand>("a", 12, "r", "")));
    EXPECT_EQ(points->current(), 42) << "the solo and the alliance events together";

    const auto claimTier = [this](const char* tierId) {
        bus->Publish(
            New<Tarnwick::Core::CommandAdded<ClaimEventTierCommand>>(New<ClaimEventTierCommand>("e", tierId, false)));
    };
    // Tier ids count from zero, while the target counts tiers. Id "1" is the second tier and falls
    // short of 3, and id "2" is the third and completes it.
    claimTier("1");
    EXPECT_FALSE(tier->isCompleted()) << "the second tier";
    claimTier("2");
    EXPECT_TRUE(tier->isCompleted()) << "the third";

    // The lost match goes first, so a kind that counted every match would end at 2.
    for (const bool won : {false, true}) {
        auto ended = New<EndVersusGameAction>();
        ended->gameWon = won;
        bus->Publish(ended);
    }
    EXPECT_EQ(versus->current(), 1) << "the won match only";

    // The rarity is posted as a number under `titanIndex`. Both fights break 4 hearts, so the
    // general kind reaches 8, and only one of the two fits the "Brutal" parameter.
    for (const char* rarity : {"1", "2"}) {
        auto fought = New<Alliances::EndTitanGameAction>();
        fought->postData["titanIndex"] = rarity;
        fought->postData["destroyedHearts"] = "4";
        bus->Publish(fought);
    }
    EXPECT_EQ(hearts->current(), 8);
    EXPECT_EQ(brutalHearts->current(), 4) << "the brutal titan's hearts only";
    // The intel action carries its rarity as a typed value, unlike the fights above, and the
    // amount of 70 is counted as a whole. The 9 for the tough titan must not be added.
    bus->Publish(New<Alliances::SubmitIntelServerAction>(0, 70, Alliances::TitanRarity::Brutal));
    bus->Publish(New<Alliances::SubmitIntelServerAction>(1, 9, Alliances::TitanRarity::Tough));
    EXPECT_EQ(brutalIntel->current(), 70);
}

TEST_F(ObjectiveEngineTest, AFactionPowerKindIsDoneOnceNoHeroOfTheFactionCanBeUpgraded) {
    auto faction = Make("objectiveAddFactionHeroPower", Record(5, 0, "Vanguard"));
    // An empty roster also has no hero to upgrade. The objective must therefore wait for the
    // roster to be reported as built, or it would be complete as soon as it is made.
    EXPECT_FALSE(faction->isCompleted()) << "the roster is not built yet";
    // A built roster without a hero of the faction leaves none to upgrade.
    container->Resolve<HeroManager>()->HeroesCreated.Raise();
    EXPECT_TRUE(faction->isCompleted());
    faction->Dispose();
}

TEST_F(ObjectiveEngineTest, StateSortingProgressAndTheTargetParameter) {
    const auto claimable = Make("winCampaign", Record(5, 5));
    const auto four = Make("winCampaign", Record(5, 4, "12"));
    const auto one = Make("winCampaign", Record(5, 1, "word"));
    const auto done = Make("winCampaign", Record(5, 5));
    // The claim passes through the manager, which is why it shows up in `claims` and why the state
    // has changed by the time the list is sorted.
    done->Claim();
    EXPECT_EQ(manager->claims, 1);
    std::vector<Ref<Objective>> list = {done, four, claimable, one};
    std::ranges::sort(list, [](const auto& a, const auto& b) { return a->sortingNumber() < b->sortingNumber(); });
    // Lower numbers come first: the claimable objective, then the open ones with the smaller count
    // ahead (1 of 5 before 4 of 5), and the claimed one last.
    EXPECT_EQ(list, (std::vector<Ref<Objective>>{claimable, one, four, done}));
    EXPECT_EQ(four->m_TargetYInt(), 12);
    // A parameter that is no number reads as 0 here, while the text form below still returns it
    // unchanged.
    EXPECT_EQ(one->m_TargetYInt(), 0);
    EXPECT_EQ(one->m_TargetY(), "word");
    // 7 of 5 is held at 1 instead of 1.4, and a target of 0 counts as full, so no division by zero
    // shows up in the progress.
    EXPECT_EQ(Make("winCampaign", Record(5, 7))->progress(), 1.0f) << "beyond the target";
    EXPECT_EQ(Make("winCampaign", Record(0, 0))->progress(), 1.0f) << "no target";
    EXPECT_EQ(done->state(), Objective::State::Completed);
    EXPECT_EQ(claimable->state(), Objective::State::Claimable);
}

TEST_F(ObjectiveEngineTest, AClaimedObjectiveOffersItsRewardsToNoSearch) {
    const std::string rewards = R"([{"type":6,"amount":20}])";
    const auto open = Make("winCampaign", Record(5, 5, "", rewards));
    const auto claimed = Make("winCampaign", Record(5, 5, "", rewards));
    claimed->Claim();
    // This must stop the test when the rewards were not parsed, because `front` on an empty list
    // is undefined.
    ASSERT_EQ(open->rewards().size(), 1u);
    EXPECT_TRUE(open->ContainsReward(*open->rewards().front()));
    // The reward and the record are the same in both objectives, so only the claim can make the
    // difference.
    EXPECT_FALSE(claimed->ContainsReward(*open->rewards().front()));
}

TEST_F(ObjectiveEngineTest, EveryIdOfTheTableMakesItsOwnKindAndAnUnknownOneNone) {
    const std::vector<std::string> ids = ObjectiveFactory::ids();
    // The exact number is fixed, so adding or removing a kind must be matched here.
    EXPECT_EQ(ids.size(), 72u);
    // A set drops duplicates, so equal sizes prove that no id is listed twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    for (const std::string& id : ids) {
        const Ref<Objective> objective = factory->Create(id);
        // The checks below go through the pointer, so a missing kind has to end the test here.
        ASSERT_TRUE(objective) << id;
        // The kind reports the id it was asked for by, which would show two table entries that had
        // been swapped.
        EXPECT_EQ(objective->objectiveAnalyticName(), id);
        EXPECT_FALSE(objective->m_LocalizationId().empty()) << id;
    }
    // An id outside the table gives null and a logged error instead of an exception, so callers
    // must test the result.
    EXPECT_FALSE(factory->Create("WinMissions"));
    EXPECT_TRUE(Logged("Can not find objective: WinMissions"));
}

TEST_F(ObjectiveEngineTest, AStateObjectiveChecksAFrameLaterUnlessItWasReplacedFirst) {
    // The roster holds no unlocked hero, so the check finds nothing to count; a level check counts the level.
    auto level = Make("teamLevel", Record(5, 0));
    auto replaced = Make("teamLevel", Record(5, 0));
    // Disposal happens before the first frame, while the check is still pending, and must cancel
    // it.
    replaced->Dispose();
    EXPECT_TRUE(manager->increments.empty()) << "nothing before the frame";
    // The first check is put off to a later frame, so the frames have to run before the count is
    // read. Only the objective that is still alive then counts its level of 1.
    RunFrames(2);
    EXPECT_EQ(level->current(), 1);
    EXPECT_EQ(replaced->current(), 0);
}

}  // namespace ObjectiveTests
