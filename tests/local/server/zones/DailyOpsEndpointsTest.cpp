/*
 * Plays, buys and quick-wins daily operations through the local server's requests, then reads the
 * player's data again to see what was kept. An operation is started with Create and finished with
 * End, and each end needs a start of its own. Wins are counted per element within a day, so
 * several operations draw on the same three. Where a test needs heroes, gold or tickets, the
 * helpers write that section directly to the database file between requests.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace DailyOpsEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;
using Kelvo::DatabasePlayerData;
using Kelvo::DatabaseReward;
using Kelvo::ElementType;

// A player unlocked daily ops on the day the account was made, so the first category of the order, Kinetic
// (operations 11 to 15), is open today whatever the weekday, and Electric (51 to 55) never is.
class DailyOpsEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
        // The campaign mission that opens the mode is won.
        ASSERT_EQ(ControlRequest(*server, "win", {{"from", "1"}, {"to", "8"}}).status, 200);
        // Nolan, a Kinetic assault hero, may lead the Kinetic operations; the player begins with Gray alone.
        GiveHero("Nolan");
    }
    // Loads the complete heroes section, adds one record and writes everything back, so the heroes
    // already owned are kept. The nonzero unlockTime is what makes the new hero count as unlocked.
    void GiveHero(const std::string& id) {
        auto heroes = PlayerData()->heroes;
        heroes->heroes[id] = Kelvo::HeroDataRaw::CreateNewData();
        heroes->heroes[id]->unlockTime = 1;
        GameDatabase database(file);
        PlayerSections::Write(database, PlayerData()->playerId, "heroes", Engine::JsonSerializer::Write(*heroes));
    }
    // Every call makes a new request and parses a new object, so a result kept in a variable does
    // not follow later changes on the server. The id is checked with EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    Engine::Ref<DatabasePlayerData> PlayerData() {
        Json reply = Post("getplayerdata", {{"token", token}});
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
        return Engine::JsonSerializer::Read<Engine::Ref<DatabasePlayerData>>(*reply.Find("playerData"));
    }
    int64_t Create(int op, const std::string& heroIds = R"(["Nolan"])") {
        return Post("createdailyopgame", {{"token", token}, {"dailyOpId", std::to_string(op)}, {"heroIds", heroIds}})
            .Find("id")
            ->AsInt();
    }
    Json End(int op, const std::string& challenges = R"([{"completed":true},{"completed":false},{"completed":true}])",
             const std::string& won = "True") {
        return Post("enddailyopgame", {{"token", token},
                                       {"dailyOpId", std::to_string(op)},
                                       {"isWin", won},
                                       {"heroId", "Gray"},
                                       {"wingmenId", "[]"},
                                       {"introducedEnemies", "[]"},
                                       {"challenges", challenges},
                                       {"heroes", "{}"},
                                       {"requestNewData", "False"}});
    }
    // The ASSERT macros here leave this helper, not the test that called it: after a failed start
    // no end is sent, yet the calling test runs on with its next line.
    void Win(int op, const std::string& challenges = R"([{"completed":true},{"completed":true},{"completed":true}])") {
        ASSERT_EQ(Create(op), 1);
        ASSERT_EQ(End(op, challenges).Find("id")->AsInt(), 1);
    }
    int64_t Command(const std::string& bufferId, const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& fields) {
        return SendCommand(token, bufferId, name, Fields(fields));
    }
    // Takes the wallet as it stands now and changes two balances, so soft currency and the rest
    // keep their current amounts. It acts on whichever player the token names at the time of the
    // call.
    void SetWallet(int32_t hard, int32_t tickets) {
        auto data = PlayerData();
        data->wallet->hard = hard;
        data->wallet->quickWinTickets = tickets;
        GameDatabase database(file);
        PlayerSections::Write(database, data->playerId, "wallet", Engine::JsonSerializer::Write(*data->wallet));
    }

    std::string token;
};

TEST_F(DailyOpsEndpointsTest, NoOperationIsPlayedNorBoughtBeforeTheModesMissionIsWon) {
    token = SignIn("newcomer");
    // The token now belongs to the newcomer, so this fills the newcomer's wallet. With 1000 gold
    // at hand, the refused unlock cannot be explained by a lack of money.
    SetWallet(1000, 10);
    EXPECT_NE(Create(11), 1);
    EXPECT_EQ(Command("b1", "buydailyopstypeunlock", {{"elementType", "Electric"}}), 4000);
    EXPECT_EQ(PlayerData()->wallet->hard, 1000);
}

TEST_F(DailyOpsEndpointsTest, AnOperationStartsOnlyWhenOpenReachedAndWithWinsLeft) {
    EXPECT_NE(Create(12), 1) << "the ladder has not reached it";
    EXPECT_NE(Create(51), 1) << "the category is closed today";
    EXPECT_NE(Create(99), 1) << "no such operation";
    Win(11);
    EXPECT_EQ(Create(12), 1);
    EXPECT_EQ(End(12).Find("id")->AsInt(), 1);
    Win(11);
    EXPECT_NE(Create(11), 1) << "three wins a day";
    // The count belongs to the element: operation 11, then 12, then 11 again make three Kinetic
    // wins, although neither operation was won three times.
    EXPECT_EQ(PlayerData()->dailyOps->dailyWins[ElementType::Kinetic], 3);
}

TEST_F(DailyOpsEndpointsTest, AnOperationAdmitsOnlyATeamOfItsElementAndClasses) {
    // Operation 11 is Kinetic and 51 Electric, both with an assault leader: Nolan (Kinetic, assault) may lead the
    // first, Gray (Electric, sniper) leads neither.
    SetWallet(60, 0);
    // Electric has to be open first, or the case for operation 51 would be refused for its closed
    // category and would say nothing about the leader's class.
    ASSERT_EQ(Command("u1", "buydailyopstypeunlock", {{"elementType", "Electric"}}), 1);
    struct Case {
        int op;
        std::string team, why;
    };
    const std::vector<Case> refused = {
        {11, "[]", "no team"},
        {11, R"(["Gray"])", "a leader of another element"},
        {11, R"(["Nolan","Gray"])", "a wingman of another element"},
        {51, R"(["Gray"])", "a leader of another weapon class"},
        {11, R"(["Nolan","Nolan"])", "a hero twice"},
        {11, R"(["Nolan","Rook"])", "a hero the player has not unlocked"},
        {11, R"(["Nolan","Nobody"])", "a hero that does not exist"},
        {11, R"(["Nolan","Tess","Dax","Brick"])", "four heroes"},
    };
    // EXPECT lets the loop go through all the cases and name the ones that fail. The start after
    // it uses the same operation 11 with Nolan alone, which shows that the refusals came from the
    // teams and that they did not block a later start.
    for (const Case& c : refused) EXPECT_NE(Create(c.op, c.team), 1) << c.why;
    EXPECT_EQ(Create(11), 1);
}

TEST_F(DailyOpsEndpointsTest, AnEndMergesChallengesAndPaysTheFirstWinOnce) {
    ASSERT_EQ(Create(11), 1);
    const Json first = End(11);
    ASSERT_EQ(first.Find("id")->AsInt(), 1) << first.Dump();
    EXPECT_NE(End(11).Find("id")->AsInt(), 1) << "an operation ends once per start";
    const auto firstRewards =
        Engine::JsonSerializer::Read<std::vector<Engine::Ref<DatabaseReward>>>(*first.Find("rewards"));
    bool card = false;
    for (const auto& reward : firstRewards) card = card || reward->param == "IronCapsuleKinetic";
    EXPECT_TRUE(card) << "the first-win set holds the category's item card";

    ASSERT_EQ(Create(11), 1);
    ASSERT_EQ(End(11, R"([{"completed":false},{"completed":true},{"completed":false}])").Find("id")->AsInt(), 1);
    // The first end stored 1, 0, 1 and the second reported 0, 1, 0. Merging keeps what was once
    // completed and gives 1, 1, 1; replacing the old result would have left 0, 1, 0.
    const auto stored = PlayerData()->dailyOps->missionData[11]->challenges;
    EXPECT_EQ(stored, (std::vector<int32_t>{1, 1, 1}));

    ASSERT_EQ(Create(11), 1);
    ASSERT_EQ(End(11, "[]", "False").Find("id")->AsInt(), 1);
    EXPECT_EQ(PlayerData()->dailyOps->dailyWins[ElementType::Kinetic], 2) << "a defeat counts no win";
}

TEST_F(DailyOpsEndpointsTest, PurchasesAreChargedAtTheServersPrices) {
    SetWallet(60, 0);
    // The posted cost is ignored: the first rung's price of 50 is charged.
    EXPECT_EQ(Command("u1", "buydailyopstypeunlock", {{"elementType", "Electric"}, {"unlockCost", "0"}}), 1);
    // 60 less the 50 of the first rung leaves 10; had the posted cost of 0 been used, the wallet
    // would still hold 60.
    EXPECT_EQ(PlayerData()->wallet->hard, 10);
    GiveHero("Mira");
    EXPECT_EQ(Create(51, R"(["Mira"])"), 1) << "bought open until midnight";
    EXPECT_NE(Command("u2", "buydailyopstypeunlock", {{"elementType", "Kinetic"}, {"unlockCost", "0"}}), 1)
        << "an open category is not sold";
    EXPECT_NE(Command("u3", "buydailyopstypeunlock", {{"elementType", "Plasma"}, {"unlockCost", "0"}}), 1);
    // A player without a VIP allowance buys no reset, whatever price is posted.
    EXPECT_NE(Command("r1", "resetdailyopswins", {{"levelType", "Kinetic"}, {"price", "0"}}), 1);
}

TEST_F(DailyOpsEndpointsTest, AQuickWinNeedsThreeStarsTicketsAndRewardsTheSetCanGive) {
    Win(11, R"([{"completed":true},{"completed":false},{"completed":false}])");
    const std::string soft = R"([{"type":1,"amount":500,"param":""}])";
    EXPECT_NE(Command("q1", "quickwindailyop", {{"dailyOpId", "11"}, {"rewards", soft}, {"wins", "2"}}), 1)
        << "one star only";
    SetWallet(0, 25);
    // The second win completes all three challenges, which lifts the operation from one star to
    // three. It is also the second of the day's three wins, so exactly one is left for the quick
    // win.
    ASSERT_EQ(Create(11), 1);
    ASSERT_EQ(End(11, R"([{"completed":true},{"completed":true},{"completed":true}])").Find("id")->AsInt(), 1);
    // After the wins, whose rewards may hold tickets.
    SetWallet(0, 25);
    const std::string tooMuch = R"([{"type":1,"amount":5000,"param":""}])";
    EXPECT_NE(Command("q2", "quickwindailyop", {{"dailyOpId", "11"}, {"rewards", tooMuch}, {"wins", "1"}}), 1);
    // Read after the refused q2, so the difference checked below belongs to q3 alone.
    const auto before = PlayerData()->wallet->soft;
    EXPECT_EQ(Command("q3", "quickwindailyop", {{"dailyOpId", "11"}, {"rewards", soft}, {"wins", "1"}}), 1);
    const auto after = PlayerData();
    // One quick win takes ten tickets: 25 become 15.
    EXPECT_EQ(after->wallet->quickWinTickets, 15);
    EXPECT_EQ(after->wallet->soft, before + 500);
    EXPECT_EQ(after->dailyOps->dailyWins[ElementType::Kinetic], 3);
    EXPECT_NE(Command("q4", "quickwindailyop", {{"dailyOpId", "11"}, {"rewards", soft}, {"wins", "1"}}), 1)
        << "no wins left";
}

TEST_F(DailyOpsEndpointsTest, ANewDayStartsAgainAlsoWhenItsFirstCommandIsRefused) {
    for (int win = 0; win < 3; ++win) Win(11);
    // The wins may have paid gold, so the wallet is emptied to make sure that the new day's first
    // command fails for want of it.
    SetWallet(0, 0);
    server->AddSeconds(PlayerClock::kDay);
    EXPECT_NE(Command("u1", "buydailyopstypeunlock", {{"elementType", "Electric"}, {"unlockCost", "0"}}), 1)
        << "no gold for it";
    EXPECT_EQ(PlayerData()->dailyOps->dailyWins[ElementType::Kinetic], 0) << "yesterday's wins are gone";
}

TEST_F(DailyOpsEndpointsTest, TheUnlockDayIsSetOnceNearTheServersTime) {
    const auto stamp = [](int64_t seconds) { return std::to_string(seconds); };
    ASSERT_EQ(PlayerData()->dailyOps->unlockTimestamp, 0);
    // Taken once and reused, so t2 and t3 send the same timestamp and the final check has an exact
    // value. Each command carries its own id: t3 is thus a new command that repeats the day, not a
    // retry of t2. The stamp of t4 differs by an hour and is refused, although it is just as near
    // to the server's time as t2 was within the day.
    const int64_t today = server->now();
    EXPECT_NE(Command("t1", "setdailyunlocktimestamp", {{"timestamp", stamp(today - 3 * PlayerClock::kDay)}}), 1)
        << "far from the server's day";
    EXPECT_EQ(Command("t2", "setdailyunlocktimestamp", {{"timestamp", stamp(today)}}), 1);
    EXPECT_EQ(Command("t3", "setdailyunlocktimestamp", {{"timestamp", stamp(today)}}), 1) << "the same day again";
    EXPECT_NE(Command("t4", "setdailyunlocktimestamp", {{"timestamp", stamp(today + 3600)}}), 1)
        << "the week's anchor is not moved";
    EXPECT_EQ(PlayerData()->dailyOps->unlockTimestamp, today);
}

}  // namespace DailyOpsEndpointTests
