#include "game/model/records/store/FreeGoldDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Free gold: not claimed yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingFreeGold(const EndpointCall&) {
    FreeGoldDataRaw record;
    return RecordJson(record);
}

const StoredSection freeGoldDataSection("freeGoldData", StartingFreeGold);

}  // namespace

}  // namespace Kelvo::Local
