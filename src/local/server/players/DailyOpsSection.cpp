#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Daily operations: not unlocked yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDailyOps(const EndpointCall&) {
    DailyOpsDataRaw record;
    return RecordJson(record);
}

const StoredSection dailyOpsSection("dailyOps", StartingDailyOps);

}  // namespace

}  // namespace Kelvo::Local
