/*
 * Checks the mission challenges and the kill badges by building them, feeding them hits, events
 * and frames, and reading whether they succeed. A test makes a challenge through the factory from
 * a config row, hands it the shared references with Init, plays the events and then asks
 * isSuccess(). The fixture reuses the spawner, rider and checkpoint list of the checkpoint tests
 * and adds a player and a second ally, so that a hit can come from either. A frame lasts 0.02 s,
 * which turns the frame counts below into seconds.
 */
#include <gtest/gtest.h>

#include <deque>

#include "../checkpoints/CheckPointsFixture.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/challenges/ChallengeEnemyKilling.h"
#include "game/mission/challenges/ChallengeFamilies.h"
#include "game/mission/challenges/ChallengeSimpleKinds.h"
#include "game/mission/challenges/ChallengesFactory.h"
#include "game/mission/challenges/badges/Badges.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/modes/missions/NeutralMission.h"

namespace ChallengesTests {
namespace {

using namespace Kelvo;
using CheckPointsTests::CheckPointsTest;
using Engine::New;
using Engine::Ref;

/// A mission whose earlier stars a test chooses.
class StarMission : public NeutralMission {
public:
    std::string levelName() const override { return "street"; }
    int32_t levelMissionNumber() const override { return 1; }
    Ref<Hero> leader() const override { return {}; }
    Ref<Hero> wingMan1() const override { return {}; }
    Ref<Hero> wingMan2() const override { return {}; }
    // Answers 1 for an index in earned and 0 for the rest, whatever the flag says: with earned =
    // {1} just the challenge at index 1 was won before.
    int32_t GetChallengeComplete(int32_t index, bool) const override { return earned.contains(index) ? 1 : 0; }
    std::set<int32_t> earned;
};

// Builds a row from text, the form in which Deserialize takes its values here: a target of 5 goes
// in as "5.000000". The id is the same in each row, so tests tell challenges apart by kind and
// index.
Ref<MissionChallengeConfigRow> Row(const std::string& kind, float target) {
    auto row = New<MissionChallengeConfigRow>();
    row->Deserialize({{"id", "challenge9"}, {"challengeType", kind}, {"targetValue1", std::to_string(target)}});
    return row;
}

// Keeps the mission as a member because the factory takes its address; it outlives the challenge
// handles local to a test body. The references are shared too, and a test that needs a map or a
// mini game puts it in before Init.
class ChallengesTest : public CheckPointsTest {
protected:
    void SetUp() override {
        CheckPointsTest::SetUp();
        player = Engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        // Serves as a game entity on the allies' side that is not the player.
        wingman = Engine::GameObject::Create("Wingman")->AddComponent<CheckPointsTests::HandMover>();
        // Walker() adds its enemies to this same spawner, so the challenges and the test work on
        // one set of enemies.
        references.zombieSpawner = spawner;
        references.player = player;
    }
    // Creates the challenge by its text key and casts it to the kind the test expects, so a key
    // bound to another class fails here with the key in the message. Init is left to the caller,
    // who may still have references to fill in.
    template <class T>
    Ref<T> Make(const std::string& kind, float target, int32_t index = 0) {
        Ref<Challenge> made = ChallengesFactory::Create(kind, Row(kind, target), &mission, index, false);
        Ref<T> typed = made.As<T>();
        EXPECT_TRUE(typed) << kind;
        return typed;
    }
    /// A hit on the walker's health, from the player or from the wingman.
    void Hit(const Ref<DestroyableObject>& walker, float damage, bool headshot, bool byPlayer = true,
             bool critical = false) {
        DamageInfo hit;
        hit.damageAmount = damage;
        hit.headshot = headshot;
        hit.type = critical ? DamageInfo::Critical : DamageInfo::Common;
        // Both branches are cast to the interface because the conditional operator needs one
        // common type.
        hit.damageFrom = byPlayer ? Ref<IGameEntity>(player) : Ref<IGameEntity>(wingman);
        walker->DoDamage(hit);
        // Lets a frame pass, so that work left to the frame update is done before the test looks.
        RunFrames(1);
    }

