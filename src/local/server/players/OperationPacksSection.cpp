/*
 * Provides the starting JSON for "operationPacks" from a default record; no pack is added to it at
 * this point.
 */
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Operation packs: none running.
namespace Kelvo::Local {

namespace {

Engine::Json StartingOperationPacks(const EndpointCall&) {
    OperationPacksDataRaw record;
    return RecordJson(record);
}

const StoredSection operationPacksSection("operationPacks", StartingOperationPacks);

}  // namespace

}  // namespace Kelvo::Local
