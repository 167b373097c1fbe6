/*
 * Covers the weekly power fight from its data to what the screen derives from it. The fixture
 * wires an AlliancePowerFightData to a clock it can move, loads a definition once, and lets each
 * test load player records that are turned into one entry a day. Group and rank lookups build on
 * the same definition, with the number of alliances supplied by a callback. The remaining tests
 * call static helpers: trimming a leaderboard, choosing the day's text and theme, and scrolling
 * the row of days.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "engine/scene/ContentFixture.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/core/ServerTimeData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightCache.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightSubmission.h"
#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightScreen.h"

namespace AlliancePowerFightDataTests {

using namespace Kelvo;
using namespace Kelvo::Alliances;
using Engine::New;
using Engine::Ref;
using State = AlliancePowerFightSubmission::State;

constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kStart = 1'803'859'200;  // 1 March 2027, midnight
// The definition in SetUp carries only this end, so the data has to find the first day by counting
// seven days back from it.
constexpr int64_t kEnd = kStart + 7 * kDay;

/// A fight of two thresholds and three ranks a group, on a clock the tests move.
class AlliancePowerFightDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto parsing = New<GameRewardParsing>();
        // Ranks carry rewards, so the parser is handed over before the definition that contains
        // them is loaded.
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        data->Construct(nullptr, {}, Engine::Optional<Ref<GameRewardParsing>>{parsing}, {}, {});
        data->SetServerTime(clock);
        Clock(kStart + kDay / 2);
        // Two thresholds make three groups: from 0 to 1000, from 1000 to 5000, and from 5000
        // without an end. Hence the rank definitions under the keys 0, 1 and 2, here the same list
        // for each group.
        data->LoadDefinition(Engine::JsonSerializer::FromText<Ref<AlliancePowerFightDefinitionDataRaw>>(
            R"({"element":"Toxic","faction":"","end":)" + std::to_string(kEnd) +
            R"(,"groupSettings":[1000,5000],"rankDefinitions":{"0":)" + kRanks + R"(,"1":)" + kRanks + R"(,"2":)" +
            kRanks + "}}"));
    }
    // Loads the new time into the same ServerTime object the data already holds, so nothing has to
    // be connected again. Tests that move the clock load a record next, so that the entries are
    // built for the new day.
    void Clock(int64_t now) {
        auto time = New<ServerTimeData>();
        time->timestamp = now;
        clock->Load(time);
    }
    /// The player's record with one submission of 100 points at noon of each day named.
    void Load(const std::vector<int>& days, int32_t pool = 0) {
        std::string entries;
        // Days count from 1: day 3 becomes kStart + 2 * 86400 + 43200, noon of the third day. Noon
        // keeps the entries well away from the day boundaries.
        for (int day : days)
            entries += (entries.empty() ? "" : ",") + std::string(R"({"timeStamp":)") +
                       std::to_string(kStart + (day - 1) * kDay + kDay / 2) + R"(,"points":100})";
        data->Load(Engine::JsonSerializer::FromText<Ref<AlliancePowerFightDataRaw>>(
            R"({"pool":)" + std::to_string(pool) + R"(,"submittedPoints":[)" + entries + "]}"));
    }
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& entry : data->submissions()) states.push_back(entry->currentState());
        return states;
    }

    // First place alone, then the better half, then the rest. Among 10 alliances, place 1 gets
    // rank 0, place 4 gets rank 1 and place 9 gets rank 2.
    static inline const std::string kRanks =
        R"([{"top":1,"rewards":[{"type":6,"amount":90}]},{"better":50,"rewards":[{"type":6,"amount":40}]},)"
        R"({"below":50,"rewards":[{"type":6,"amount":10}]}])";
    Ref<ServerTime> clock = New<ServerTime>();
    Ref<AlliancePowerFightData> data = New<AlliancePowerFightData>();
};

TEST_F(AlliancePowerFightDataTest, TheDaysRunFromTheStartAndEachDayHasOneEntry) {
    Load({});
    EXPECT_EQ(data->element(), ElementType::Toxic);
    EXPECT_EQ(data->faction(), Faction::None) << "an empty faction is none, silently";
    EXPECT_EQ(data->currentPowerFightDay(), 1);
    ASSERT_EQ(data->submissions().size(), 7u);
    EXPECT_EQ(States(), std::vector<State>({State::Waiting, State::Future, State::Future, State::Future, State::Future,
                                            State::Future, State::Future}));
    EXPECT_EQ(data->totalSubmissions(), -1) << "today's unsubmitted placeholder counts -1";
    EXPECT_EQ(data->secondsTillDayEnd(), kDay / 2);
    EXPECT_EQ(data->CalculatePowerFightDay(kStart + kDay), 2) << "a day's boundary belongs to the new day";
    // A time before the start is clamped to day 1.
    EXPECT_EQ(data->CalculatePowerFightDay(kStart - 5), 1);
    // Seven full days have passed, which gives 7 + 1 = 8. Unlike the lower end, the upper one is
    // not clamped, so the list grows to eight entries and the last day is already over.
    Clock(kEnd);
    Load({});
    EXPECT_EQ(data->currentPowerFightDay(), 8) << "the end itself is the eighth day";
    EXPECT_EQ(data->submissions().size(), 8u);
    EXPECT_FALSE(data->isLastDay());
}

TEST_F(AlliancePowerFightDataTest, PastDaysWithoutASubmissionFailAndTheMissedOnesCountBackFromYesterday) {
    // One in the morning of day 4: three days are past and today is still open.
    Clock(kStart + 3 * kDay + 3600);
    Load({1, 3}, 400);
    EXPECT_EQ(data->currentPowerFightDay(), 4);
    EXPECT_EQ(States(), std::vector<State>({State::Submitted, State::Failed, State::Submitted, State::Waiting,
                                            State::Future, State::Future, State::Future}));
    // The count stops at the first submitted day, so the failed day 2 behind it is not included.
    EXPECT_EQ(data->GetMissedSubmissions(), 0) << "yesterday was submitted";
    EXPECT_TRUE(data->canSubmitToday());
    Load({1}, 0);
    EXPECT_EQ(data->GetMissedSubmissions(), 2) << "days 3 and 2";
    EXPECT_FALSE(data->canSubmitToday()) << "an empty pool";
    Load({1, 4}, 300);
    EXPECT_TRUE(data->hasSubmittedToday());
    EXPECT_FALSE(data->canSubmitToday()) << "one submission a day";
    // Days 2 and 3 are missing here as well, but today's submission ends the streak before they
    // are reached.
    EXPECT_EQ(data->GetMissedSubmissions(), 0);
}

TEST_F(AlliancePowerFightDataTest, GroupsSplitAtTheThresholdsAndAPlaceTakesItsRank) {
    ASSERT_EQ(data->groups().size(), 3u);
    EXPECT_EQ(data->maxGroup(), 2);
    EXPECT_EQ(data->groups()[0]->startPower(), 0);
    EXPECT_EQ(data->groups()[1]->endPower(), 5000);
    EXPECT_EQ(data->groups()[2]->endPower(), -1);
    EXPECT_EQ(data->groups()[2]->groupName().back(), '+');
    EXPECT_EQ(data->GetGroup(7), data->groups()[2]) << "clamped to the strongest group";
    EXPECT_EQ(data->GetGroup(-1), data->groups()[0]);
    const auto& group = *data->groups()[1];
    // Place 0 needs no count of alliances, while a real place does: without one, the better half
    // cannot be told from the rest and the result is null.
    EXPECT_EQ(group.GetRankFromPosition(0)->rankIndex(), 2) << "an alliance without a place holds the last rank";
    EXPECT_FALSE(group.GetRankFromPosition(1)) << "a place needs the group's board";
    int64_t alliances = 10;
    data->UseBoards([&](int32_t) { return std::optional<int64_t>(alliances); }, {});
    // The group is fetched again, so the checks do not depend on UseBoards keeping the group
    // objects it found.
    const auto& counted = *data->groups()[1];
    EXPECT_EQ(counted.GetRankFromPosition(1)->rankIndex(), 0);
    EXPECT_EQ(counted.GetRankFromPosition(4)->rankIndex(), 1);
    EXPECT_EQ(counted.GetRankFromPosition(9)->rankIndex(), 2);
    // Ranks are ordered best first, so the next rank is the one with the lower index.
    EXPECT_EQ(counted.GetNextRankOrCurrentRank(*counted.ranks()[2])->rankIndex(), 1);
    EXPECT_EQ(counted.GetNextRankOrCurrentRank(*counted.ranks()[0])->rankIndex(), 0) << "the top rank is the top";
}

TEST_F(AlliancePowerFightDataTest, ARecordWithAResultBuildsItAndOneWithoutKeepsTheLastOne) {
    bool carried = false;
    // The handler writes to a local, while data belongs to the fixture and lives longer. That is
    // why the test removes it at the end.
    data->LoadedData.Add(this, [&](bool hasResult) { carried = hasResult; });
    data->Load(Engine::JsonSerializer::FromText<Ref<AlliancePowerFightDataRaw>>(
        R"({"pool":0,"result":{"count":12,"position":2,"included":true,"rankDefinitions":)" + kRanks +
        R"(,"rewards":[{"type":6,"amount":90}]}})"));
    EXPECT_TRUE(carried);
    ASSERT_TRUE(data->resultData());
    // The result brings its own rank list and the count is passed in, so no board is needed:
    // second of 12 misses the top place but falls in the better half, rank 1.
    EXPECT_EQ(data->resultData()->GetRank(2, 12)->rankIndex(), 1);
    EXPECT_TRUE(data->resultData()->members().empty());
    Load({});
    EXPECT_FALSE(carried);
    EXPECT_FALSE(data->hasResult());
    EXPECT_TRUE(data->resultData()) << "the last result stays until another comes";
    data->LoadedData.RemoveAll(this);
}

/// A board's own alliance among rivals: `own` is its place from 1, or 0 for none.
std::vector<Ref<PowerFightLeaderBoardAlliance>> Board(size_t size, size_t own) {
    std::vector<Ref<PowerFightLeaderBoardAlliance>> rows;
    for (size_t i = 1; i <= size; ++i) {
        AllianceLeaderBoardItemDataRaw raw;
        // The rows come best first, with scores from 999 downwards. Each row is also given the id
        // "own", by which it can tell whether it is the viewer's alliance.
        raw.allianceId = i == own ? "own" : "rival" + std::to_string(i);
        raw.score = static_cast<int32_t>(1000 - i);
        rows.push_back(New<PowerFightLeaderBoardAlliance>(raw, "own"));
    }
    return rows;
}

TEST(AlliancePowerFightCacheTest, TrimmingABoardNeverDropsTheOwnAlliance) {
    struct Case {
        size_t size, own, limit;
        std::string lastKept;
    };
    // The cut does not simply drop the end. With 51 rows and the own alliance at 20, rival51 stays
    // last, so a row above it has given way. With the own alliance at 50 it is rival51 that goes,
    // and from place 53 the own row moves up to be the fiftieth. A board already at the limit is
    // left as it is.
    for (const Case& c : std::vector<Case>{{51, 51, 50, "own"},
                                           {51, 50, 50, "own"},
                                           {51, 20, 50, "rival51"},
                                           {53, 53, 50, "own"},
                                           {50, 0, 50, "rival50"}}) {
        auto rows = Board(c.size, c.own);
        AlliancePowerFightCache::KeepRows(rows, c.limit);
        ASSERT_EQ(rows.size(), std::min(c.size, c.limit)) << c.size << " " << c.own;
        EXPECT_EQ(rows.back()->allianceId(), c.lastKept) << c.size << " " << c.own;
        if (c.own > 0)
            EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return row->isCurrentItem; }))
                << c.size << " " << c.own;
    }
}

// Having submitted decides first, then whether this is the last day. The number matters before a
// submission: with 0 points there is nothing to lose at the reset, so the line suggests upgrades
// instead. EXPECT_STREQ compares the characters, where EXPECT_EQ would compare pointers.
TEST(AlliancePowerFightScreenTest, TheDayResetLineSaysWhatTheMemberCanDoBeforeTheDayEnds) {
    EXPECT_STREQ(AlliancePowerFightScreen::DayResetKey(false, false, 0), "ID_UpgradeRelevantHeroes");
    EXPECT_STREQ(AlliancePowerFightScreen::DayResetKey(false, false, 500), "ID_PowerResetsInX");
    EXPECT_STREQ(AlliancePowerFightScreen::DayResetKey(true, false, 0), "ID_NextSubmissionInX");
    EXPECT_STREQ(AlliancePowerFightScreen::DayResetKey(true, true, 0), "") << "no next submission after the last day";
}

/// The theme's look over the game's own presets.
class AlliancePowerFightThemeTest : public Engine::ShippedContentTest {};

TEST_F(AlliancePowerFightThemeTest, AnElementOrAFactionDressesTheScreenWithItsPictureAndSparks) {
    using Screen = AlliancePowerFightScreen;
    // Both are given on purpose: the element wins entirely, so even the faction's sprite stays
    // empty.
    const auto element = Screen::ThemeOf(ElementType::Toxic, Faction::Agents);
    EXPECT_EQ(element.name, "ID_ElementToxic") << "the element comes before the faction";
    ASSERT_TRUE(element.texture);
    EXPECT_EQ(element.texture->key, "Textures/Menu/kelvo-menu-power-fight-toxic.png");
    EXPECT_EQ(element.particleMaterial.key, "materials/ui/ElementToxicParticles.xml");
    EXPECT_TRUE(element.factionSprite.empty());

    const auto faction = Screen::ThemeOf(ElementType::None, Faction::Dragons);
    EXPECT_EQ(faction.name, "ID_FactionDragons");
    ASSERT_TRUE(faction.texture);
    EXPECT_EQ(faction.texture->key, "Textures/Menu/kelvo-menu-power-fight-dragons.png");
    EXPECT_EQ(faction.particleMaterial.key, "materials/ui/FactionDragonsParticles.xml");
    EXPECT_EQ(faction.factionSprite, "FactionDragonsCard");

    // With neither, the colour is white, which leaves a tinted picture unchanged.
    const auto none = Screen::ThemeOf(ElementType::None, Faction::None);
    EXPECT_TRUE(none.name.empty());
    EXPECT_FALSE(none.texture) << "no picture: the loader hides it";
    EXPECT_TRUE(none.particleMaterial.key.empty()) << "no sparks";
    EXPECT_EQ(none.color, (Engine::Color{1, 1, 1, 1}));
}

TEST(AlliancePowerFightScreenTest, TheDaysScrollTodayToTheMiddleOfTheViewClampedToTheEnds) {
    // Seven days of 100 in a view that holds three: the row's position, or none when every day fits.
    struct Case {
        int32_t day;
        int32_t count;
        float view;
        std::optional<float> x;
    };
    // The middle of day 4 is at 350 and half the view is 150, so the row moves by -200. Day 7
    // would need -500 but stops at 300 - 700 = -400, and day 1 would need +100 but stops at 0. A
    // view of exactly 700 already fits the whole row and gives no position.
    for (const Case& c :
         {Case{4, 7, 300, -200.0f}, Case{1, 7, 300, 0.0f}, Case{2, 7, 300, 0.0f}, Case{7, 7, 300, -400.0f},
          Case{6, 7, 350, -350.0f}, Case{4, 7, 700, std::nullopt}, Case{4, 7, 1040, std::nullopt}})
        EXPECT_EQ(AlliancePowerFightScreen::DaysScrollX(c.day, c.count, 100, c.view), c.x)
            << "day " << c.day << " of " << c.count << " in " << c.view;
}

}  // namespace AlliancePowerFightDataTests
