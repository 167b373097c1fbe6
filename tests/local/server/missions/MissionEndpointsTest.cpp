#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace MissionEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;
using Kelvo::DatabasePlayerData;
using Kelvo::DatabaseReward;
using Kelvo::RewardType;

/// A player who plays campaign missions against the local server.
class MissionEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    Engine::Ref<DatabasePlayerData> PlayerData() {
        Json reply = Post("getplayerdata", {{"token", token}});
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
        return Engine::JsonSerializer::Read<Engine::Ref<DatabasePlayerData>>(*reply.Find("playerData"));
    }
    Json Create(const std::string& mission, const std::string& hard = "False") {
        return Post("creategame", {{"token", token}, {"missionId", mission}, {"isHard", hard}});
    }
    Json End(const std::string& mission, const std::string& won = "True",
             const std::string& introduced = R"(["Walker"])") {
        return Post("endgame", {{"token", token},
                                {"missionId", mission},
                                {"isWin", won},
                                {"isHard", "False"},
                                {"heroId", "Gray"},
                                {"wingmenId", "[]"},
                                {"introducedEnemies", introduced},
                                {"challenges", R"([{"completed":true},{"completed":false}])"},
                                {"heroes", "{}"},
                                {"requestNewData", "False"}});
    }
    static std::vector<Engine::Ref<DatabaseReward>> RewardsOf(const Json& reply) {
        return Engine::JsonSerializer::Read<std::vector<Engine::Ref<DatabaseReward>>>(*reply.Find("rewards"));
    }
    static int64_t Sum(const std::vector<Engine::Ref<DatabaseReward>>& rewards, RewardType type) {
        int64_t sum = 0;
        for (const auto& reward : rewards)
            if (reward->type == type) sum += reward->amount;
        return sum;
    }

    /// Sends one command in a batch of its own; gives the batch's result code.
    int64_t Command(const std::string& bufferId, const std::string& name, Json fields) {
        return SendCommand(token, bufferId, name, std::move(fields));
    }
    static Json QuickWin(const std::string& rewards, const std::string& wins = "1") {
        Json fields = Json::Object();
        fields["missionId"] = "1";
        fields["isHard"] = "False";
        fields["rewards"] = rewards;
        fields["wins"] = wins;
        fields["time"] = "0";
        fields["ticketCost"] = "1";
        return fields;
    }

    void Store(const std::string& section, const std::string& json) {
        const std::string playerId =
            Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, section, Json::Parse(json));
    }

    std::string token;
};

TEST_F(MissionEndpointsTest, AStartChargesEnergyAndRefusesWhatThePlayerCannotPay) {
    PlayerData();
    Json started = Create("1");
    ASSERT_EQ(started.Find("id")->AsInt(), 1) << started.Dump();
    const int64_t cost = started.Find("energyCost")->AsInt();
    EXPECT_EQ(cost, 5);
    const int64_t left = started.Find("energy")->Find("amount")->AsInt();
    // Hard opens with the Normal win of its unlock mission, 10.
    Store("missions", R"({"missions":{"1":{"n":[1,0,0]},"10":{"n":[1,0,0]}}})");
    // A hard start costs twice as much, and a stock that cannot pay is left whole.
    int64_t stock = left;
    while (stock >= 2 * cost) stock = Create("1", "True").Find("energy")->Find("amount")->AsInt();
    Json refused = Create("1", "True");
    EXPECT_EQ(refused.Find("id")->AsInt(), 4000);
    EXPECT_EQ(PlayerData()->energy->amount, stock);
    EXPECT_EQ(Create("no mission").Find("id")->AsInt(), 4000);
}

