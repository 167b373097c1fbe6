/*
 * Buys from the arena store and restocks it as a client would, then reads wallet and slots back
 * from the player data. Purchases are sent as commands with an id and restocks as plain requests,
 * and both post the price the client believes in, which must match the server's. States that are
 * hard to reach by play, such as a set balance or goods that cannot be granted, are written
 * straight into the player's sections between requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// The arena store of the local server, over real HTTP: the server lays out the slots and takes its own prices.
class ArenaStoreTest : public LocalServerFixture {
protected:
    void Configure(GameServerSettings& settings) override { settings.control = true; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    // Changes three balances and writes the whole record back, so the rest of the wallet stays as
    // it was.
    void SetWallet(int64_t tokens, int64_t hard) {
        server->Operate([&](GameDatabase& database) {
            Json wallet = *PlayerSections::Read(database, playerId, "wallet");
            wallet["arenaTokens"] = tokens;
            wallet["hard"] = hard;
            // Starting from zero makes the soft currency found later equal to what the store has
            // granted.
            wallet["soft"] = 0;
            PlayerSections::Write(database, playerId, "wallet", wallet);
        });
    }
    // The command id marks one purchase. A test needs a new id for each purchase it means to make,
    // since a repeated id is answered without selling again.
    int Buy(const std::string& commandId, int index, int64_t cost) {
        return SendCommand(token, commandId, "buyarenastoreitem",
                           Fields({{"itemIndex", std::to_string(index)}, {"tokenCost", std::to_string(cost)}}));
    }
    /// A slot's figures are written under short keys ("n" its limit, "p" its purchases); -1 for a missing one.
    static int64_t Int(const Json& object, const char* key) {
        const Json* value = object.Find(key);
        return value ? value->AsInt() : -1;
    }

    std::string token;
    std::string playerId;
};

TEST_F(ArenaStoreTest, ASlotSellsForTheServersTokenPriceOnceWithinItsLimit) {
    const Json slots = *PlayerData().Find("arenaData")->Find("slots");
    ASSERT_GE(slots.size(), 2u) << "the day's slots come with the player data";
    const Json& slot = slots[0];
    const int64_t price = Int(slot, "cost"), limit = Int(slot, "n");
    const int64_t soft = Int(*slot.Find("item"), "amount");
    ASSERT_EQ(Int(*slot.Find("item"), "type"), 1) << "the first slot sells soft currency";
    // Holds one price more than the whole limit costs. With a price of 30 and a limit of 2 that is
    // 90 tokens, of which 30 remain after the last sale, so the refusal at the end can come from
    // the limit and not from an empty wallet.
    SetWallet(price * (limit + 1), 0);

    EXPECT_NE(Buy("c0", 0, price - 1), 1) << "a posted price that is not the slot's";
    EXPECT_NE(Buy("c1", 99, price), 1) << "no such slot";
    EXPECT_EQ(Buy("c2", 0, price), 1);
    // The same id as the purchase before. It reports success, and the balance below is lower by a
    // single price.
    EXPECT_EQ(Buy("c2", 0, price), 1) << "a retried command is answered, not granted again";
    Json data = PlayerData();
    EXPECT_EQ(Int(*data.Find("wallet"), "arenaTokens"), price * limit);
    EXPECT_EQ(Int(*data.Find("wallet"), "soft"), soft);
    EXPECT_EQ(Int((*data.Find("arenaData")->Find("slots"))[0], "p"), 1);

    // Starts at 1 because the first purchase of the limit was made above, and builds a new id for
    // each round.
    for (int64_t i = 1; i < limit; ++i) EXPECT_EQ(Buy("d" + std::to_string(i), 0, price), 1);
    EXPECT_NE(Buy("e", 0, price), 1) << "sold out";
    data = PlayerData();
    EXPECT_EQ(Int(*data.Find("wallet"), "arenaTokens"), price);
    EXPECT_EQ(Int(*data.Find("wallet"), "soft"), soft * limit);
}

TEST_F(ArenaStoreTest, ATooPoorOrUngrantablePurchaseKeepsTheTokens) {
    PlayerData();
    // Built as the model type and put through the serializer, so the stored slot has the keys the
    // server reads rather than keys spelled out by hand.
    auto slot = Engine::New<ArenaStoreItemRaw>();
    slot->item = Engine::New<DatabaseReward>();
    // Experience for a hero the player lacks cannot be granted.
    slot->item->type = RewardType::HeroExperience;
    slot->item->param = "Nobody";
    slot->item->amount = 50;
    slot->price = 30;
    slot->maxPurchases = 1;
    server->Operate([&](GameDatabase& database) {
        Json arena = *PlayerSections::Read(database, playerId, "arenaData");
        // Replaces the whole list, which leaves this slot at index 0.
        arena["slots"] = Engine::JsonSerializer::Write(std::vector{slot});
        PlayerSections::Write(database, playerId, "arenaData", arena);
    });
    SetWallet(20, 0);
    EXPECT_NE(Buy("a", 0, 30), 1) << "too few tokens";
    // Now 100 tokens cover the price of 30, so the goods themselves are the reason left for a
    // refusal.
    SetWallet(100, 0);
    EXPECT_NE(Buy("b", 0, 30), 1);
    const Json data = PlayerData();
    EXPECT_EQ(Int(*data.Find("wallet"), "arenaTokens"), 100) << "no goods, no tokens taken";
    // The purchase count must stay at 0 as well, or the refused attempt would use up the slot's
    // limit of one.
    EXPECT_EQ(Int((*data.Find("arenaData")->Find("slots"))[0], "p"), 0);
}

TEST_F(ArenaStoreTest, RestocksTakeTheDaysNextGoldPriceAndAdsAreLimited) {
    PlayerData();
    SetWallet(100, 200);
    // Gives the player VIP points without going through a purchase; the level is not written, only
    // the points.
    const auto restocksOfVip = [&](int64_t points) {
        server->Operate([&](GameDatabase& database) {
            // A player may have no VIP record yet, so an empty object stands in for it.
            Json vip = PlayerSections::Read(database, playerId, "vipData").value_or(Json::Object());
            vip["points"] = points;
            PlayerSections::Write(database, playerId, "vipData", vip);
        });
    };
    EXPECT_NE(Int(Post("restockarenastore", {{"token", token}, {"cost", "20"}}), "id"), 1)
        << "VIP level 0 has no restocks";
    restocksOfVip(350000);
    // Uses up a purchase of slot 0, so that a count of 0 after the restock shows newly laid out
    // slots.
    ASSERT_EQ(Buy("a", 0, Int((*PlayerData().Find("arenaData")->Find("slots"))[0], "cost")), 1);
    const auto restock = [&](const std::string& cost) {
        return Post("restockarenastore", {{"token", token}, {"cost", cost}});
    };
    EXPECT_NE(Int(restock("1"), "id"), 1) << "the posted cost is not the first restock's 20";
    const Json reply = restock("20");
    ASSERT_EQ(Int(reply, "id"), 1) << reply.Dump();
    const Json& arena = *reply.Find("arenaData");
    EXPECT_EQ(Int(arena, "restockCount"), 1);
    EXPECT_EQ(Int(arena.Find("slots")->items()[0], "p"), 0) << "fresh slots";
    EXPECT_EQ(Int(*PlayerData().Find("wallet"), "hard"), 180);
    // The price follows the number of restocks, so the 20 that was right a moment ago is refused
    // and costs nothing: 200 - 20 - 40 leaves the 140 checked below.
    EXPECT_NE(Int(restock("20"), "id"), 1) << "the second restock costs 40";
    EXPECT_EQ(Int(restock("40"), "id"), 1);
    EXPECT_EQ(Int(*PlayerData().Find("wallet"), "hard"), 140);

    for (int i = 0; i < 2; ++i) EXPECT_EQ(Int(Post("restockarenastorewithad", {{"token", token}}), "id"), 1);
    EXPECT_NE(Int(Post("restockarenastorewithad", {{"token", token}}), "id"), 1) << "two ads a day";
    // Two restocks paid in gold and two by ads make 4; the refused requests add nothing.
    EXPECT_EQ(Int(*PlayerData().Find("arenaData"), "restockCount"), 4) << "ads count among the restocks";
}

TEST_F(ArenaStoreTest, OpeningTheStoreKeepsItSeenUntilTheNextDay) {
    EXPECT_FALSE(PlayerData().Find("arenaData")->Find("shown")->AsBool());
    EXPECT_EQ(SendCommand(token, "s", "storeshown", Fields({{"storeId", "arena"}})), 1);
    EXPECT_TRUE(PlayerData().Find("arenaData")->Find("shown")->AsBool());
    // A full day crosses exactly one midnight, whatever the hour the test starts at.
    server->AddSeconds(86400);
    EXPECT_FALSE(PlayerData().Find("arenaData")->Find("shown")->AsBool()) << "a new day lays out new slots";
}

}  // namespace
}  // namespace Kelvo::Local
