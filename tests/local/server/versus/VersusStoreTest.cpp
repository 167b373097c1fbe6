/*
 * Signs in one player, puts balances straight into the database, and then buys, restocks and opens
 * the versus store through posted requests. After these steps the tests fetch the player's data
 * again, so the checks see what the server stored and not only what it answered. A reply of 1
 * means the request was accepted. The player's id, fetched during setup, is the key for the direct
 * writes, while the token identifies the same player in requests.
 */
#include <gtest/gtest.h>

#include <string>

#include "local/server/LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// The versus store of the local server, over real HTTP: the server lays out the slots and takes its own prices.
class VersusStoreTest : public LocalServerFixture {
protected:
    void Configure(GameServerSettings& settings) override { settings.control = true; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("vera");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    Json Slot(size_t index) { return (*PlayerData().Find("versusData")->Find("slots"))[index]; }
    // Reads the section, sets one key and writes it back, so the section's other fields survive; a
    // section not yet stored starts as an empty object.
    void Write(const char* section, const char* key, int64_t value) {
        server->Operate([&](GameDatabase& database) {
            Json record = PlayerSections::Read(database, playerId, section).value_or(Json::Object());
            record[key] = value;
            PlayerSections::Write(database, playerId, section, record);
        });
    }
    int Buy(const std::string& commandId, int index, int64_t cost) {
        return SendCommand(token, commandId, "buyversusstoreitem",
                           Fields({{"itemIndex", std::to_string(index)}, {"tokenCost", std::to_string(cost)}}));
    }
    // An absent key gives -1, so a missing balance or counter cannot pass for a real 0.
    static int64_t Int(const Json& object, const char* key) {
        const Json* value = object.Find(key);
        return value ? value->AsInt() : -1;
    }

    std::string token;
    std::string playerId;
};

TEST_F(VersusStoreTest, ASlotSellsForItsTokenPriceWithinItsLimitAndItsLevel) {
    const Json slot = Slot(0);
    const int64_t price = Int(slot, "cost"), limit = Int(slot, "n"), soft = Int(*slot.Find("item"), "amount");
    ASSERT_EQ(Int(*slot.Find("item"), "type"), 1) << "the first slot sells soft currency";
    // Covers the whole limit and leaves exactly 1000 over: with a price of 30 and a limit of 3,
    // 1090 tokens shrink to 1000.
    Write("wallet", "versusTokens", price * limit + 1000);
    Write("wallet", "soft", 0);

    EXPECT_NE(Buy("c0", 0, price - 1), 1) << "a posted price that is not the slot's";
    EXPECT_NE(Buy("c1", 99, price), 1) << "no such slot";
    EXPECT_EQ(Buy("c2", 0, price), 1);
    EXPECT_EQ(Buy("c2", 0, price), 1) << "a retried command is answered, not granted again";
    // Counting starts at 1 because c2 has already bought one. Each purchase needs an id of its
    // own, or it would be answered as a retry.
    for (int64_t i = 1; i < limit; ++i) EXPECT_EQ(Buy("d" + std::to_string(i), 0, price), 1);
    EXPECT_NE(Buy("e", 0, price), 1) << "sold out";
    const Json data = PlayerData();
    EXPECT_EQ(Int(*data.Find("wallet"), "versusTokens"), 1000);
    EXPECT_EQ(Int(*data.Find("wallet"), "soft"), soft * limit);
    EXPECT_EQ(Int((*data.Find("versusData")->Find("slots"))[0], "p"), limit);

    const Json locked = Slot(5);
    ASSERT_GT(Int(locked, "tReq"), 1);
    EXPECT_NE(Buy("f", 5, Int(locked, "cost")), 1) << "the team's level is below the slot's";
    EXPECT_EQ(Int(*PlayerData().Find("wallet"), "versusTokens"), 1000);
}

TEST_F(VersusStoreTest, RestocksTakeTheListsPricesTheLastRepeatingAndAdsAreLimited) {
    Write("wallet", "hard", 500);
    Write("vipData", "points", 350000);
    const auto restock = [&](int cost) {
        return Int(Post("restockversusstore", {{"token", token}, {"cost", std::to_string(cost)}}), "id");
    };
    EXPECT_NE(restock(40), 1) << "the first restock costs 20";
    // The accepted restocks cost 20 + 40 + 80 + 80 = 220 and leave 280 of the 500. With the two
    // ads they make a restockCount of 6; the refused requests add nothing.
    for (const int cost : {20, 40, 80, 80}) EXPECT_EQ(restock(cost), 1) << cost;
    EXPECT_EQ(Int(*PlayerData().Find("wallet"), "hard"), 500 - 220);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Int(Post("restockversusstorewithad", {{"token", token}}), "id"), 1);
    EXPECT_NE(Int(Post("restockversusstorewithad", {{"token", token}}), "id"), 1) << "two ads a day";
    EXPECT_EQ(Int(*PlayerData().Find("versusData"), "restockCount"), 6);
}

TEST_F(VersusStoreTest, OpeningTheStoreKeepsItSeenUntilTheNextDay) {
    EXPECT_FALSE(PlayerData().Find("versusData")->Find("shown")->AsBool());
    EXPECT_EQ(SendCommand(token, "s", "storeshown", Fields({{"storeId", "versusstore"}})), 1);
    EXPECT_TRUE(PlayerData().Find("versusData")->Find("shown")->AsBool());
    server->AddSeconds(86400);
    EXPECT_FALSE(PlayerData().Find("versusData")->Find("shown")->AsBool()) << "a new day lays out new slots";
}

}  // namespace
}  // namespace Kelvo::Local