TEST_F(MissionEndpointsTest, AWonMissionGrantsItsRewardsOnceAndTheReplyLeavesOutWhatTheClientAdds) {
    const auto before = PlayerData();
    ASSERT_EQ(Create("1").Find("id")->AsInt(), 1);
    Json ended = End("1");
    ASSERT_EQ(ended.Find("id")->AsInt(), 1) << ended.Dump();
    EXPECT_FALSE(ended.Find("midnightPassed")->AsBool());
    EXPECT_FALSE(ended.Contains("eventCycles"));
    // Types are numbers, and the first win adds the first-win set to the mission's own.
    ASSERT_GT(ended.Find("rewards")->size(), 0u);
    EXPECT_EQ((*ended.Find("rewards"))[0].Find("type")->kind(), Engine::JsonKind::Int);
    const auto rewards = RewardsOf(ended);
    EXPECT_GE(Sum(rewards, RewardType::Soft), 100 + 100);
    // Both sets give soft currency, player experience and the same cards: each kind comes as one reward.
    EXPECT_EQ(Sum(rewards, RewardType::PlayerExperience), 20 + 40);
    for (size_t i = 0; i < rewards.size(); ++i)
        for (size_t j = i + 1; j < rewards.size(); ++j)
            EXPECT_FALSE(rewards[i]->IsTheSameType(*rewards[j])) << rewards[j]->ToString();
    const Json& data = *ended.Find("playerData");
    EXPECT_FALSE(data.Contains("wallet"));
    EXPECT_FALSE(data.Contains("cards"));
    EXPECT_FALSE(data.Contains("player"));
    ASSERT_TRUE(data.Contains("missions"));
    EXPECT_EQ(data.Find("missions")->Find("missions")->Find("1")->Find("n")->Dump(), "[1,0]");

    // What the client adds to its copy is what a reload brings.
    const auto after = PlayerData();
    EXPECT_EQ(after->wallet->soft, before->wallet->soft + Sum(rewards, RewardType::Soft));
    EXPECT_EQ(after->wallet->hard, before->wallet->hard + Sum(rewards, RewardType::Hard));
    EXPECT_EQ(after->wallet->quickWinTickets,
              before->wallet->quickWinTickets + Sum(rewards, RewardType::QuickWinTicket));
    EXPECT_EQ(after->player->levelXp, Sum(rewards, RewardType::PlayerExperience));
    EXPECT_EQ(after->introducedEnemies->introducedAliens, std::vector<std::string>{"Walker"});

    // The same end again, without a new start, grants nothing.
    EXPECT_EQ(End("1").Find("id")->AsInt(), 4000);
    EXPECT_EQ(PlayerData()->wallet->soft, after->wallet->soft);
}

TEST_F(MissionEndpointsTest, IntroductionsOfALostMissionMergeIntoTheSetOnceEachAndTheReplyHoldsThem) {
    EXPECT_TRUE(PlayerData()->introducedEnemies->introducedAliens.empty()) << "a new player has had none";
    Create("1");
    const Json reply = End("1", "False", R"(["Vehicle","Brute","Vehicle"])");
    ASSERT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
    EXPECT_EQ(reply.Find("playerData")->Find("introducedEnemies")->Find("introducedAliens")->Dump(),
              R"(["Vehicle","Brute"])");
    Create("1");
    End("1", "True", R"(["Brute","Soldier"])");
    EXPECT_EQ(PlayerData()->introducedEnemies->introducedAliens,
              (std::vector<std::string>{"Vehicle", "Brute", "Soldier"}));
    // The analytics counters keep the streak across reloads: a loss, then a win, starts it again.
    EXPECT_EQ(PlayerData()->analyticsData->winLoseStreak, 1);
    Create("1");
    End("1", "False");
    Create("1");
    End("1", "False");
    EXPECT_EQ(PlayerData()->analyticsData->winLoseStreak, -2);
}

TEST_F(MissionEndpointsTest, AHeroGrowsUpToThePlayersLevelAfterTheWholeGrant) {
    // The player 30 points short of the next level, which only the grant's two player experience rewards together
    // bridge, and the leader one point short of his: the leader's experience, listed between the two, still takes
    // him past his old ceiling, as the client shows.
    PlayerData();
    Store("player", R"({"level":0,"levelXp":170})");
    Store("heroes", R"({"heroes":{"Gray":{"level":0,"xp":119,"unlck":1}}})");
    ASSERT_EQ(Create("1").Find("id")->AsInt(), 1);
    const Json ended = End("1");
    ASSERT_EQ(ended.Find("id")->AsInt(), 1) << ended.Dump();
    const auto rewards = RewardsOf(ended);
    ASSERT_GT(Sum(rewards, RewardType::PlayerExperience), 0);
    ASSERT_GE(Sum(rewards, RewardType::HeroExperience), 1);
    const auto after = PlayerData();
    EXPECT_EQ(after->player->levelIndex, 1);
    EXPECT_EQ(after->heroes->heroes.at("Gray")->levelNumber(), 2);
}

