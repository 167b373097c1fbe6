/*
 * Registers the starting JSON of the section that the growth fund endpoints load and store under
 * the same key.
 */
#include "game/model/records/store/GrowthFundsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Growth funds: none bought.
namespace Kelvo::Local {

namespace {

Engine::Json StartingGrowthFunds(const EndpointCall&) {
    GrowthFundsDataRaw record;
    return RecordJson(record);
}

const StoredSection growthFundsDataSection("growthFundsData", StartingGrowthFunds);

}  // namespace

}  // namespace Kelvo::Local
