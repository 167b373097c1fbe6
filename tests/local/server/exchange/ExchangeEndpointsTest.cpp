/*
 * Spins the currency wheel through exchangegold and checks price, prize, daily limit, sale bonus
 * and the ad that doubles a prize. Prizes are random, so a test checks that the amount belongs to
 * the row's set and then follows that amount into the wallet. Spins are told apart by uid and ad
 * rewards by batch name, both numbered from one counter unless a test repeats a uid on purpose.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../LocalServerFixture.h"
#include "local/server/config/SheetStore.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// A VIP 4 player (two paid spins a day) over the built-in wheel: prices 0, 20, 40, 80, then 20 more each; the
/// first row's prizes are 55, 30, 12 and 3 thousand bucks, the second's 50, 30, 16 and 4 thousand.
class ExchangeEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("wheel");
        playerId = Data().Find("playerData")->Find("playerId")->AsString();
        GameDatabase database(file);
        // Both purses start at known amounts, so the tests can check exact sums; the points below
        // set the VIP level that decides the daily limit.
        PlayerSections::Write(database, playerId, "wallet", Json::Parse(R"({"hard":100,"soft":0})"));
        PlayerSections::Write(database, playerId, "vipData", Json::Parse(R"({"points":1050})"));
    }
    Json Data() { return Post("getplayerdata", {{"token", token}}); }
    int64_t Wallet(const char* purse) { return Data().Find("playerData")->Find("wallet")->Find(purse)->AsInt(); }
    // An empty uid gets a fresh one from the counter and makes a new spin; a test passes its own
    // to send the same spin twice.
    Json Spin(const Engine::HttpFields& fields, const std::string& uid = {}) {
        Engine::HttpFields form{{"token", token}, {"uid", uid.empty() ? "spin-" + std::to_string(++requests) : uid}};
        form.insert(form.end(), fields.begin(), fields.end());
        return Post("exchangegold", form);
    }
    // Returns the result code. Each call is a new batch, so a refusal is the server's judgement of
    // the claim and not a replayed answer.
    int64_t DoubleAd(int64_t amount) {
        return SendCommand(
            token, "ad-" + std::to_string(++requests), "watchcurrencyadreward",
            Fields({{"currency", "Soft"}, {"amount", std::to_string(amount)}, {"source", "Spin_Double_Reward"}}));
    }

    std::string token;
    std::string playerId;
    int requests = 0;
};

TEST_F(ExchangeEndpointsTest, EachSpinIsPaidAtTheServersPriceOnceAndWinsOneOfItsRowsPrizes) {
    const std::set<int64_t> firstRow{55000, 30000, 12000, 3000};
    const Json free = Spin({{"isFree", "true"}}, "free");
    ASSERT_EQ(free.Find("id")->AsInt(), 1) << free.Dump();
    const int64_t won = free.Find("softAmount")->AsInt();
    EXPECT_TRUE(firstRow.contains(won)) << won;
    // The whole replies are compared, so a second draw with another prize would show, and the
    // wallet check below would show a second payment.
    EXPECT_EQ(Spin({{"isFree", "true"}}, "free").Dump(), free.Dump()) << "a retry is the same spin";
    EXPECT_EQ(Spin({{"isFree", "true"}}).Find("id")->AsInt(), 4000) << "the free spin waits for its interval";
    EXPECT_EQ(Wallet("soft"), won);

    EXPECT_EQ(Spin({{"cost", "5"}}).Find("id")->AsInt(), 4000) << "the first paid spin costs 0";
    const Json paid = Spin({{"cost", "0"}});
    ASSERT_EQ(paid.Find("id")->AsInt(), 1) << paid.Dump();
    EXPECT_TRUE(firstRow.contains(paid.Find("softAmount")->AsInt()));
    const Json second = Spin({{"cost", "20"}}, "second");
    ASSERT_EQ(second.Find("id")->AsInt(), 1) << second.Dump();
    EXPECT_TRUE((std::set<int64_t>{50000, 30000, 16000, 4000}).contains(second.Find("softAmount")->AsInt()));
    EXPECT_EQ(Spin({{"cost", "20"}}, "second").Dump(), second.Dump());
    // 40 is the right third price and 80 hard are left, so the daily limit is what refuses it. The
    // free spin is not counted among the two.
    EXPECT_EQ(Spin({{"cost", "40"}}).Find("id")->AsInt(), 4000) << "VIP 4 spins twice a day";
    // 100 - 0 - 20; the refused spins and the retry of "second" took nothing.
    EXPECT_EQ(Wallet("hard"), 80);
    EXPECT_EQ(Wallet("soft"), won + paid.Find("softAmount")->AsInt() + second.Find("softAmount")->AsInt());
    EXPECT_EQ(Data().Find("playerData")->Find("exchangeData")->Find("spins")->AsInt(), 2);

    server->AddSeconds(24 * 3600);
    EXPECT_EQ(Data().Find("playerData")->Find("exchangeData")->Find("spins")->AsInt(), 0) << "a new day";
    EXPECT_EQ(Spin({{"cost", "0"}}).Find("id")->AsInt(), 1);
}

TEST_F(ExchangeEndpointsTest, ASpinWithoutAPrizeKeepsItsPrice) {
    // The server is stopped before its sheet changes and started again afterwards to run on the
    // edited table. The inner scope closes the test's own database first.
    server.reset();
    {
        GameDatabase database(file);
        SheetStore(database).EditCell("SpinsConfig", "2", "common", "0");
    }
    Restart();
    ASSERT_EQ(Spin({{"cost", "0"}}).Find("id")->AsInt(), 1);
    // The price is right and affordable, so the refusal comes from the empty row. It must leave
    // both the 100 hard and the count of one spin as they were.
    EXPECT_EQ(Spin({{"cost", "20"}}).Find("id")->AsInt(), 4000) << "the second row's wheel has no prizes";
    EXPECT_EQ(Wallet("hard"), 100);
    EXPECT_EQ(Data().Find("playerData")->Find("exchangeData")->Find("spins")->AsInt(), 1);
}

TEST_F(ExchangeEndpointsTest, ARunningWheelBonusSaleThatTheSpinNamesRaisesItsPrize) {
    const std::set<int64_t> firstRow{55000, 30000, 12000, 3000};
    ASSERT_EQ(
        ControlRequest(*server, "sale", {{"id", "wheel-week"}, {"bonus", "BucksWheelBonus"}, {"value", "1.5"}}).status,
        200);
    const int64_t plain = Spin({{"isFree", "true"}}).Find("softAmount")->AsInt();
    EXPECT_TRUE(firstRow.contains(plain)) << "a spin that names no sale wins a sector's amount";
    const Json raised = Spin({{"cost", "0"}, {"rewardSaleId", "wheel-week"}});
    ASSERT_EQ(raised.Find("id")->AsInt(), 1) << raised.Dump();
    const int64_t won = raised.Find("softAmount")->AsInt();
    // Undoes the 1.5 bonus: a 55000 sector pays 82500, and 82500 * 2 / 3 is 55000 again.
    EXPECT_TRUE(firstRow.contains(won * 2 / 3)) << won;
    // The integer division above drops remainders, so 82501 would pass it as well; a true raised
    // prize divides by 3 evenly.
    EXPECT_EQ(won % 3, 0) << won;
    EXPECT_EQ(Wallet("soft"), plain + won);
    // This is the second paid spin, so the second row applies. Its raised amounts would be 75000,
    // 45000, 24000 and 6000, none of which is in the set.
    const int64_t ended = Spin({{"cost", "20"}, {"rewardSaleId", "old-sale"}}).Find("softAmount")->AsInt();
    EXPECT_TRUE((std::set<int64_t>{50000, 30000, 16000, 4000}).contains(ended)) << "a sale that does not run";
}

TEST_F(ExchangeEndpointsTest, TheAdDoublesOnlyTheDaysFirstSpinAndOnlyOnce) {
    const int64_t won = Spin({{"isFree", "true"}}).Find("softAmount")->AsInt();
    // The refused claim does not use up the reward: the exact amount is still paid next.
    EXPECT_EQ(DoubleAd(won + 1), 4000) << "no more than the prize";
    EXPECT_EQ(DoubleAd(won), 1);
    EXPECT_EQ(DoubleAd(won), 4000) << "once";
    EXPECT_EQ(Wallet("soft"), 2 * won);
    const int64_t next = Spin({{"cost", "0"}}).Find("softAmount")->AsInt();
    EXPECT_EQ(DoubleAd(next), 4000) << "the day's second spin";
    EXPECT_EQ(Wallet("soft"), 2 * won + next);
}

}  // namespace
}  // namespace Kelvo::Local
