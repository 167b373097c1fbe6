#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Daily tasks: an empty main task until the feature deals the day's tasks.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDailyTasks(const EndpointCall&) {
    DailyTasksDataRaw record;
    return RecordJson(record);
}

const StoredSection dailyTasksSection("dailyTasks", StartingDailyTasks);

}  // namespace

}  // namespace Kelvo::Local
