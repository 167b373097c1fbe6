#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "local/server/dailytasks/DailyTaskDeal.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/players/YesterdaysRecord.h"

// "dailyTasks": the day's tasks, dealt anew at the player's first request of each local day. What was left
// unclaimed the day before is gone with it, but for a claim the player made before midnight (see the commands).
namespace Kelvo::Local {

namespace {

Engine::Json StartingDailyTasks(const EndpointCall&) {
    DailyTasksDataRaw record;
    return RecordJson(record);
}

bool DealOnNewDay(EndpointCall& call, DailyTasksDataRaw& record) {
    if (!PlayerClock::StartsNewDay(call, "dailyTasksDay")) return false;
    YesterdaysRecord::Keep(call, DailyTaskDeal::kYesterdayKey, RecordJson(record));
    DailyTaskDeal::DealDay(record);
    record.day = static_cast<int32_t>(PlayerClock::Today(call));
    return true;
}

const AmendedSection<DailyTasksDataRaw> dailyTasksSection("dailyTasks", StartingDailyTasks, DealOnNewDay);

}  // namespace

}  // namespace Kelvo::Local
