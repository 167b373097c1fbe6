#include "local/server/store/SlotRequirements.h"

#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

bool SlotRequirements::Met(EndpointCall& call, int32_t teamLevel, int32_t vipLevel, int32_t allianceLevel) {
    const bool team = teamLevel > 0, vip = vipLevel > 0, alliance = allianceLevel > 0;
    if (!team && !vip && !alliance) return true;
    const auto player = PlayerRecords::Load<PlayerDetailDataRaw>(call, "player");
    const auto vipData = PlayerRecords::Load<VipDataRaw>(call, "vipData");
    // The alliances do not rank by level on this server: an alliance requirement alone keeps the slot locked.
    return (team && player->levelIndex + 1 >= teamLevel) || (vip && vipData->level >= vipLevel);
}

}  // namespace Kelvo::Local
