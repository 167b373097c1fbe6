#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "local/server/operations/OperationPlan.h"
#include "local/server/players/PlayerSections.h"

// "operationPacks": the packs of operations the server runs for the player, dealt at the first read, each on its
// first operation. The claims move a pack on (see the operation endpoints).
namespace Kelvo::Local {

namespace {

Engine::Json StartingOperationPacks(const EndpointCall&) {
    OperationPacksDataRaw record;
    return RecordJson(record);
}

/// Deals the starting packs once, to a player who has none yet.
bool DealOnce(EndpointCall& call, OperationPacksDataRaw& record) {
    if (!record.operationPacks.empty()) return false;
    for (auto& pack : OperationPlan::StartingPacks(call)) record.operationPacks[pack->packId] = pack;
    return !record.operationPacks.empty();
}

const AmendedSection<OperationPacksDataRaw> operationPacksSection("operationPacks", StartingOperationPacks, DealOnce);

}  // namespace

}  // namespace Kelvo::Local