TEST_F(MissionEndpointsTest, AnEndAfterMidnightSendsFreshDataThatAlreadyHoldsTheRewardsAndTheDaysEventCycles) {
    PlayerData();
    ASSERT_EQ(Create("1").Find("id")->AsInt(), 1);
    ASSERT_EQ(End("1").Find("id")->AsInt(), 1);
    ASSERT_EQ(Create("2").Find("id")->AsInt(), 1);
    server->AddSeconds(PlayerClock::kDay);
    Json ended = End("2");
    ASSERT_EQ(ended.Find("id")->AsInt(), 1) << ended.Dump();
    EXPECT_TRUE(ended.Find("midnightPassed")->AsBool());
    ASSERT_TRUE(ended.Contains("timeData"));
    const auto cycles =
        Engine::JsonSerializer::Read<Engine::Ref<Kelvo::EventCyclesDefinition>>(*ended.Find("eventCycles"));
    ASSERT_TRUE(cycles && cycles->primaryCycle);
    EXPECT_GT(cycles->primaryCycle->endTimeStamp, server->now());
    const auto sent = Engine::JsonSerializer::Read<Engine::Ref<DatabasePlayerData>>(*ended.Find("playerData"));
    ASSERT_TRUE(sent->wallet);
    EXPECT_EQ(sent->wallet->soft, PlayerData()->wallet->soft);
}

TEST_F(MissionEndpointsTest, ALostMissionStoresNoProgressAndGrantsNothing) {
    const auto before = PlayerData();
    ASSERT_EQ(Create("1").Find("id")->AsInt(), 1);
    Json ended = End("1", "False");
    ASSERT_EQ(ended.Find("id")->AsInt(), 1);
    EXPECT_EQ(ended.Find("rewards")->size(), 0u);
    const auto after = PlayerData();
    EXPECT_EQ(after->wallet->soft, before->wallet->soft);
    EXPECT_TRUE(after->missions->missionData.empty());
}

TEST_F(MissionEndpointsTest, AQuickWinGrantsOnlyWhatTheMissionsRewardSetCouldGive) {
    const std::string fair =
        R"([{"type":1,"amount":350},{"type":2,"amount":40},{"type":4,"amount":3,"param":"IronCapsuleKinetic"}])";
    // A mission never won cannot be won quickly.
    EXPECT_EQ(Command("b0", "quickwin", QuickWin(fair, "2")), 4000);
    ASSERT_EQ(Create("1").Find("id")->AsInt(), 1);
    ASSERT_EQ(End("1").Find("id")->AsInt(), 1);
    const auto before = PlayerData();

    const std::vector<std::string> forged = {
        R"([{"type":1,"amount":99999}])",                           // more soft than two wins give
        R"([{"type":6,"amount":5}])",                               // gold the set never gives
        R"([{"type":4,"amount":1,"param":"card_Dax"}])",            // another hero's cards
        R"([{"type":4,"amount":7,"param":"IronCapsuleKinetic"}])",  // more cards than two wins give
        R"([{"type":1,"amount":-5}])",
        "not rewards",
    };
    for (size_t i = 0; i < forged.size(); ++i)
        EXPECT_EQ(Command("f" + std::to_string(i), "quickwin", QuickWin(forged[i], "2")), 4000) << forged[i];
    EXPECT_EQ(PlayerData()->wallet->soft, before->wallet->soft);
    EXPECT_EQ(PlayerData()->wallet->quickWinTickets, before->wallet->quickWinTickets);

    // The price is the server's own, 1 ticket a Normal win, whatever cost the client posts.
    Json underpaid = QuickWin(fair, "2");
    underpaid["ticketCost"] = "0";
    EXPECT_EQ(Command("ok", "quickwin", underpaid), 1);
    const auto after = PlayerData();
    EXPECT_EQ(after->wallet->soft, before->wallet->soft + 350);
    EXPECT_EQ(after->wallet->quickWinTickets, before->wallet->quickWinTickets - 2);
    EXPECT_EQ(after->cards->cards["IronCapsuleKinetic"], before->cards->cards["IronCapsuleKinetic"] + 3);

    // One paid by an ad costs no ticket; more wins than the tickets pay for are refused.
    Json fromAd = QuickWin(R"([{"type":1,"amount":175}])");
    fromAd["isFromAd"] = "True";
    EXPECT_EQ(Command("ad", "quickwin", fromAd), 1);
    EXPECT_EQ(PlayerData()->wallet->quickWinTickets, after->wallet->quickWinTickets);
    EXPECT_EQ(Command("many", "quickwin", QuickWin("[]", "40")), 4000);
    EXPECT_EQ(PlayerData()->wallet->quickWinTickets, after->wallet->quickWinTickets);

    // The quick-win lesson's free win is taken once, while its lesson is not done, and it marks the lesson.
    Json lesson = QuickWin(R"([{"type":1,"amount":175}])");
    lesson["isTutorial"] = "True";
    EXPECT_EQ(Command("t1", "quickwin", lesson), 1);
    EXPECT_EQ(PlayerData()->wallet->quickWinTickets, after->wallet->quickWinTickets) << "the lesson's win is free";
    EXPECT_TRUE(PlayerData()->tutorial->completedTutorials.at("quickWin"));
    const int64_t soft = PlayerData()->wallet->soft;
    EXPECT_EQ(Command("t2", "quickwin", lesson), 4000) << "a second free win";
    EXPECT_EQ(PlayerData()->wallet->soft, soft);
}

