/*
 * Buys gold packs and a gift from a running server with receipts that the tests sign themselves,
 * and checks what was granted, refused and counted. The fixture starts a second server that knows
 * the store key; the same key signs the good receipts and another one the forged. Purchases are
 * judged by the reply and by the player data read afresh. The clock is moved forward to carry
 * purchases past the end of a sale.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/players/PlayerSections.h"

namespace PurchaseEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

/// A server that checks receipts with the store's key.
class PurchaseEndpointsTest : public LocalServerFixture {
protected:
    static constexpr const char* kStoreKey = "test store key";

    // The base server is dropped before a new one opens the same database file with the store key
    // added. Signing in comes last, at the server the tests talk to.
    void SetUp() override {
        LocalServerFixture::SetUp();
        server.reset();
        GameServerSettings settings;
        settings.databaseFile = file;
        settings.identityKey = kKey;
        settings.storeKey = kStoreKey;
        server = std::make_unique<GameServer>(settings);
        ASSERT_TRUE(server->Start());
        token = SignIn("ann");
    }
    // Signs product and transaction together: for "kelvo.gold2" and "t1" the HMAC covers
    // "kelvo.gold2|t1", and its Base64 form follows a second bar. Changing either part, or the
    // key, gives a receipt whose signature no longer matches.
    static std::string Receipt(const std::string& product, const std::string& transaction, const std::string& key) {
        const std::string payload = product + "|" + transaction;
        return payload + "|" +
               Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(key), Engine::AsBytes(payload)));
    }
    Json BuyGold(const std::string& pack, const std::string& product, const std::string& receipt,
                 const std::string& saleId = "") {
        // The posted amount is far above what a pack holds, and the grants below show that it
        // decides nothing. A sale id goes along only when one is given.
        Engine::HttpFields form{{"token", token},     {"id", pack},          {"inAppIdForValidation", product},
                                {"receipt", receipt}, {"price", "0,99 EUR"}, {"amount", "999999"}};
        if (!saleId.empty()) form.push_back({"saleId", saleId});
        return Post("buygold", form);
    }
    int32_t Hard() {
        Json reply = Post("getplayerdata", {{"token", token}});
        return Engine::JsonSerializer::Read<Engine::Ref<Kelvo::DatabasePlayerData>>(*reply.Find("playerData"))
            ->wallet->hard;
    }

    std::string token;
};

TEST_F(PurchaseEndpointsTest, AGoldPackIsGrantedOnceForAReceiptOfTheStoreAndNeverForAnother) {
    const int32_t before = Hard();
    Json bought = BuyGold("gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t1", kStoreKey));
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    EXPECT_FALSE(bought.Find("onlyShowRewards")->AsBool());
    EXPECT_EQ((*bought.Find("rewards"))[0].Find("amount")->AsInt(), 1050) << "a pack's first purchase pays double";
    EXPECT_EQ(Hard(), before + 1050);

    struct Case {
        std::string pack, product, receipt;
        int64_t code;
    };
    // Signature failures give 4050, a genuine receipt for another product 4052, and a pack that
    // does not go with the posted product, or gold9, 4000. The last two carry good signatures, so
    // it is not the receipt that turns them down.
    const std::vector<Case> refused = {
        {"gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t2", "a forger's key"), 4050},  // not signed by the store
        {"gold2", "kelvo.gold2", "kelvo.gold2|t3|", 4050},
        {"gold3", "kelvo.gold3", Receipt("kelvo.gold1", "t4", kStoreKey), 4052},  // paid for a cheaper pack
        {"gold3", "kelvo.gold1", Receipt("kelvo.gold1", "t5", kStoreKey), 4000},  // kept open at the store
        {"gold9", "kelvo.gold9", Receipt("kelvo.gold9", "t6", kStoreKey), 4000},
    };
    for (const Case& c : refused)
        EXPECT_EQ(BuyGold(c.pack, c.product, c.receipt).Find("id")->AsInt(), c.code) << c.receipt;
    EXPECT_EQ(Hard(), before + 1050);
    // Transaction t5 was refused above for gold3. It is accepted here for gold1, so a refusal must
    // not use a transaction up.
    const Json own = BuyGold("gold1", "kelvo.gold1", Receipt("kelvo.gold1", "t5", kStoreKey));
    EXPECT_FALSE(own.Find("onlyShowRewards")->AsBool())
        << "a purchase sent for another pack was not taken: its own pack is granted";
    const int64_t granted = 1050 + (*own.Find("rewards"))[0].Find("amount")->AsInt();
    // The same transaction sent again, after a lost reply or a restart: taken, and nothing granted twice.
    const Json again = BuyGold("gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t1", kStoreKey));
    EXPECT_EQ(again.Find("id")->AsInt(), 1);
    EXPECT_TRUE(again.Find("rewards")->items().empty());
    EXPECT_TRUE(again.Find("onlyShowRewards")->AsBool());
    EXPECT_EQ(Hard(), before + granted);
    // Another player's copy of it is refused.
    token = SignIn("bob");
    EXPECT_EQ(BuyGold("gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t1", kStoreKey)).Find("id")->AsInt(), 4051);
}

TEST_F(PurchaseEndpointsTest, TheServerFindsTheBonusesOfAGoldPurchaseItselfAndCountsThePurchase) {
    // Uses up gold2's first-purchase doubling, so the cases below start from the plain 525 instead
    // of 1050.
    BuyGold("gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t1", kStoreKey));
    ASSERT_EQ(
        ControlRequest(*server, "sale", {{"id", "gold-week"}, {"bonus", "GoldStoreBonus"}, {"value", "1.5"}}).status,
        200);
    struct Case {
        std::string pack, transaction, saleId;
        int64_t gold;
    };
    // With the sale 525 * 1.5 = 787.5 becomes 788; a sale id that is not running leaves 525. Gold1
    // has not been bought yet in this test, so its 240 is for a first purchase made during the
    // sale.
    for (const Case& c : std::vector<Case>{{"gold2", "t2", "", 525},
                                           {"gold2", "t3", "gold-week", 788},  // 787.5 to even
                                           {"gold2", "t4", "old-sale", 525},
                                           {"gold1", "t5", "gold-week", 240}}) {
        const Json bought =
            BuyGold(c.pack, "kelvo." + c.pack, Receipt("kelvo." + c.pack, c.transaction, kStoreKey), c.saleId);
        EXPECT_EQ((*bought.Find("rewards"))[0].Find("amount")->AsInt(), c.gold) << c.transaction;
    }
    // Paid while the sale ran, sent once it had ended: the payment sheet's minutes keep the bonus, not an hour.
    server->AddSeconds(24 * 3600 + 5 * 60);
    EXPECT_EQ(
        (*BuyGold("gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t6", kStoreKey), "gold-week").Find("rewards"))[0]
            .Find("amount")
            ->AsInt(),
        788);
    // Now 25 hours and 5 minutes after the sale was set up, its id earns nothing more.
    server->AddSeconds(3600);
    EXPECT_EQ(
        (*BuyGold("gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t7", kStoreKey), "gold-week").Find("rewards"))[0]
            .Find("amount")
            ->AsInt(),
        525);
    const Json analytics = *Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("analyticsData");
    // Seven purchases: t1, the four cases t2 to t5, then t6 and t7. Only t5 was for gold1, which
    // leaves six times under gold2.
    EXPECT_EQ(analytics.Find("purchases")->AsInt(), 7);
    EXPECT_EQ(analytics.Find("purchasesMap")->Find("gold2")->Find("ts")->items().size(), 6u);
}

TEST_F(PurchaseEndpointsTest, AnAlienGiftBoughtAtTheStoreIsCountedOnceAsEveryStorePurchase) {
    const std::string player =
        Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    // Stored directly, so that the gift opened next is of the in-app kind; the assertion on its
    // type guards the rest of the test.
    server->Operate([&](GameDatabase& database) {
        PlayerSections::Write(database, player, "alienGiftDraw", Json::Parse(R"({"inApp": 1})"));
    });
    const Json opened = Post("openaliengift", {{"token", token}, {"watchedAd", "False"}, {"isAdAvailable", "True"}});
    ASSERT_EQ(opened.Find("type")->AsString(), "inApp");
    std::string product;
    server->Operate([&](GameDatabase& database) {
        product = PlayerSections::Read(database, player, "alienGiftOffer")->Find("storeId")->AsString();
    });
    const Engine::HttpFields claim{
        {"token", token}, {"inAppIdForValidation", product}, {"receipt", Receipt(product, "g1", kStoreKey)}};
    ASSERT_EQ(Post("claimaliengift", claim).Find("id")->AsInt(), 1);
    ASSERT_EQ(Post("claimaliengift", claim).Find("id")->AsInt(), 1) << "a retry after a lost reply";
    const Json analytics = *Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("analyticsData");
    EXPECT_EQ(analytics.Find("purchases")->AsInt(), 1);
    // Gifts are filed under the offer's price, where a gold pack is filed under its id.
    EXPECT_EQ(analytics.Find("purchasesMap")->Find(opened.Find("price")->AsString())->Find("ts")->items().size(), 1u);
}

}  // namespace PurchaseEndpointTests
