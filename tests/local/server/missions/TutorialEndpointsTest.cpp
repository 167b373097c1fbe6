/*
 * Plays a signed-in player through the tutorial requests of the local server and checks which ends
 * grant rewards and which mark a step as done. The first mission ends through
 * endtutorialwithrewards, while menu steps end through endtutorial, which may name a reward set.
 * Reply id 1 means the end was accepted and 4000 that it was refused. Most checks load the player
 * data again after a request, so they test what the server stored and not just what it replied.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/config/SheetStore.h"

namespace TutorialEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;
using Kelvo::DatabasePlayerData;
using Kelvo::DatabaseReward;

/// A new player who plays the first mission and the menu steps against the local server.
class TutorialEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    // Each call asks the server again, so a record held from an earlier call is a snapshot that
    // later requests do not change. The check is an EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value; after a failure the parse still runs.
    Engine::Ref<DatabasePlayerData> PlayerData() {
        Json reply = Post("getplayerdata", {{"token", token}});
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
        return Engine::JsonSerializer::Read<Engine::Ref<DatabasePlayerData>>(*reply.Find("playerData"));
    }
    // A step that is absent and one stored as false both count as not done.
    bool Done(const std::string& id) {
        // The record is held for the look-up: the flags belong to it.
        const auto data = PlayerData();
        const auto& flags = data->tutorial->completedTutorials;
        const auto found = flags.find(id);
        return found != flags.end() && found->second;
    }
    Json EndFirstMission() {
        return Post("endtutorialwithrewards", {{"token", token}, {"tutId", "tutMission"}, {"heroId", "Nolan"}});
    }
    // Needs a reply that holds a rewards field, since the result of Find is dereferenced; an empty
    // list gives 0.
    static size_t RewardCount(const Json& reply) {
        return Engine::JsonSerializer::Read<std::vector<Engine::Ref<DatabaseReward>>>(*reply.Find("rewards")).size();
    }

    // Set before each test body and sent with every request to name the player.
    std::string token;
};

TEST_F(TutorialEndpointsTest, ANewPlayerHasNoneDone) {
    EXPECT_TRUE(PlayerData()->tutorial->completedTutorials.empty());
}

TEST_F(TutorialEndpointsTest, TheFirstMissionIsRewardedOnceHoweverOftenItsEndComes) {
    const int64_t softBefore = PlayerData()->wallet->soft;
    const Json first = EndFirstMission();
    ASSERT_EQ(first.Find("id")->AsInt(), 1) << first.Dump();
    EXPECT_GT(RewardCount(first), 0u);
    EXPECT_TRUE(Done("tutMission"));
    const int64_t softAfter = PlayerData()->wallet->soft;
    EXPECT_GT(softAfter, softBefore);

    // A forced end sends it again: a success with nothing granted.
    const Json again = EndFirstMission();
    EXPECT_EQ(again.Find("id")->AsInt(), 1) << again.Dump();
    EXPECT_EQ(RewardCount(again), 0u);
    EXPECT_EQ(PlayerData()->wallet->soft, softAfter);
}

TEST_F(TutorialEndpointsTest, AMenuStepIsGrantedOnlyTheDailyTaskSetAndOnlyOnce) {
    struct Case {
        std::string tutorial, set;
        int64_t code;
        bool granted;
    };
    // Read once for all the cases: they run on one player, and none of them may change the
    // balance.
    const int64_t start = PlayerData()->wallet->soft;
    // Sets that are not the daily-task step's configured one are refused and mark nothing.
    for (const Case& c : std::vector<Case>{{"openCrate", "reward0", 4000, false},
                                           {"claimDailyTasks", "reward_DT_tutorial", 4000, false},
                                           {"tutMission", "", 1, false}}) {
        Engine::HttpFields fields{{"token", token}, {"tutId", c.tutorial}};
        // A case without a set leaves the field out altogether instead of sending it empty.
        if (!c.set.empty()) fields.emplace_back("rewardSetId", c.set);
        EXPECT_EQ(Post("endtutorial", fields).Find("id")->AsInt(), c.code) << c.tutorial << " " << c.set;
    }
    EXPECT_TRUE(Done("tutMission")) << "an end without a set still marks its step";
    EXPECT_EQ(PlayerData()->wallet->soft, start);
}

TEST_F(TutorialEndpointsTest, TheDailyTaskStepGrantsItsSetWithItsFirstEnd) {
    const int64_t start = PlayerData()->wallet->soft;
    const Engine::HttpFields fields{{"token", token}, {"tutId", "claimDailyTasks"}, {"rewardSetId", "reward0"}};
    EXPECT_EQ(Post("endtutorial", fields).Find("id")->AsInt(), 1);
    const int64_t granted = PlayerData()->wallet->soft;
    EXPECT_GT(granted, start);
    // Repeating the end is accepted with id 1, but the balance must stay at what the first end
    // left.
    EXPECT_EQ(Post("endtutorial", fields).Find("id")->AsInt(), 1);
    EXPECT_EQ(PlayerData()->wallet->soft, granted);
    EXPECT_TRUE(Done("claimDailyTasks"));
}

TEST_F(TutorialEndpointsTest, AnEndWhoseSetCannotBeGrantedLeavesTheStepOpen) {
    // Changes the configured set on the running server, so one player meets both configurations.
    const auto configure = [&](const std::string& set) {
        server->Operate([&](GameDatabase& database) {
            SheetStore(database).EditCell("TutorialConfig", "dailyTaskRewardSet", "value", set);
        });
    };
    const int64_t start = PlayerData()->wallet->soft;
    configure("noSuchSet");
    // The request names the very set that is configured, so the refusal comes from the set itself
    // and not from a mismatch with the configuration.
    const Engine::HttpFields missing{{"token", token}, {"tutId", "claimDailyTasks"}, {"rewardSetId", "noSuchSet"}};
    EXPECT_EQ(Post("endtutorial", missing).Find("id")->AsInt(), 4000);
    EXPECT_FALSE(Done("claimDailyTasks")) << "a refused end marks nothing";

    // The same player tries again, which works only if the refused end left the step open.
    configure("reward0");
    const Engine::HttpFields fields{{"token", token}, {"tutId", "claimDailyTasks"}, {"rewardSetId", "reward0"}};
    EXPECT_EQ(Post("endtutorial", fields).Find("id")->AsInt(), 1);
    EXPECT_GT(PlayerData()->wallet->soft, start) << "the mended set is still granted";
    EXPECT_TRUE(Done("claimDailyTasks"));
}

TEST_F(TutorialEndpointsTest, AMissionEndAddsTheFinishedTutorialsAndClearsNone) {
    ASSERT_EQ(EndFirstMission().Find("id")->AsInt(), 1);
    // The mission has to be started first, as endgame settles a started game.
    Post("creategame", {{"token", token}, {"missionId", "1"}, {"isHard", "False"}});
    const Json end = Post("endgame", {{"token", token},
                                      {"missionId", "1"},
                                      {"isWin", "True"},
                                      {"isHard", "False"},
                                      {"heroId", "Nolan"},
                                      {"wingmenId", "[]"},
                                      {"introducedEnemies", "[]"},
                                      {"challenges", "[]"},
                                      {"heroes", "{}"},
                                      {"tutorials", R"(["reload","sniper"])"},
                                      {"requestNewData", "False"}});
    ASSERT_EQ(end.Find("id")->AsInt(), 1) << end.Dump();
    // Both ids came in the one tutorials field, a JSON list sent as text, and each must be marked.
    for (const char* id : {"reload", "sniper"}) EXPECT_TRUE(Done(id)) << id;
}

}  // namespace TutorialEndpointTests
