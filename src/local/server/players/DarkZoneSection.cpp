#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/zones/DarkZoneLadder.h"

// The dark zone: a new ladder is dealt at the player's first read and again at each local midnight.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDarkZone(const EndpointCall&) {
    DarkZoneDataRaw record;
    return RecordJson(record);
}

const AmendedSection<DarkZoneDataRaw> darkZoneSection("darkZone", StartingDarkZone, DarkZoneLadder::StartNewDay);

}  // namespace

}  // namespace Kelvo::Local
