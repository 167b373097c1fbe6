/*
 * Checks arena leaderboards over a local server: how levels map to brackets, how players rank
 * among generated rivals, and what a new day resets. Players sign in through Player, play with
 * PlayBossRun and read standings with Board, while control requests move the clock or raise a
 * level. Ids follow the order of joining, so the first player is 100001 and the second 100002. A
 * position of 0 means the player has no place on the board asked for.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "local/server/LocalServerFixture.h"
#include "local/server/arena/ArenaBoardKind.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

TEST(ArenaBrackets, EachBoundIsTheHighestLevelOfItsBracket) {
    // Bounds are inclusive and brackets count from 0: level 10 is still in bracket 0 and 11 opens
    // bracket 1. Levels above the last bound share one more bracket, so two bounds give three
    // brackets and both 21 and 90 land in bracket 2.
    const std::vector<int32_t> levels{10, 20};
    for (const auto& [level, bracket] :
         std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {90, 2}})
        EXPECT_EQ(ArenaBoardKind::BracketOf(levels, level), bracket) << "level " << level;
}

class ArenaLeaderboardTest : public LocalServerFixture {
protected:
    // The tests post to /control/clock and /control/give, which need this setting.
    void Configure(GameServerSettings& settings) override { settings.control = true; }

    // The bracket travels as text so that tests can also send malformed values. The local flag is
    // the word True or False.
    Json Board(const std::string& token, const std::string& endpoint, const std::string& bracket,
               const std::string& local = "True") {
        return Post(endpoint,
                    {{"token", token}, {"arenaId", "any"}, {"bracket", bracket}, {"getLocalLeaderboard", local}});
    }
    /// A player as the game signs one in: the player data comes first.
    std::string Player(const std::string& account) {
        const std::string token = SignIn(account);
        Post("getplayerdata", {{"token", token}});
        return token;
    }
    /// A run of the day's arena past the boss.
    void PlayBossRun(const std::string& token, const std::string& damage) {
        // The arena id is fetched anew for each run, so the helper also works after the clock has
        // moved to another day.
        const std::string arenaId = Post("getarenadata", {{"token", token}}).Find("arena")->Find("arenaId")->AsString();
        ASSERT_EQ(Post("createarenagame", {{"token", token}, {"arenaId", arenaId}}).Find("id")->AsInt(), 1);
        const Json end = Post("endarenagame", {{"token", token},
                                               {"bossDamage", damage},
                                               {"waveReached", "11"},
                                               {"checkPointsTime", "60000"},
                                               {"lastWaveTime", "9000"}});
        ASSERT_EQ(end.Find("id")->AsInt(), 1) << end.Dump();
    }
    // Takes a null pointer as an empty set, so a reply without the list makes a contains check
    // fail cleanly and not crash.
    static std::set<std::string> Ids(const Json* rows) {
        std::set<std::string> ids;
        if (rows)
            for (const Json& row : rows->items()) ids.insert(row.Find("id")->AsString());
        return ids;
    }
};

TEST_F(ArenaLeaderboardTest, ALonePlayerMeetsNamedRivalsRankedByWaveAndSeesTheRowsAroundThemselves) {
    const std::string token = Player("ann");
    const Json reply = Board(token, "getarenaleaderboard", "0");
    ASSERT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
    const auto& top = reply.Find("leaderboard")->items();
    ASSERT_GE(top.size(), 60u);
    // One more than the 60 rows above: the size counts the player as well as the rivals.
    EXPECT_GE(reply.Find("size")->AsInt(), 61);
    // Starts above any expected wave, so the first row passes and each later row may only equal or
    // fall below the one before it.
    int64_t lastWave = 1000;
    for (const Json& row : top) {
        EXPECT_FALSE(row.Find("n")->AsString().empty());
        EXPECT_FALSE(row.Find("i")->AsString().empty());
        // The limit is 9 for a top level of 10 because a row carries its level counted from zero.
        EXPECT_LE(row.Find("l")->AsInt(), 9) << "bracket 0 holds levels 1 to 10";
        EXPECT_LE(row.Find("s")->AsInt(), lastWave);
        lastWave = row.Find("s")->AsInt();
    }
    const int64_t position = reply.Find("position")->AsInt();
    EXPECT_EQ(position, reply.Find("size")->AsInt()) << "a player without a run stands last";
    const auto& near = reply.Find("localLeaderboard")->items();
    // Nobody stands below the last player, so the window holds only the two rows above and the
    // player's own row, which comes last.
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near.back().Find("id")->AsString(), "100001");
    EXPECT_EQ(near.back().Find("position")->AsInt(), position);
    EXPECT_EQ(near.back().Find("n")->AsString(), "No Name") << "a nameless player reads as the profile shows them";

    // Asks again and compares the whole text of the list, so rivals dealt anew for each request
    // would show up as a difference.
    EXPECT_EQ(Board(token, "getarenaleaderboard", "0").Find("leaderboard")->Dump(), reply.Find("leaderboard")->Dump())
        << "the day's rivals stay";
}

TEST_F(ArenaLeaderboardTest, TwoPlayersOfOneServerShareTheirBracketAndANewDayStartsTheirResultsAgain) {
    const std::string ann = Player("ann");
    const std::string bob = Player("bob");
    PlayBossRun(bob, "990000");

    const Json seenByAnn = Board(ann, "getarenaleaderboard", "0");
    const auto& first = seenByAnn.Find("leaderboard")->items().front();
    EXPECT_EQ(first.Find("id")->AsString(), "100002") << "past the boss with more damage than any rival";
    EXPECT_EQ(first.Find("position")->AsInt(), 1);
    // Bob's own reply has to agree with the row that Ann was shown, since both read the same
    // board.
    EXPECT_EQ(Board(bob, "getarenaleaderboard", "0").Find("position")->AsInt(), 1);
    EXPECT_TRUE(Ids(seenByAnn.Find("localLeaderboard")).contains("100001"));

    // 86400 seconds is one full day, enough to reach the next day's arena from any hour.
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
    EXPECT_GT(Board(ann, "getarenaleaderboard", "0").Find("position")->AsInt(), 1)
        << "yesterday's run counts for nothing today";
    const Json data = Post("getplayerdata", {{"token", bob}});
    // The stored result itself goes back to wave 0 in Bob's player data, not just his place on the
    // board.
    EXPECT_EQ(data.Find("playerData")->Find("arenaData")->Find("wave")->AsInt(), 0);
}

TEST_F(ArenaLeaderboardTest, APlayerWhoRanKeepsTheDaysBracketPastALevelUpUntilTheNextDay) {
    const std::string token = Player("ann");
    PlayBossRun(token, "990000");
    // Fifteen levels carry the new player over the bound of 10 into bracket 1, while the day's run
    // is already on the board of bracket 0.
    ASSERT_EQ(PostRaw("/control/give", {{"section", "player"}, {"path", "level"}, {"amount", "15"}}).status, 200);
    const auto bracketIndex = [&] {
        const Json data = Post("getplayerdata", {{"token", token}});
        const Json* bracket = data.Find("playerData")->Find("arenaData")->Find("bracket");
        // A missing field reads as bracket 0.
        return bracket ? bracket->AsInt() : 0;
    };
    EXPECT_EQ(bracketIndex(), 0) << "the day's run stands on the board of bracket 0";
    EXPECT_EQ(Board(token, "getarenaleaderboard", "0").Find("position")->AsInt(), 1);
    EXPECT_EQ(Board(token, "getarenaleaderboard", "1").Find("position")->AsInt(), 0);
    // This run does far less damage than the first, 1000 against 990000. Keeping position 1 shows
    // both that it went to the old bracket's board and that the better result stands.
    PlayBossRun(token, "1000");
    EXPECT_EQ(Board(token, "getarenaleaderboard", "0").Find("position")->AsInt(), 1) << "a second run, same board";

    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "86400"}}).status, 200);
    EXPECT_EQ(bracketIndex(), 1) << "a new day stands on the level's bracket";
    // No run has been played on the new day, yet the player already has a place in bracket 1.
    EXPECT_GT(Board(token, "getarenaleaderboard", "1").Find("position")->AsInt(), 0);
}

TEST_F(ArenaLeaderboardTest, AnotherBracketHasNoPlaceForThePlayerAndABadBracketIsRefused) {
    const std::string token = Player("ann");
    const Json other = Board(token, "getarenaleaderboard", "3");
    ASSERT_EQ(other.Find("id")->AsInt(), 1);
    EXPECT_EQ(other.Find("position")->AsInt(), 0);
    // Local rows were asked for, since Board defaults to True, but they are left out when the
    // player has no place on the board.
    EXPECT_FALSE(other.Contains("localLeaderboard"));
    EXPECT_FALSE(Ids(other.Find("leaderboard")).contains("100001"));
    for (const auto& row : other.Find("leaderboard")->items()) EXPECT_GE(row.Find("l")->AsInt(), 29);

    // Covers an empty value, a negative number, text that is no number and a bracket far out of
    // range. Each is refused with 4000 and not read as bracket 0.
    for (const char* bad : {"", "-1", "x1", "99999"})
        EXPECT_EQ(Board(token, "getarenaleaderboard", bad).Find("id")->AsInt(), 4000) << bad;
    // The player does have a place in bracket 0, so here it is the flag alone that leaves the rows
    // out.
    EXPECT_FALSE(Board(token, "getarenaleaderboard", "0", "False").Contains("localLeaderboard"));
}

TEST_F(ArenaLeaderboardTest, TheHolidayArenaHasBoardsOfItsOwn) {
    const std::string token = Player("ann");
    // The player has run in neither arena, so the two lists of the same bracket can differ only by
    // their rivals.
    const Json holiday = Board(token, "getholidayarenaleaderboard", "0");
    ASSERT_EQ(holiday.Find("id")->AsInt(), 1);
    EXPECT_NE(holiday.Find("leaderboard")->Dump(),
              Board(token, "getarenaleaderboard", "0").Find("leaderboard")->Dump());
    EXPECT_GT(holiday.Find("position")->AsInt(), 0);
    const Json data = Post("getplayerdata", {{"token", token}});
    // Reading the holiday board leaves the bracket in the player's arena data at 0. The field must
    // be present here, as it is dereferenced without a check.
    EXPECT_EQ(data.Find("playerData")->Find("arenaData")->Find("bracket")->AsInt(), 0);
}

}  // namespace
}  // namespace Kelvo::Local
