#pragma once
#include <cstdint>

namespace Kelvo {

class AllianceEventLeaderBoardClientCache;
class LeaderBoardClientCache;
namespace RegularEvents {
class RegularEvent;
}

/// Where the player stands in an event's leaderboard, as its cache holds it now: no place while the event is
/// coming, while the board is not loaded, while the player has no points in a solo event, or is in no alliance for
/// an alliance event, which ranks the player's alliance. Reading a board not cached fresh asks the server for it.
struct EventStanding {
    int32_t position = 0;
    int64_t count = 0;

    bool ranked() const { return position >= 1 && count > 0; }
    static EventStanding Of(const RegularEvents::RegularEvent& event, LeaderBoardClientCache* leaderboards,
                            AllianceEventLeaderBoardClientCache* allianceLeaderboards);
};

}  // namespace Kelvo
