#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/alliances/AllianceRoster.h"

namespace Kelvo::Local {

/// The rival alliances that the running power fight's boards make up beside the real ones, as their page shows
/// them: the look of their row, closed to joining, with a few generated members who stay the same at every look.
class PowerFightRivals {
public:
    struct Rival {
        Engine::Json alliance;
        std::vector<AllianceMember> members;
    };

    /// None for an id that no group's board of the running fight shows.
    static std::optional<Rival> Find(EndpointCall& call, const std::string& allianceId);
};

}  // namespace Kelvo::Local
