#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/arena/ArenaStoreStock.h"
#include "local/server/players/PlayerSections.h"

// The arena: free entries, the day's results, the bracket of the player's level and the store's slots of the day.
namespace Kelvo::Local {

namespace {

Engine::Json StartingArena(const EndpointCall&) {
    ArenaPlayerDataRaw record;
    record.freeEntries = Engine::New<TimeRechargingCurrency>();
    record.freeEntries->amount = 1;
    record.freeEntries->max = 1;
    return RecordJson(record);
}

/// The player moves to the bracket of the level reached.
bool KeepBracket(EndpointCall& call, ArenaPlayerDataRaw& record) {
    const int32_t bracket = ArenaBoard::BracketOfPlayer(call, ArenaBoardKind::Regular());
    if (record.leaderBoardIndex == bracket) return false;
    record.leaderBoardIndex = bracket;
    return true;
}

bool AmendArena(EndpointCall& call, ArenaPlayerDataRaw& record) {
    const bool moved = KeepBracket(call, record);
    return ArenaStoreStock::RefillForTheDay(call, record) || moved;
}

const AmendedSection<ArenaPlayerDataRaw> arenaDataSection("arenaData", StartingArena, AmendArena);

}  // namespace

}  // namespace Kelvo::Local
