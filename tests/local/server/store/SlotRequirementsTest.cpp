#include "local/server/store/SlotRequirements.h"

#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "local/server/alliances/AllianceRoster.h"

namespace Kelvo::Local {

namespace {

class SlotRequirementsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        const std::string token = SignIn("slots");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    /// Puts the player into an alliance that has reached the levels up to `level`.
    void JoinAllianceAtLevel(GameDatabase& database, int level) {
        Engine::Json alliance = Engine::Json::Object();
        alliance["id"] = "al00000000000000ab";
        alliance["name"] = "Level Test";
        alliance["lvls"] = Engine::Json::Object();
        for (int i = 2; i <= level; ++i) alliance["lvls"][std::to_string(i)] = 1;
        AllianceRoster roster(database);
        roster.Store(alliance);
        roster.AddMember("al00000000000000ab", AllianceMember{playerId, AllianceRank::Member, 0, {}});
    }

    std::string playerId;
};

}  // namespace

// A slot that asks for an alliance level opens for a member of an alliance that has reached it, and for no one
// outside an alliance.
TEST_F(SlotRequirementsTest, AnAllianceLevelOpensItsSlotsForTheAlliancesMembers) {
    GameDatabase database(file);
    EndpointCall call{*server, database, {}, playerId, server->now()};
    EXPECT_TRUE(SlotRequirements::Met(call, 0, 0, 0)) << "a slot without requirements";
    EXPECT_FALSE(SlotRequirements::Met(call, 0, 0, 1)) << "outside an alliance";
    JoinAllianceAtLevel(database, 4);
    EXPECT_TRUE(SlotRequirements::Met(call, 0, 0, 4));
    EXPECT_FALSE(SlotRequirements::Met(call, 0, 0, 5));
    EXPECT_TRUE(SlotRequirements::Met(call, 1, 0, 5)) << "any one requirement met opens the slot";
    EXPECT_EQ(AllianceRoster::LevelOf(Engine::Json::Parse(R"({"lvls":{"2":1,"x":1}})")), 2) << "a bad key is skipped";
}

}  // namespace Kelvo::Local
