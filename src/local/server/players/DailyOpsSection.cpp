#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/zones/DailyOpsRules.h"

// Daily operations: nothing won yet. The day's wins and bought resets start again at the player's local midnight;
// categories bought open end by their own time stamp.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDailyOps(const EndpointCall&) {
    DailyOpsDataRaw record;
    return RecordJson(record);
}

const AmendedSection<DailyOpsDataRaw> dailyOpsSection("dailyOps", StartingDailyOps, DailyOpsRules::StartNewDay);

}  // namespace

}  // namespace Kelvo::Local
