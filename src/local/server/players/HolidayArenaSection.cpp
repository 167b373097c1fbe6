#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "local/server/players/PlayerSections.h"

// The holiday arena: one free entry.
namespace Kelvo::Local {

namespace {

Engine::Json StartingHolidayArena(const EndpointCall&) {
    HolidayArena::HolidayArenaPlayerDataRaw record;
    record.freeEntries = Engine::New<TimeRechargingCurrency>();
    record.freeEntries->amount = 1;
    record.freeEntries->max = 1;
    return RecordJson(record);
}

const StoredSection holidayArenaDataSection("holidayArenaData", StartingHolidayArena);

}  // namespace

}  // namespace Kelvo::Local
