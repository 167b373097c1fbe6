/*
 * Checks how leaderboard rows get their places and how a row that is already shown takes a later
 * change. The helpers build raw rows from player ids and read their places back as plain lists, so
 * that a whole numbering can be compared at once. The merging and numbering tests pass such rows
 * to static functions of the client cache, with the player's own id and place as the anchor. The
 * remaining tests build board entries from raw records, then update them or compare two of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/FrameworkFixture.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {
namespace {

using Engine::New;
using Engine::Ref;
using Raw = ArenaLeaderBoardItemDataRaw;

std::vector<Ref<Raw>> RowsOf(const std::vector<std::string>& ids) {
    std::vector<Ref<Raw>> rows;
    for (const std::string& id : ids) {
        auto row = New<Raw>();
        row->playerId = id;
        // No expected list contains 999, so a compared row that the code under test leaves
        // unnumbered fails the check.
        row->position = 999;
        rows.push_back(row);
    }
    return rows;
}

std::vector<Ref<Raw>> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(prefix + std::to_string(i));
    return RowsOf(ids);
}

std::vector<int64_t> Positions(const std::vector<Ref<Raw>>& rows) {
    std::vector<int64_t> positions;
    for (const auto& row : rows) positions.push_back(row->position);
    return positions;
}

// Needs at least `count` rows, because the subtraction would otherwise step in front of the first
// element.
std::vector<int64_t> LastPositions(const std::vector<Ref<Raw>>& rows, size_t count) {
    const auto all = Positions(rows);
    return std::vector<int64_t>(all.end() - static_cast<std::ptrdiff_t>(count), all.end());
}

using Merge = ArenaLeaderBoardClientCacheOf<RegularArenaBoard>;

class LeaderBoardRecordsTest : public FrameworkTests::FrameworkTest {};

// The player sits at index 2 of five neighbours, so with place 52 they stand for places 50 to 54.
// The top already covers place 50, so "a" drops out and 50 + 4 = 54 rows remain.
TEST_F(LeaderBoardRecordsTest, TheNeighbourhoodFollowsTheTopWithoutTheRowsTheTopCovers) {
    const auto top = Numbered("t", 50);
    const auto near = RowsOf({"a", "b", "me", "c", "d"});
    auto merged = Merge::MergeAndAddPositions(top, near, 52, "me");
    // The row of place 51 follows the top's 50 places, so that no place is left out.
    ASSERT_EQ(merged.size(), 54u);
    EXPECT_EQ(Positions(merged).front(), 1);
    EXPECT_EQ(LastPositions(merged, 5), (std::vector<int64_t>{50, 51, 52, 53, 54}));
    // Places count from 1, so place 52 is found at index 51.
    EXPECT_EQ(merged[51]->playerId, "me");

    // Around place 100 the neighbours take 98 to 102. None of these overlaps the top, so all five
    // stay and keep their true places behind the gap.
    merged = Merge::MergeAndAddPositions(Numbered("t", 50), RowsOf({"a", "b", "me", "c", "d"}), 100, "me");
    EXPECT_EQ(LastPositions(merged, 5), (std::vector<int64_t>{98, 99, 100, 101, 102}));
}

TEST_F(LeaderBoardRecordsTest, WithoutThePlayerTheTopStandsAloneAndWithoutATopTheNeighbourhoodDoes) {
    // The neighbours lack "me", so place 9 has no row to be tied to and they are left out of the
    // result.
    EXPECT_EQ(Positions(Merge::MergeAndAddPositions(Numbered("t", 3), RowsOf({"x", "y"}), 9, "me")),
              (std::vector<int64_t>{1, 2, 3}));
    // "me" sits at index 1, so the first row gets 9 - 1 = 8.
    EXPECT_EQ(Positions(Merge::MergeAndAddPositions({}, RowsOf({"x", "me", "y"}), 9, "me")),
              (std::vector<int64_t>{8, 9, 10}));
}

TEST_F(LeaderBoardRecordsTest, ARunsEndNumbersItsNeighbourhoodFromThePlayersPosition) {
    const auto near = RowsOf({"a", "b", "c", "me", "d", "e", "f"});
    // The player is at index 3, so the first row gets 120 - 3 = 117 and the last 120 + 3 = 123.
    Merge::NumberEndGameRows(near, 120, "me", 1000);
    EXPECT_EQ(Positions(near), (std::vector<int64_t>{117, 118, 119, 120, 121, 122, 123}));
    // The times rise with the index: seven rows span the six steps from 992 to 998, and even the
    // last one stays two below the given time.
    EXPECT_EQ(near.front()->updateTime, 1000 - 8);
    EXPECT_EQ(near.back()->updateTime, 1000 - 2);

    const auto without = RowsOf({"a", "b"});
    // Without the player's row the numbering starts right behind the given place, at 40 + 1.
    Merge::NumberEndGameRows(without, 40, "me", 1000);
    EXPECT_EQ(Positions(without), (std::vector<int64_t>{41, 42}));
}

TEST_F(LeaderBoardRecordsTest, OnlyThePlayersOwnRowTakesOverTheLookAndKeepsItsResults) {
    Raw raw;
    raw.playerId = "me";
    raw.name = "Old";
    raw.playerLevel = 0;
    raw.position = 4;
    raw.wave = 12;
    ArenaLeaderBoardPlayer own({}, "me", raw, 1);
    // Both entries share one record apart from the id, so the id alone decides which of them
    // counts as the current player's.
    raw.playerId = "other";
    ArenaLeaderBoardPlayer other({}, "me", raw, 1);
    EXPECT_EQ(own.playerLevel(), 1) << "levels are shown from 1";

    // Neither position nor wave is set here, so the 4 and 12 expected after the update can only be
    // the results `own` had before.
    Raw look;
    look.playerId = "me";
    look.name = "New";
    look.playerLevel = 9;
    const ArenaLeaderBoardPlayer current({}, "me", look, 1);
    own.UpdateCurrentPlayer(current);
    other.UpdateCurrentPlayer(current);
    EXPECT_EQ(own.name(), "New");
    EXPECT_EQ(own.playerLevel(), 10);
    EXPECT_EQ(own.position(), 4);
    EXPECT_EQ(own.waveNumber(), 12);
    EXPECT_EQ(other.name(), "Old");
    // Both rows still hold position 4 and wave 12, so they compare as equal although name and
    // level now differ.
    EXPECT_EQ(own.CompareTo(other), 0);

    // A player who never named themselves reads on the board as on the profile.
    look.name = PlayerDetailData::kNoName;
    own.UpdateCurrentPlayer(ArenaLeaderBoardPlayer({}, "me", look, 1));
    EXPECT_EQ(own.name(), PlayerDetailData::kNoName);
}

TEST_F(LeaderBoardRecordsTest, PointsRankHighestFirstAndTheEarlierOfEqualPoints) {
    const auto make = [](int32_t score, int64_t time) {
        LeaderboardItemDataRaw raw;
        raw.score = score;
        raw.updateTime = time;
        return MultiplayerLeaderBoardPlayer({}, "", raw);
    };
    // A negative result puts the left row first. At 500 points each, time 10 beats time 12, while
    // 501 points win even with the later time 99.
    EXPECT_LT(make(500, 10).CompareTo(make(500, 12)), 0);
    EXPECT_LT(make(501, 99).CompareTo(make(500, 10)), 0);

    LeaderboardItemDataRaw raw;
    raw.playerId = "me";
    raw.name = "Old";
    EventLeaderBoardPlayer event({}, "me", raw);
    raw.name = "New";
    // Both entries carry the id "me", so a mismatch of ids cannot be what keeps the old name.
    event.UpdateCurrentPlayer(EventLeaderBoardPlayer({}, "me", raw));
    EXPECT_EQ(event.name(), "Old") << "the event board replaces the player's row instead";
}

TEST_F(LeaderBoardRecordsTest, AnAllianceRowChangesForItsOwnAllianceOnly) {
    AllianceLeaderBoardItemDataRaw raw;
    raw.allianceId = "A";
    raw.name = "Wolves";
    raw.score = 40;
    raw.updateTime = 5;
    EventLeaderBoardAlliance own(raw, "A");
    const AllianceLook look{"A", 0, "", "Wolves", ""};
    // Score 40 and the name are what the row already holds, so the call reports no change and time
    // 5 stays. With 41 points the row changes and takes over the given time 90.
    EXPECT_FALSE(own.UpdateAlliance(look, 40, 90));
    EXPECT_EQ(own.updateTime, 5);
    EXPECT_TRUE(own.UpdateAlliance(look, 41, 90));
    EXPECT_EQ(own.updateTime, 90);

    // The look still belongs to alliance A while this row is B's, so the points stay at 40 and the
    // refusal is logged once.
    raw.allianceId = "B";
    EventLeaderBoardAlliance other(raw, "A");
    EXPECT_FALSE(other.UpdateAlliance(look, 70, 91));
    EXPECT_EQ(other.points(), 40);
    EXPECT_EQ(CountLines("Not allowed. You cannot update others alliances. Your alliance id: A other alliance id: B"),
              1u);
}

}  // namespace
}  // namespace Kelvo
