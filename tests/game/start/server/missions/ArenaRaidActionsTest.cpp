/*
 * Checks arena and raid requests: the fields they post, the values they keep for later use, and
 * how a raid result reaches the RaidManager. The field test builds actions from a stub mission and
 * fixed statistics, with null for collaborators that only matter once a reply arrives. The raid
 * test sends a claim that succeeds and then a rush that is refused, using the same manager, so the
 * second half depends on the state left by the first.
 */
#include <cmath>
#include <limits>

#include "../RewardsServerFixture.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/raids/RaidManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/missions/ArenaGameActions.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace ArenaRaidActionsTests {
using namespace ServerTests;
using namespace Kelvo;

/// An arena mission with a squad of none, played up to a wave.
class TestArenaMission : public ArenaMissionBase {
public:
    // With no heroes in the squad, the end-of-game requests post "{}" for heroes and an empty
    // heroId.
    Ref<Hero> leader() const override { return {}; }
    Ref<Hero> wingMan1() const override { return {}; }
    Ref<Hero> wingMan2() const override { return {}; }
    std::string levelName() const override { return "Arena"; }
    int32_t levelMissionNumber() const override { return 3; }
    // Differs from the 12 in the statistics below, so a test can tell which source a wave number
    // came from.
    int32_t reachedWave() const override { return 7; }
};

