/*
 * Starts timed sales as the operator does and checks, through a player's requests, how long each
 * is listed and what an energy pack costs meanwhile. Control opens a sale, Listed reads the ids
 * back from a fresh reply, and AddSeconds moves the server's dates to and past the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "../LocalServerFixture.h"
#include "engine/platform/Calendar.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// Sales started by the operator, as every player's reply lists them and the server prices with them.
class ServerSalesTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("sales");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    // Dates that stand still between two requests, so that a sale's last second is the one the test moves to.
    void Configure(GameServerSettings& settings) override {
        settings.calendar = std::make_shared<Engine::RunCalendar>();
    }
    int Control(const Engine::HttpFields& form) { return ControlRequest(*server, "sale", form).status; }
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        const Json reply = Post("getplayerdata", {{"token", token}});
        for (const Json& sale : reply.Find("sales")->items()) ids.push_back(sale.Find("saleId")->AsString());
        return ids;
    }

    std::string token;
    std::string playerId;
};

TEST_F(ServerSalesTest, AnOperatorsSaleIsListedUntilItsEndAndABadOneIsRefused) {
    EXPECT_TRUE(Listed().empty());
    // Each form is refused for one detail: the bonus name, a discount of 1 that would leave the
    // price as it is, a store bonus below 1, an empty id, or a length of 0 hours.
    for (const Engine::HttpFields& bad :
         std::vector<Engine::HttpFields>{{{"id", "x"}, {"bonus", "GoldStoreDiscount"}, {"value", "0.5"}},
                                         {{"id", "x"}, {"bonus", "AddEnergyDiscount"}, {"value", "1"}},
                                         {{"id", "x"}, {"bonus", "GoldStoreBonus"}, {"value", "0.5"}},
                                         {{"id", ""}, {"bonus", "GoldStoreBonus"}, {"value", "2"}},
                                         {{"id", "x"}, {"bonus", "GoldStoreBonus"}, {"value", "2"}, {"hours", "0"}}})
        EXPECT_EQ(Control(bad), 400) << bad[1].second << " " << bad[2].second;
    EXPECT_EQ(Control({{"id", "energy"}, {"bonus", "AddEnergyDiscount"}, {"value", "0.25"}, {"hours", "2"}}), 200);
    const Json sale = Post("getplayerdata", {{"token", token}}).Find("sales")->items().at(0);
    EXPECT_EQ(sale.Find("endTimestamp")->AsInt() - sale.Find("startTimestamp")->AsInt(), 7200);
    EXPECT_NEAR(sale.Find("bonuses")->Find("AddEnergyDiscount")->Find("modifier")->AsFloat(), 0.25, 1e-6);
    // The end is inclusive: a sale of 7200 seconds is still listed 7200 seconds after its start
    // and gone at 7201.
    server->AddSeconds(7200);
    EXPECT_EQ(Listed(), std::vector<std::string>{"energy"}) << "its last second still runs";
    server->AddSeconds(1);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(ServerSalesTest, AnEnergyPackCostsTheSalePriceRoundedUpOnlyWhileTheSaleRuns) {
    {
        // The inner scope closes this second handle on the server's file before the next request
        // is made.
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, "wallet", Json::Parse(R"({"hard":100})"));
    }
    ASSERT_EQ(Control({{"id", "energy"}, {"bonus", "AddEnergyDiscount"}, {"value", "0.25"}, {"hours", "1"}}), 200);
    // 30 is the full price, yet it is refused while the sale runs: the price in force is 30 x 0.25
    // = 7.5, rounded up to 8.
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"cost", "30"}}).Find("id")->AsInt(), ResultCode::BadRequest);
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"cost", "8"}, {"saleId", "energy"}}).Find("id")->AsInt(),
              ResultCode::Success)
        << "a quarter of 30 is 7.5";
    // One second past the hour. The second pack's full price is 60, so 15 is its sale price and no
    // longer accepted, even with the sale's id.
    server->AddSeconds(3601);
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"cost", "15"}, {"saleId", "energy"}}).Find("id")->AsInt(),
              ResultCode::BadRequest);
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"cost", "60"}}).Find("id")->AsInt(), ResultCode::Success);
    const Json data = Post("getplayerdata", {{"token", token}});
    // The refused requests took nothing, so 32 is left.
    EXPECT_EQ(data.Find("playerData")->Find("wallet")->Find("hard")->AsInt(), 100 - 8 - 60);
}

}  // namespace
}  // namespace Kelvo::Local
