#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "local/server/arena/ArenaBoardKind.h"

namespace Kelvo::Local {

/// One bracket's leaderboard as the server ranks it now: the server's players whose level lies in the bracket,
/// and the bracket's generated rivals. Deeper waves rank higher, then more boss damage, then the faster last
/// stretch.
class ArenaBoard {
public:
    static ArenaBoard Build(EndpointCall& call, const ArenaBoardKind& kind, int32_t bracket);
    /// The bracket of the call's player.
    static int32_t BracketOfPlayer(EndpointCall& call, const ArenaBoardKind& kind);

    /// 1 for the first place; 0 when the player is not on this board.
    int64_t PositionOf(const std::string& playerId) const;
    /// The player's row with the rows on each side; none when the player is not on this board.
    std::vector<ArenaLeaderBoardItemDataRaw> Neighbourhood(const std::string& playerId) const;
    /// The rows of positions `first` to `last`, each numbered.
    std::vector<ArenaLeaderBoardItemDataRaw> Rows(int64_t first, int64_t last) const;
    int64_t size() const { return static_cast<int64_t>(m_Rows.size()); }

private:
    void AddPlayers(EndpointCall& call, const ArenaBoardKind& kind, const std::vector<int32_t>& levels,
                    int32_t bracket);
    void Rank();

    std::vector<ArenaLeaderBoardItemDataRaw> m_Rows;
};

}  // namespace Kelvo::Local
