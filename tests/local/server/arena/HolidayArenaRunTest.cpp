/*
 * Checks the calendar of the holiday seasons, then plays their arena through the local server's
 * HTTP endpoints. The fixture first moves the clock into a Spring season, so the tests do not
 * depend on the day they run. A run is created and ended as in the daily arena, but checkpoints
 * and ranks are settled once a season, and entry takes a free entry with no ticket to fall back
 * on. Leaving the season is again a move of the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "local/server/arena/ArenaRunFixture.h"
#include "local/server/arena/HolidaySeason.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

constexpr int64_t kDay = 86400;
constexpr int64_t kSpring2027 = 1'805'500'800;  // 20 March 2027

// The start belongs to a season and the end does not, so both sides of a border are tried one
// second apart. Spring 2027 runs for 28 days, from 1805500800 up to but not including 1807920000.
// The Spring 2028 start lies 366 days after that of 2027, so the season keeps its calendar date
// across the leap day. A winter season keeps the year it began in, even in January.
TEST(HolidaySeasonTest, EachThemeComesBackEveryYearBetweenItsDates) {
    const struct {
        int64_t at;
        const char* id;
    } cases[] = {
        {kSpring2027 - 1, ""},
        {kSpring2027, "holidayarena-Spring-2027"},
        {1'807'920'000 - 1, "holidayarena-Spring-2027"},  // the last second before 17 April
        {1'807'920'000, ""},
        {1'814'400'000, ""},                              // 1 July
        {1'797'206'400, "holidayarena-Winter-2026"},      // 14 December 2026
        {1'799'625'600 - 1, "holidayarena-Winter-2026"},  // the new year's season goes on into January
        {1'799'625'600, ""},
        {1'837'123'200, "holidayarena-Spring-2028"},
    };
    for (const auto& c : cases) {
        const auto season = HolidaySeason::At(c.at);
        EXPECT_EQ(season ? season->id : "", c.id) << c.at;
        // The season found must also contain the moment asked for, which the id alone would not
        // show.
        if (season) EXPECT_TRUE(c.at >= season->start && c.at < season->end) << c.at;
    }
}

class HolidayArenaRunTest : public ArenaRunFixture {
protected:
    // The arena's midnight is the coming one, so a day less gives the start of today. From there
    // the search goes on day by day until a Spring season is found.
    void SetUp() override {
        ArenaRunFixture::SetUp();
        // Two days into the next Spring season, whatever the day the test runs on.
        const int64_t today = Post("getplayerdata", {{"token", token}}).Find("arena")->Find("midnight")->AsInt() - kDay;
        int64_t target = today;
        while (!HolidaySeason::At(target) || HolidaySeason::At(target)->theme != "Spring") target += kDay;
        // The shift is a whole number of days and so keeps the time of day. Run on 1 March 2027,
        // the search stops at 20 March, and 19 + 2 days bring the server to 22 March.
        Move(target - today + 2 * kDay);
        // Read after the move, because between seasons the player data has no holiday arena.
        season = *Post("getplayerdata", {{"token", token}}).Find("holidayArena");
    }
    // Moves add up: each one starts from where the last left the server's clock.
    void Move(int64_t seconds) {
        ASSERT_EQ(PostRaw("/control/clock", {{"seconds", std::to_string(seconds)}}).status, 200);
    }
    // Without an argument it posts the id of the season read in SetUp, even when that season is
    // over, which is how the tests try a late entry.
    int64_t Create(const std::string& id = "") {
        return Post("createholidayarenagame",
                    {{"token", token}, {"arenaId", id.empty() ? season.Find("id")->AsString() : id}})
            .Find("id")
            ->AsInt();
    }
    Json End(const std::string& waves, const std::string& damage = "0") {
        return EndRun("endholidayarenagame", waves, damage);
    }
    Json Record() { return *Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("holidayArenaData"); }
    int64_t Hard() {
        return Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("wallet")->Find("hard")->AsInt();
    }

    Json season;
};

TEST_F(HolidayArenaRunTest, TheSeasonCarriesItsThemeHeroesAndBracketsOnTheStreetMap) {
    EXPECT_EQ(season.Find("theme")->AsString(), "Spring");
    EXPECT_FALSE(season.Find("allowedHeroes")->items().empty());
    const auto& brackets = season.Find("brackets")->items();
    ASSERT_EQ(brackets.size(), season.Find("bracketLevels")->items().size() + 1);
    EXPECT_EQ(brackets[0].Find("levelName")->AsString(), "arenaStreet");
    EXPECT_EQ(Post("getholidayarenadata", {{"token", token}}).Find("arenaPlayerData")->Find("bracket")->AsInt(), 0);
}

TEST_F(HolidayArenaRunTest, ARunTakesAFreeEntryOnlyAndNoneOutsideTheSeason) {
    // No run is ended in between, so an open run does not keep the next one from being created.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Create(), 1) << "a player holds three free entries";
    EXPECT_EQ(Create(), 4000) << "no free entry left, and there are no tickets";
    EXPECT_EQ(Record().Find("attempts")->AsInt(), 3);
    EXPECT_EQ(Create("holidayarena-Winter-2026"), 4000) << "a season that is not running";
    // A season lasts 28 days, so 40 days on lies past its end from whichever day of it the move
    // starts.
    Move(40 * kDay);
    EXPECT_EQ(Post("getplayerdata", {{"token", token}}).Find("holidayArena"), nullptr) << "between seasons";
    EXPECT_EQ(Create(), 4000);
}

TEST_F(HolidayArenaRunTest, AnEndCountsOnlyForACreatedRunAndPaysEachCheckpointOnceASeason) {
    EXPECT_EQ(End("7").Find("id")->AsInt(), 4000) << "no run was created";
    ASSERT_EQ(Create(), 1);
    const Json first = End("7", "5000");
    ASSERT_EQ(first.Find("id")->AsInt(), 1) << first.Dump();
    EXPECT_EQ(Soft(*first.Find("rewards")), 500) << "the checkpoint of wave 5";
    EXPECT_GT(first.Find("position")->AsInt(), 0);
    EXPECT_EQ(End("7").Find("id")->AsInt(), 4000) << "the run has ended";
    EXPECT_EQ(Record().Find("wave")->AsInt(), 7);
    EXPECT_EQ(Record().Find("bossDmg")->AsFloat(), 0) << "no boss damage before the last wave";
    ASSERT_EQ(Create(), 1);
    // Wave 9 passes the checkpoint of wave 5 again but does not reach the one of wave 10, so
    // nothing is due.
    EXPECT_EQ(Soft(*End("9").Find("rewards")), 0) << "wave 5 was paid already this season";
}

TEST_F(HolidayArenaRunTest, TheSeasonsRankIsPaidOnceAfterItEndsAndTheNextSeasonStartsAfresh) {
    ASSERT_EQ(Create(), 1);
    ASSERT_EQ(End("11", "990000").Find("position")->AsInt(), 1) << "more boss damage than any rival";
    // Taken after the end of the run, so gold from its rewards cannot be mistaken for the rank's.
    const int64_t before = Hard();
    Move(40 * kDay);
    EXPECT_EQ(Hard(), before + 60) << "the first place's gold";
    EXPECT_EQ(Hard(), before + 60) << "paid once";
    const Json record = Record();
    EXPECT_EQ(record.Find("wave")->AsInt(), 0);
    EXPECT_EQ(record.Find("bossDmg")->AsFloat(), 0);
    EXPECT_EQ(record.Find("attempts")->AsInt(), 0);
    // Asked for after the rank was paid by a load. The reply must bring the archive without paying
    // the 60 gold again.
    const Json message = Post("getholidayarenamessage", {{"token", token}});
    ASSERT_NE(message.Find("messageArchive"), nullptr) << "the end message brings the inbox's archive";
    EXPECT_NE(message.Find("messageArchive")->Find("messages"), nullptr) << message.Dump();
    EXPECT_EQ(Hard(), before + 60) << "the message pays nothing more";
}

TEST_F(HolidayArenaRunTest, ARunStartedInTheSeasonStillEndsAfterItAndCountsForItsRanks) {
    ASSERT_EQ(Create(), 1);
    const int64_t before = Hard();
    // A move by the season's own length leads past its end from any moment inside it.
    Move(season.Find("endTimestamp")->AsInt() - season.Find("startTimestamp")->AsInt());
    // The game loads its data and asks for the season's message while the run is played.
    EXPECT_EQ(Record().Find("attempts")->AsInt(), 1) << "the season's results wait for the open run";
    // The reply is not looked at. The request is here because it must not close the season while
    // the run is open.
    Post("getholidayarenamessage", {{"token", token}});
    const Json ended = End("11", "990000");
    ASSERT_EQ(ended.Find("id")->AsInt(), 1) << "the season ended while the run was played: " << ended.Dump();
    EXPECT_GE(Soft(*ended.Find("rewards")), 500) << "its checkpoints";
    EXPECT_EQ(End("11").Find("id")->AsInt(), 4000) << "once";
    // The gold may come from two places, so what the run's rewards paid is counted first and the
    // 60 of the first place is added to it. A rank settled before the late end would have missed
    // its damage.
    EXPECT_EQ(Hard(), before + Paid(*ended.Find("rewards"), static_cast<int64_t>(RewardType::Hard)) + 60)
        << "the run's boss damage took the first place, paid when the season closed";
    EXPECT_EQ(Create(), 4000) << "no new run after the end";
}

TEST_F(HolidayArenaRunTest, TheOperatorsOpenASeasonWhateverTheCalendarSays) {
    // Moves into the gap between seasons, so the season found next can come from the operators'
    // request alone.
    Move(40 * kDay);
    ASSERT_EQ(Post("getplayerdata", {{"token", token}}).Find("holidayArena"), nullptr) << "between seasons";
    ASSERT_EQ(PostRaw("/control/season", {{"theme", "Winter"}}).status, 200);
    const Json opened = *Post("getplayerdata", {{"token", token}}).Find("holidayArena");
    EXPECT_EQ(opened.Find("theme")->AsString(), "Winter");
    EXPECT_GT(opened.Find("endTimestamp")->AsInt() - opened.Find("startTimestamp")->AsInt(), 20 * kDay);
    // Turning the season off brings back what the calendar says for this date, which is no season.
    ASSERT_EQ(PostRaw("/control/season", {{"theme", "off"}}).status, 200);
    EXPECT_EQ(Post("getplayerdata", {{"token", token}}).Find("holidayArena"), nullptr);
    EXPECT_NE(PostRaw("/control/season", {{"theme", "Summer"}}).status, 200) << "a theme the server lacks";
}

}  // namespace
}  // namespace Kelvo::Local
