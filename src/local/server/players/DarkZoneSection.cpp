#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The dark zone: no zone dealt yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDarkZone(const EndpointCall&) {
    DarkZoneDataRaw record;
    return RecordJson(record);
}

const StoredSection darkZoneSection("darkZone", StartingDarkZone);

}  // namespace

}  // namespace Kelvo::Local
