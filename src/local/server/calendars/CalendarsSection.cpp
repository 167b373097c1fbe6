#include "game/model/records/store/CalendarsDataRaw.h"
#include "local/server/calendars/LoginCalendarPlan.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/players/YesterdaysRecord.h"

// "calendars": the player's login calendars. Each server day the player comes opens the next day of every
// calendar; a day left unclaimed stays behind unclaimed. A repeating calendar whose last day went by unclaimed
// starts again, as one whose last day was claimed already did at the claim.
namespace Kelvo::Local {

namespace {

Engine::Json StartingCalendars(const EndpointCall& call) {
    CalendarsDataRaw record;
    record.calendars[LoginCalendarPlan::kId] = LoginCalendarPlan::NewCalendar(call.database, 0);
    return RecordJson(record);
}

void OpenNextDay(GameDatabase& database, Engine::Ref<CalendarDataRaw>& calendar) {
    const auto days = static_cast<int32_t>(LoginCalendarPlan::DaysOf(*calendar).size());
    if (calendar->currentDayIndex + 1 < days)
        return LoginCalendarPlan::OpenDay(*calendar, calendar->currentDayIndex + 1);
    if (calendar->amountOfFinishedTimes < 0) return;
    calendar = LoginCalendarPlan::NewCalendar(database, calendar->amountOfFinishedTimes);
    LoginCalendarPlan::OpenDay(*calendar, 0);
}

bool OpenDayOnNewDay(EndpointCall& call, CalendarsDataRaw& record) {
    if (!PlayerClock::StartsNewDay(call, "calendarsDay")) return false;
    YesterdaysRecord::Keep(call, LoginCalendarPlan::kYesterdayKey, RecordJson(record));
    for (auto& [id, calendar] : record.calendars)
        if (calendar) OpenNextDay(call.database, calendar);
    return true;
}

const AmendedSection<CalendarsDataRaw> calendarsSection("calendars", StartingCalendars, OpenDayOnNewDay);

}  // namespace

}  // namespace Kelvo::Local
