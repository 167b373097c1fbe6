#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/powerfight/PowerFightSchedule.h"

namespace PowerFightEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The power fight of an alliance founded by one player: the pool is the server's, a submission counts once a day
/// and pays the sheet's soft currency, the group's board places the alliance, and a finished fight's result pays
/// its rewards once.
class PowerFightEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    void Found() {
        server->Operate([&](GameDatabase& database) {
            Json wallet = PlayerSections::Read(database, playerId, "wallet").value_or(Json::Object());
            wallet["hard"] = 200;
            PlayerSections::Write(database, playerId, "wallet", wallet);
        });
        const Json reply = Post("createalliance", {{"token", token},
                                                   {"hardPrice", "200"},
                                                   {"name", "Grey Owls"},
                                                   {"tag", "OWLS"},
                                                   {"icon", "2"},
                                                   {"autoJoin", "True"},
                                                   {"autoJoinThreshold", "0"},
                                                   {"language", "de"}});
        ASSERT_EQ(Code(reply), 1) << reply.Dump();
    }
    static int Code(const Json& reply) { return static_cast<int>(reply.Find("id")->AsInt()); }
    int64_t Wallet(const char* key) {
        const Json reply = Post("getplayerdata", {{"token", token}});
        const Json* value = reply.Find("playerData")->Find("wallet")->Find(key);
        return value ? value->AsInt() : 0;
    }
    Json Record() { return *Post("getpowerfightdata", {{"token", token}}).Find("powerFightData"); }
    int Add(const std::string& points) {
        return static_cast<int>(SendCommand(token, "add-" + std::to_string(++batches), "addpowerfightpoints",
                                            Fields({{"points", points}})));
    }
    Json Submit() { return Post("submitpowerfight", {{"token", token}, {"points", "999999"}}); }
    Json Board(const std::string& group) {
        return Post("getpowerfightleaderboard", {{"token", token}, {"group", group}, {"allianceId", "someone"}});
    }

    std::string token;
    std::string playerId;
    int batches = 0;
};

TEST_F(PowerFightEndpointsTest, TheStoredPoolIsSubmittedOnceADayAndPaysTheSheetsSoftCurrency) {
    const Json reply = Post("getplayerdata", {{"token", token}});
    const Json& definition = *reply.Find("powerFight");
    EXPECT_EQ(definition.Find("end")->AsInt() % PowerFightSchedule::kDay, 0) << "a fight ends at midnight";
    EXPECT_EQ(definition.Find("groupSettings")->size(), 2u);
    EXPECT_EQ(definition.Find("rankDefinitions")->members().size(), 3u) << "a group more than its thresholds";
    ASSERT_EQ(Add("1200"), 1);
    EXPECT_EQ(Record().Find("pool")->AsInt(), 1200) << "points gather outside an alliance too";
    EXPECT_EQ(Code(Submit()), 4000) << "a player in no alliance submits nothing";
    Found();
    for (const char* bad : {"0", "-5", "1000000000", "many"}) EXPECT_EQ(Add(bad), 4000) << bad;
    const int64_t soft = Wallet("soft");
    const Json submitted = Submit();
    ASSERT_EQ(Code(submitted), 1) << submitted.Dump();
    EXPECT_EQ(submitted.Find("rewards")->items().front().Find("amount")->AsInt(), 20);
    EXPECT_EQ(Wallet("soft"), soft + 20);
    const Json record = Record();
    EXPECT_EQ(record.Find("pool")->AsInt(), 0);
    ASSERT_EQ(record.Find("submittedPoints")->size(), 1u);
    EXPECT_EQ(record.Find("submittedPoints")->items().front().Find("points")->AsInt(), 1200)
        << "the server's pool, never the request's number";
    ASSERT_EQ(Add("300"), 1);
    EXPECT_EQ(Code(Submit()), 4000) << "one submission a day";
    EXPECT_EQ(Wallet("soft"), soft + 20);
    const Json alliance = Post("getallianceandplayerdata", {{"token", token}});
    EXPECT_EQ(alliance.Find("alliance")->Find("powerFightPoints")->AsInt(), 1200);
}

TEST_F(PowerFightEndpointsTest, TheGroupsBoardPlacesTheOwnAllianceAmongRivals) {
    Found();
    const Json alliance = Post("getallianceandplayerdata", {{"token", token}});
    const int64_t group = alliance.Find("alliance")->Find("group")->AsInt();
    EXPECT_EQ(Code(Board("7")), 4000) << "no such group";
    EXPECT_EQ(Board(std::to_string(group)).Find("yourAlliancePosition")->AsInt(), 0) << "no points, no place";
    ASSERT_EQ(Add("900"), 1);
    ASSERT_EQ(Code(Submit()), 1);
    const Json board = Board(std::to_string(group));
    const int64_t position = board.Find("yourAlliancePosition")->AsInt();
    ASSERT_GT(position, 0);
    EXPECT_GT(board.Find("count")->AsInt(), 1) << "rival alliances fill the board";
    const Json& own = board.Find("alliances")->items().at(static_cast<size_t>(position - 1));
    EXPECT_EQ(own.Find("n")->AsString(), "Grey Owls");
    EXPECT_EQ(own.Find("s")->AsInt(), 900);
}

TEST_F(PowerFightEndpointsTest, AFinishedFightsResultPaysAMemberWhoContributedEnoughOnce) {
    Found();
    ASSERT_EQ(Add("1600"), 1);
    ASSERT_EQ(Code(Submit()), 1);
    server->AddSeconds(PowerFightSchedule::kLength);
    const Json record = Record();
    EXPECT_EQ(record.Find("submittedPoints")->size(), 0u) << "the next fight starts afresh";
    const Json* result = record.Find("result");
    ASSERT_TRUE(result && !result->IsNull()) << record.Dump();
    EXPECT_TRUE(result->Find("included")->AsBool());
    EXPECT_GT(result->Find("position")->AsInt(), 0);
    ASSERT_GT(result->Find("rewards")->size(), 0u);
    EXPECT_EQ(result->Find("members")->size(), 1u);
    const int64_t hard = Wallet("hard");
    int64_t paid = 0;
    for (const auto& reward : result->Find("rewards")->items())
        if (reward.Find("type")->AsInt() == 6) paid += reward.Find("amount")->AsInt();
    EXPECT_EQ(SendCommand(token, "shown-1", "powerfightresultshown", Json::Object()), 1);
    EXPECT_EQ(SendCommand(token, "shown-2", "powerfightresultshown", Json::Object()), 1);
    EXPECT_EQ(Wallet("hard"), hard + paid) << "the result pays once";
    EXPECT_TRUE(Record().Find("result")->IsNull());
}

}  // namespace PowerFightEndpointTests
