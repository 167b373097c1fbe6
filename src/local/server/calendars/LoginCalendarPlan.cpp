#include "local/server/calendars/LoginCalendarPlan.h"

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

// Common 0, Rare 1, Epic 2; the last day crowns the week with a hero's cards.
constexpr PlannedDay kWeek[] = {
    {RewardType::Soft, 1000, "", 0},        {RewardType::Energy, 10, "", 0}, {RewardType::Hard, 20, "", 1},
    {RewardType::QuickWinTicket, 3, "", 0}, {RewardType::Soft, 3000, "", 0}, {RewardType::Hard, 50, "", 1},
    {RewardType::Card, 30, "Frost", 2},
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
    calendar->days.emplace();
    for (const PlannedDay& planned : kWeek) calendar->days->push_back(Day(planned));
    return calendar;
}

const std::vector<Engine::Ref<CalendarDayDataRaw>>& LoginCalendarPlan::DaysOf(const CalendarDataRaw& calendar) {
    static const std::vector<Engine::Ref<CalendarDayDataRaw>> none;
    return calendar.days ? *calendar.days : none;
}

}  // namespace Kelvo::Local
