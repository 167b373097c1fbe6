#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The points the members of each alliance scored in its alliance events, one row per alliance, event and member;
/// an alliance's total is the sum of its rows. Kept beside the alliance records, so that a change of an alliance's
/// settings never writes over its points.
class AllianceEventPoints {
public:
    explicit AllianceEventPoints(GameDatabase& database);

    void Add(const std::string& allianceId, const std::string& eventId, const std::string& playerId, int32_t points);
    int64_t TotalOf(const std::string& allianceId, const std::string& eventId);
    /// The alliance's "eventsData" as its record carries it: {"allianceEvents": {event: {"playerEventPoints",
    /// "pointsTotal"}}}, empty for an alliance that has not scored.
    Engine::Json EventsDataOf(const std::string& allianceId);
    /// Every alliance with points in the event, and its total.
    std::vector<std::pair<std::string, int64_t>> Totals(const std::string& eventId);

    /// The alliance the roster has the player in, if any.
    static std::optional<std::string> AllianceOf(GameDatabase& database, const std::string& playerId);
    /// A member who leaves an alliance starts its events again from nothing: the member's own points of the
    /// alliance events go back to 0, while the tiers and band already paid stay claimed, so that coming back pays
    /// none of them twice. The alliance keeps what the member scored for it.
    static void ForgetMember(EndpointCall& call, const std::string& playerId);

private:
    GameDatabase& m_Database;
};

}  // namespace Kelvo::Local
