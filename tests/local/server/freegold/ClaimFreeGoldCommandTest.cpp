/*
 * Claims free gold under a new batch each time while moving the server's clock, to check the
 * amount, the wait between claims and the daily limit.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "local/server/players/PlayerClock.h"

namespace ClaimFreeGoldCommandTests {
using namespace Kelvo::Local;

class ClaimFreeGoldCommandTest : public LocalServerFixture {
protected:
    int32_t Hard(const std::string& token) {
        Engine::Json reply = Post("getplayerdata", {{"token", token}});
        return Engine::JsonSerializer::Read<Engine::Ref<Kelvo::DatabasePlayerData>>(*reply.Find("playerData"))
            ->wallet->hard;
    }
};

TEST_F(ClaimFreeGoldCommandTest, PaysTheTablesGoldOncePerIntervalAndAtMostTheDaysLimit) {
    const std::string token = SignIn("ann");
    const int32_t start = Hard(token);
    int batch = 0;
    // Posts 5000 every time, far above what the table pays, so a server that trusted the request
    // would show in the balance.
    const auto claim = [&] {
        return SendCommand(token, "b" + std::to_string(++batch), "claimfreegold", Fields({{"amount", "5000"}}));
    };
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(Hard(token), start + 10) << "the table's amount, not the posted one";
    EXPECT_EQ(claim(), 4000) << "not before the interval";
    // Three claims four hours apart, early in a day; the fourth waits for the next day.
    server->AddSeconds(2 * PlayerClock::kDay - server->now() % PlayerClock::kDay + 60);
    // The clock now stands 60 seconds into a day, so the claims fall at 0:01, 4:01 and 8:01, and
    // the refused one at 12:01 of the same day.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(claim(), 1) << i;
        server->AddSeconds(4 * 3600);
    }
    EXPECT_EQ(claim(), 4000) << "the day's limit";
    server->AddSeconds(PlayerClock::kDay);
    EXPECT_EQ(claim(), 1);
    // Five claims were paid 10 each: the first, the three in the loop and the one a day later.
    EXPECT_EQ(Hard(token), start + 50);
}

}  // namespace ClaimFreeGoldCommandTests
