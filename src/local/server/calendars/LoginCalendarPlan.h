#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {
class CalendarDataRaw;
class CalendarDayDataRaw;
}  // namespace Kelvo

namespace Kelvo::Local {

class GameDatabase;

/// The login calendar the server runs for every player: one day opening at each server day the player comes, each
/// day's rewards and rarity from the server's own sheet "LoginCalendarConfig". Finished, it starts again under the
/// same id with the sheet's next run (the first a week, the second a fortnight); the sheet's last run serves every
/// later one.
class LoginCalendarPlan {
public:
    static constexpr const char* kId = "login";
    static constexpr const char* kLocalizationId = "ID_LoginCalendar";
    /// Where the calendars are kept as they stood before the day changed, for that day's late claims.
    static constexpr const char* kYesterdayKey = "calendarsYesterday";
    static constexpr const char* kSheet = "LoginCalendarConfig";

    /// A fresh run of the calendar, finished `finishedTimes` times before, with no day open yet: its first day
    /// opens at the next server day, so that a finished run never opens a second day on the same one. Without the
    /// sheet, or with a day whose rewards do not read, the run has no days: the error is logged, nothing is granted.
    static Engine::Ref<CalendarDataRaw> NewCalendar(GameDatabase& database, int32_t finishedTimes);
    /// Opens the calendar's day at `index` as today's; a day but the last offers the ad that doubles its claim.
    static void OpenDay(CalendarDataRaw& calendar, int32_t index);
    /// The days of a stored calendar; none for a record that lost them.
    static const std::vector<Engine::Ref<CalendarDayDataRaw>>& DaysOf(const CalendarDataRaw& calendar);
};

}  // namespace Kelvo::Local
