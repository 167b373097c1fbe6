/*
 * Buys growth funds with signed receipts, claims their tiers and marks them as seen, then reads
 * the player's records back to see what was kept. A purchase depends on the fund, the product in
 * the receipt and the transaction, which the helpers let a test vary separately. Tier claims
 * depend on the fund being bought and on the player's level, which is raised through a control
 * request.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "local/server/control/ControlRequests.h"

namespace GrowthFundEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

/// A server that checks receipts with the store's key, and a player at level 1 who buys the first growth fund,
/// whose tiers pay 200, 400, 600 gold at levels 5, 10, 15 and so on.
class GrowthFundEndpointsTest : public LocalServerFixture {
protected:
    static constexpr const char* kStoreKey = "test store key";

    // The same key signs the receipts below, so the server accepts them as the store's.
    void Configure(GameServerSettings& settings) override { settings.storeKey = kStoreKey; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("fund");
    }
    // Builds product|transaction|signature, for example "kelvo.growthfund1|t1|" followed by the
    // Base64 of an HMAC-SHA256. The signature covers both leading parts, so neither can change
    // without a new one.
    static std::string Receipt(const std::string& product, const std::string& transaction) {
        const std::string payload = product + "|" + transaction;
        return payload + "|" +
               Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(kStoreKey), Engine::AsBytes(payload)));
    }
    // Fund and product are separate arguments so that a test can offer one fund's receipt for
    // another.
    Json Buy(const std::string& fund, const std::string& product, const std::string& transaction) {
        return Post("purchasegrowthfund", {{"token", token},
                                           {"id", fund},
                                           {"inAppIdForValidation", product},
                                           {"receipt", Receipt(product, transaction)},
                                           {"price", "9,99 EUR"}});
    }
    int64_t Command(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields) {
        return SendCommand(token, "b" + std::to_string(++batches), name, Fields(fields));
    }
    int64_t Claim(const std::string& tier, const std::string& fund = "GrowthFund1") {
        return Command("claimgrowthfund", {{"tier", tier}, {"fundId", fund}});
    }
    // levelIndex counts from 0, so the number of levels to add is level - 1 - levelIndex: from
    // level 1 to 10 it is 9, and from 10 to 15 it is 5. A failed ASSERT here leaves just this
    // helper, and the calling test goes on.
    void ReachLevel(int32_t level) {
        const std::string levels = std::to_string(level - 1 - Player()->player->levelIndex);
        ASSERT_EQ(
            ControlRequest(*server, "give", {{"section", "player"}, {"path", "level"}, {"amount", levels}}).status,
            200);
    }
    // Posts for the data on every call, so each check sees what the server holds at that moment.
    Engine::Ref<Kelvo::DatabasePlayerData> Player() {
        Json reply = Post("getplayerdata", {{"token", token}});
        return Engine::JsonSerializer::Read<Engine::Ref<Kelvo::DatabasePlayerData>>(*reply.Find("playerData"));
    }
    // A fund the player has no record of yields a new default record, so checks can read its
    // fields without testing for absence.
    Engine::Ref<Kelvo::OneFundDataRaw> Fund(const std::string& id = "GrowthFund1") {
        const auto funds = Player()->growthFundsData;
        const auto found = funds->funds.find(id);
        return found == funds->funds.end() ? Engine::New<Kelvo::OneFundDataRaw>() : found->second;
    }

    std::string token;
    int batches = 0;
};

TEST_F(GrowthFundEndpointsTest, AFundIsSoldOnceForItsOwnProductWithItsVipPoints) {
    // The receipt is genuine but names the other product, which gets 4052; an unknown fund gets
    // 4000.
    EXPECT_EQ(Buy("GrowthFund2", "kelvo.growthfund1", "t0").Find("id")->AsInt(), 4052) << "the cheaper fund's receipt";
    EXPECT_EQ(Buy("NoSuchFund", "kelvo.growthfund1", "t0").Find("id")->AsInt(), 4000);
    EXPECT_FALSE(Fund()->bought);
    const int32_t vip = Player()->vipData->points;
    const Json bought = Buy("GrowthFund1", "kelvo.growthfund1", "t1");
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    EXPECT_FALSE(bought.Find("onlyShowRewards")->AsBool());
    EXPECT_TRUE(Fund()->bought);
    EXPECT_EQ(Player()->vipData->points, vip + 300);
    const Json again = Buy("GrowthFund1", "kelvo.growthfund1", "t1");
    EXPECT_EQ(again.Find("id")->AsInt(), 1);
    EXPECT_TRUE(again.Find("onlyShowRewards")->AsBool()) << "a retried purchase grants nothing again";
    EXPECT_EQ(Buy("GrowthFund1", "kelvo.growthfund1", "t2").Find("id")->AsInt(), 4000)
        << "a second purchase of a fund held is refused, its receipt left open";
    EXPECT_EQ(Player()->vipData->points, vip + 300);
    // Reuses t2 from the refused purchase; onlyShowRewards is false, so this counts as a new
    // purchase and not as a retry.
    EXPECT_FALSE(Buy("GrowthFund2", "kelvo.growthfund2", "t2").Find("onlyShowRewards")->AsBool())
        << "the refused transaction was not taken: it still buys another fund";
}

TEST_F(GrowthFundEndpointsTest, TiersArePaidInOrderOnceTheirLevelIsReachedAndEachOnce) {
    ReachLevel(10);
    const int32_t start = Player()->wallet->hard;
    // The results of the claims are left unread in this test; the stored tier index and the gold
    // show what each one did.
    Claim("1");
    EXPECT_EQ(Fund()->tierIndex, 0) << "not before the fund is bought";
    ASSERT_EQ(Buy("GrowthFund1", "kelvo.growthfund1", "t1").Find("id")->AsInt(), 1);
    // Tier 1 is still unpaid, so this must do nothing although level 10 is enough for tier 2. Had
    // it been paid, the balance below would be above 200.
    Claim("2");
    Claim("1");
    Claim("1");  // a retry after a lost reply
    EXPECT_EQ(Fund()->tierIndex, 1);
    EXPECT_EQ(Player()->wallet->hard, start + 200);
    Claim("2");
    Claim("3");
    EXPECT_EQ(Fund()->tierIndex, 2) << "tier 3 waits for level 15";
    // 200 for tier 1 and 400 for tier 2, the same tier 2 claim that was passed over earlier.
    EXPECT_EQ(Player()->wallet->hard, start + 600);
    ReachLevel(15);
    Claim("3");
    // 200 + 400 + 600, once level 15 opens the third tier.
    EXPECT_EQ(Player()->wallet->hard, start + 1200);
}

TEST_F(GrowthFundEndpointsTest, SeenMarksAreKeptWithinTheFundsTiers) {
    Command("growthfundseen", {{"id", "GrowthFund1"}});
    Command("growthfundtierseen", {{"id", "GrowthFund1"}, {"tier", "2"}});
    // A lower tier sent after a higher one does not move the mark back: it stays at 2.
    Command("growthfundtierseen", {{"id", "GrowthFund1"}, {"tier", "1"}});
    EXPECT_TRUE(Fund()->wasSeen);
    EXPECT_EQ(Fund()->tierSeen, 2);
    Command("growthfundtierseen", {{"id", "GrowthFund1"}, {"tier", "99"}});
    // A tier beyond the fund's end is held to 6 instead of being stored as 99.
    EXPECT_EQ(Fund()->tierSeen, 6);
    EXPECT_FALSE(Fund("GrowthFund2")->wasSeen);
}

}  // namespace GrowthFundEndpointTests
