#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "local/server/players/PlayerSections.h"

// The arena: one free entry a day.
namespace Kelvo::Local {

namespace {

Engine::Json StartingArena(const EndpointCall&) {
    ArenaPlayerDataRaw record;
    record.freeEntries = Engine::New<TimeRechargingCurrency>();
    record.freeEntries->amount = 1;
    record.freeEntries->max = 1;
    return RecordJson(record);
}

const StoredSection arenaDataSection("arenaData", StartingArena);

}  // namespace

}  // namespace Kelvo::Local
