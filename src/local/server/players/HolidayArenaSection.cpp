#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/arena/HolidaySeason.h"
#include "local/server/players/PlayerSections.h"

// The holiday arena: its free entries full, and the bracket of the player's level.
namespace Kelvo::Local {

namespace {

Engine::Json StartingHolidayArena(const EndpointCall&) {
    HolidayArena::HolidayArenaPlayerDataRaw record;
    record.freeEntries = Engine::New<TimeRechargingCurrency>();
    record.freeEntries->amount = 1;
    record.freeEntries->max = 1;
    return RecordJson(record);
}

/// A new season starts the record again, and the player moves to the bracket of the level reached.
bool KeepBracket(EndpointCall& call, HolidayArena::HolidayArenaPlayerDataRaw& record) {
    const bool newSeason = HolidaySeason::StartNewSeason(call, record);
    const int32_t bracket = ArenaBoard::BracketOfPlayer(call, ArenaBoardKind::Holiday());
    if (record.bracketIndex == bracket) return newSeason;
    record.bracketIndex = bracket;
    return true;
}

const AmendedSection<HolidayArena::HolidayArenaPlayerDataRaw> holidayArenaDataSection("holidayArenaData",
                                                                                      StartingHolidayArena,
                                                                                      KeepBracket);

}  // namespace

}  // namespace Kelvo::Local
