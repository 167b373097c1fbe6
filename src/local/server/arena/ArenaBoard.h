#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "local/server/arena/ArenaBoardKind.h"
#include "local/server/arena/ArenaResults.h"

namespace Kelvo::Local {

/// One bracket's leaderboard of one arena day: the server's players who ran in the bracket or whose level lies in
/// it, and the bracket's generated rivals. Deeper waves rank higher, then more boss damage, then the faster last
/// stretch.
class ArenaBoard {
public:
    /// The board of the day's arena.
    static ArenaBoard Build(EndpointCall& call, const ArenaBoardKind& kind, int32_t bracket);
    static ArenaBoard Build(EndpointCall& call, const ArenaBoardKind& kind, int32_t bracket,
                            const std::string& arenaId);
    /// The bracket of the call's player: the one the player ran in when the running arena has a run of theirs,
    /// else the bracket of the player's level.
    static int32_t BracketOfPlayer(EndpointCall& call, const ArenaBoardKind& kind);

    /// 1 for the first place; 0 when the player is not on this board.
    int64_t PositionOf(const std::string& playerId) const;
    /// The player's row with the rows on each side; none when the player is not on this board.
    std::vector<ArenaLeaderBoardItemDataRaw> Neighbourhood(const std::string& playerId) const;
    /// The rows of positions `first` to `last`, each numbered.
    std::vector<ArenaLeaderBoardItemDataRaw> Rows(int64_t first, int64_t last) const;
    int64_t size() const { return static_cast<int64_t>(m_Rows.size()); }

private:
    void AddPlayers(EndpointCall& call, const std::vector<int32_t>& levels, int32_t bracket,
                    const std::map<std::string, ArenaResults::Result>& results);
    void Rank();

    std::vector<ArenaLeaderBoardItemDataRaw> m_Rows;
};

}  // namespace Kelvo::Local
