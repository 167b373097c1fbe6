/*
 * Buys from the daily and weekly deal stores, with free slots claimed bare and paid ones backed by
 * a signed receipt. The central rule is that a receipt pays for one grant: a refused purchase
 * leaves it usable, and a granted one sent again is answered as a success with onlyShowRewards set
 * and gives nothing more. The tests show this by sending one receipt to several slots and
 * comparing wallet and purchase counts before and after. They depend on the goods and products the
 * server deals into fixed slots.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/store/DealsDataRaw.h"
#include "local/server/players/PlayerClock.h"

namespace BuyDealEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

/// A player of the server's dealt stores, buying with receipts signed by the store's key.
class BuyDealEndpointTest : public LocalServerFixture {
protected:
    static constexpr const char* kStoreKey = "test store key";

    void Configure(GameServerSettings& settings) override { settings.storeKey = kStoreKey; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    // Signs "product|transaction" with the key the server is configured with and appends the
    // signature as a third part. Using the same transaction again stands for the same purchase, a
    // new one for another.
    static std::string Receipt(const std::string& product, const std::string& transaction) {
        const std::string payload = product + "|" + transaction;
        return payload + "|" +
               Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(kStoreKey), Engine::AsBytes(payload)));
    }
    Engine::Ref<Kelvo::DatabasePlayerData> PlayerData() {
        Json reply = Post("getplayerdata", {{"token", token}});
        return Engine::JsonSerializer::Read<Engine::Ref<Kelvo::DatabasePlayerData>>(*reply.Find("playerData"));
    }
    // Without a product the form has no purchase fields at all, which is how a free slot is
    // claimed. With one, the same product is sent as the item bought and as the one to validate,
    // so a mismatch can only be with the slot.
    Json Buy(const std::string& store, int slot, const std::string& product = "", const std::string& receipt = "") {
        Engine::HttpFields form{{"token", token}, {"store", store}, {"slotIndex", std::to_string(slot)}};
        if (!product.empty())
            form.insert(form.end(), {{"inAppId", product}, {"receipt", receipt}, {"inAppIdForValidation", product}});
        return Post("buydealstoreitem", form);
    }

    std::string token;
};

TEST_F(BuyDealEndpointTest, AFreeSlotIsGivenWithinItsLimitAndTheDailyStoreIsDealtAnewAtMidnight) {
    const auto before = PlayerData();
    ASSERT_FALSE(before->dealsData->daily.empty());
    // An empty price marks a free slot; the claim below sends no receipt and relies on it.
    ASSERT_TRUE(before->dealsData->daily[0]->inAppPrice.empty());
    const Json claimed = Buy("daily", 0);
    ASSERT_EQ(claimed.Find("id")->AsInt(), 1) << claimed.Dump();
    EXPECT_EQ(Buy("daily", 0).Find("id")->AsInt(), 4000) << "its limit is one a day";
    const auto after = PlayerData();
    EXPECT_EQ(after->wallet->soft, before->wallet->soft + 2000);
    EXPECT_EQ(after->dealsData->daily[0]->purchases, 1);
    EXPECT_EQ(Buy("daily", 1).Find("id")->AsInt(), 4000) << "a paid slot needs its receipt";
    // A store that does not exist and a slot past the end are plain refusals like the others.
    EXPECT_EQ(Buy("yearly", 0).Find("id")->AsInt(), 4000);
    EXPECT_EQ(Buy("daily", 99).Find("id")->AsInt(), 4000);

    server->AddSeconds(PlayerClock::kDay);
    // The new deal is seen on the first read after the day changes, with the slot's count back at
    // 0.
    EXPECT_EQ(PlayerData()->dealsData->daily[0]->purchases, 0);
    EXPECT_EQ(Buy("daily", 0).Find("id")->AsInt(), 1);
}

TEST_F(BuyDealEndpointTest, APaidSlotIsSoldOnceForAReceiptOfItsOwnProductAndItsLockNeedsOneRequirementMet) {
    const auto before = PlayerData();
    const Json bought = Buy("weekly", 1, "kelvo.deal.weekly", Receipt("kelvo.deal.weekly", "t1"));
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    const Json again = Buy("weekly", 1, "kelvo.deal.weekly", Receipt("kelvo.deal.weekly", "t1"));
    EXPECT_TRUE(again.Find("onlyShowRewards")->AsBool()) << "a retried purchase grants nothing again";
    // The receipt is genuine but for another slot's product. It must stay unredeemed, which the
    // next purchase proves by using the same transaction t2 on the slot that sells it.
    EXPECT_EQ(Buy("weekly", 1, "kelvo.deal.energy", Receipt("kelvo.deal.energy", "t2")).Find("id")->AsInt(), 4000)
        << "another slot's product is refused and kept open at the store";
    EXPECT_FALSE(
        Buy("daily", 1, "kelvo.deal.energy", Receipt("kelvo.deal.energy", "t2")).Find("onlyShowRewards")->AsBool())
        << "its receipt was not taken: its own slot is granted";
    const auto after = PlayerData();
    // The totals of the two grants together, weekly slot 1 and daily slot 1; the retry and the
    // refusal between them add nothing.
    EXPECT_EQ(after->wallet->hard, before->wallet->hard + 600);
    EXPECT_EQ(after->wallet->soft, before->wallet->soft + 50000);
    EXPECT_EQ(after->dealsData->weekly[1]->purchases, 1);
    // Level 10 or VIP 3: a new player has neither, and the receipt stays unredeemed for a later grant.
    EXPECT_EQ(Buy("weekly", 2, "kelvo.deal.raids", Receipt("kelvo.deal.raids", "t3")).Find("id")->AsInt(), 4000);
}

TEST_F(BuyDealEndpointTest, APurchaseSentAgainAfterItSoldTheSlotOutIsClosedWithoutAnotherGrant) {
    const auto before = PlayerData();
    const std::string receipt = Receipt("kelvo.deal.daily", "t1");
    ASSERT_EQ(Buy("daily", 2, "kelvo.deal.daily", receipt).Find("id")->AsInt(), 1);
    // The reply was lost and the game restarted: the same purchase under a new request.
    const Json again = Buy("daily", 2, "kelvo.deal.daily", receipt);
    ASSERT_EQ(again.Find("id")->AsInt(), 1) << again.Dump();
    EXPECT_TRUE(again.Find("onlyShowRewards")->AsBool());
    EXPECT_EQ(Buy("daily", 2, "kelvo.deal.daily", Receipt("kelvo.deal.daily", "t2")).Find("id")->AsInt(), 4000)
        << "a new purchase of the sold-out slot";
    const auto after = PlayerData();
    EXPECT_EQ(after->wallet->hard, before->wallet->hard + 120);
    EXPECT_EQ(after->dealsData->daily[2]->purchases, 1);
}

TEST_F(BuyDealEndpointTest, APaidPurchaseSentToASlotDealtAnewIsNeitherGrantedFreeGoodsNorLeftOpenOnceGranted) {
    const auto before = PlayerData();
    ASSERT_TRUE(before->dealsData->daily[0]->inAppPrice.empty());
    const std::string receipt = Receipt("kelvo.deal.daily", "t1");
    // The slot the purchase was made for now gives its goods for free: the receipt is not closed for them.
    EXPECT_EQ(Buy("daily", 0, "kelvo.deal.daily", receipt).Find("id")->AsInt(), 4000);
    EXPECT_EQ(PlayerData()->dealsData->daily[0]->purchases, 0);
    // The same receipt still buys its own product, so the refusal before did not redeem it.
    ASSERT_FALSE(Buy("daily", 2, "kelvo.deal.daily", receipt).Find("onlyShowRewards")->AsBool());
    // Granted, its reply lost, and sent again to a slot that now sells another product: closed without a grant.
    const Json again = Buy("daily", 1, "kelvo.deal.daily", receipt);
    ASSERT_EQ(again.Find("id")->AsInt(), 1) << again.Dump();
    EXPECT_TRUE(again.Find("onlyShowRewards")->AsBool());
    const auto after = PlayerData();
    // Unchanged soft currency shows that the free slot's 2000 was never given, and a single 120
    // gold that the receipt paid once.
    EXPECT_EQ(after->wallet->soft, before->wallet->soft);
    EXPECT_EQ(after->wallet->hard, before->wallet->hard + 120);
    EXPECT_EQ(after->dealsData->daily[1]->purchases, 0);
}

TEST_F(BuyDealEndpointTest, AGoldPurchaseThatReachesAVipLevelUnlocksTheSlotsOfThatLevel) {
    const Json gold = Post("buygold", {{"token", token},
                                       {"id", "gold5"},
                                       {"inAppIdForValidation", "kelvo.gold5"},
                                       {"receipt", Receipt("kelvo.gold5", "g1")}});
    ASSERT_EQ(gold.Find("id")->AsInt(), 1) << gold.Dump();
    // One gold purchase takes the player to level 3, exactly what the lock below asks for.
    EXPECT_EQ(PlayerData()->vipData->level, 3) << "500 points";
    // Level 10 or VIP 3.
    EXPECT_EQ(Buy("weekly", 2, "kelvo.deal.raids", Receipt("kelvo.deal.raids", "t1")).Find("id")->AsInt(), 1);
}

}  // namespace BuyDealEndpointTests
