#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "game/modes/leaderboards/LeaderBoardBracket.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

/// How a solo event's board takes in the player's own row as the device counts it.
class EventBoardRows {
public:
    /// Builds the player's row with the given update time.
    using MakeCurrent = std::function<Engine::Ref<EventLeaderBoardPlayer>(int64_t updateTime)>;

    /// Replaces the player's row (or adds it) with one built at `now`, sorts the rows, and moves the bracket's
    /// position to the row's place when that falls within the first `maxRows`. Unchanged points keep the old row's
    /// time, so the row keeps its place among rows of equal points.
    static void PlaceCurrentPlayer(LeaderBoardBracket<EventLeaderBoardPlayer>& bracket, const MakeCurrent& make,
                                   int64_t now, int32_t maxRows);
};

}  // namespace Kelvo
