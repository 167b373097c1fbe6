#include <gtest/gtest.h>

#include <string>

#include "../LocalServerFixture.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// The black market on the local server, over real HTTP, for a player holding 1000 soft currency and 100 gold.
class BlackMarketEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("market");
        playerId = Data().Find("playerId")->AsString();
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, "wallet", Json::Parse(R"({"soft":1000,"hard":100})"));
    }
    Json Data() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    int Code(const std::string& endpoint, Engine::HttpFields fields) {
        fields.push_back({"token", token});
        return static_cast<int>(Post(endpoint, fields).Find("id")->AsInt());
    }
    /// A balance of the wallet; 0 when the record leaves it out.
    static int64_t Wallet(const Json& data, const char* currency) {
        const Json* amount = data.Find("wallet")->Find(currency);
        return amount ? amount->AsInt() : 0;
    }
    int64_t Purchases(const Json& data, size_t slot) {
        return data.Find("blackMarket")->Find("slots")->items().at(slot).Find("p")->AsInt();
    }

    std::string token, playerId;
};

TEST_F(BlackMarketEndpointsTest, ASlotSellsForItsOwnPriceWithinItsLimit) {
    const Json start = Data();
    ASSERT_EQ(start.Find("blackMarket")->Find("slots")->size(), 6u) << "a new player finds the market stocked";
    for (const Engine::HttpFields& bad : std::vector<Engine::HttpFields>{{{"index", "0"}, {"cost", "1"}},
                                                                         {{"index", "9"}, {"cost", "600"}},
                                                                         {{"index", "-1"}, {"cost", "600"}},
                                                                         {{"index", "x"}, {"cost", "600"}},
                                                                         {{"index", "3"}, {"cost", "600"}}})
        EXPECT_EQ(Code("buyblackmarketitem", bad), ResultCode::BadRequest) << bad[0].second << " " << bad[1].second;
    const Engine::HttpFields tickets{{"index", "1"}, {"cost", "400"}};
    EXPECT_EQ(Code("buyblackmarketitem", tickets), ResultCode::Success);
    EXPECT_EQ(Code("buyblackmarketitem", tickets), ResultCode::Success);
    EXPECT_EQ(Code("buyblackmarketitem", tickets), ResultCode::BadRequest) << "200 soft currency left";
    EXPECT_EQ(Code("buyblackmarketitem", {{"index", "4"}, {"cost", "50"}}), ResultCode::Success) << "a gold slot";
    EXPECT_EQ(Code("buyblackmarketitem", {{"index", "4"}, {"cost", "50"}}), ResultCode::BadRequest)
        << "sold out after one";
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "soft"), 200);
    EXPECT_EQ(Wallet(data, "hard"), 50);
    EXPECT_EQ(Wallet(data, "tickets") - Wallet(start, "tickets"), 10);
    EXPECT_EQ(Purchases(data, 1), 2);
    EXPECT_EQ(Purchases(data, 4), 1);
}

TEST_F(BlackMarketEndpointsTest, ARetriedPurchaseIsGrantedOnce) {
    const Engine::HttpFields buy{{"token", token}, {"index", "1"}, {"cost", "400"}, {"uid", "buy-1"}};
    ASSERT_EQ(Post("buyblackmarketitem", buy).Find("id")->AsInt(), ResultCode::Success);
    ASSERT_EQ(Post("buyblackmarketitem", buy).Find("id")->AsInt(), ResultCode::Success) << "the stored reply";
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "soft"), 600);
    EXPECT_EQ(Purchases(data, 1), 1);
}

