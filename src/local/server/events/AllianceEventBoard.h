#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The alliance leaderboard of one alliance event: the server's alliances that scored in it and the event's
/// generated rival alliances, whose totals grow with the event's elapsed time and stand still from its end.
class AllianceEventBoard {
public:
    static AllianceEventBoard Build(EndpointCall& call, const RegularEvents::EventDefinitionDataRaw& event);

    /// 1 for the first place; 0 for an alliance without points in the event.
    int32_t PositionOf(const std::string& allianceId) const;
    std::vector<AllianceLeaderBoardItemDataRaw> Top(int32_t count) const;
    int64_t size() const { return static_cast<int64_t>(m_Rows.size()); }

private:
    void AddRivals(const RegularEvents::EventDefinitionDataRaw& event, int64_t now);
    void AddAlliances(EndpointCall& call, const std::string& eventId);

    std::vector<AllianceLeaderBoardItemDataRaw> m_Rows;
};

}  // namespace Kelvo::Local
