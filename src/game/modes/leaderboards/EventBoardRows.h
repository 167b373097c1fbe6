#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/EventState.h"
#include "game/modes/leaderboards/LeaderBoardBracket.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

/// How the boards of live events follow the device: a solo event's board takes in the player's own row as the
/// device counts it, and the boards of an event that has just ended are asked for anew.
class EventBoardRows {
public:
    /// An event that ended within a few seconds of `now`: the board cached before its end is not the final one.
    static bool JustEnded(int64_t endTimeStamp, int64_t now);
    /// The ids of `boards` (a map by event id) whose event in `data` is of kind `TEvent` and has just ended.
    template <class TEvent, class TBoards, class TData>
    static std::vector<std::string> JustEndedBoards(const TBoards& boards, const TData& data, int64_t now) {
        std::vector<std::string> ended;
        for (const auto& board : boards) {
            const auto event = data.GetEvent(board.first);
            if (event && event.template As<TEvent>() && event->currentState() == RegularEvents::State::Ended &&
                JustEnded(event->endTimeStamp(), now))
                ended.push_back(board.first);
        }
        return ended;
    }

    /// Builds the player's row with the given update time.
    using MakeCurrent = std::function<Engine::Ref<EventLeaderBoardPlayer>(int64_t updateTime)>;

    /// Replaces the player's row (or adds it) with one built at `now`, sorts the rows, and moves the bracket's
    /// position to the row's place when that falls within the first `maxRows`. Unchanged points keep the old row's
    /// time, so the row keeps its place among rows of equal points.
    static void PlaceCurrentPlayer(LeaderBoardBracket<EventLeaderBoardPlayer>& bracket, const MakeCurrent& make,
                                   int64_t now, int32_t maxRows);
};

}  // namespace Kelvo
