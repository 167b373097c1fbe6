/*
 * Compares the endpoint and the posted fields of the actions that start and end missions with
 * tables of expected values. The table tests only build the actions and read them through
 * FieldsOf; they never call Send. One test parses an end reply straight from text, and another
 * sends campaign starts through the scripted server to see what a success and a refusal do to the
 * shared energy data.
 */
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "framework/server/ServerFixture.h"
#include "game/mission/challenges/ChallengeSimpleKinds.h"
#include "game/model/data/core/EnergyData.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionStartActions.h"

namespace MissionActionsTests {
using namespace ServerTests;
using namespace Kelvo;

TEST(MissionActions, EachPostsItsFieldsInOrderUnderItsEndpoint) {
    struct Case {
        Ref<ServerAction> action;
        std::string id;
        Fields fields;
    };
    auto energy = New<EnergyData>();
    // Flags travel as the texts True and False, but isAd is posted as 1 and left out when it is
    // not set: the first row has no isAd, the second has one. The reward set of a tutorial is
    // likewise left out, both for nullopt and for a default-constructed string, so only the row
    // with set4 carries rewardSetId.
    const std::vector<Case> cases = {
        {New<CreateGameAction>(energy, "14", true, false).As<ServerAction>(),
         "creategame",
         {{"missionId", "14"}, {"isHard", "True"}}},
        {New<CreateGameAction>(energy, "2", false, true).As<ServerAction>(),
         "creategame",
         {{"missionId", "2"}, {"isHard", "False"}, {"isAd", "1"}}},
        {New<CreateDailyOpsGameAction>(-3, std::vector<std::string>{"nolan", "gray"}).As<ServerAction>(),
         "createdailyopgame",
         {{"dailyOpId", "-3"}, {"heroIds", R"(["nolan","gray"])"}}},
        {New<CreateVersusGameAction>(std::vector<std::string>{"nolan", "gray"}, true).As<ServerAction>(),
         "createversusgame",
         {{"heroIds", R"(["nolan","gray"])"}, {"isRanked", "True"}}},
        {New<EndTutorialAction>("t1", std::nullopt).As<ServerAction>(), "endtutorial", {{"tutId", "t1"}}},
        {New<EndTutorialAction>("t1", std::string()).As<ServerAction>(), "endtutorial", {{"tutId", "t1"}}},
        {New<EndTutorialAction>("t1", std::string("set4")).As<ServerAction>(),
         "endtutorial",
         {{"tutId", "t1"}, {"rewardSetId", "set4"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->id(), c.id);
        // The endpoint is added to the message so that a failure inside the loop can be traced to
        // its row.
        EXPECT_EQ(FieldsOf(*c.action), c.fields) << c.id;
    }
}

TEST(MissionActions, AnEndReplyReadsEveryMemberAndLeavesAbsentOnesEmpty) {
    // The text is parsed directly, so neither a server nor a fixture takes part. The value
    // 1767086400123 does not fit into 32 bits, so the comparison below also guards the width of
    // nextArenaTimestamp.
    const auto full = Engine::JsonSerializer::FromText<Results::EndArenaGameResult>(
        R"({"rewards":[{"type":1,"amount":50}],"timeData":{"timestamp":1767000000},"midnightPassed":true,)"
        R"("nextArenaTimestamp":1767086400123,"position":4,"leaderboardSize":90,"localLeaderboard":[{}]})");
    ASSERT_EQ(full.rewards.size(), 1u);
    // The reply carries the reward type as a number; 1 must come out as RewardType::Soft.
    EXPECT_EQ(full.rewards[0]->type, RewardType::Soft);
    EXPECT_EQ(full.rewards[0]->amount, 50);
    ASSERT_TRUE(full.timeData);
    EXPECT_TRUE(full.midnightPassed);
    EXPECT_EQ(full.nextArenaTimestamp, 1767086400123);
    EXPECT_EQ(full.position, 4);
    // An entry without members still counts, so the list has one element.
    EXPECT_EQ(full.localLeaderboard.size(), 1u);
    // These three are not in the reply. Their absence must not fail the parse, and each must read
    // as empty or false.
    EXPECT_FALSE(full.playerData);
    EXPECT_FALSE(full.arena);
    EXPECT_FALSE(full.reDownloadConfigs);
}

using MissionStart = ServerTest;

TEST_F(MissionStart, TheCampaignStartTakesTheEnergyTheServerLeftAndAFailureKeepsTheOld) {
    auto energy = New<EnergyData>();
    auto before = New<EnergyDataRaw>();
    before->amount = 30;
    // The start amount of 30 and the reply's cost of 6 agree with its amount of 24. A value still
    // at 30 after the start would mean that the success never reached the energy data.
    energy->Load(before);
    Script([](const TestHttpServer::Request&) {
        return TestHttpServer::Reply{200, R"({"id":1,"energyCost":6,"energy":{"amount":24,"max":60}})"};
    });
    auto started = Send(New<CreateGameAction>(energy, "3", false, false).As<ServerAction>());
    // The action completes asynchronously, so its result and the energy are checked only once the
    // first task is done.
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    ASSERT_TRUE(started->isSuccess());
    EXPECT_EQ(server->received()[0].path, "/0-1-0/creategame");
    EXPECT_EQ(energy->raw().amount, 24);
    EXPECT_EQ(started->serverAction().As<CreateGameAction>()->serverResult()->energyCost, 6);

    // The HTTP status is 200 here as well; it is the id 4004 in the body that makes this reply a
    // refusal.
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":4004,"error":"no"})"}; });
    // The watch starts before the action is sent, so that the error cannot pass unseen. The wait
    // below ends on that error and not on a finished task.
    auto errors = Watch<ServerError>();
    auto refused = Send(New<CreateGameAction>(energy, "4", false, false).As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return !errors->empty(); }));
    EXPECT_FALSE(refused->isSuccess());
    // 24 is what the first start left. The refusal must neither bring back the 30 nor clear the
    // amount.
    EXPECT_EQ(energy->raw().amount, 24);
}