TEST(ArenaRaidActions, EachPostsItsFieldsInOrderUnderItsEndpoint) {
    struct Case {
        Ref<ServerAction> action;
        std::string id;
        Fields fields;
    };
    const TestArenaMission mission;
    const ArenaData arena;
    const HolidayArena::HolidayArenaData holiday;
    auto noManager = Engine::GameObject::Create("Player")->AddComponent<PlayerManager>();
    auto rewards = std::make_shared<std::vector<Ref<GameReward>>>();
    ArenaGameStats stats;
    stats.startWave = 5;
    stats.time = 12.5f;
    stats.waveReached = 12;
    stats.bossDamage = 4521.9;
    // Each entry pairs a wave with the running time at which it was reached, in seconds.
    stats.waveTimes = {{10, 4.0f}, {12, 11.5f}};
    // Times are posted in milliseconds: 12.5 becomes 12500 and the checkpoint at 4.0 becomes 4000.
    // The last wave took 11.5 - 4.0 = 7.5 seconds, hence 7500. Damage of 4521.9 loses its
    // fraction, and the wave is the 12 from the statistics, not the mission's 7.
    const Fields arenaEnd = {
        {"arenaTime", "12500"},   {"bossDamage", "4521"},      {"waveReached", "12"}, {"checkPointsTime", "4000"},
        {"lastWaveTime", "7500"}, {"requestNewData", "False"}, {"heroes", "{}"},      {"heroId", ""}};
    // Both durations are slightly over two hours, 7300 / 3600 being about 2.03, so the length of 2
    // expected below means that the remainder is dropped.
    FinishRaidAction::Raid raid{"r2", {"Nolan", "Gray"}, 7300, 7400, false};
    const std::vector<Case> cases = {
        // A free attempt posts no ticket.
        {New<CreateArenaGameAction>(mission, arena, true, 5, "a1", false).As<ServerAction>(),
         "createarenagame",
         {{"arenaId", "a1"}, {"isFree", "1"}}},
        {New<CreateArenaGameAction>(mission, arena, false, 5, "a1", true).As<ServerAction>(),
         "createarenagame",
         {{"arenaId", "a1"}, {"isAd", "1"}, {"ticketPrice", "5"}}},
        {New<CreateHolidayArenaGameAction>(mission, holiday, "h1").As<ServerAction>(),
         "createholidayarenagame",
         {{"arenaId", "h1"}}},
        {New<EndArenaGameAction>(noManager, nullptr, nullptr, arena, mission, stats, true, rewards, nullptr)
             .As<ServerAction>(),
         "endarenagame", arenaEnd},
        {New<EndHolidayArenaGameAction>(noManager, nullptr, nullptr, holiday, mission, stats, false, rewards, nullptr)
             .As<ServerAction>(),
         "endholidayarenagame", arenaEnd},
        // The claim never posts a cost; the rush does.
        {New<FinishRaidAction>(nullptr, nullptr, raid).As<ServerAction>(), "finishraid", {{"raidId", "r2"}}},
        {New<FinishRaidAction>(nullptr, nullptr, raid, 30).As<ServerAction>(),
         "finishraid",
         {{"raidId", "r2"}, {"cost", "30"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->id(), c.id);
        EXPECT_EQ(FieldsOf(*c.action), c.fields) << c.id;
    }

    auto ticket = New<CreateArenaGameAction>(mission, arena, false, 5, "a1", false);
    EXPECT_EQ(ticket->attemptCost, 5);
    // A free attempt costs 0 even though a price of 5 is passed in.
    EXPECT_EQ(New<CreateArenaGameAction>(mission, arena, true, 5, "a1", false)->attemptCost, 0);
    // The snapshot takes its wave from the mission given to the constructor.
    EXPECT_EQ(ticket->missionSnapshot.reachedWave, 7) << "the mission as it stood at the start";
    auto claim = New<FinishRaidAction>(nullptr, nullptr, raid);
    // Without a fourth argument the action is a plain claim, whose cost reads 0 and is not posted.
    EXPECT_EQ(claim->cost, 0);
    EXPECT_EQ(claim->expectedLengthInHours, 2);
    EXPECT_EQ(claim->heroesIds, (std::vector<std::string>{"Nolan", "Gray"}));
}

TEST(ArenaRaidActions, TheBossDamageCountsOnlyAtTheLastWaveAndIsCutTowardZero) {
    struct Case {
        int32_t reached, max;
        double damage;
        std::string posted;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // A wave past the last, 11 of 10, still counts. Cutting toward zero turns -2.5 into -2, where
    // rounding down would give -3. NaN and infinity have no integer value and become 0, and 1e30
    // is held at the largest 64-bit integer, because converting an out-of-range double is
    // undefined in C++.
    for (const Case& c : std::vector<Case>{{5, 10, 0.5, "0"},
                                           {10, 10, 300.9, "300"},
                                           {11, 10, -2.5, "-2"},
                                           {10, 10, std::nan(""), "0"},
                                           {10, 10, infinity, "0"},
                                           {10, 10, 1e30, "9223372036854775807"}})
        EXPECT_EQ(ArenaBossDamageText(c.reached, c.max, c.damage), c.posted) << c.damage;
}

using RaidFinish = RewardsServerTest;

TEST_F(RaidFinish, TheResultWaitsOnTheRaidManagerAndAFailureLeavesItAsItWas) {
    auto raids = New<RaidManager>();
    // Both flags start opposite to what a successful result leaves, so the checks below prove that
    // the reply changed them.
    raids->waitingForDataFromServer = true;
    raids->rewardsClaimed = true;
    Script([](const TestHttpServer::Request&) {
        return TestHttpServer::Reply{
            200, R"({"id":1,"rewards":[{"type":6,"amount":5},{"type":1,"amount":80}],"success":true})"};
    });
    // Real reward parsing is needed here, unlike in the field test, because the reply has to
    // become two reward objects.
    Send(New<FinishRaidAction>(raids, rewardParsing, FinishRaidAction::Raid{"r1", {}, 3600, 3600, false})
             .As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    EXPECT_EQ(raids->raidRewards.size(), 2u);
    EXPECT_FALSE(raids->raidWatchAdReward) << "the reply offers no ad";
    EXPECT_TRUE(raids->successRaid);
    EXPECT_FALSE(raids->rewardsClaimed);
    EXPECT_FALSE(raids->waitingForDataFromServer);

    // Raised again by hand, since the successful claim has just lowered it.
    raids->waitingForDataFromServer = true;
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":4004})"}; });
    auto errors = Watch<ServerError>();
    Send(New<FinishRaidAction>(raids, rewardParsing, FinishRaidAction::Raid{"r1", {}, 3600, 10, true}, 30)
             .As<ServerAction>());
    // A refused request may publish an error without finishing its task, so either one ends the
    // wait.
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone() || !errors->empty(); }));
    // After the refusal the manager is still waiting, and the two rewards from the first claim are
    // still there.
    EXPECT_TRUE(raids->waitingForDataFromServer);
    EXPECT_EQ(raids->raidRewards.size(), 2u);
}

}  // namespace ArenaRaidActionsTests
