#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/progression/DarkZoneDataRaw.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The team a player sends into a dark-zone mission, checked as the mission dialog checks it: one to three
/// unlocked heroes off raid, every one of the stage's weapon class, with stamina left, and together as strong as
/// the mission asks. The heroes of the month's event play without spending stamina.
class DarkZoneTeam {
public:
    /// Why the team may not play the mission; none when it may, and then each hero's stamina point is spent.
    static std::optional<std::string> Spend(EndpointCall& call, const DarkZoneDataRaw& record, int32_t stageIndex,
                                            int32_t missionIndex, const std::vector<std::string>& heroIds);
    /// The team power the mission asks for, as the game works it out from the same tables.
    static int32_t RequiredPower(EndpointCall& call, const DarkZoneDataRaw& record, int32_t stageIndex,
                                 int32_t missionIndex);
};

}  // namespace Kelvo::Local
