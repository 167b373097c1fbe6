/*
 * Tests the arena and versus token stores of the local server with one set of cases. A DailyStore
 * value names the section, wallet key, commands and endpoints of a store, and TokenStoreFixture
 * builds its requests from the value that the derived class supplies through store(). Tests
 * prepare wallets and slots by writing player sections directly, then act through requests and
 * read the outcome from freshly fetched player data. A result of 1 means success, and the tests
 * accept any other value as a refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/model/records/core/DatabaseReward.h"
#include "local/server/LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// What tells one daily token store of the server from another.
struct DailyStore {
    // Becomes the suffix of the generated test names.
    const char* name;
    /// The player data's section of the store's record, and the wallet's key of its tokens.
    const char* section;
    const char* tokens;
    // Sent as a buffered command, while `restock` is an endpoint of its own that also exists with
    // "withad" appended.
    const char* buy;
    const char* restock;
    const char* storeId;
};

constexpr DailyStore kArena{"arena", "arenaData", "arenaTokens", "buyarenastoreitem", "restockarenastore", "arena"};
constexpr DailyStore kVersus{"versus",     "versusData", "versusTokens", "buyversusstoreitem", "restockversusstore",
                             "versusstore"};

/// A daily token store of the local server, over real HTTP: the server lays out the slots and takes its own prices.
class TokenStoreFixture : public LocalServerFixture {
protected:
    virtual const DailyStore& store() const = 0;

    void Configure(GameServerSettings& settings) override { settings.control = true; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    // The record is copied out of the reply before the temporary reply goes away; every call makes
    // a new request and so sees the server's current state.
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    Json Record() { return *PlayerData().Find(store().section); }
    Json Slot(size_t index) { return (*Record().Find("slots"))[index]; }
    // Replaces one key and keeps the rest of the section; a section not stored yet starts as an
    // empty object.
    void Write(const char* section, const char* key, Json value) {
        server->Operate([&](GameDatabase& database) {
            Json record = PlayerSections::Read(database, playerId, section).value_or(Json::Object());
            record[key] = value;
            PlayerSections::Write(database, playerId, section, record);
        });
    }
    int64_t Wallet(const char* key) { return Int(*PlayerData().Find("wallet"), key); }
    // The cost is what the client claims to pay. A different commandId makes a new purchase, the
    // same one a retry.
    int Buy(const std::string& commandId, int index, int64_t cost) {
        return SendCommand(token, commandId, store().buy,
                           Fields({{"itemIndex", std::to_string(index)}, {"tokenCost", std::to_string(cost)}}));
    }
    int64_t Restock(int cost) {
        return Int(Post(store().restock, {{"token", token}, {"cost", std::to_string(cost)}}), "id");
    }
    int64_t RestockWithAd() { return Int(Post(std::string(store().restock) + "withad", {{"token", token}}), "id"); }
    /// A slot's figures are written under short keys ("n" its limit, "p" its purchases); -1 for a missing one.
    static int64_t Int(const Json& object, const char* key) {
        const Json* value = object.Find(key);
        return value ? value->AsInt() : -1;
    }
    /// The purchases of a slot, which a slot none bought may leave out.
    int64_t Purchases(size_t slot) { return std::max<int64_t>(Int(Slot(slot), "p"), 0); }

    std::string token;
    std::string playerId;
};

class TokenStoreTest : public TokenStoreFixture, public testing::WithParamInterface<DailyStore> {
protected:
    const DailyStore& store() const override { return GetParam(); }
};

// With a limit of 3 the wallet starts at 3 prices + 1000, holds 2 prices + 1000 after the first
// sale and ends at exactly 1000. The refused attempts must therefore have taken nothing.
TEST_P(TokenStoreTest, ASlotSellsForTheServersTokenPriceOnceWithinItsLimit) {
    const Json slot = Slot(0);
    const int64_t price = Int(slot, "cost"), limit = Int(slot, "n"), soft = Int(*slot.Find("item"), "amount");
    ASSERT_EQ(Int(*slot.Find("item"), "type"), 1) << "the first slot sells soft currency";
    Write("wallet", store().tokens, price * limit + 1000);
    // Starting from zero makes the final soft balance equal to the goods of all sales.
    Write("wallet", "soft", 0);

    EXPECT_NE(Buy("c0", 0, price - 1), 1) << "a posted price that is not the slot's";
    EXPECT_NE(Buy("c1", 99, price), 1) << "no such slot";
    EXPECT_EQ(Buy("c2", 0, price), 1);
    EXPECT_EQ(Buy("c2", 0, price), 1) << "a retried command is answered, not granted again";
    EXPECT_EQ(Wallet(store().tokens), price * (limit - 1) + 1000);
    EXPECT_EQ(Purchases(0), 1);
    // Starts at 1 because "c2" already made one purchase, and uses a new id each time so that no
    // purchase counts as a retry.
    for (int64_t i = 1; i < limit; ++i) EXPECT_EQ(Buy("d" + std::to_string(i), 0, price), 1);
    EXPECT_NE(Buy("e", 0, price), 1) << "sold out";
    EXPECT_EQ(Wallet(store().tokens), 1000);
    EXPECT_EQ(Wallet("soft"), soft * limit);
    EXPECT_EQ(Purchases(0), limit);
}

TEST_P(TokenStoreTest, ATooPoorOrUngrantablePurchaseKeepsTheTokens) {
    // Experience for a hero the player lacks cannot be granted.
    Json slot = Json::Object();
    slot["item"] = Json::Object();
    slot["item"]["type"] = static_cast<int64_t>(RewardType::HeroExperience);
    slot["item"]["param"] = "Nobody";
    slot["item"]["amount"] = 50;
    slot["cost"] = 30;
    slot["n"] = 1;
    Json slots = Json::Array();
    slots.Add(slot);
    // The reply is discarded; the request is made so that the server deals with the store's record
    // before the test replaces its slots.
    Record();
    Write(store().section, "slots", slots);
    Write("wallet", store().tokens, 20);
    EXPECT_NE(Buy("a", 0, 30), 1) << "too few tokens";
    // 100 tokens cover the cost of 30, so this refusal comes from the goods and not from the
    // wallet.
    Write("wallet", store().tokens, 100);
    EXPECT_NE(Buy("b", 0, 30), 1);
    EXPECT_EQ(Wallet(store().tokens), 100) << "no goods, no tokens taken";
    EXPECT_EQ(Purchases(0), 0);
}

TEST_P(TokenStoreTest, RestocksTakeTheListsPricesTheLastRepeatingAndAdsAreLimited) {
    Record();
    Write("wallet", "hard", 500);
    Write("wallet", store().tokens, 1000);
    // The wallet holds 500 hard currency, so money is not what stops this restock.
    EXPECT_NE(Restock(20), 1) << "VIP level 0 has no restocks";
    Write("vipData", "points", 350000);
    // Uses up one purchase so that the count of 0 after the restock proves the slots were renewed.
    ASSERT_EQ(Buy("a", 0, Int(Slot(0), "cost")), 1);
    EXPECT_NE(Restock(40), 1) << "the first restock costs 20";
    ASSERT_EQ(Restock(20), 1);
    EXPECT_EQ(Int(Record(), "restockCount"), 1);
    EXPECT_EQ(Purchases(0), 0) << "fresh slots";
    for (const int cost : {40, 80, 80}) EXPECT_EQ(Restock(cost), 1) << cost;
    // The paid restocks cost 20 + 40 + 80 + 80 = 220; the two refused ones took nothing.
    EXPECT_EQ(Wallet("hard"), 500 - 220);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(RestockWithAd(), 1);
    EXPECT_NE(RestockWithAd(), 1) << "two ads a day";
    // Four paid restocks and two with ads; the refused third ad is not counted.
    EXPECT_EQ(Int(Record(), "restockCount"), 6) << "ads count among the restocks";
}

TEST_P(TokenStoreTest, OpeningTheStoreKeepsItSeenUntilTheNextDay) {
    EXPECT_FALSE(Record().Find("shown")->AsBool());
    EXPECT_EQ(SendCommand(token, "s", "storeshown", Fields({{"storeId", store().storeId}})), 1);
    EXPECT_TRUE(Record().Find("shown")->AsBool());
    server->AddSeconds(86400);
    EXPECT_FALSE(Record().Find("shown")->AsBool()) << "a new day lays out new slots";
}

// The lambda names the cases after the stores; gtest needs these suffixes to be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(DailyStores, TokenStoreTest, testing::Values(kArena, kVersus),
                         [](const testing::TestParamInfo<DailyStore>& info) { return std::string(info.param.name); });

class VersusStoreTest : public TokenStoreFixture {
protected:
    const DailyStore& store() const override { return kVersus; }
};

TEST_F(VersusStoreTest, ASlotAboveTheTeamsLevelIsNotSold) {
    const Json locked = Slot(5);
    // Guards the test's premise: without a level requirement above 1 the refusal below would prove
    // nothing.
    ASSERT_GT(Int(locked, "tReq"), 1);
    Write("wallet", "versusTokens", 1000);
    // The slot's own cost is posted, so a wrong price is not the reason for the refusal.
    EXPECT_NE(Buy("f", 5, Int(locked, "cost")), 1);
    EXPECT_EQ(Wallet("versusTokens"), 1000);
}

}  // namespace
}  // namespace Kelvo::Local