TEST_F(MissionEndpointsTest, TheQuickWinLessonMayBringWhatTheNextItemLevelLacksAndNoMore) {
    ASSERT_EQ(Create("1").Find("id")->AsInt(), 1);
    ASSERT_EQ(End("1").Find("id")->AsInt(), 1);
    // Gray's rifle at level 1 wants 2 electric capsules and 150 bucks for level 2; three wins of the mission's set
    // give at most 6 capsules and 630 bucks.
    Store("cards", R"({"cards":{}})");
    Store("wallet", R"({"soft":0,"quickWinTickets":0})");
    const auto lesson = [](int capsules, int bucks) {
        Json fields = QuickWin(R"([{"type":1,"amount":)" + std::to_string(bucks) + R"(},{"type":4,"amount":)" +
                                   std::to_string(capsules) + R"(,"param":"IronCapsuleElectric"}])",
                               "3");
        fields["isTutorial"] = "True";
        return fields;
    };
    struct Case {
        int capsules;
        int bucks;
    };
    for (const Case& c : {Case{9, 630}, Case{8, 781}})
        EXPECT_EQ(Command("over" + std::to_string(c.capsules), "quickwin", lesson(c.capsules, c.bucks)), 4000)
            << c.capsules << " capsules, " << c.bucks << " bucks";
    EXPECT_FALSE(PlayerData()->tutorial->completedTutorials["quickWin"]) << "a refused lesson win takes nothing";
    EXPECT_EQ(Command("lesson", "quickwin", lesson(8, 780)), 1);
    const auto after = PlayerData();
    EXPECT_EQ(after->cards->cards["IronCapsuleElectric"], 8);
    EXPECT_EQ(after->wallet->soft, 780);
    EXPECT_EQ(after->wallet->quickWinTickets, 0);
}

}  // namespace MissionEndpointTests

