/*
 * Buys from the black market and restocks it over HTTP, and checks wallet and purchase counts in
 * the player data loaded afterwards. A purchase must post the slot's exact price in both
 * currencies, and a refusal must leave balance and count untouched. Known starting states are
 * written into the database file beside the running server. For a changed configuration the server
 * is stopped, the sheet edited and the server started again.
 */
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
        // The player data is loaded before the wallet is written, since it gives the id under
        // which the section is stored.
        playerId = Data().Find("playerId")->AsString();
        GameDatabase database(file);
        // Replaces the whole wallet, not just two balances, so currencies other than soft and hard
        // are missing from the record at first.
        PlayerSections::Write(database, playerId, "wallet", Json::Parse(R"({"soft":1000,"hard":100})"));
    }
    Json Data() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    // Takes the fields by value, as the token is added to them here and the caller's list should
    // not change.
    int Code(const std::string& endpoint, Engine::HttpFields fields) {
        fields.push_back({"token", token});
        return static_cast<int>(Post(endpoint, fields).Find("id")->AsInt());
    }
    /// The purchase of the slot at `index` for the posted prices, as the game buffers it.
    int64_t Buy(const std::string& index, const std::string& soft, const std::string& hard) {
        // The counter gives each call a command id of its own, b1, b2 and so on, so two equal
        // purchases count as two and not as one sent again.
        return SendCommand(token, "b" + std::to_string(++batches), "buyblackmarketitem",
                           Fields({{"itemIndex", index}, {"costSoft", soft}, {"costHard", hard}}));
    }
    /// A balance of the wallet; 0 when the record leaves it out.
    static int64_t Wallet(const Json& data, const char* currency) {
        // The set-up writes a wallet without tickets, so a missing currency has to be read as a
        // balance of zero.
        const Json* amount = data.Find("wallet")->Find(currency);
        return amount ? amount->AsInt() : 0;
    }
    int64_t Purchases(const Json& data, size_t slot) {
        return data.Find("blackMarket")->Find("slots")->items().at(slot).Find("p")->AsInt();
    }

    std::string token, playerId;
    int batches = 0;
};

TEST_F(BlackMarketEndpointsTest, ASlotSellsForItsOwnPriceWithinItsLimit) {
    // Kept for the comparison of the tickets at the end.
    const Json start = Data();
    ASSERT_EQ(start.Find("blackMarket")->Find("slots")->size(), 6u) << "a new player finds the market stocked";
    struct Bad {
        const char *index, *soft, *hard;
    };
    // Slots that do not exist, an index that is no number and prices that are not the slot's. Slot
    // 1 costs 400 soft currency and no gold, so even 5 gold too much is refused. The wallet sums
    // further down would show a purchase that slipped through here.
    for (const Bad& bad : std::vector<Bad>{{"0", "1", "0"},
                                           {"9", "600", "0"},
                                           {"-1", "600", "0"},
                                           {"x", "600", "0"},
                                           {"3", "600", "0"},
                                           {"1", "400", "5"},
                                           {"1", "400", ""}})
        EXPECT_EQ(Buy(bad.index, bad.soft, bad.hard), ResultCode::BadRequest)
            << bad.index << " " << bad.soft << " " << bad.hard;
    EXPECT_EQ(Buy("1", "400", "0"), ResultCode::Success);
    EXPECT_EQ(Buy("1", "400", "0"), ResultCode::Success);
    // 1000 - 400 - 400 leaves 200, less than the third purchase costs.
    EXPECT_EQ(Buy("1", "400", "0"), ResultCode::BadRequest) << "200 soft currency left";
    EXPECT_EQ(Buy("4", "0", "50"), ResultCode::Success) << "a gold slot";
    // The 50 gold still held would pay for it, so the refusal comes from the slot's limit.
    EXPECT_EQ(Buy("4", "0", "50"), ResultCode::BadRequest) << "sold out after one";
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "soft"), 200);
    EXPECT_EQ(Wallet(data, "hard"), 50);
    EXPECT_EQ(Wallet(data, "tickets") - Wallet(start, "tickets"), 10);
    EXPECT_EQ(Purchases(data, 1), 2);
    EXPECT_EQ(Purchases(data, 4), 1);
}

TEST_F(BlackMarketEndpointsTest, ARetriedPurchaseIsGrantedOnce) {
    const auto buy = Fields({{"itemIndex", "1"}, {"costSoft", "400"}, {"costHard", "0"}});
    ASSERT_EQ(SendCommand(token, "buy-1", "buyblackmarketitem", buy), ResultCode::Success);
    // Same id and same fields as before. What matters is the effect and not the answer: one price
    // is gone, 1000 - 400 = 600, and one purchase is counted.
    SendCommand(token, "buy-1", "buyblackmarketitem", buy);
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "soft"), 600);
    EXPECT_EQ(Purchases(data, 1), 1);
}

