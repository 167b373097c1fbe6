/*
 * Checks how the player's own row is placed among the rows of an event board, and which boards
 * count as belonging to an event that has just ended. The placing tests build a small bracket, let
 * PlaceCurrentPlayer change it in place through a callback that makes the player's row for a given
 * update time, then compare the order of ids and the position. The last test runs JustEndedBoards
 * over fake events that differ in kind, state and end time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/model/records/competition/LeaderboardItemDataRaw.h"
#include "game/modes/leaderboards/EventBoardRows.h"
#include "game/modes/leaderboards/LeaderBoardClientCache.h"

namespace Kelvo {
namespace {

using EventBoard = LeaderBoardBracket<EventLeaderBoardPlayer>;

// The row is the player's own when `id` equals `ownId`. BoardOf does not pass its own `ownId` on,
// so a row named "nobody" is still compared with "me" and counts as a stranger's.
Engine::Ref<EventLeaderBoardPlayer> PlayerRow(const std::string& id, int32_t points, int64_t updateTime,
                                              const std::string& ownId = "me") {
    LeaderboardItemDataRaw raw;
    raw.playerId = id;
    raw.score = points;
    raw.updateTime = updateTime;
    return Engine::New<EventLeaderBoardPlayer>(nullptr, ownId, raw);
}

/// A board of `points`, highest first, with the server's ladder of update times.
EventBoard BoardOf(const std::vector<int32_t>& points, int32_t position, const std::string& ownId = "me") {
    EventBoard board;
    board.position = position;
    board.count = 500;
    // Index 2 holds the player's row unless another id is given. Times rise by one per row from
    // 100, so among equal points the upper row got there first.
    for (size_t i = 0; i < points.size(); ++i)
        board.items.push_back(
            PlayerRow(i == 2 ? ownId : "rival" + std::to_string(i), points[i], 100 + static_cast<int64_t>(i)));
    return board;
}

std::vector<std::string> Ids(const EventBoard& board) {
    std::vector<std::string> ids;
    for (const auto& row : board.items) ids.push_back(row->playerId());
    return ids;
}

TEST(EventBoardRowsTest, APlayerMissingFromTheBoardStandsAfterTheRowsThatReachedTheSamePointsFirst) {
    // The player (120 points) is not among the server's rows; the rival at 120 reached them earlier.
    EventBoard board = BoardOf({200, 130, 120, 90}, 0, "nobody");
    EventBoardRows::PlaceCurrentPlayer(board, [](int64_t time) { return PlayerRow("me", 120, time); }, 1000, 100);
    EXPECT_EQ(Ids(board), (std::vector<std::string>{"rival0", "rival1", "nobody", "me", "rival3"}));
    // Positions count from 1: the new row lands at index 3, behind "nobody" with the same 120
    // points, and so takes place 4.
    EXPECT_EQ(board.position, 4);
    EXPECT_EQ(board.items.size(), 5u) << "the list is not trimmed";
}

// At 120 points the row stays between rival1 (time 101) and rival3 (time 103). At 150 it passes
// rival1 but not rival0. At 200 it ties with rival0, who was there first, and so still takes place
// 2.
TEST(EventBoardRowsTest, TheOwnRowKeepsItsPlaceWhileItsPointsStandAndMovesBehindEqualRowsWhenTheyChange) {
    struct Case {
        int32_t points;
        std::vector<std::string> order;
        int32_t position;
    };
    // The own row (index 2) has 120 points like rival1, and reached them before rival3 reached 120 too.
    for (const Case& c :
         {Case{120, {"rival0", "rival1", "me", "rival3"}, 3}, Case{150, {"rival0", "me", "rival1", "rival3"}, 2},
          Case{200, {"rival0", "me", "rival1", "rival3"}, 2}}) {
        // Built anew for each case, since the placing changes the board itself.
        EventBoard board = BoardOf({200, 120, 120, 120}, 3);
        EventBoardRows::PlaceCurrentPlayer(
            board, [&](int64_t time) { return PlayerRow("me", c.points, time); }, 1000, 100);
        EXPECT_EQ(Ids(board), c.order) << c.points;
        EXPECT_EQ(board.position, c.position) << c.points;
        EXPECT_TRUE(board.items[static_cast<size_t>(c.position - 1)]->isCurrentItem);
    }
}

TEST(EventBoardRowsTest, APlaceBeyondTheShownRowsKeepsTheServersPosition) {
    // The own row starts at index 2 with 10 points and drops to 1, behind the rival with 5. That
    // is place 4, beyond the limit of 3, so the 420 stays although the row itself still moves to
    // the end of the list.
    EventBoard board = BoardOf({300, 200, 10, 5}, 420);
    EventBoardRows::PlaceCurrentPlayer(board, [](int64_t time) { return PlayerRow("me", 1, time); }, 1000, 3);
    EXPECT_EQ(board.position, 420);
    EXPECT_EQ(board.items.back()->playerId(), "me");
}

TEST(EventBoardRowsTest, TheBoardOfAnEventThatEndedAMomentAgoIsAskedAnewButAnOlderOneIsKept) {
    const int64_t end = 10000;
    EXPECT_TRUE(EventBoardRows::JustEnded(end, end + 3)) << "ended 3 s ago";
    EXPECT_FALSE(EventBoardRows::JustEnded(end, end + 5)) << "ended 5 s ago";
    EXPECT_TRUE(EventBoardRows::JustEnded(end, end - 5)) << "the state change comes a little early";
    // The window is lopsided: five seconds before the end still count, while five seconds after it
    // no longer do.
    EXPECT_FALSE(EventBoardRows::JustEnded(end, end - 6));
}

// Two kinds of event, as the solo and the alliance boards tell them apart.
struct FakeEvent : Engine::Object {
    FakeEvent(RegularEvents::State state, int64_t end) : state(state), end(end) {}
    RegularEvents::State currentState() const { return state; }
    int64_t endTimeStamp() const { return end; }
    RegularEvents::State state;
    int64_t end;
};
// The two kinds add nothing to the fake; their type alone is what the template argument of
// JustEndedBoards selects by.
struct SoloEvent : FakeEvent {
    using FakeEvent::FakeEvent;
};
struct AllianceEvent : FakeEvent {
    using FakeEvent::FakeEvent;
};
struct FakeEvents {
    Engine::Ref<FakeEvent> GetEvent(const std::string& id) const {
        const auto found = events.find(id);
        // An unknown id gives null, which the "gone" board below relies on.
        return found == events.end() ? nullptr : found->second;
    }
    std::map<std::string, Engine::Ref<FakeEvent>> events;
};

TEST(EventBoardRowsTest, OnlyTheBoardsOfEventsOfTheirKindThatHaveJustEndedAreForgotten) {
    using RegularEvents::State;
    FakeEvents data;
    data.events = {{"solo", Engine::New<SoloEvent>(State::Ended, 1000)},
                   {"alliance", Engine::New<AllianceEvent>(State::Ended, 1000)},
                   {"running", Engine::New<SoloEvent>(State::Active, 1000)},
                   {"long ago", Engine::New<SoloEvent>(State::Ended, 900)}};
    // At time 1002 "solo" and "alliance" ended 2 s ago, and each passes for its own kind alone.
    // "running" has the same end time but is still active, "long ago" ended 102 s before, and
    // "gone" has no event at all. The zeros play no part, as the result is made of the keys.
    const std::map<std::string, int> boards = {
        {"solo", 0}, {"alliance", 0}, {"running", 0}, {"long ago", 0}, {"gone", 0}};
    EXPECT_EQ(EventBoardRows::JustEndedBoards<SoloEvent>(boards, data, 1002), std::vector<std::string>{"solo"});
    EXPECT_EQ(EventBoardRows::JustEndedBoards<AllianceEvent>(boards, data, 1002), std::vector<std::string>{"alliance"});
}

}  // namespace
}  // namespace Kelvo
