#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace PurchaseEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

/// A server that checks receipts with the store's key.
class PurchaseEndpointsTest : public LocalServerFixture {
protected:
    static constexpr const char* kStoreKey = "test store key";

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
    static std::string Receipt(const std::string& product, const std::string& transaction, const std::string& key) {
        const std::string payload = product + "|" + transaction;
        return payload + "|" +
               Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(key), Engine::AsBytes(payload)));
    }
    Json BuyGold(const std::string& pack, const std::string& product, const std::string& receipt) {
        return Post("buygold", {{"token", token},
                                {"id", pack},
                                {"inAppIdForValidation", product},
                                {"receipt", receipt},
                                {"price", "0,99 EUR"}});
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
    EXPECT_EQ((*bought.Find("rewards"))[0].Find("amount")->AsInt(), 525);
    EXPECT_EQ(Hard(), before + 525);

    struct Case {
        std::string pack, product, receipt;
        int64_t code;
    };
    const std::vector<Case> refused = {
        {"gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t1", kStoreKey), 4051},         // the same transaction
        {"gold2", "kelvo.gold2", Receipt("kelvo.gold2", "t2", "a forger's key"), 4050},  // not signed by the store
        {"gold2", "kelvo.gold2", "kelvo.gold2|t3|", 4050},
        {"gold3", "kelvo.gold3", Receipt("kelvo.gold1", "t4", kStoreKey), 4052},  // paid for a cheaper pack
        {"gold3", "kelvo.gold1", Receipt("kelvo.gold1", "t5", kStoreKey), 4052},
        {"gold9", "kelvo.gold9", Receipt("kelvo.gold9", "t6", kStoreKey), 4000},
    };
    for (const Case& c : refused)
        EXPECT_EQ(BuyGold(c.pack, c.product, c.receipt).Find("id")->AsInt(), c.code) << c.receipt;
    EXPECT_EQ(Hard(), before + 525);
}

}  // namespace PurchaseEndpointTests