TEST_F(BlackMarketEndpointsTest, ALockedSlotIsNotSoldAndGoodsThatCannotBeGrantedKeepThePrice) {
    const Engine::HttpFields raids{{"index", "5"}, {"cost", "80"}};
    EXPECT_EQ(Code("buyblackmarketitem", raids), ResultCode::BadRequest) << "the slot waits for VIP level 2";
    EXPECT_EQ(Wallet(Data(), "hard"), 100);
    {
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, "vipData", Json::Parse(R"({"points":155,"level":2})"));
        Json market = *PlayerSections::Read(database, playerId, "blackMarket");
        // Experience for a hero the player lacks cannot be granted.
        market["slots"][1]["item"] = Json::Parse(R"({"type":3,"amount":50,"param":"Nobody"})");
        PlayerSections::Write(database, playerId, "blackMarket", market);
    }
    EXPECT_EQ(Code("buyblackmarketitem", {{"index", "1"}, {"cost", "400"}}), ResultCode::BadRequest);
    EXPECT_EQ(Code("buyblackmarketitem", raids), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "soft"), 1000) << "no goods, no price taken";
    EXPECT_EQ(Purchases(data, 1), 0);
    EXPECT_EQ(Wallet(data, "hard"), 20);
}

TEST_F(BlackMarketEndpointsTest, ARestockCostsTheDaysNextPriceAndLaysOutFreshSlots) {
    ASSERT_EQ(Code("buyblackmarketitem", {{"index", "4"}, {"cost", "50"}}), ResultCode::Success);
    EXPECT_EQ(Code("restockblackmarket", {{"cost", "20"}}), ResultCode::BadRequest) << "VIP level 0 restocks nothing";
    {
        server.reset();
        {
            GameDatabase database(file);
            SheetStore(database).EditCell("VipLevelConfig", "0", "storesRestocks", "2");
        }
        Restart();
    }
    EXPECT_EQ(Code("restockblackmarket", {{"cost", "40"}}), ResultCode::BadRequest) << "the first costs 20";
    ASSERT_EQ(Code("restockblackmarket", {{"cost", "20"}}), ResultCode::Success);
    EXPECT_EQ(Code("restockblackmarket", {{"cost", "40"}}), ResultCode::BadRequest) << "10 gold left";
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "hard"), 30);
    EXPECT_EQ(Purchases(data, 4), 0) << "the sold-out slot is back";
    EXPECT_EQ(data.Find("blackMarket")->Find("restockCount")->AsInt(), 1);
}

TEST_F(BlackMarketEndpointsTest, AdRestocksAreFreeWithinTheDaysAdsAndANewDayStartsTheCountsAgain) {
    ASSERT_EQ(Code("buyblackmarketitem", {{"index", "4"}, {"cost", "50"}}), ResultCode::Success);
    // "AdsPerDay" is 2.
    EXPECT_EQ(Code("restockblackmarketwithad", {}), ResultCode::Success);
    EXPECT_EQ(Code("restockblackmarketwithad", {}), ResultCode::Success);
    EXPECT_EQ(Code("restockblackmarketwithad", {}), ResultCode::BadRequest);
    Json data = Data();
    EXPECT_EQ(Wallet(data, "hard"), 50) << "an ad restock costs no gold";
    EXPECT_EQ(Purchases(data, 4), 0);
    EXPECT_EQ(data.Find("blackMarket")->Find("restockCount")->AsInt(), 2) << "an ad restock counts as a restock";
    EXPECT_EQ(data.Find("blackMarket")->Find("adCount")->AsInt(), 2);

    ASSERT_EQ(Code("buyblackmarketitem", {{"index", "4"}, {"cost", "50"}}), ResultCode::Success);
    server->AddSeconds(24 * 60 * 60);
    data = Data();
    const Json* counts = data.Find("blackMarket");
    EXPECT_EQ(Purchases(data, 4), 0) << "a new day lays out fresh slots";
    EXPECT_TRUE(!counts->Find("restockCount") || counts->Find("restockCount")->AsInt() == 0);
    EXPECT_TRUE(!counts->Find("adCount") || counts->Find("adCount")->AsInt() == 0);
    EXPECT_EQ(Code("restockblackmarketwithad", {}), ResultCode::Success);
}

}  // namespace
}  // namespace Kelvo::Local
