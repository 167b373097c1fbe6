/*
 * Builds runs of the login calendar from the server's sheet and moves the open day within a run.
 * NewCalendar gets its days from PlannedDays, which lets RunDays pick and sort one run's rows and
 * turns each row into a day record. A new run stands at index -1, so a caller must use OpenDay
 * before it has a day of today.
 */
#include "local/server/calendars/LoginCalendarPlan.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "game/model/tables/promotions/LoginCalendarConfig.h"
#include "local/server/config/ServerTables.h"

namespace Kelvo::Local {

namespace {

/// The sheet's days of the run that follows `finishedTimes` finished ones, in day order.
std::vector<Engine::Ref<LoginCalendarConfigRow>> RunDays(const LoginCalendarConfig& sheet, int32_t finishedTimes) {
    int32_t lastRun = -1;
    for (const auto& row : sheet.rows)
        if (row) lastRun = std::max(lastRun, row->run());
    // With runs 0 and 1 in the sheet, a count of 0 gives run 0, while 1 and 5 both give run 1; a
    // negative count is taken as 0. An empty sheet leaves -1, which no row matches.
    const int32_t run = std::min(std::max(finishedTimes, 0), lastRun);
    std::vector<Engine::Ref<LoginCalendarConfigRow>> days;
    for (const auto& row : sheet.rows)
        if (row && row->run() == run) days.push_back(row);
    std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a->day() < b->day(); });
    return days;
}

Engine::Ref<CalendarDayDataRaw> Day(const LoginCalendarConfigRow& row) {
    auto day = Engine::New<CalendarDayDataRaw>();
    day->rewards = Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(row.rewards());
    // PlannedDays catches this and logs the row's id, just as it does for text that does not
    // parse.
    if (day->rewards.empty()) throw std::invalid_argument("a day without rewards");
    day->rarity = row.rarity();
    return day;
}

std::vector<Engine::Ref<CalendarDayDataRaw>> PlannedDays(GameDatabase& database, int32_t finishedTimes) {
    const auto sheet = ServerTables(database).Get<LoginCalendarConfig>(LoginCalendarPlan::kSheet);
    if (!sheet) {
        Engine::Log::Error("#LocalServer# the server has no sheet {}: the login calendar has no days",
                           LoginCalendarPlan::kSheet);
        return {};
    }
    std::vector<Engine::Ref<CalendarDayDataRaw>> days;
    for (const auto& row : RunDays(*sheet, finishedTimes)) {
        try {
            days.push_back(Day(*row));
        } catch (const std::exception& error) {
            Engine::Log::Error("#LocalServer# the login calendar's day {} does not read: {}", row->id(), error.what());
            // One bad row empties the whole run, since leaving out a single day would shift the
            // index of each later one.
            return {};
        }
    }
    return days;
}

}  // namespace

Engine::Ref<CalendarDataRaw> LoginCalendarPlan::NewCalendar(GameDatabase& database, int32_t finishedTimes) {
    auto calendar = Engine::New<CalendarDataRaw>();
    calendar->localizationId = kLocalizationId;
    calendar->currentDayIndex = -1;
    calendar->amountOfFinishedTimes = finishedTimes;
    calendar->days = PlannedDays(database, finishedTimes);
    return calendar;
}

void LoginCalendarPlan::OpenDay(CalendarDataRaw& calendar, int32_t index) {
    calendar.currentDayIndex = index;
    const auto& days = DaysOf(calendar);
    const auto at = static_cast<size_t>(index);
    // In a run of seven days, index 5 gets the ad and index 6 does not. An index outside the run
    // still becomes the current one but touches no day.
    if (index >= 0 && at < days.size()) days[at]->canWatchAd = at + 1 < days.size();
}

const std::vector<Engine::Ref<CalendarDayDataRaw>>& LoginCalendarPlan::DaysOf(const CalendarDataRaw& calendar) {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Engine::Ref<CalendarDayDataRaw>> none;
    return calendar.days ? *calendar.days : none;
}

}  // namespace Kelvo::Local
