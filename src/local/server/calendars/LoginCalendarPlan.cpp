#include "local/server/calendars/LoginCalendarPlan.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "game/model/records/store/CalendarsDataRaw.h"

namespace Kelvo::Local {

namespace {

struct PlannedDay {
    RewardType type;
    int32_t amount;
    const char* param;
    int32_t rarity;
};

// Common 0, Rare 1, Epic 2. The days before a run's last, in turn: a rare one every third day.
constexpr PlannedDay kDays[] = {
    {RewardType::Soft, 1000, "", 0},        {RewardType::Energy, 10, "", 0}, {RewardType::Hard, 20, "", 1},
    {RewardType::QuickWinTicket, 3, "", 0}, {RewardType::Soft, 3000, "", 0}, {RewardType::Hard, 50, "", 1},
};

struct Plan {
    int32_t days;
    /// The last day crowns the run with a hero's cards.
    PlannedDay last;
};

// The first run is a week; a player who finished it goes on to a fortnight, then to a month at a time.
constexpr Plan kPlans[] = {
    {7, {RewardType::Card, 30, "Frost", 2}},
    {14, {RewardType::Card, 40, "Sable", 2}},
    {30, {RewardType::Card, 60, "Tess", 2}},
};

Engine::Ref<CalendarDayDataRaw> Day(const PlannedDay& planned) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = planned.type;
    reward->amount = planned.amount;
    reward->param = planned.param;
    auto day = Engine::New<CalendarDayDataRaw>();
    day->rewards = {reward};
    day->rarity = planned.rarity;
    return day;
}

}  // namespace

Engine::Ref<CalendarDataRaw> LoginCalendarPlan::NewCalendar(int32_t finishedTimes) {
    auto calendar = Engine::New<CalendarDataRaw>();
    calendar->localizationId = kLocalizationId;
    calendar->currentDayIndex = -1;
    calendar->amountOfFinishedTimes = finishedTimes;
    const Plan& plan =
        kPlans[std::clamp<size_t>(static_cast<size_t>(std::max(finishedTimes, 0)), 0, std::size(kPlans) - 1)];
    calendar->days.emplace();
    for (int32_t day = 0; day + 1 < plan.days; ++day)
        calendar->days->push_back(Day(kDays[static_cast<size_t>(day) % std::size(kDays)]));
    calendar->days->push_back(Day(plan.last));
    return calendar;
}

void LoginCalendarPlan::OpenDay(CalendarDataRaw& calendar, int32_t index) {
    calendar.currentDayIndex = index;
    const auto& days = DaysOf(calendar);
    const auto at = static_cast<size_t>(index);
    if (index >= 0 && at < days.size()) days[at]->canWatchAd = at + 1 < days.size();
}

const std::vector<Engine::Ref<CalendarDayDataRaw>>& LoginCalendarPlan::DaysOf(const CalendarDataRaw& calendar) {
    static const std::vector<Engine::Ref<CalendarDayDataRaw>> none;
    return calendar.days ? *calendar.days : none;
}

}  // namespace Kelvo::Local
