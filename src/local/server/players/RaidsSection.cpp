#include "game/model/records/progression/RaidDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Raids: none on offer at first; the day's turn deals them (raids/RaidBook).
namespace Kelvo::Local {

namespace {

Engine::Json StartingRaids(const EndpointCall&) {
    RaidDataRaw record;
    return RecordJson(record);
}

const StoredSection raidsDataSection("raidsData", StartingRaids);

}  // namespace

}  // namespace Kelvo::Local
