/*
 * Follows one player's hero-assembly operation on a local server, from its first state through the
 * gauges to the grand reward. Gauges are claimed by batched commands and the grand reward by a
 * request of its own, which is refused until every gauge is claimed. Progress is read back from
 * the player's data, and two tests write the player's stored sections directly to reach states
 * that play alone would take long to reach.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace HeroAssemblyEndpointsTests {
using namespace Kelvo::Local;
using Engine::Json;

/// One player's hero-assembly operation: gauges of the table's elements, their gold and the grand reward.
class HeroAssemblyEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    // The result refers into the given data, which must live as long as the result is used. A
    // temporary will do within a single expression.
    static const Json& Gauge(const Json& data, const char* element) {
        return *data.Find("heroAssemblyData")->Find("definitions")->Find(element);
    }
    static int64_t Gold(const Json& data) { return data.Find("wallet")->Find("hard")->AsInt(); }
    // Each call has a new batch id, so a repeated claim is a new command that the server must
    // recognise by the gauge's state.
    int64_t ClaimGauge(const std::string& element) {
        return SendCommand(token, "g" + std::to_string(++batches), "claimfactionreward",
                           Fields({{"element", element}}));
    }
    Json ClaimGrand(const std::string& element) {
        return Post("claimheroassemblygrandreward", {{"token", token}, {"element", element}});
    }

    std::string token;
    int batches = 0;
};

TEST_F(HeroAssemblyEndpointsTest, TheOperationFeaturesAMissingHeroOfEachElementAndEndsAfterTheTablesDuration) {
    const Json data = PlayerData();
    const Json& operation = *data.Find("heroAssemblyData");
    EXPECT_EQ(operation.Find("definitions")->size(), 5u);
    EXPECT_EQ(Gauge(data, "Kinetic").Find("h")->AsString(), "Rook") << "Nolan, the first, is unlocked from the start";
    EXPECT_GT(operation.Find("end")->AsInt(), 0);
    EXPECT_EQ(operation.Find("amount")->AsInt(), 50);
    EXPECT_FALSE(operation.Find("wasSeen")->AsBool());
    // The operation starts unseen, and this command is what sets the mark that the next load
    // shows.
    EXPECT_EQ(SendCommand(token, "seen", "heroassemblyshown", Fields({})), ResultCode::Success);
    EXPECT_TRUE(PlayerData().Find("heroAssemblyData")->Find("wasSeen")->AsBool());
}

TEST_F(HeroAssemblyEndpointsTest, AFullGaugePaysItsGoldOnceAndOnlyAFullOne) {
    const int64_t gold = Gold(PlayerData());
    EXPECT_EQ(ClaimGauge("Toxic"), ResultCode::BadRequest) << "no Toxic hero is unlocked";
    EXPECT_EQ(ClaimGauge("Kinetic"), ResultCode::Success);
    EXPECT_EQ(ClaimGauge("Kinetic"), ResultCode::Success) << "again";
    const Json data = PlayerData();
    EXPECT_TRUE(Gauge(data, "Kinetic").Find("c")->AsBool());
    EXPECT_FALSE(Gauge(data, "Toxic").Find("c")->AsBool());
    // Two successful claims raise the gold by 100 once: the repeat is answered as a success so
    // that a resend does no harm, but it pays nothing.
    EXPECT_EQ(Gold(data), gold + 100);
    EXPECT_EQ(ClaimGrand("Kinetic").Find("id")->AsInt(), ResultCode::BadRequest) << "four gauges are not claimed";
}

TEST_F(HeroAssemblyEndpointsTest, AfterEveryGaugeTheChosenHerosCardsArePaidOnceAndTheEndNoLongerCounts) {
    // One hero of each element still missing is unlocked in the server's own record.
    const std::string playerId = PlayerData().Find("playerId")->AsString();
    {
        // The record is changed through a second connection to the server's file. The block closes
        // it before the next request is sent.
        Kelvo::Local::GameDatabase database(file);
        Json heroes = *PlayerSections::Read(database, playerId, "heroes");
        // Three heroes are enough for five gauges, because the player's starting heroes already
        // fill the others, Kinetic among them.
        for (const char* hero : {"Frost", "Luter", "Vex"}) heroes["heroes"][hero]["unlck"] = 1;
        PlayerSections::Write(database, playerId, "heroes", heroes);
    }
    for (const char* element : {"Kinetic", "Electric", "Magnetic", "Nuclear", "Toxic"})
        ASSERT_EQ(ClaimGauge(element), ResultCode::Success) << element;
    // Claiming the last gauge clears the end time, so the grand reward can no longer run out.
    EXPECT_EQ(PlayerData().Find("heroAssemblyData")->Find("end")->AsInt(), 0);
    const Json reply = ClaimGrand("Nuclear");
    ASSERT_EQ(reply.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ((*reply.Find("rewards"))[0].Find("amount")->AsInt(), 50);
    EXPECT_EQ(ClaimGrand("Toxic").Find("id")->AsInt(), ResultCode::Success) << "a second choice pays nothing";
    EXPECT_TRUE(PlayerData().Find("heroAssemblyData")->Find("claimed")->AsBool());
}

TEST_F(HeroAssemblyEndpointsTest, AGaugeWhoseRewardCannotBeGrantedStaysUnclaimedAndIsRefusedAgain) {
    const Json before = PlayerData();
    const std::string playerId = before.Find("playerId")->AsString();
    {
        Kelvo::Local::GameDatabase database(file);
        Json operation = *PlayerSections::Read(database, playerId, "heroAssemblyData");
        // Replaces the gauges' reward with experience for a hero who does not exist, which cannot
        // be granted.
        operation["reward"] = Json::Parse(R"({"type": "HeroExperience", "amount": 5, "param": "Nobody"})");
        PlayerSections::Write(database, playerId, "heroAssemblyData", operation);
    }
    EXPECT_EQ(ClaimGauge("Kinetic"), ResultCode::BadRequest);
    EXPECT_EQ(ClaimGauge("Kinetic"), ResultCode::BadRequest) << "a retry answers the same";
    // The gauge must not be marked before its reward is paid, or the retry would answer success
    // for gold never received.
    EXPECT_FALSE(Gauge(PlayerData(), "Kinetic").Find("c")->AsBool());
}

}  // namespace HeroAssemblyEndpointsTests
