/*
 * Tells whether a zone mode is closed by reading a campaign mission's number from the unlock table
 * and looking up its stars in the player's progress.
 */
#include "local/server/zones/ZoneUnlocks.h"

#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "local/server/missions/CampaignRules.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

bool ZoneUnlocks::IsLocked(EndpointCall& call, const std::string& unlockRow) {
    const auto mission = MissionForms::Int(PlayerRecords::Cell(call, "GameModesUnlockConfig", unlockRow, "Value"));
    // A cell that gives no number keeps the mode closed.
    if (!mission) return true;
    const auto progress = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    return CampaignRules::Stars(*progress, *mission, false) == 0;
}

}  // namespace Kelvo::Local
