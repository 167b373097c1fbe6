/*
 * Drives the crate endpoints through a local server and checks prices, limits, rewards and what is
 * left in the wallet. The fixture signs a player in, then writes wallet and tutorial sections
 * straight into the game's database file, so each test starts from known balances. Requests go out
 * through small form builders, and effects are read back with a fresh getplayerdata rather than
 * from the purchase reply alone. Time moves by advancing the server's clock, which is how daily
 * limits, the event month and the arena's rotation are reached. In these tests a reply id of 1
 * means granted and 4000 means refused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../LocalServerFixture.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// A signed-in player over the built-in crate tables: the hero crate costs 150 gold, ten of them 1350, one free a
/// day; the item crate opens once a day for an ad.
class CrateEndpointsTest : public LocalServerFixture {
protected:
    // The sign-in has to come first: it yields the token that Data() sends, and Data() yields the
    // player id under which the sections are written. The 1600 gold is chosen for the first test:
    // two single crates leave 1300, just short of the 1350 that ten cost.
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("crates");
        playerId = Data().Find("playerData")->Find("playerId")->AsString();
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, "wallet", Json::Parse(R"({"hard":1600,"soft":100})"));
        SetTutorialsDone(true);
    }
    // Switches a single lesson, "reload", while the other three stay done, so false means exactly
    // one lesson is left. The flag is spliced in as a bare word, which makes it a JSON boolean and
    // not a string.
    void SetTutorialsDone(bool done) {
        GameDatabase database(file);
        const std::string flag = done ? "true" : "false";
        PlayerSections::Write(database, playerId, "tutorial",
                              Json::Parse(R"({"tuts":{"tutMission":true,"sniper":true,"reload":)" + flag +
                                          R"(,"mainDailyTasks":true}})"));
    }
    Json Data() { return Post("getplayerdata", {{"token", token}}); }
    // Each call gets a new uid, so two equal purchases count as two requests. A test that wants a
    // retry has to post its own form with a fixed uid instead.
    Json Buy(const Engine::HttpFields& fields) {
        Engine::HttpFields form{{"token", token}, {"uid", "buy-" + std::to_string(++requests)}};
        form.insert(form.end(), fields.begin(), fields.end());
        return Post("buycrate", form);
    }
    int64_t Hard() { return Data().Find("playerData")->Find("wallet")->Find("hard")->AsInt(); }
    // The amounts the client says it pays, with gold as the one that varies. The server holds them
    // against its own price, so a wrong amount is a refusal and not a discount.
    static Engine::HttpFields Spent(const std::string& hard) {
        return {{"softSpent", "0"},
                {"hardSpent", hard},
                {"primaryTokenSpent", "0"},
                {"secondaryTokenSpent", "0"},
                {"arenaTokenSpent", "0"}};
    }
    // The first list is taken by value and extended, so the caller's own list is unchanged and can
    // be used again, as the arena test does in its loop.
    static Engine::HttpFields With(Engine::HttpFields fields, const Engine::HttpFields& more) {
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    }

    std::string token;
    std::string playerId;
    // Shared by purchases and free claims; the "buy-" and "free-" prefixes keep their uids apart.
    int requests = 0;
};

TEST_F(CrateEndpointsTest, AHeroCrateCostsTheTablesPriceOnceAndHoldsWhatTheServerRolled) {
    EXPECT_EQ(Buy(With({{"crateId", "1"}}, Spent("1"))).Find("id")->AsInt(), 4000);  // not the table's price
    // The amount is right here, but the crate has not been bought yet, so the buy-again form is
    // refused. The same form passes at the end of this test, after one purchase.
    EXPECT_EQ(Buy(With({{"crateId", "1"}, {"isAgain", "True"}}, Spent("150"))).Find("id")->AsInt(), 4000);
    EXPECT_EQ(Buy({{"crateId", "99"}}).Find("id")->AsInt(), 4000);
    // None of the three refusals may touch the wallet.
    EXPECT_EQ(Hard(), 1600);

    // Built by hand, not with Buy, because the retry below must carry the same uid.
    const Engine::HttpFields form = With({{"token", token}, {"uid", "one-crate"}, {"crateId", "1"}}, Spent("150"));
    const Json bought = Post("buycrate", form);
    ASSERT_EQ(bought.Find("id")->AsInt(), 1);
    const Json& rewards = *bought.Find("crateRewards");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Find("type")->AsInt(), 0);
    const std::string hero = rewards[0].Find("reward")->Find("param")->AsString();
    const int64_t amount = rewards[0].Find("reward")->Find("amount")->AsInt();
    EXPECT_GE(amount, 3);
    // A retry of the same request is answered with the same crate and pays nothing again.
    EXPECT_EQ(Post("buycrate", form).Dump(), bought.Dump());
    const Json data = Data();
    // 1600 - 150 = 1450 after two posts of the form; a second charge would show as 1300.
    EXPECT_EQ(data.Find("playerData")->Find("wallet")->Find("hard")->AsInt(), 1450);
    // The card count must equal the rolled amount exactly, so this also fails if the retry adds
    // the cards a second time.
    EXPECT_EQ(data.Find("playerData")->Find("cards")->Find("cards")->Find(hero)->AsInt(), amount);
    EXPECT_EQ(data.Find("playerData")->Find("crates")->Find("crateData")->Find("1")->Find("buys")->AsInt(), 1);

    // Bought once, the buy-again price is open.
    EXPECT_EQ(Buy(With({{"crateId", "1"}, {"isAgain", "True"}}, Spent("150"))).Find("id")->AsInt(), 1);
    // 1450 - 150 for the second crate leaves 1300, so the stated price is right and the balance
    // alone falls short of 1350.
    EXPECT_EQ(Buy(With({{"crateId", "2"}}, Spent("1350"))).Find("id")->AsInt(), 4000);  // 1300 gold left
}

TEST_F(CrateEndpointsTest, TenCratesCompleteABonusStep) {
    const Json bought = Buy(With({{"crateId", "2"}}, Spent("1350")));
    ASSERT_EQ(bought.Find("id")->AsInt(), 1) << bought.Dump();
    const Json& rewards = *bought.Find("crateRewards");
    // Ten rolled rewards and then the bonus, which comes last at index 10 and has a type of its
    // own.
    ASSERT_EQ(rewards.size(), 11u) << bought.Dump();
    EXPECT_EQ(rewards[10].Find("type")->AsInt(), 2);
    EXPECT_EQ(rewards[10].Find("reward")->Find("amount")->AsInt(), 10);
    const Json data = Data();
    const Json* bonus = data.Find("playerData")->Find("crates")->Find("bonusRewardCrateData")->Find("HeroCrate");
    ASSERT_TRUE(bonus);
    // Ten crates fill the step exactly: the index moves on to 1 and the progress starts again at
    // 0, with nothing carried over.
    EXPECT_EQ(bonus->Find("index")->AsInt(), 1);
    EXPECT_EQ(bonus->Find("progress")->AsInt(), 0);
}

TEST_F(CrateEndpointsTest, FreeAndAdCratesKeepTheirLimits) {
    // Captures by reference so that the counter advances and every claim is a new request; with a
    // repeated uid the second claim could be answered as a retry instead of meeting the daily
    // limit.
    const auto claim = [&] {
        return Post("claimfreecrate",
                    {{"token", token}, {"uid", "free-" + std::to_string(++requests)}, {"crateId", "1"}});
    };
    EXPECT_EQ(claim().Find("id")->AsInt(), 1);
    EXPECT_EQ(claim().Find("id")->AsInt(), 4000);  // the day's crate is taken
    server->AddSeconds(2 * 86400);
    EXPECT_EQ(claim().Find("id")->AsInt(), 1);
    EXPECT_EQ(Post("claimfreecrate", {{"token", token}, {"crateId", "2"}}).Find("id")->AsInt(), 4000);

    // The buy-again flag is accepted here although crate 3 was never bought, unlike in a gold
    // purchase of crate 1.
    EXPECT_EQ(Buy({{"crateId", "3"}, {"isAgain", "True"}, {"isAd", "1"}, {"saleId", ""}}).Find("id")->AsInt(), 1);
    EXPECT_EQ(Buy({{"crateId", "3"}, {"isAgain", "True"}, {"isAd", "1"}, {"saleId", ""}}).Find("id")->AsInt(), 4000);
    EXPECT_EQ(Buy({{"crateId", "1"}, {"isAd", "1"}}).Find("id")->AsInt(), 4000);  // no ads for hero crates
    // One day is enough to open the ad crate again, and it is then sold without the buy-again flag
    // too.
    server->AddSeconds(86400);
    EXPECT_EQ(Buy({{"crateId", "3"}, {"isAd", "1"}}).Find("id")->AsInt(), 1);
}

TEST_F(CrateEndpointsTest, FreeCratesWaitForTheTutorialsButTheTutorialCrates) {
    SetTutorialsDone(false);
    const auto claim = [&](const char* crate) {
        return Post("claimfreecrate",
                    {{"token", token}, {"uid", "free-" + std::to_string(++requests)}, {"crateId", crate}})
            .Find("id")
            ->AsInt();
    };
    // This refusal must not use up the day's free crate: the same crate is claimed below, on the
    // same day, once the last lesson is done.
    EXPECT_EQ(claim("1"), 4000) << "the hero crate's free one, with a lesson left";
    EXPECT_EQ(claim("5"), 1) << "the tutorial's own crate";
    SetTutorialsDone(true);
    EXPECT_EQ(claim("1"), 1);
}

TEST_F(CrateEndpointsTest, OnlyTheRunningMonthsEventCrateIsSoldAndForItsTokens) {
    GameDatabase database(file);
    PlayerSections::Write(database, playerId, "wallet", Json::Parse(R"({"primaryEventTokens":250})"));
    // The faction crates in the table's order, one row each after the five regular rows.
    const char* factions[] = {"Agents", "Dragons",    "Elites",    "Followers", "Mercs", "Misfits",
                              "Order",  "Resistance", "Syndicate", "Warthogs",  "RPack"};
    // The crate is asked of the calendar at the server's own time, so the test holds in whichever
    // month that clock stands.
    const std::string running = EventCalendar::EventCrateAt(server->now());
    int month = -1;
    for (int i = 0; i < 11; ++i)
        if (running == std::string("EventCrate") + factions[i]) month = i;
    // Stops the test if the calendar names a crate that is not in the list; with month still at -1
    // the ids below would point at a regular row.
    ASSERT_GE(month, 0) << running;
    // Rows count from 1 and five come first, so Agents at index 0 is crate 6 and RPack at index 10
    // is crate 16. The modulo wraps the other crate from 16 back to 6, so it is always a different
    // event crate.
    const std::string monthCrate = std::to_string(6 + month), otherCrate = std::to_string(6 + (month + 1) % 11);
    auto tokens = [](const std::string& amount) {
        return Engine::HttpFields{{"softSpent", "0"},
                                  {"hardSpent", "0"},
                                  {"primaryTokenSpent", amount},
                                  {"secondaryTokenSpent", "0"},
                                  {"arenaTokenSpent", "0"}};
    };
    // Price, currency and balance are all right here, which leaves the month as the reason for the
    // refusal.
    EXPECT_EQ(Buy(With({{"crateId", otherCrate}}, tokens("100"))).Find("id")->AsInt(), 4000) << "another month's";
    EXPECT_EQ(Buy(With({{"crateId", monthCrate}}, Spent("100"))).Find("id")->AsInt(), 4000) << "paid in gold";
    EXPECT_EQ(Buy(With({{"crateId", monthCrate}}, tokens("100"))).Find("id")->AsInt(), 1);
    EXPECT_EQ(Buy(With({{"crateId", monthCrate}}, tokens("100"))).Find("id")->AsInt(), 1);
    EXPECT_EQ(Buy(With({{"crateId", monthCrate}}, tokens("100"))).Find("id")->AsInt(), 4000) << "50 tokens left";
    // 250 less two crates at 100. The three refusals around them took nothing.
    EXPECT_EQ(Data().Find("playerData")->Find("wallet")->Find("primaryEventTokens")->AsInt(), 50);
}

// The arena crate holds the heroes of the day's arena class; on a day whose arena asks for an element or a faction
// instead it holds nothing, and the server takes no tokens for it.
TEST_F(CrateEndpointsTest, TheArenaCrateHoldsTheDaysArenaClassAndIsNotSoldWithoutOne) {
    GameDatabase database(file);
    PlayerSections::Write(database, playerId, "wallet", Json::Parse(R"({"arenaTokens":500})"));
    const auto tokens = Engine::HttpFields{{"softSpent", "0"},
                                           {"hardSpent", "0"},
                                           {"primaryTokenSpent", "0"},
                                           {"secondaryTokenSpent", "0"},
                                           {"arenaTokenSpent", "120"}};
    // The daily arena asks in turn for an element, a faction and a class; its third day asks for snipers.
    while (server->now() / 86400 % 3 != 1) server->AddSeconds(86400);
    // The loop stops on a day number with remainder 1, at most two days ahead: day 20000 has
    // remainder 2, so it moves to 20002. That is the day before the class day.
    EXPECT_EQ(Buy(With({{"crateId", "18"}}, tokens)).Find("id")->AsInt(), 4000);
    server->AddSeconds(86400);
    const std::set<std::string> snipers{"Gray", "Frost", "Sable", "Tess", "Ashe", "Ivo"};
    // Four crates, since one hero could be a sniper by luck.
    for (int crate = 0; crate < 4; ++crate) {
        const Json bought = Buy(With({{"crateId", "18"}}, tokens));
        ASSERT_EQ(bought.Find("id")->AsInt(), 1);
        const std::string hero = (*bought.Find("crateRewards"))[0].Find("reward")->Find("param")->AsString();
        EXPECT_TRUE(snipers.contains(hero)) << hero;
    }
    // 500 - 4 * 120 = 20, which also shows that the refused purchase on the earlier day took no
    // tokens.
    EXPECT_EQ(Data().Find("playerData")->Find("wallet")->Find("arenaTokens")->AsInt(), 20);
}

}  // namespace
}  // namespace Kelvo::Local
