/*
 * Plays the arena of the day through the local server's HTTP endpoints and checks what the player
 * is left with. A test creates a run, posts its end with a wave and a boss damage, then loads the
 * player data to read entries, tickets, tokens and results. Days pass by moving the server's clock
 * through a control endpoint. The first request after a midnight can bring in the new day, so the
 * order of requests is part of what several tests check. A reply's id is 1 for a request that was
 * taken and 4000 for one that was refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "local/server/arena/ArenaRunFixture.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

// The helpers ask the server anew at each call, and such a load can itself bring in a new day or a
// rank's pay, so where a test calls them matters as much as what it compares.
class ArenaRunTest : public ArenaRunFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the request below already needs the running server
        // and the token.
        ArenaRunFixture::SetUp();
        const Json data = Post("getplayerdata", {{"token", token}});
        arenaId = data.Find("arena")->Find("arenaId")->AsString();
    }
    // Returns the reply's id, so a test can tell a run that was taken (1) from a refusal (4000).
    // Without an argument the run goes to the arena read in SetUp. The request asks for a free
    // entry even when none is left, and the server then falls back to a ticket by itself.
    int64_t Create(const std::string& arena = "") {
        return Post("createarenagame",
                    {{"token", token}, {"arenaId", arena.empty() ? arenaId : arena}, {"isFree", "1"}})
            .Find("id")
            ->AsInt();
    }
    Json End(const std::string& waves, const std::string& damage = "0") {
        return EndRun("endarenagame", waves, damage);
    }
    // Returned by value, because the reply the record is found in is a temporary that ends with
    // this statement.
    Json Arena() { return *Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("arenaData"); }
    int64_t Tickets() {
        const Json data = Post("getplayerdata", {{"token", token}});
        return data.Find("playerData")->Find("wallet")->Find("arenaTickets")->AsInt();
    }

    // The arena running when SetUp read it. It does not follow the clock, so after a move past
    // midnight it names the ended arena and a new run needs the id of the new day.
    std::string arenaId;
};

TEST_F(ArenaRunTest, ThePlayerDataCarriesTheArenaOfTheDayOnTheStreetMap) {
    const Json data = Post("getplayerdata", {{"token", token}});
    const Json& arena = *data.Find("arena");
    EXPECT_EQ(data.Find("nextArenaTimestamp")->AsInt(), 0);
    // A Unix time divisible by 86400 is a midnight in UTC, so the arena's day does not depend on
    // the time zone of the machine.
    EXPECT_EQ(arena.Find("midnight")->AsInt() % 86400, 0);
    const auto& brackets = arena.Find("brackets")->items();
    // There is one bracket more than there are levels: three levels, for instance, go with four
    // brackets.
    ASSERT_EQ(brackets.size(), arena.Find("bracketLevels")->items().size() + 1);
    EXPECT_EQ(brackets[0].Find("levelName")->AsString(), "arenaStreet");
    EXPECT_EQ(brackets[0].Find("wavesCount")->AsInt(), 10);
    EXPECT_EQ(Post("getarenadata", {{"token", token}}).Find("arena")->Find("arenaId")->AsString(), arenaId);
}

TEST_F(ArenaRunTest, TheServerTakesAFreeEntryWhileOneIsHeldThenTicketsAndRefusesWithoutEither) {
    // Read before the first run, so that the unchanged balance below shows the free entries were
    // spent first.
    const int64_t tickets = Tickets();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Create(), 1) << "a new player holds three free entries";
    EXPECT_EQ(Arena().Find("freeEntries")->Find("amount")->AsInt(), 0);
    EXPECT_EQ(Tickets(), tickets);
    // With the free entries gone, each further run costs one ticket, until the balance the player
    // started with is used up.
    for (int64_t i = 0; i < tickets; ++i) ASSERT_EQ(Create(), 1);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Create(), 4000) << "no entry and no ticket";
    ASSERT_EQ(PostRaw("/control/give", {{"section", "wallet"}, {"path", "arenaTickets"}, {"amount", "1"}}).status, 200);
    EXPECT_EQ(Create(), 1);
    // Three free runs, one for each starting ticket and one for the ticket given above; the
    // refused request between them is not counted as an attempt.
    EXPECT_EQ(Arena().Find("attempts")->AsInt(), 4 + tickets);
    EXPECT_EQ(Create("arena-1"), 4000) << "an arena that has ended";
}

TEST_F(ArenaRunTest, WhileTheOperatorsPauseTheArenaThePlayersAreToldTheNextStartAndNoRunIsTaken) {
    // The whole record is kept, not just its amount, so a change to another of its fields by the
    // refused run would show too.
    const Json entries = *Arena().Find("freeEntries");
    ASSERT_EQ(PostRaw("/control/arenapause", {{"seconds", "3600"}}).status, 200);
    const int64_t next = Post("getplayerdata", {{"token", token}}).Find("nextArenaTimestamp")->AsInt();
    EXPECT_GT(next, 0);
    // Both endpoints must name the same start, since a player may learn of the pause from either
    // of them.
    EXPECT_EQ(Post("getarenadata", {{"token", token}}).Find("nextArenaTimestamp")->AsInt(), next);
    EXPECT_EQ(Create(), 4000) << "no arena runs";
    EXPECT_EQ(*Arena().Find("freeEntries"), entries) << "the refused run took no entry";

    // The hour may cross midnight, so the run goes to the arena running then.
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "3600"}}).status, 200);
    // The clock has moved by the full 3600 seconds of the pause, so this reply carries a running
    // arena again.
    const Json after = Post("getarenadata", {{"token", token}});
    EXPECT_EQ(after.Find("nextArenaTimestamp")->AsInt(), 0) << "the pause is over";
    EXPECT_EQ(Create(after.Find("arena")->Find("arenaId")->AsString()), 1);
    EXPECT_EQ(PostRaw("/control/arenapause", {{"seconds", "-1"}}).status, 400);
}

TEST_F(ArenaRunTest, AnAdRunSpendsNoEntryAndTheServerGrantsOnlyTheDaysFewAdRuns) {
    // Sets isAd and isFree together, the case in which the server must treat the run as an ad run
    // and leave the free entries alone.
    const auto adRun = [this](const std::string& arena) {
        return Post("createarenagame", {{"token", token}, {"arenaId", arena}, {"isAd", "1"}, {"isFree", "1"}})
            .Find("id")
            ->AsInt();
    };
    const int64_t tickets = Tickets();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(adRun(arenaId), 1) << "the ads' mission-buff limit is 3 a day";
    EXPECT_EQ(adRun(arenaId), 4000) << "no more ad runs today";
    ASSERT_EQ(End("3").Find("id")->AsInt(), 1) << "an ad run ends as any run";
    // These runs prove the point by their price: had an ad run used up a free entry, the third
    // would cost a ticket and the balance compared next would be lower.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Create(), 1) << "the three free entries are all still held";
    EXPECT_EQ(Tickets(), tickets);
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
    // The id read in SetUp belongs to the day that has just ended, so the new day's arena is asked
    // for.
    const std::string today = Post("getarenadata", {{"token", token}}).Find("arena")->Find("arenaId")->AsString();
    EXPECT_EQ(adRun(today), 1) << "a new day brings its own ad runs";
}

TEST_F(ArenaRunTest, AnEndCountsOnlyForACreatedRunAndPaysEachCheckpointOnce) {
    EXPECT_EQ(End("7").Find("id")->AsInt(), 4000) << "no run was created";
    ASSERT_EQ(Create(), 1);
    const Json first = End("7", "5000");
    ASSERT_EQ(first.Find("id")->AsInt(), 1) << first.Dump();
    // Wave 7 lies past the checkpoint of wave 5 and short of the one of wave 10, so one checkpoint
    // is paid.
    EXPECT_EQ(Soft(*first.Find("rewards")), 500) << "the checkpoint of wave 5";
    EXPECT_GT(first.Find("position")->AsInt(), 0);
    // Says that the board has at least as many places as the player's position: at position 4, a
    // size of 4 passes and 3 fails.
    EXPECT_GT(first.Find("leaderboardSize")->AsInt(), first.Find("position")->AsInt() - 1);
    bool seen = false;
    for (const Json& row : first.Find("localLeaderboard")->items())
        seen = seen || row.Find("id")->AsString() == "100001";
    EXPECT_TRUE(seen);
    EXPECT_EQ(End("7").Find("id")->AsInt(), 4000) << "the run has ended";
    EXPECT_EQ(Arena().Find("wave")->AsInt(), 7);
    EXPECT_EQ(Arena().Find("bossDmg")->AsFloat(), 0) << "no boss damage before the last wave";

    ASSERT_EQ(Create(), 1);
    const Json second = End("7");
    EXPECT_EQ(Soft(*second.Find("rewards")), 0) << "wave 5 was paid already today";

    ASSERT_EQ(Create(), 1);
    // Wave 40 is beyond the last stage. The result is cut to 11, the boss stage after the ten
    // waves, and the posted damage counts because that stage was reached. Of the checkpoints, wave
    // 5 was paid by the first run, which leaves the 1000 of wave 10.
    const Json past = End("40", "2500");
    EXPECT_EQ(Soft(*past.Find("rewards")), 1000) << "the checkpoint of wave 10 only";
    EXPECT_EQ(Arena().Find("wave")->AsInt(), 11) << "at most the boss stage is stored";
    EXPECT_EQ(Arena().Find("bossDmg")->AsFloat(), 2500);
}

TEST_F(ArenaRunTest, TheDaysRankIsPaidOnceAfterItsMidnightAndTheResultsStartAgain) {
    ASSERT_EQ(Create(), 1);
    ASSERT_EQ(End("11", "990000").Find("position")->AsInt(), 1) << "more boss damage than any rival";
    const auto tokens = [this] {
        const Json data = Post("getplayerdata", {{"token", token}});
        return data.Find("playerData")->Find("wallet")->Find("arenaTokens")->AsInt();
    };
    // Taken after the run's end, so the tokens of its checkpoints are already in and the
    // difference below is the rank's pay alone.
    const int64_t before = tokens();
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
    EXPECT_EQ(tokens(), before + 300) << "the first place's tokens";
    // A second load on the same day must not pay again, as loading the player data is what a
    // client repeats freely.
    EXPECT_EQ(tokens(), before + 300) << "paid once";
    EXPECT_EQ(Arena().Find("wave")->AsInt(), 0);
    EXPECT_EQ(Arena().Find("bossDmg")->AsFloat(), 0);
    // The inbox tells of the place once, its rewards shown as paid already: a claim of them pays nothing more.
    const Json inbox = *Post("getplayerdata", {{"token", token}}).Find("inbox")->Find("messages");
    // Exactly one message, although the player data has been loaded several times since midnight.
    ASSERT_EQ(inbox.size(), 1U);
    EXPECT_TRUE(inbox[0].Find("preview")->AsString().starts_with("You finished 1 of "));
    EXPECT_GT(inbox[0].Find("claimed")->AsInt(), 0);
    EXPECT_GT(inbox[0].Find("rewards")->size(), 0U);
}

TEST_F(ArenaRunTest, ARefusedEntryOfANewDayKeepsTheDaysClearedResults) {
    ASSERT_EQ(Create(), 1);
    ASSERT_EQ(End("7").Find("id")->AsInt(), 1);
    const std::string playerId =
        Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
    // No free entry comes back and no ticket is held: the new day's first request is a refused entry.
    server->Operate([&](GameDatabase& database) {
        // The sections are changed in the database itself, because a request here would bring in
        // the new day before the refused entry could.
        Json arena = *PlayerSections::Read(database, playerId, "arenaData");
        arena["freeEntries"] = Json::Parse(R"({"amount": 0, "next": 4000000000, "max": 3})");
        PlayerSections::Write(database, playerId, "arenaData", arena);
        Json wallet = *PlayerSections::Read(database, playerId, "wallet");
        wallet["arenaTickets"] = 0;
        PlayerSections::Write(database, playerId, "wallet", wallet);
    });
    // Works out the new day's id without asking the server, for the same reason: the number after
    // the last dash grows by one, so an id ending in -20100 becomes one ending in -20101.
    const size_t dash = arenaId.rfind('-');
    const std::string today = arenaId.substr(0, dash + 1) + std::to_string(std::stoll(arenaId.substr(dash + 1)) + 1);
    // The request is refused, yet the clearing of yesterday's results that it set off must still
    // be stored.
    ASSERT_EQ(Create(today), 4000);
    EXPECT_EQ(Arena().Find("wave")->AsInt(), 0) << "yesterday's best stays yesterday's";
}

TEST_F(ArenaRunTest, ARunEndingAfterItsArenasMidnightCountsForItsArenaAndBringsTheNewDayOnce) {
    ASSERT_EQ(Create(), 1);
    const int64_t tickets = Tickets();
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
    // The first request after midnight is the run's end, so this one request must close the old
    // arena, pay its rank and open the new day.
    const Json end = End("11", "990000");
    ASSERT_EQ(end.Find("id")->AsInt(), 1) << end.Dump();
    EXPECT_TRUE(end.Find("arenaMidnightPassed")->AsBool());
    // No checkpoint was paid before on that day, so both are due: 500 for wave 5 and 1000 for wave
    // 10.
    EXPECT_EQ(Soft(*end.Find("rewards")), 1500) << "the run's checkpoints";
    EXPECT_EQ(end.Find("position")->AsInt(), 1) << "on the board of the arena it was played in";
    EXPECT_NE(end.Find("arena")->Find("arenaId")->AsString(), arenaId) << "the new day's arena comes with the end";
    const Json& record = *end.Find("playerData")->Find("arenaData");
    EXPECT_EQ(record.Find("wave")->AsInt(), 0) << "the new day starts afresh";
    // The tokens as the end reply shows them, with the rank's pay included. The load that follows
    // must find the same number, or the rank was paid a second time.
    const int64_t tokens = end.Find("playerData")->Find("wallet")->Find("arenaTokens")->AsInt();
    EXPECT_EQ(Tickets(), tickets);
    const Json data = Post("getplayerdata", {{"token", token}});
    EXPECT_EQ(data.Find("playerData")->Find("wallet")->Find("arenaTokens")->AsInt(), tokens)
        << "the ended arena's first place was paid once, with the end";
    EXPECT_EQ(End("3").Find("id")->AsInt(), 4000) << "the run has ended";
}

TEST_F(ArenaRunTest, ARunLeftOpenWhileTheNewDayLoadsStillEndsForItsArenaAndItsRanksArePaidOnceWithIt) {
    const auto tokens = [this] {
        return Post("getplayerdata", {{"token", token}})
            .Find("playerData")
            ->Find("wallet")
            ->Find("arenaTokens")
            ->AsInt();
    };
    ASSERT_EQ(Create(), 1);
    ASSERT_EQ(End("5").Find("id")->AsInt(), 1) << "wave 5's checkpoint is paid on the first day";
    ASSERT_EQ(Create(), 1);
    // Holds the checkpoint tokens of the first run already, while the second run is still open.
    const int64_t before = tokens();
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
    ASSERT_NE(Post("getarenadata", {{"token", token}}).Find("arena")->Find("arenaId")->AsString(), arenaId);
    EXPECT_EQ(Arena().Find("wave")->AsInt(), 0) << "the new day shows fresh results while the run goes on";
    EXPECT_EQ(tokens(), before) << "the ended arena's ranks wait for the open run";

    const Json end = End("11", "990000");
    ASSERT_EQ(end.Find("id")->AsInt(), 1) << end.Dump();
    EXPECT_TRUE(end.Find("arenaMidnightPassed")->AsBool());
    // The late run passes waves 5 and 10, but wave 5 was paid on the arena's own day. The list of
    // paid checkpoints must therefore outlive the midnight while a run is open.
    EXPECT_EQ(Soft(*end.Find("rewards")), 1000) << "only the checkpoint not passed on its day";
    EXPECT_EQ(end.Find("position")->AsInt(), 1) << "on the board of the arena it was played in";
    EXPECT_EQ(end.Find("playerData")->Find("arenaData")->Find("wave")->AsInt(), 0);
    // 20 tokens come from the checkpoint of wave 10 and 300 from the first place, which the late
    // end decides; the repeated read shows that neither comes twice.
    EXPECT_EQ(tokens(), before + 20 + 300) << "the run's checkpoint tokens, and the first place once";
    EXPECT_EQ(tokens(), before + 20 + 300);
    EXPECT_EQ(End("3").Find("id")->AsInt(), 4000) << "the run has ended";
    EXPECT_EQ(Arena().Find("wave")->AsInt(), 0) << "the late run stays out of the new day's results";
}

TEST_F(ArenaRunTest, ARunLeftOpenIsGivenUpByTheNextRunOrTheNextMidnightAndTheEndedArenaIsPaid) {
    // Two ways for an open run to be given up, each with a player of its own, so entries and
    // results of the first pass do not reach the second.
    for (const bool nextRun : {true, false}) {
        token = SignIn(nextRun ? "bea" : "cid");
        // The first pass has moved the clock by a day, so the arena's id is read again before the
        // second one plays.
        arenaId = Post("getplayerdata", {{"token", token}}).Find("arena")->Find("arenaId")->AsString();
        ASSERT_EQ(Create(), 1);
        ASSERT_EQ(End("11", "990000").Find("position")->AsInt(), 1);
        // This run is left open on purpose: it holds back the pay for the first place won just
        // above.
        ASSERT_EQ(Create(), 1);
        ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
        const auto tokens = [this] {
            const Json data = Post("getplayerdata", {{"token", token}});
            return data.Find("playerData")->Find("wallet")->Find("arenaTokens")->AsInt();
        };
        // Read after midnight but with the run still open, so the 300 tokens are not yet in it.
        const int64_t held = tokens();
        if (nextRun) {
            const std::string today =
                Post("getarenadata", {{"token", token}}).Find("arena")->Find("arenaId")->AsString();
            ASSERT_EQ(Create(today), 1);
        } else {
            ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
        }
        EXPECT_EQ(tokens(), held + 300) << (nextRun ? "a new run" : "a second midnight");
        EXPECT_EQ(tokens(), held + 300) << "paid once";
    }
}

TEST_F(ArenaRunTest, FiguresThatAreNoWholeNumbersAreRefusedAndKeepTheRunOpen) {
    ASSERT_EQ(Create(), 1);
    // Text, a lone sign, a fraction and a number too large for 64 bits: none may be read in part,
    // as 7.5 would become 7, and none may use up the run.
    for (const char* waves : {"seven", "", "-", "7.5", "99999999999999999999"})
        EXPECT_EQ(End(waves).Find("id")->AsInt(), 4000) << waves;
    EXPECT_EQ(End("3").Find("id")->AsInt(), 1) << "the run stays open for a sound end";
    EXPECT_EQ(Arena().Find("wave")->AsInt(), 3);
}

}  // namespace
}  // namespace Kelvo::Local
