#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The leaderboard of one group of one power fight: the server's alliances of the group with what their members
/// submitted, and the group's generated rival alliances, whose points grow with the fight's elapsed time and stand
/// still from its end. Only alliances with points are placed.
class PowerFightBoard {
public:
    static PowerFightBoard Build(EndpointCall& call, int64_t fight, int32_t group);

    /// 1 for the first place; 0 for an alliance that is not placed.
    int32_t PositionOf(const std::string& allianceId) const;
    std::vector<AllianceLeaderBoardItemDataRaw> Top(int32_t count) const;
    /// The alliance's row as the board shows it; its points are 0 when it is not placed.
    AllianceLeaderBoardItemDataRaw RowOf(EndpointCall& call, const std::string& allianceId) const;
    int64_t size() const { return static_cast<int64_t>(m_Rows.size()); }

private:
    void AddRivals(int64_t fight, int32_t group, int64_t now);
    void AddAlliances(EndpointCall& call, int64_t fight, int32_t group);

    std::vector<AllianceLeaderBoardItemDataRaw> m_Rows;
};

}  // namespace Kelvo::Local
