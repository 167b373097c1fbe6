/*
 * Buys daily gold plans with signed receipts and claims their days one by one against a local
 * server. The tests sign their receipts with the same key that the server is configured with, so a
 * refusal comes from the plan's rules and not from a bad signature. Days pass by advancing the
 * server's clock, and the purchase day counts as day 0. Payouts are checked as differences in the
 * player's gold, measured from a balance read after the purchase.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "local/server/players/PlayerClock.h"

namespace DailyGoldEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;

/// A server that checks receipts with the store's key, and a player who buys the 7-day plan of 60 gold a day.
class DailyGoldEndpointsTest : public LocalServerFixture {
protected:
    static constexpr const char* kStoreKey = "test store key";

    void Configure(GameServerSettings& settings) override { settings.storeKey = kStoreKey; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    // A receipt is "product|transaction|signature", the signature being the Base64 of an
    // HMAC-SHA256 over the first two parts, such as "kelvo.dailygold7|t1". The transaction tells
    // purchases apart: the same one again is a retry, a new one a new purchase.
    static std::string Receipt(const std::string& product, const std::string& transaction) {
        const std::string payload = product + "|" + transaction;
        return payload + "|" +
               Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(kStoreKey), Engine::AsBytes(payload)));
    }
    // Plan and product are separate arguments so that a test can pair a plan with a receipt for
    // something else.
    Json Buy(const std::string& plan, const std::string& product, const std::string& transaction) {
        return Post("buydailygold", {{"token", token},
                                     {"id", plan},
                                     {"inAppIdForValidation", product},
                                     {"receipt", Receipt(product, transaction)},
                                     {"price", "1,99 EUR"}});
    }
    // Gives the result code alone. The redeem field, which claims a missed day by ad, is left out
    // altogether unless asked for.
    int64_t Claim(int32_t dayId, bool redeem = false) {
        Engine::HttpFields form{{"token", token}, {"dayId", std::to_string(dayId)}};
        if (redeem) form.push_back({"isRedeem", "True"});
        return Post("claimdailygold", form).Find("id")->AsInt();
    }
    int32_t Hard() {
        Json reply = Post("getplayerdata", {{"token", token}});
        return Engine::JsonSerializer::Read<Engine::Ref<Kelvo::DatabasePlayerData>>(*reply.Find("playerData"))
            ->wallet->hard;
    }
    void NextDay() { server->AddSeconds(PlayerClock::kDay); }

    std::string token;
};

TEST_F(DailyGoldEndpointsTest, APlanIsSoldOnceForItsOwnProductAndStartsFromTheServersTable) {
    const Json bought = Buy("regular1", "kelvo.dailygold7", "t1");
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    const Json* plan = bought.Find("dailyGoldData");
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Find("days")->AsInt(), 7);
    EXPECT_EQ(plan->Find("gold")->AsInt(), 60);
    EXPECT_GT(plan->Find("purchasedTs")->AsInt(), 0);

    const Json again = Buy("regular1", "kelvo.dailygold7", "t1");
    EXPECT_EQ(again.Find("id")->AsInt(), 1);
    EXPECT_TRUE(again.Find("onlyShowRewards")->AsBool()) << "a retried purchase grants nothing again";
    // A signed receipt for the wrong product has its own code, 4052, while an unknown plan gets
    // the general 4000.
    EXPECT_EQ(Buy("regular2", "kelvo.dailygold7", "t2").Find("id")->AsInt(), 4052) << "a cheaper plan's receipt";
    EXPECT_EQ(Buy("nosuchplan", "kelvo.dailygold7", "t3").Find("id")->AsInt(), 4000);
}

TEST_F(DailyGoldEndpointsTest, EachLaterDayPaysOnceOnItsDayOrTheNextByAdAndTheLastDayPaysItsBonus) {
    ASSERT_EQ(Buy("regular1", "kelvo.dailygold7", "t1").Find("id")->AsInt(), 1);
    // Read after the purchase, so gold granted by buying is not counted among the claims.
    const int32_t start = Hard();
    EXPECT_EQ(Claim(0), 4000) << "the purchase day pays nothing more";
    NextDay();
    EXPECT_EQ(Claim(2), 4000) << "not a day ahead";
    EXPECT_EQ(Claim(1), 1);
    EXPECT_EQ(Claim(1), 4000) << "not twice";
    EXPECT_EQ(Hard(), start + 60);
    // Two days on it is day 3: day 1 is two days old and lost, day 2 was yesterday and can be had
    // by ad, and day 3 is claimed normally.
    NextDay();
    NextDay();
    EXPECT_EQ(Claim(1, true), 4000) << "a missed day only on the day after it";
    EXPECT_EQ(Claim(2, true), 1);
    EXPECT_EQ(Claim(3), 1);
    // Days 1, 2 and 3 at 60 each; the day claimed by ad pays the full amount.
    EXPECT_EQ(Hard(), start + 180);
    for (int i = 0; i < 4; ++i) NextDay();
    // Day 7 is past the plan's end: the last day, 6, is still claimed, with the closing bonus.
    EXPECT_EQ(Claim(5, true), 4000) << "day 5 was missed two days ago";
    EXPECT_EQ(Claim(6), 1);
    EXPECT_EQ(Claim(6), 4000);
    // The last day pays 120, its own 60 and a bonus of 60. Day 5 and the second claim of day 6 add
    // nothing.
    EXPECT_EQ(Hard(), start + 180 + 120);
}

TEST_F(DailyGoldEndpointsTest, ARunningPlanIsNotReplacedAndItsReceiptStaysOpen) {
    ASSERT_EQ(Buy("regular1", "kelvo.dailygold7", "t1").Find("id")->AsInt(), 1);
    NextDay();
    EXPECT_EQ(Buy("regular2", "kelvo.dailygold30", "t2").Find("id")->AsInt(), 4000)
        << "a second plan would drop the running plan's days";
    EXPECT_TRUE(Buy("regular1", "kelvo.dailygold7", "t1").Find("onlyShowRewards")->AsBool())
        << "a retried purchase of the running plan is still closed";
    // Taken after the refused plan and the retry, so the 60 below can come from the claim alone.
    const int32_t start = Hard();
    EXPECT_EQ(Claim(1), 1);
    EXPECT_EQ(Hard(), start + 60) << "the running plan's day still pays";
    // Six more days after day 1 make it day 7, when the last day is still open to claim. The plan
    // has to be paid out before another can replace it.
    for (int i = 0; i < 6; ++i) NextDay();
    EXPECT_EQ(Claim(6), 1);
    NextDay();
    // The same transaction t2 that was refused earlier. Had that refusal redeemed it, this would
    // be a retry with onlyShowRewards set and no new plan.
    const Json renewed = Buy("regular2", "kelvo.dailygold30", "t2");
    ASSERT_EQ(renewed.Find("id")->AsInt(), 1) << "once the plan is paid out, the open receipt buys the next one";
    EXPECT_FALSE(renewed.Find("onlyShowRewards")->AsBool());
    EXPECT_EQ(renewed.Find("dailyGoldData")->Find("days")->AsInt(), 30);
}

}  // namespace DailyGoldEndpointTests