TEST_F(BlackMarketEndpointsTest, ALockedSlotIsNotSoldAndGoodsThatCannotBeGrantedKeepThePrice) {
    // The player holds 100 gold and the slot costs 80, so the missing VIP level is what stops the
    // sale.
    EXPECT_EQ(Buy("5", "0", "80"), ResultCode::BadRequest) << "the slot waits for VIP level 2";
    EXPECT_EQ(Wallet(Data(), "hard"), 100);
    {
        // The block destroys this database object before the next request is sent to the server.
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, "vipData", Json::Parse(R"({"points":155,"level":2})"));
        Json market = *PlayerSections::Read(database, playerId, "blackMarket");
        // Experience for a hero the player lacks cannot be granted.
        market["slots"][1]["item"] = Json::Parse(R"({"type":3,"amount":50,"param":"Nobody"})");
        PlayerSections::Write(database, playerId, "blackMarket", market);
    }
    EXPECT_EQ(Buy("1", "400", "0"), ResultCode::BadRequest);
    // The same purchase as at the start, now with the VIP level written: 100 - 80 leaves 20 gold.
    EXPECT_EQ(Buy("5", "0", "80"), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "soft"), 1000) << "no goods, no price taken";
    EXPECT_EQ(Purchases(data, 1), 0);
    EXPECT_EQ(Wallet(data, "hard"), 20);
}

TEST_F(BlackMarketEndpointsTest, ASlotPricedInBothCurrenciesCostsBoth) {
    {
        GameDatabase database(file);
        Json market = *PlayerSections::Read(database, playerId, "blackMarket");
        // Adds a gold price to a slot that already costs 400 soft currency; the purchase must then
        // match both figures and take both.
        market["slots"][1]["costH"] = 20;
        PlayerSections::Write(database, playerId, "blackMarket", market);
    }
    EXPECT_EQ(Buy("1", "400", "0"), ResultCode::BadRequest) << "the gold price is the slot's too";
    EXPECT_EQ(Buy("1", "400", "20"), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "soft"), 600);
    EXPECT_EQ(Wallet(data, "hard"), 80);
    EXPECT_EQ(Purchases(data, 1), 1);
}

TEST_F(BlackMarketEndpointsTest, ARestockCostsTheDaysNextPriceAndLaysOutFreshSlots) {
    // Sells out slot 4 and leaves 50 gold. The first gives the restock something to bring back,
    // the second sets how far the gold goes.
    ASSERT_EQ(Buy("4", "0", "50"), ResultCode::Success);
    EXPECT_EQ(Code("restockblackmarketstore", {{"cost", "20"}}), ResultCode::BadRequest)
        << "VIP level 0 restocks nothing";
    {
        // The server is gone before the sheet is edited, and the inner block closes the database
        // before Restart brings up a server on the edited file.
        server.reset();
        {
            GameDatabase database(file);
            // Raises the allowance of VIP level 0 itself, so the player can restock without a
            // change of level.
            SheetStore(database).EditCell("VipLevelConfig", "0", "storesRestocks", "2");
        }
        Restart();
    }
    // The 50 gold held would cover 40, so this is refused for the wrong price and not for want of
    // gold.
    EXPECT_EQ(Code("restockblackmarketstore", {{"cost", "40"}}), ResultCode::BadRequest) << "the first costs 20";
    ASSERT_EQ(Code("restockblackmarketstore", {{"cost", "20"}}), ResultCode::Success);
    // 40 is now the right price, but 100 - 50 - 20 leaves 30 gold.
    EXPECT_EQ(Code("restockblackmarketstore", {{"cost", "40"}}), ResultCode::BadRequest) << "10 gold left";
    const Json data = Data();
    EXPECT_EQ(Wallet(data, "hard"), 30);
    EXPECT_EQ(Purchases(data, 4), 0) << "the sold-out slot is back";
    EXPECT_EQ(data.Find("blackMarket")->Find("restockCount")->AsInt(), 1);
}

TEST_F(BlackMarketEndpointsTest, AdRestocksAreFreeWithinTheDaysAdsAndANewDayStartsTheCountsAgain) {
    ASSERT_EQ(Buy("4", "0", "50"), ResultCode::Success);
    // "AdsPerDay" is 2.
    EXPECT_EQ(Code("restockblackmarketstorewithad", {}), ResultCode::Success);
    EXPECT_EQ(Code("restockblackmarketstorewithad", {}), ResultCode::Success);
    // The third one within the day is past the limit of two.
    EXPECT_EQ(Code("restockblackmarketstorewithad", {}), ResultCode::BadRequest);
    Json data = Data();
    EXPECT_EQ(Wallet(data, "hard"), 50) << "an ad restock costs no gold";
    EXPECT_EQ(Purchases(data, 4), 0);
    EXPECT_EQ(data.Find("blackMarket")->Find("restockCount")->AsInt(), 2) << "an ad restock counts as a restock";
    EXPECT_EQ(data.Find("blackMarket")->Find("adCount")->AsInt(), 2);

    // Slot 4 is sold out once more, so that its count of 0 after the clock moves comes from the
    // new day and not from the ad restocks.
    ASSERT_EQ(Buy("4", "0", "50"), ResultCode::Success);
    server->AddSeconds(24 * 60 * 60);
    data = Data();
    const Json* counts = data.Find("blackMarket");
    EXPECT_EQ(Purchases(data, 4), 0) << "a new day lays out fresh slots";
    // A count of zero may be left out of the record, so a missing field passes as well.
    EXPECT_TRUE(!counts->Find("restockCount") || counts->Find("restockCount")->AsInt() == 0);
    EXPECT_TRUE(!counts->Find("adCount") || counts->Find("adCount")->AsInt() == 0);
    // The purchase above took the last 50 gold, so this also shows that an ad restock works with
    // an empty purse.
    EXPECT_EQ(Code("restockblackmarketstorewithad", {}), ResultCode::Success);
}

}  // namespace
}  // namespace Kelvo::Local
