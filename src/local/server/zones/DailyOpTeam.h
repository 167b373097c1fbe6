#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/model/tables/missions/DailyOpsConfig.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The team a player sends into a daily operation, checked as the operation's dialog offers it: a leader and up to
/// two wingmen, each an unlocked hero off raid, of the operation's element and of its slot's weapon class.
class DailyOpTeam {
public:
    /// Why the team may not play the operation; none when it may. The leader comes first.
    static std::optional<std::string> Refuse(EndpointCall& call, const DailyOpsConfigRow& op,
                                             const std::vector<std::string>& heroIds);
};

}  // namespace Kelvo::Local
