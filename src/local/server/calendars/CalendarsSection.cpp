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

Engine::Json StartingCalendars(const EndpointCall&) {
    CalendarsDataRaw record;
    record.calendars[LoginCalendarPlan::kId] = LoginCalendarPlan::NewCalendar(0);
    return RecordJson(record);
}

/// Today's day offers the ad that doubles its claim, unless it is the calendar's last.
void OfferAd(CalendarDataRaw& calendar) {
    const auto& days = LoginCalendarPlan::DaysOf(calendar);
    const auto index = static_cast<size_t>(calendar.currentDayIndex);
    if (index < days.size()) days[index]->canWatchAd = index + 1 < days.size();
}

void OpenNextDay(Engine::Ref<CalendarDataRaw>& calendar) {
    const auto days = static_cast<int32_t>(LoginCalendarPlan::DaysOf(*calendar).size());
    if (calendar->currentDayIndex + 1 < days) {
        ++calendar->currentDayIndex;
        return OfferAd(*calendar);
    }
    if (calendar->amountOfFinishedTimes < 0) return;
    calendar = LoginCalendarPlan::NewCalendar(calendar->amountOfFinishedTimes);
    calendar->currentDayIndex = 0;
    OfferAd(*calendar);
}

bool OpenDayOnNewDay(EndpointCall& call, CalendarsDataRaw& record) {
    if (!PlayerClock::StartsNewDay(call, "calendarsDay")) return false;
    YesterdaysRecord::Keep(call, LoginCalendarPlan::kYesterdayKey, RecordJson(record));
    for (auto& [id, calendar] : record.calendars)
        if (calendar) OpenNextDay(calendar);
    return true;
}

const AmendedSection<CalendarsDataRaw> calendarsSection("calendars", StartingCalendars, OpenDayOnNewDay);

}  // namespace

}  // namespace Kelvo::Local
