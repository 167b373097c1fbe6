/*
 * Registers a default record as a player's starting daily gold, under the same section name that
 * the buy and claim endpoints load.
 */
#include "game/model/records/store/DailyGoldDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Daily gold: not bought.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDailyGold(const EndpointCall&) {
    DailyGoldDataRaw record;
    return RecordJson(record);
}

const StoredSection dailyGoldDataSection("dailyGoldData", StartingDailyGold);

}  // namespace

}  // namespace Kelvo::Local
