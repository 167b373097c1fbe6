#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/players/PlayerClock.h"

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
    Json End(const std::string& mission, const std::string& won = "True") {
        return Post("endgame", {{"token", token},
                                {"missionId", mission},
                                {"isWin", won},
                                {"isHard", "False"},
                                {"heroId", "Gray"},
                                {"wingmenId", "[]"},
                                {"introducedEnemies", R"(["Walker"])"},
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

    std::string token;
};

TEST_F(MissionEndpointsTest, AStartChargesEnergyAndRefusesWhatThePlayerCannotPay) {
    PlayerData();
    Json started = Create("1");
    ASSERT_EQ(started.Find("id")->AsInt(), 1) << started.Dump();
    const int64_t cost = started.Find("energyCost")->AsInt();
    EXPECT_EQ(cost, 5);
    const int64_t left = started.Find("energy")->Find("amount")->AsInt();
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
    // Types are numbers, and the first win adds the first-win set to the mission's own.
    ASSERT_GT(ended.Find("rewards")->size(), 0u);
    EXPECT_EQ((*ended.Find("rewards"))[0].Find("type")->kind(), Engine::JsonKind::Int);
    const auto rewards = RewardsOf(ended);
    EXPECT_GE(Sum(rewards, RewardType::Soft), 100 + 100);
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

TEST_F(MissionEndpointsTest, AnEndAfterMidnightSendsFreshDataThatAlreadyHoldsTheRewards) {
    PlayerData();
    ASSERT_EQ(Create("2").Find("id")->AsInt(), 1);
    server->AddSeconds(PlayerClock::kDay);
    Json ended = End("2");
    ASSERT_EQ(ended.Find("id")->AsInt(), 1) << ended.Dump();
    EXPECT_TRUE(ended.Find("midnightPassed")->AsBool());
    ASSERT_TRUE(ended.Contains("timeData"));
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
}

}  // namespace MissionEndpointTests