namespace MissionEndpointTests {

/// The campaign's rules on the server, for a player whose progress is stored as given.
class CampaignRulesTest : public MissionEndpointsTest {
protected:
    int64_t CreateCode(const std::string& mission, const std::string& hard = "False") {
        return Create(mission, hard).Find("id")->AsInt();
    }
    Json Missions() { return *Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("missions"); }
    static Json Fields(const std::vector<std::pair<std::string, std::string>>& fields) {
        Json json = Json::Object();
        for (const auto& [key, value] : fields) json[key] = value;
        return json;
    }
    int batches = 0;
    int64_t Send(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields) {
        return Command("b" + std::to_string(++batches), name, Fields(fields));
    }
};

TEST_F(CampaignRulesTest, AStartIsRefusedWhileTheMissionIsLockedInItsDifficulty) {
    struct Case {
        const char* missions;
        const char* mission;
        const char* hard;
        int64_t code;
    };
    const Case cases[] = {
        {"{}", "1", "False", 1},                                                 // the first mission is always open
        {"{}", "2", "False", 4000},                                              // its predecessor has no star
        {R"({"1":{"n":[1]}})", "2", "False", 1},                                 // now it has one
        {R"({"1":{"n":[1]}})", "1", "True", 4000},                               // Hard waits for its unlock mission
        {R"({"1":{"n":[1]},"10":{"n":[1]}})", "1", "True", 1},                   // which opens the first Hard mission
        {R"({"1":{"n":[1]},"2":{"n":[1]},"10":{"n":[1]}})", "2", "True", 4000},  // the previous one lacks a Hard star
        {R"({"1":{"n":[1],"h":[1]},"2":{"n":[1]},"10":{"n":[1]}})", "2", "True", 1},
        {R"({"1":{"n":[1],"h":[1]},"10":{"n":[1]}})", "2", "True", 4000},  // no Normal star of its own
    };
    for (const Case& c : cases) {
        Store("missions", std::string(R"({"missions":)") + c.missions + "}");
        Store("energy", R"({"amount":60,"max":60})");
        EXPECT_EQ(CreateCode(c.mission, c.hard), c.code) << c.missions << " " << c.mission << " " << c.hard;
    }
}

TEST_F(CampaignRulesTest, AnAdPlayIsFreeAndAHeroCardMissionHasThreeHardWinsADay) {
    Store("energy", R"({"amount":60,"max":60})");
    Json ad = Post("creategame", {{"token", token}, {"missionId", "1"}, {"isHard", "False"}, {"isAd", "1"}});
    ASSERT_EQ(ad.Find("id")->AsInt(), 1) << ad.Dump();
    EXPECT_EQ(ad.Find("energy")->Find("amount")->AsInt(), 60);

    // Mission 5's Hard set holds hero cards: each Hard win counts, and the fourth start of the day is refused.
    Store("missions", R"({"missions":{"4":{"n":[1],"h":[1]},"5":{"n":[1]},"10":{"n":[1]}}})");
    for (int win = 1; win <= 3; ++win) {
        Store("energy", R"({"amount":60,"max":60})");
        ASSERT_EQ(CreateCode("5", "True"), 1) << "win " << win;
        Json ended = Post("endgame", {{"token", token},
                                      {"missionId", "5"},
                                      {"isWin", "True"},
                                      {"isHard", "True"},
                                      {"heroId", "Gray"},
                                      {"wingmenId", "[]"},
                                      {"challenges", "[]"},
                                      {"requestNewData", "False"}});
        ASSERT_EQ(ended.Find("id")->AsInt(), 1) << ended.Dump();
    }
    EXPECT_EQ(Missions().Find("heroMissionsLimits")->Find("5")->Find("w")->AsInt(), 3);
    EXPECT_EQ(CreateCode("5", "True"), 4000);
    EXPECT_EQ(CreateCode("4", "True"), 1) << "a mission without hero cards has no limit";

    // A reset costs the day's first price, needs a VIP level that allows one, and opens the mission again.
    Store("wallet", R"({"hard":70})");
    EXPECT_EQ(Send("resethardmissionswins", {{"missionId", "5"}, {"costOnClient", "50"}}), 4000) << "VIP 0: none";
    Store("vipData", R"({"points":155,"level":2})");
    EXPECT_EQ(Send("resethardmissionswins", {{"missionId", "5"}, {"costOnClient", "0"}}), 1);
    EXPECT_EQ(PlayerData()->wallet->hard, 20) << "the server's price, not the client's";
    EXPECT_EQ(Missions().Find("heroMissionsLimits")->Find("5")->Find("r")->AsInt(), 1);
    EXPECT_EQ(Send("resethardmissionswins", {{"missionId", "5"}}), 4000) << "one reset a day at VIP 2";
    Store("energy", R"({"amount":60,"max":60})");
    EXPECT_EQ(CreateCode("5", "True"), 1);

    // A running resetting sale lowers the price of the next reset, rounded up, for the game that names it.
    Store("vipData", R"({"points":3700,"level":6})");
    Store("wallet", R"({"hard":100})");
    ASSERT_EQ(
        ControlRequest(*server, "sale", {{"id", "renew"}, {"bonus", "ResettingDiscount"}, {"value", "0.7"}}).status,
        200);
    EXPECT_EQ(Send("resethardmissionswins", {{"missionId", "5"}, {"saleId", "other"}}), 4000) << "no such sale";
    EXPECT_EQ(PlayerData()->wallet->hard, 100);
    EXPECT_EQ(Send("resethardmissionswins", {{"missionId", "5"}, {"saleId", "renew"}}), 1);
    EXPECT_EQ(PlayerData()->wallet->hard, 30) << "0.7 of the day's second price of 100";

    // The next day starts the counts again.
    server->AddSeconds(PlayerClock::kDay);
    EXPECT_EQ(Missions().Find("heroMissionsLimits")->size(), 0u);
}

TEST_F(CampaignRulesTest, ADistrictCrateIsClaimedOncePerDifficultyAndOnlyWithEveryStar) {
    const auto claim = [this](const std::string& difficulty) {
        return Post("claimdistrictcrate", {{"token", token}, {"districtKey", "1-1"}, {"difficulty", difficulty}});
    };
    Store("missions", R"({"missions":{"1":{"n":[1,1,1]},"2":{"n":[1,1,1]},"3":{"n":[1,1,1]},"4":{"n":[1,1,1]},)"
                      R"("5":{"n":[1,1,1]},"6":{"n":[1,1,0]}}})");
    EXPECT_EQ(claim("Normal").Find("id")->AsInt(), 4000) << "one star is missing";
    Store("missions", R"({"missions":{"1":{"n":[1,1,1]},"2":{"n":[1,1,1]},"3":{"n":[1,1,1]},"4":{"n":[1,1,1]},)"
                      R"("5":{"n":[1,1,1]},"6":{"n":[1,1,1]}}})");
    const int64_t tickets = PlayerData()->wallet->quickWinTickets;
    const Json claimed = claim("Normal");
    ASSERT_EQ(claimed.Find("id")->AsInt(), 1) << claimed.Dump();
    const auto rewards = RewardsOf(claimed);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->type, RewardType::QuickWinTicket);
    EXPECT_EQ(PlayerData()->wallet->quickWinTickets, tickets + rewards[0]->amount);
    EXPECT_EQ(Missions().Find("crates")->Find("1-1")->AsInt(), 1);
    EXPECT_EQ(claim("Normal").Find("id")->AsInt(), 4000) << "once";
    EXPECT_EQ(claim("Hard").Find("id")->AsInt(), 4000) << "no Hard star yet";
    EXPECT_EQ(claim("Easy").Find("id")->AsInt(), 4000);
}

