/*
 * Decides whether a store slot is open to a player by loading the player's records and comparing
 * levels, where meeting any single requirement is enough.
 */
#include "local/server/store/SlotRequirements.h"

#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

namespace {

/// The level of the player's alliance; 0 outside one.
int32_t AllianceLevel(EndpointCall& call) {
    const Engine::Json alliance = AllianceMembership::CurrentAlliance(call);
    return alliance.IsNull() ? 0 : AllianceRoster::LevelOf(alliance);
}

}  // namespace

bool SlotRequirements::Met(EndpointCall& call, int32_t teamLevel, int32_t vipLevel, int32_t allianceLevel) {
    // A level of 0 or below means that the slot does not ask for it.
    const bool team = teamLevel > 0, vip = vipLevel > 0, alliance = allianceLevel > 0;
    if (!team && !vip && !alliance) return true;
    const auto player = PlayerRecords::Load<PlayerDetailDataRaw>(call, "player");
    const auto vipData = PlayerRecords::Load<VipDataRaw>(call, "vipData");
    // levelIndex counts from 0: index 19 is level 20 and meets a teamLevel of 20.
    if ((team && player->levelIndex + 1 >= teamLevel) || (vip && vipData->level >= vipLevel)) return true;
    // The alliance is looked up only when neither of the other levels opened the slot.
    return alliance && AllianceLevel(call) >= allianceLevel;
}

}  // namespace Kelvo::Local
