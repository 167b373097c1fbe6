#include "game/model/records/progression/RaidDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Raids: none on offer before the feature deals them.
namespace Kelvo::Local {

namespace {

Engine::Json StartingRaids(const EndpointCall&) {
    RaidDataRaw record;
    return RecordJson(record);
}

const StoredSection raidsDataSection("raidsData", StartingRaids);

}  // namespace

}  // namespace Kelvo::Local
