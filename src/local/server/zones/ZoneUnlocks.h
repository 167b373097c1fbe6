#pragma once
#include <string>

namespace Kelvo::Local {

struct EndpointCall;

/// Whether a mode of the zones is still closed to a player, as the game reckons it: until the campaign mission
/// that the modes' unlock table names has a star in Normal.
class ZoneUnlocks {
public:
    static bool IsLocked(EndpointCall& call, const std::string& unlockRow);
    static bool IsDarkZoneLocked(EndpointCall& call) { return IsLocked(call, "DarkZoneUnlockCampaignMission"); }
    static bool IsDailyOpsLocked(EndpointCall& call) { return IsLocked(call, "DailyOpsUnlockCampaignMission"); }
};

}  // namespace Kelvo::Local