TEST_F(MissionStart, EachEndPostsItsOutcomeInOrder) {
    struct Case {
        Ref<ServerAction> action;
        std::string id;
        Fields fields;
    };
    auto rewards = std::make_shared<std::vector<Ref<GameReward>>>();
    auto noManager = object->AddComponent<PlayerManager>();
    Ref<GameRewardParsing> noParsing;
    // No squad is set on this mission, which is why the rows below expect an empty heroes object.
    // The posted isHard follows the outcome and not this object: the tutorial row uses the same
    // mission and expects False.
    const CampaignMission campaign(7, true);
    EndGameAction::Outcome won;
    won.wasGameWon = true;
    won.isHard = true;
    won.heroId = "Nolan";
    won.wingmenIds = {"Gray", "Kara"};
    won.introducedEnemies = {"Walker"};
    // Each challenge travels with its public state; the server merges its outcome into the stars.
    CampaignMission played(7, false);
    // Two challenges of the same kind are posted, but only this one is told that the mission was
    // won. That gives isSuccess true in the first entry and false in the second, while completed
    // stays false in both.
    auto done = New<ChallengeFinishMission>(nullptr, &played, 0, true);
    done->MissionWon();
    won.challenges = {done.As<Engine::Object>(),
                      New<ChallengeFinishMission>(nullptr, &played, 1, true).As<Engine::Object>()};
    // The win and hard flags keep their defaults and are posted as False. The list of tutorials is
    // present but empty, unlike in the won outcome, which never sets it and so posts no tutorials
    // field.
    EndGameAction::Outcome tutorial;
    tutorial.heroId = "Nolan";
    tutorial.finishedTutorials = std::vector<std::string>{};
    EndDailyOpGameAction::Outcome dailyOp;
    dailyOp.heroId = "Gray";
    EndVersusGameAction::Outcome versus;
    versus.isForfeit = true;
    // The order of fields belongs to each endpoint: requestNewData closes the endgame rows but
    // comes before introducedEnemies for the daily op. The daily op posts its own number 12 as
    // dailyOpId and, like the versus end, sends no missionId although it is given the same
    // mission.
    const std::vector<Case> cases = {
        {New<EndGameAction>(noManager, noParsing, rewards, won, campaign).As<ServerAction>(),
         "endgame",
         {{"missionId", "7"},
          {"isWin", "True"},
          {"isHard", "True"},
          {"heroId", "Nolan"},
          {"wingmenId", R"(["Gray","Kara"])"},
          {"introducedEnemies", R"(["Walker"])"},
          {"challenges",
           R"([{"text":"ID_ChallengesFinishMission","targetValue1":0.0,"targetValue2":0.0,"failed":false,)"
           R"("isSuccess":true,"completed":false,"progress":0.0},)"
           R"({"text":"ID_ChallengesFinishMission","targetValue1":0.0,"targetValue2":0.0,"failed":false,)"
           R"("isSuccess":false,"completed":false,"progress":0.0}])"},
          {"heroes", "{}"},
          {"requestNewData", "False"}}},
        // An empty list of finished tutorials is still sent.
        {New<EndGameAction>(noManager, noParsing, rewards, tutorial, campaign).As<ServerAction>(),
         "endgame",
         {{"missionId", "7"},
          {"isWin", "False"},
          {"isHard", "False"},
          {"heroId", "Nolan"},
          {"wingmenId", "[]"},
          {"introducedEnemies", "[]"},
          {"challenges", "[]"},
          {"heroes", "{}"},
          {"tutorials", "[]"},
          {"requestNewData", "False"}}},
        {New<EndDailyOpGameAction>(noManager, noParsing, rewards, dailyOp, 12, campaign).As<ServerAction>(),
         "enddailyopgame",
         {{"dailyOpId", "12"},
          {"isWin", "False"},
          {"heroId", "Gray"},
          {"wingmenId", "[]"},
          {"requestNewData", "False"},
          {"introducedEnemies", "[]"},
          {"challenges", "[]"},
          {"heroes", "{}"}}},
        {New<EndVersusGameAction>(noManager, noParsing, rewards, versus, campaign).As<ServerAction>(),
         "endversusgame",
         {{"isWin", "False"},
          {"isBot", "False"},
          {"isForfeit", "True"},
          {"isRanked", "False"},
          {"requestNewData", "False"},
          {"heroes", "{}"},
          {"heroId", ""}}},
        {New<EndTutorialWithRewardsAction>("t0", "Nolan", rewards, noParsing).As<ServerAction>(),
         "endtutorialwithrewards",
         {{"tutId", "t0"}, {"heroId", "Nolan"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->id(), c.id);
        EXPECT_EQ(FieldsOf(*c.action), c.fields) << c.id;
    }
}

}  // namespace MissionActionsTests