    StarMission mission;
    Ref<PlayerController> player;
    Ref<CheckPointsTests::HandMover> wingman;
    ChallengeReferences references;
};

TEST_F(ChallengesTest, ResultsReportEarlierStarsAndMergingNeverClearsOne) {
    // The three challenges take the indices 0, 1 and 2, so the middle one alone finds its star
    // already earned.
    mission.earned = {1};
    auto finish = Make<ChallengeFinishMission>("FinishMission", 0, 0);
    auto earned = Make<ChallengeHeadshots>("Headshots", 5, 1);
    auto count = Make<ChallengeHeadshots>("Headshots", 0, 2);
    for (const auto& challenge : std::vector<Ref<Challenge>>{finish, earned, count}) challenge->Init(references);
    // After Init the earned challenge is successful with a progress of 1, although no headshot was
    // made towards its target of 5.
    EXPECT_TRUE(earned->isSuccess());
    EXPECT_FLOAT_EQ(earned->progress(), 1);
    EXPECT_FLOAT_EQ(count->progress(), 0) << "a target of 0 divides nothing";
    // A slot gives 1 for success and 0 otherwise. A null challenge gives 0 and keeps its place, so
    // the positions in the result still match the challenges.
    EXPECT_EQ(MissionChallengeParsing::ConvertChallengesToServerData({finish, earned, nullptr}),
              (std::vector<int32_t>{0, 1, 0}));
    // This challenge gave 0 in the list above; winning the mission is what turns it to success.
    finish->MissionWon();
    EXPECT_TRUE(finish->isSuccess());

    // A star counts if either list has it: {0, 1, 0} with {1, 0, 0} gives {1, 1, 0}. The 0 at
    // index 1 of the new list takes nothing away, and an empty new list leaves the old one as it
    // was.
    EXPECT_EQ(MissionChallengeParsing::SetNewChallenges({0, 1, 0}, {1, 0, 0}), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(MissionChallengeParsing::SetNewChallenges({0, 1, 0}, {}), (std::vector<int32_t>{0, 1, 0}));
    // A key the factory does not know gives a null challenge instead of an exception. The check
    // after it fixes the number of keys, so adding a kind means raising 28.
    EXPECT_FALSE(ChallengesFactory::Create("KillEnemies", Row("KillEnemies", 3), &mission, 0, false));
    EXPECT_EQ(ChallengesFactory::keys().size(), 28u);
    // A missing row on its own falls back to finishing the mission.
    EXPECT_TRUE(
        MissionChallengeParsing::CreateMissionChallenge(nullptr, &mission, 0, false).Is<ChallengeFinishMission>());
}

TEST_F(ChallengesTest, AMissionListAsksToFinishItOnceAndKeepsEachChallengeInItsSlot) {
    struct Case {
        std::vector<Ref<MissionChallengeConfigRow>> rows;
        std::vector<std::string> kinds;
    };
    const auto finish = Row("FinishMission", 0), headshots = Row("Headshots", 3);
    // An empty first slot is filled with finishing the mission, while a later empty slot stays
    // null. In the last case the headshots stay in slot 1 and the added challenge goes before
    // them.
    const Case cases[] = {
        {{nullptr, nullptr, nullptr}, {"finish", "", ""}},
        {{finish, nullptr, nullptr}, {"finish", "", ""}},
        {{finish, nullptr, headshots}, {"finish", "", "headshots"}},
        {{nullptr, headshots, nullptr}, {"finish", "headshots", ""}},
    };
    for (const Case& c : cases) {
        const auto made = MissionChallengeParsing::CreateMissionChallenges(c.rows, &mission, false);
        // Each challenge is reduced to a word, with an empty one for a null slot, so that a whole
        // list compares at once. Whatever is not the finishing kind reads as headshots, since the
        // cases use just these two.
        std::vector<std::string> kinds;
        for (const Ref<Challenge>& challenge : made)
            kinds.push_back(!challenge ? "" : challenge.Is<ChallengeFinishMission>() ? "finish" : "headshots");
        EXPECT_EQ(kinds, c.kinds);
        // The index is the slot and not a running count: in the third case the headshots have
        // index 2 although they are the second challenge made.
        for (size_t i = 0; i < made.size(); ++i)
            if (made[i]) EXPECT_EQ(made[i]->index(), static_cast<int32_t>(i));
    }
}

// Runs three counters over the same hits. The leader's headshots reach 1 and then 2 with the
// killing one, while the distinct enemies stay at 1 until the second walker is hit.
TEST_F(ChallengesTest, HeadshotsCountByTheLeaderOnlyAndEachEnemyIsHitOnce) {
    auto headshots = Make<ChallengeHeadshots>("Headshots", 2);
    auto headshotKills = Make<ChallengeHeadshotKills>("HeadshotKills", 1);
    auto distinct = Make<ChallengeHitEnemiesWithLeader>("HitEnemiesWithLeader", 2);
    for (const auto& challenge : std::vector<Ref<Challenge>>{headshots, headshotKills, distinct})
        challenge->Init(references);
    // The walkers join the spawner after Init, so the challenges must also notice enemies that
    // arrive later.
    auto first = Walker(), second = Walker();
    Hit(first, 10, true, false);
    EXPECT_FALSE(headshots->isSuccess()) << "a wingman's headshot does not count";
    Hit(first, 10, true);
    Hit(first, 10, false);
    EXPECT_FALSE(distinct->isSuccess()) << "one enemy hit twice counts once";
    // The damage of 200 exceeds the walker's 100 health, so this one hit is both a headshot and a
    // kill.
    Hit(first, 200, true);
    EXPECT_TRUE(headshots->isSuccess());
    EXPECT_TRUE(headshotKills->isSuccess()) << "the killing headshot counts for both";
    EXPECT_FALSE(distinct->isSuccess()) << "a counted enemy's death does not count again";
    Hit(second, 200, false);
    EXPECT_TRUE(distinct->isSuccess());
    // Dispose is called twice because a repeated call has to be accepted.
    for (const auto& challenge : std::vector<Ref<Challenge>>{headshots, headshotKills, distinct}) {
        challenge->Dispose();
        challenge->Dispose();
    }
}

TEST_F(ChallengesTest, BarrelBlastsCountAsTheLeadersAndEveryBarrelOfTheMapDestroyedCounts) {
    auto map = Engine::GameObject::Create("Map")->AddComponent<Map>();
    references.map = map;
    // Both barrels stand under the map object. The first is also named as the source of the blasts
    // below, so it is destroyed only after them.
    auto first = StandingBarrel(map->gameObject()), second = StandingBarrel(map->gameObject());
    auto destroyed = Make<ChallengeDestroyBarrels>("DestroyBarrels", 2);
    auto leaderKills = Make<ChallengeLeaderKills>("LeaderKills", 2);
    auto barrelHits = Make<ChallengeHitEnemiesWithBarrel>("HitEnemiesWithBarrel", 2);
    for (const auto& challenge : std::vector<Ref<Challenge>>{destroyed, leaderKills, barrelHits})
        challenge->Init(references);
    // Sends damage that names the barrel as its source without blowing the barrel up. The number
    // of destroyed barrels thus stays at 0 while the hits are being counted.
    auto blast = [&](const Ref<DestroyableObject>& walker, float damage) {
        DamageInfo hit;
        hit.damageAmount = damage;
        hit.damageFrom = Ref<IGameEntity>(first->GetComponent<Barrel>());
        // A blast reaches an enemy through one of its parts.
        if (!walker->GetComponent<DestroyablePart>())
            walker->SetParts({walker->gameObject().AddComponent<DestroyablePart>()});
        walker->DoDamage(hit);
        RunFrames(1);
    };
    auto hurt = Walker(), other = Walker();
    // This walker takes one shot and two blasts, which makes one enemy for the barrel challenge.
    // The other walker makes the second and reaches the target of 2.
    Hit(hurt, 10, false);
    blast(hurt, 10);
    blast(hurt, 10);
    EXPECT_FALSE(barrelHits->isSuccess()) << "one enemy caught twice counts once; the leader's shot not at all";
    blast(other, 10);
    EXPECT_TRUE(barrelHits->isSuccess());
    // One kill by a shot and one by a blast make the two that the target asks for, so the check
    // fails if either is not credited to the leader.
    Hit(Walker(), 200, false);
    blast(Walker(), 200);
    EXPECT_TRUE(leaderKills->isSuccess()) << "a kill by a barrel's blast counts as the leader's";

    // These hits name no source, so a barrel counts no matter who destroyed it. One of two is not
    // enough; the second reaches the target.
    Destroy(first);
    EXPECT_FALSE(destroyed->isSuccess());
    Destroy(second);
    EXPECT_TRUE(destroyed->isSuccess());
    for (const auto& challenge : std::vector<Ref<Challenge>>{destroyed, leaderKills, barrelHits}) {
        challenge->Dispose();
        challenge->Dispose();
    }
}

TEST_F(ChallengesTest, HealthChallengesWatchWhatTheEnemiesAttack) {
    auto setting = Engine::GameObject::Create("Mission")->AddComponent<MissionSetting>();
    // The rider carries the health that the mission setting names as the attack target. The
    // challenges get to it through the map and its setting, not through the player.
    auto health = mover->gameObject().AddComponent<DestroyableObject>();
    health->maxHP(100);
    health->Refill(1);
    setting->attackTarget(health);
    setting->checkPoints = list;
    // The map's missionSetting is then written through the type description, by the field's name.
    // The cast has to match the field's declared type, because the compiler cannot check it.
    auto map = Engine::GameObject::Create("Map")->AddComponent<Map>();
    *static_cast<Ref<MissionSetting>*>(Engine::TypeOf<Map>().FindField("missionSetting")->At(map.get())) = setting;
    // The map goes into the references before Init, with its setting already filled in.
    references.map = map;
    // The list is not started in this test, so these points trigger when their events are raised
    // by hand.
    auto first = Add<NoRetreatPoint>({1, 1}), second = Add<NoRetreatPoint>({1, 2});
    auto noDamage = Make<ChallengeHealthNoDamageReceive>("NoDamageReceive", 0);
    auto stretches = Make<ChallengeCheckpointsNoDamage>("CheckpointsNoDamage", 1);
    noDamage->Init(references);
    stretches->Init(references);
    Hit(health, 10, false);
    // The failure shows right after the hit, while the mission is still running.
    EXPECT_TRUE(noDamage->failed());
    health->isImmortal(true);
    Hit(health, 10, false);
    EXPECT_TRUE(noDamage->failed()) << "a hit that does no harm leaves the failure standing";

    // Every stretch took a hit: a won mission earns no star.
    first->Triggered.Raise();
    second->Triggered.Raise();
    Hit(health, 10, false);
    stretches->MissionWon();
    EXPECT_FALSE(stretches->isSuccess());
    EXPECT_EQ(stretches->count(), 0);
    // Winning the mission does not overrule the earlier failure.
    noDamage->MissionWon();
    EXPECT_FALSE(noDamage->isSuccess());
}

TEST_F(ChallengesTest, ReloadChallengesFollowTheMiniGameUntilDisposed) {
    auto miniGame = New<ReloadingMiniGame>();
    references.reloadingMiniGame = miniGame;
    auto boosts = Make<ChallengeSuccessfulReload>("SuccessfulReload", 2);
    auto perfect = Make<ChallengePerfectReload>("PerfectReload", 1);
    auto neverFail = Make<ChallengeNeverFailReload>("NeverFailReload", 0);
    const std::vector<Ref<Challenge>> all{boosts, perfect, neverFail};
    for (const auto& challenge : all) challenge->Init(references);
    // The flag tells a perfect speed-up from a merely good one. The boosts count both kinds and
    // the perfect challenge counts just true, so after false and then true they stand at 2 and 1.
    miniGame->SuccessSpeedUpReloading.Raise(false);
    EXPECT_FALSE(boosts->isSuccess());
    EXPECT_FALSE(perfect->isSuccess()) << "a good speed-up is not a perfect one";
    // This one works the other way round: it counts as successful while no speed-up has failed,
    // even before the mission ends.
    EXPECT_TRUE(neverFail->isSuccess());
    miniGame->SuccessSpeedUpReloading.Raise(true);
    EXPECT_TRUE(boosts->isSuccess());
    EXPECT_TRUE(perfect->isSuccess());
    // A success follows the failure on purpose, since neither it nor a won mission may bring the
    // challenge back.
    miniGame->FailedToSpeedUpReloading.Raise(0, true);
    miniGame->SuccessSpeedUpReloading.Raise(true);
    EXPECT_FALSE(neverFail->isSuccess()) << "one failed speed-up loses it for good";
    neverFail->MissionWon();
    EXPECT_FALSE(neverFail->isSuccess());
    for (const auto& challenge : all) challenge->Dispose();
    // With a target of 1, a single event heard after Dispose would already show as success.
    auto fresh = Make<ChallengeSuccessfulReload>("SuccessfulReload", 1);
    fresh->Init(references);
    fresh->Dispose();
    miniGame->SuccessSpeedUpReloading.Raise(true);
    EXPECT_FALSE(fresh->isSuccess()) << "a disposed challenge hears nothing";
}

TEST_F(ChallengesTest, AChainOfHeadshotKillsEndsAfterItsWindowAndFeedsTheBadges) {
    auto counter = Engine::GameObject::Create("Chains")->AddComponent<ChainKillCounter>();
    std::vector<int> increases;
    int ends = 0;
    // Both listeners write to locals of this test, so they are taken off the counter at the end,
    // before those locals are gone.
    counter->ChainKillIncrease.Add(this, [&increases](int chain) { increases.push_back(chain); });
    counter->ChainKillEnd.Add(this, [&ends] { ++ends; });
    auto holder = New<BadgesHolder>();
    holder->m_BullseyeBadge = New<BullseyeBadge>();
    for (int threshold : {3, 5}) {
        auto badge = New<ChainKillBadge>();
        badge->activationCount(threshold);
        holder->m_ChainKillBadges.push_back(badge);
    }
    // The badges receive the counter before the first kill, so that the chain badges can follow it
    // from the start.
    holder->OnMissionStarted(counter);
    std::deque<Ref<Badge>> shown;
    // The counter hears of a death before the badges do, so the present kill is already part of
    // the chain when they are judged: the third kill itself shows the badge of three.
    auto kill = [&](bool headshot, bool byPlayer = true) {
        DamageInfo hit;
        hit.headshot = headshot;
        hit.damageFrom = byPlayer ? Ref<IGameEntity>(player) : Ref<IGameEntity>(wingman);
        counter->RegisterEnemyDeath(hit);
        holder->ProcessBadges(hit, shown);
    };
    // The counted kills fall at 0, 4 and 8.5 s. The gaps are 4 and 4.5 s, so the chain lives on
    // although it spans 8.5 s: the window runs from the latest counted kill, not from the first.
    kill(true);
    RunFrames(200);  // 4 s
    kill(true);
    kill(false);
    kill(true, false);
    EXPECT_EQ(counter->chainNumber(), 2) << "body shots and the wingman's headshots do not count";
    RunFrames(225);  // 8.5 s
    kill(true);
    EXPECT_EQ(increases, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), holder->m_ChainKillBadges[0]) << "the bullseye needs three headshots after the body shot";
    // These two bring the chain to 4 and 5 and the leader's headshots since the body shot to 2 and
    // 3. The second of them therefore earns two badges at once.
    kill(true);
    kill(true);
    EXPECT_EQ(shown.size(), 3u) << "the bullseye, then the chain of five";
    // 240 frames are 4.8 s, still inside the window, and 20 more make 5.2 s, past it. The end is
    // reported once and the number falls back to 0.
    RunFrames(240);
    EXPECT_EQ(ends, 0);
    RunFrames(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(counter->chainNumber(), 0);
    // The next kill opens a new chain at 1 instead of carrying on the old one.
    kill(true);
    EXPECT_EQ(increases.back(), 1);
    holder->OnMissionEnded();
    counter->ChainKillIncrease.RemoveAll(this);
    counter->ChainKillEnd.RemoveAll(this);
}

TEST_F(ChallengesTest, TheBoomBadgeNeedsItsKillsWithinItsLifetime) {
    Engine::Time::SetTimeScale(1);
    RunFrames(500);  // 10 s in
    auto boom = New<BoomBadge>();
    boom->activationCount(3);
    boom->lifetime(2);
    // This badge needs no chain counter, so it is started with null.
    boom->OnMissionStarted(nullptr);
    DamageInfo blast;
    blast.type = DamageInfo::Explosive;
    blast.damageFrom = player;
    // The blasts come at 10, 11, 12.5 and 12.9 s. At 12.5 s the three span 2.5 s, more than the
    // lifetime of 2. At 12.9 s the latest three, from 11 s on, span 1.9 s and earn the badge.
    EXPECT_FALSE(boom->AcquireCheck(blast));
    RunFrames(50);
    EXPECT_FALSE(boom->AcquireCheck(blast));
    RunFrames(75);
    EXPECT_FALSE(boom->AcquireCheck(blast)) << "the oldest of three is 2.5 s old";
    RunFrames(20);
    EXPECT_TRUE(boom->AcquireCheck(blast));
    // The latest three blasts now lie within 0.4 s, so the refusal comes from the badge having
    // been given already, not from their age.
    EXPECT_FALSE(boom->AcquireCheck(blast)) << "once a mission";
}

}  // namespace
}  // namespace ChallengesTests
