/*
 * Signs in over HTTP and refills skill points in two ways, by watched ad and by bought pack, each
 * with its own daily limit. Refill posts the request with the token, Code takes the result id out
 * of the reply (1 for success, 4000 for a refusal), and PlayerData reads back what the server
 * recorded. Pack tests first change the VIP sheet through AllowPacks, which takes the server down
 * and up again around the edit.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/PlayerClock.h"

namespace HeroServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The heroes' requests on the local server, over real HTTP.
class HeroEndpointsTest : public LocalServerFixture {
protected:
    static int Code(const Json& reply) { return static_cast<int>(reply.Find("id")->AsInt()); }
    Json PlayerData(const std::string& token) { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    Json Refill(const std::string& token, Engine::HttpFields fields) {
        fields.push_back({"token", token});
        return Post("refillskillpoints", fields);
    }
    /// Gives VIP level 0 packs of skill points a day; the server reads its own copy of the sheet.
    void AllowPacks(int packs) {
        // The server goes first, and the inner scope closes this second handle on the file before
        // Restart brings a server up on it.
        server.reset();
        {
            GameDatabase database(file);
            SheetStore(database).EditCell("VipLevelConfig", "0", "dailySkillPointsRefill", std::to_string(packs));
        }
        Restart();
    }
};

TEST_F(HeroEndpointsTest, AdRefillsAddAWholeCapUpToTheDailyLimit) {
    const std::string token = SignIn("ann");
    for (int refill = 1; refill <= 3; ++refill) ASSERT_EQ(Code(Refill(token, {{"isAd", "1"}})), 1) << refill;
    EXPECT_EQ(Code(Refill(token, {{"isAd", "1"}})), 4000) << "three ads a day";
    const Json points = *PlayerData(token).Find("skillPoints");
    // The first refill counted the full cap of 20 regenerated since the start, then each added 20.
    EXPECT_EQ(points.Find("amount")->AsInt(), 80);
    EXPECT_EQ(points.Find("adWatchedCount")->AsInt(), 3);

    server->AddSeconds(PlayerClock::kDay);
    EXPECT_EQ(PlayerData(token).Find("skillPoints")->Find("adWatchedCount")->AsInt(), 0)
        << "the player data of a new day shows its refills unused, before any refill asks";
    EXPECT_EQ(Code(Refill(token, {{"isAd", "1"}})), 1) << "a new day starts the count again";
}

TEST_F(HeroEndpointsTest, PacksCostTheirPriceInPremiumCurrencyWithinTheVipLevelsPacks) {
    const std::string token = SignIn("ann");
    EXPECT_EQ(Code(Refill(token, {{"cost", "10"}})), 4000) << "VIP level 0 buys no packs";
    AllowPacks(2);
    // The balance is taken after the refusal at cost 10, so the final difference is the two
    // accepted packs: 10 + 20 = 30.
    const int64_t hard = PlayerData(token).Find("wallet")->Find("hard")->AsInt();
    // The posted cost must match the next pack's price: 20 is refused while the first pack is due
    // and accepted once that is bought.
    EXPECT_EQ(Code(Refill(token, {{"cost", "20"}})), 4000) << "the first pack costs 10";
    ASSERT_EQ(Code(Refill(token, {{"cost", "10"}})), 1);
    ASSERT_EQ(Code(Refill(token, {{"cost", "20"}})), 1);
    EXPECT_EQ(Code(Refill(token, {{"cost", "40"}})), 4000) << "two packs a day";
    const Json data = PlayerData(token);
    EXPECT_EQ(data.Find("wallet")->Find("hard")->AsInt(), hard - 30);
    EXPECT_EQ(data.Find("skillPoints")->Find("buysDoneCount")->AsInt(), 2);
}

}  // namespace HeroServerTests
