/*
 * Checks that rewards gathered while a player was away are paid once: the list waiting for a
 * returning player, and soft currency earned offline. The waiting list is claimed by a command in
 * a batch, whereas offline earnings ride on the player-data request as form fields. Repeats are
 * recognised by the batch id in the first case and by a claim id kept per player in the second.
 * Each test compares soft balances before and after.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/WelcomeBackDataRaw.h"
#include "local/server/players/PlayerSections.h"

namespace ClaimEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

class ClaimEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    // With offline fields in extra this is no plain read: the request also credits them.
    Json PlayerData(const Engine::HttpFields& extra = {}) {
        Engine::HttpFields fields = {{"token", token}};
        fields.insert(fields.end(), extra.begin(), extra.end());
        return *Post("getplayerdata", fields).Find("playerData");
    }

    std::string token;
};

TEST_F(ClaimEndpointsTest, AReturningPlayerClaimsTheWaitingRewardsOnceAndThenSeesAnEmptyList) {
    const int64_t soft = PlayerData().Find("wallet")->Find("soft")->AsInt();
    // The server prepared a reward while the player was away.
    Json waiting = Json::Parse(R"({"unclaimedRewards":[{"type":1,"amount":400},{"type":6,"amount":20}]})");
    {
        // A second connection to the server's database file, held in its own block so that it
        // closes before the next request.
        Kelvo::Local::GameDatabase database(file);
        std::string player = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
        PlayerSections::Write(database, player, "welcomeBack", waiting);
    }
    EXPECT_EQ(PlayerData().Find("welcomeBack")->Find("unclaimedRewards")->size(), 2u);

    const std::string batch =
        R"([{"Item1":"bufferInfo","Item2":{"bufferId":"w1"}},{"Item1":"claimlapsedplayer","Item2":{}}])";
    Json claimed = Post("processbuffer", {{"token", token}, {"buffer0", batch}});
    EXPECT_EQ(claimed.Find("bfs")->Find("w1")->Find("id")->AsInt(), 1);
    Json after = PlayerData();
    EXPECT_EQ(after.Find("wallet")->Find("soft")->AsInt(), soft + 400);
    // The list must be present and empty, so that the client can tell a claimed list from one left
    // out.
    ASSERT_TRUE(after.Find("welcomeBack")->Contains("unclaimedRewards"));
    EXPECT_EQ(after.Find("welcomeBack")->Find("unclaimedRewards")->size(), 0u);
    // The same batch again is not applied twice.
    Post("processbuffer", {{"token", token}, {"buffer0", batch}});
    EXPECT_EQ(PlayerData().Find("wallet")->Find("soft")->AsInt(), soft + 400);
}

TEST_F(ClaimEndpointsTest, SoftCurrencyEarnedOfflineIsGrantedOnlyForAPositiveWholeAmount) {
    const int64_t soft = PlayerData().Find("wallet")->Find("soft")->AsInt();
    EXPECT_EQ(PlayerData({{"offlineSoftCurrency", "25"}}).Find("wallet")->Find("soft")->AsInt(), soft + 25);
    // Zero and a negative number are not positive, 7x is not wholly a number, and 99999999999 is
    // beyond the 32-bit range. Each must leave the balance at the 25 credited above.
    for (const char* amount : {"0", "-40", "7x", "99999999999"})
        EXPECT_EQ(PlayerData({{"offlineSoftCurrency", amount}}).Find("wallet")->Find("soft")->AsInt(), soft + 25)
            << amount;
}

TEST_F(ClaimEndpointsTest, AnOfflineClaimIsCreditedOnceHoweverOftenItComes) {
    const std::string other = SignIn("bob");
    struct Case {
        const char* what;
        std::string token;
        const char* claim;
        const char* amount;
        int64_t credited;
    };
    // The order matters, as each row meets the claims recorded by those before it. A known id pays
    // nothing even with a new amount, while another player may use the same id.
    const std::vector<Case> cases = {
        {"first", token, "c1", "190", 190},
        {"repeat", token, "c1", "190", 0},
        {"repeat with another amount", token, "c1", "380", 0},
        {"new id", token, "c2", "190", 190},
        {"same id of another player", other, "c1", "190", 190},
        {"no id, as older games send", token, "", "25", 25},
        {"no id again", token, "", "25", 25},
    };
    for (const Case& step : cases) {
        // Sends no offline fields, so reading the balance credits nothing itself.
        auto soft = [&] {
            return Post("getplayerdata", {{"token", step.token}})
                .Find("playerData")
                ->Find("wallet")
                ->Find("soft")
                ->AsInt();
        };
        const int64_t before = soft();
        Engine::HttpFields fields = {{"token", step.token}, {"offlineSoftCurrency", step.amount}};
        // A row without an id leaves the field out altogether; such claims cannot be recognised as
        // repeats and are paid each time.
        if (*step.claim) fields.push_back({"offlineClaimId", step.claim});
        Json reply = Post("getplayerdata", fields);
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << step.what;
        // The reply must already show the credit, and the separate read after it shows that the
        // credit was stored.
        EXPECT_EQ(reply.Find("playerData")->Find("wallet")->Find("soft")->AsInt(), before + step.credited) << step.what;
        EXPECT_EQ(soft(), before + step.credited) << step.what;
    }
}

}  // namespace ClaimEndpointTests
