#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "game/model/records/competition/LeaderboardItemDataRaw.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/players/PlayerScoreBoard.h"

namespace Kelvo::Local {

/// The leaderboard of one solo event: the server's players who scored in it and the event's generated rivals,
/// whose scores grow with the event's elapsed time and stand still from its end. More points rank higher.
class EventBoard {
public:
    static EventBoard Build(EndpointCall& call, const RegularEvents::EventDefinitionDataRaw& event);

    /// 1 for the first place; 0 for a player without points in the event.
    int32_t PositionOf(const std::string& playerId) const { return m_Board.PositionOf(playerId); }
    /// The rows of the first `count` places.
    std::vector<LeaderboardItemDataRaw> Top(int32_t count) const { return m_Board.Top(count); }
    int64_t size() const { return m_Board.size(); }

    /// The rank band of a place among `size` entrants; the last band for a place no band takes.
    /// The share of the event gone by at `now`: 0 before its start, 1 from its end.
    static double Elapsed(const RegularEvents::EventDefinitionDataRaw& event, int64_t now);
    static const RankRaw* BandOf(const RegularEvents::EventDefinitionDataRaw& event, int64_t size, int32_t position);

private:
    PlayerScoreBoard m_Board;
};

}  // namespace Kelvo::Local