TEST_F(CampaignRulesTest, QuickWinsCostEnergyAndAdQuickWinsAndAdBonusesKeepToTheDaysLimits) {
    Store("missions", R"({"missions":{"1":{"n":[1,1,1],"h":[1,1,1]},"10":{"n":[1]}}})");
    // Nothing regenerates meanwhile.
    Store("energy", R"({"amount":60,"max":60,"next":)" + std::to_string(server->now() + 3000) + "}");
    Json normal = QuickWin(R"([{"type":1,"amount":350}])", "2");
    EXPECT_EQ(Command("n", "quickwin", normal), 1);
    EXPECT_EQ(PlayerData()->energy->amount, 50) << "two wins at 5";

    Json hardAd = QuickWin(R"([{"type":1,"amount":220}])");
    hardAd["isHard"] = "True";
    hardAd["isFromAd"] = "True";
    EXPECT_EQ(Command("h1", "quickwin", hardAd), 1);
    EXPECT_EQ(PlayerData()->energy->amount, 50) << "an ad's quick win is free";
    EXPECT_EQ(Missions().Find("quickWinWithAd")->Find("1")->AsInt(), 1);
    EXPECT_EQ(Command("h2", "quickwin", hardAd), 4000) << "one a mission a day";

    Json normalAd = QuickWin(R"([{"type":1,"amount":175}])");
    normalAd["isFromAd"] = "True";
    EXPECT_EQ(Command("a", "quickwin", normalAd), 1);
    EXPECT_EQ(Missions().Find("normalQuickWinWidthAd")->AsInt(), 1);

    // The end screen's gold ad: at most the doubled gold of the win, twice a day.
    const int64_t gold = PlayerData()->wallet->hard;
    const std::vector<std::pair<std::string, std::string>> bonus = {
        {"currency", "Hard"}, {"amount", "0"}, {"source", "Campaign_Hard_Gold"}, {"missionId", "1"}};
    EXPECT_EQ(Send("watchcurrencyadreward", bonus), 1);
    EXPECT_EQ(Send("watchcurrencyadreward", bonus), 1);
    EXPECT_EQ(Send("watchcurrencyadreward", bonus), 4000);
    EXPECT_EQ(Missions().Find("doubleGoldWidthAd")->AsInt(), 2);
    EXPECT_EQ(
        Send("watchcurrencyadreward",
             {{"currency", "Soft"}, {"amount", "999999"}, {"source", "Campaign_Normal_Bucks"}, {"missionId", "1"}}),
        4000);
    EXPECT_EQ(PlayerData()->wallet->hard, gold);
}

}  // namespace MissionEndpointTests
