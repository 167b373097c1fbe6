#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/model/records/competition/LeaderboardItemDataRaw.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// A board of players ranked by a score: the server's players who scored and generated rivals, whose scores grow
/// with the share of the contest gone by. More points rank higher; of equal points, the lower id.
class PlayerScoreBoard {
public:
    /// The rivals of a contest: `seed` makes them alike at every call, `idTag` keeps their ids apart from other
    /// boards' rivals, and the keenest reaches `topScore` at the contest's end.
    struct Rivals {
        std::string seed;
        std::string idTag;
        int32_t fewest = 40;
        int32_t most = 90;
        double topScore = 1000;
        double elapsed = 0;
    };

    void AddRivals(const Rivals& rivals);
    /// Every player whose `section` holds a positive number at the JSON path `scorePath`.
    void AddPlayers(EndpointCall& call, const std::string& section, const std::string& scorePath);
    /// Takes these players' rows off the board again.
    void RemovePlayers(const std::set<std::string>& playerIds);
    /// A row known by its player and score alone, for a board that only places players.
    void AddScore(const std::string& playerId, int32_t score);
    /// Ranks the rows; call once all are added.
    void Sort();

    /// 1 for the first place; 0 for a player not on the board.
    int32_t PositionOf(const std::string& playerId) const;
    /// The rows of the first `count` places.
    std::vector<LeaderboardItemDataRaw> Top(int32_t count) const;
    int64_t size() const { return static_cast<int64_t>(m_Rows.size()); }

private:
    std::vector<LeaderboardItemDataRaw> m_Rows;
};

}  // namespace Kelvo::Local
