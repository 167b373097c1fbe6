/*
 * Checks over HTTP what a game loads at its start. The request needs the token of a sign-in and
 * brings the player's sections and the configuration. The posted utcOffset, in seconds, decides
 * when the player's next day begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../LocalServerFixture.h"
#include "local/server/GameServer.h"

namespace StartUpRequestTests {
using namespace Kelvo::Local;
using Engine::Json;

using StartUpRequestsTest = LocalServerFixture;

TEST_F(StartUpRequestsTest, ThePlayerDataNeedsTheSessionAndBringsTheStartUpSections) {
    EXPECT_EQ(Post("getplayerdata", {{"token", "made-up"}}).Find("id")->AsInt(), 3000);
    const std::string token = SignIn("fay");
    Json reply = Post("getplayerdata", {{"token", token}, {"utcOffset", "7200"}});
    ASSERT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
    const Json& data = *reply.Find("playerData");
    for (const char* section : {"playerId", "time", "player", "portraitData", "heroes", "wallet", "cards", "nanoBots",
                                "vipData", "skillPoints", "energy"})
        EXPECT_TRUE(data.Contains(section)) << section;
    EXPECT_EQ(reply.Find("configuration")->Find("variant")->AsString(), "base");
    EXPECT_TRUE(reply.Find("configuration")->Contains("timestamp"));
}

TEST_F(StartUpRequestsTest, TheDayChangesAtThePlayersLocalMidnight) {
    const std::string token = SignIn("gus");
    for (const char* offset : {"7200", "-18000", "0"}) {
        // The section is copied, because the reply it lies in is gone at the end of this
        // statement.
        Json time = *Post("getplayerdata", {{"token", token}, {"utcOffset", offset}}).Find("playerData")->Find("time");
        const int64_t now = time.Find("timestamp")->AsInt(), next = time.Find("nextMidnight")->AsInt();
        const int64_t offsetSeconds = std::stoll(offset);
        // With 7200 the local midnight falls at 22:00 UTC, second 79200 of the day, and 79200 +
        // 7200 = 86400 leaves no remainder.
        EXPECT_EQ((next + offsetSeconds) % 86400, 0) << offset << ": midnight of the local clock";
        EXPECT_GT(next, now) << offset;
        EXPECT_LE(next - now, 86400) << offset;
    }
}

}  // namespace StartUpRequestTests
