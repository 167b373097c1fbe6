/*
 * Builds the starting JSON of "eventCyclesData"; both cycle records are created explicitly, so the
 * JSON is made from two real records and not from unset references.
 */
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Event cycles: both cycles unseen.
namespace Kelvo::Local {

namespace {

Engine::Json StartingEventCycles(const EndpointCall&) {
    EventCyclesDataRaw record;
    record.primaryCycleData = Engine::New<EventCycleDataRaw>();
    record.secondaryCycleData = Engine::New<EventCycleDataRaw>();
    return RecordJson(record);
}

const StoredSection eventCyclesDataSection("eventCyclesData", StartingEventCycles);

}  // namespace

}  // namespace Kelvo::Local
