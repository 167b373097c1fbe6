#include "engine/core/Log.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "local/server/calendars/LoginCalendarPlan.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/YesterdaysRecord.h"

// "claimcalendarreward": today's day of a calendar, credited from the stored day's own rewards once; "watchedAd"
// "True" credits the claimed reward a second time, once, on any day but the last. Claiming the last day of a
// repeating calendar starts it again, counted once more, and the reply carries the new calendars as
// "calendarsData". The client's idea of the reward is never asked for. A claim of the day that was today until the
// day changed, made then and arriving after a later request opened the next day, is paid from the calendars as
// they stood then, kept through the new day, once.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "calendars";

int Refuse(const std::string& why) {
    Engine::Log::Warning("#LocalServer# refused claimcalendarreward: {}", why);
    return ResultCode::BadRequest;
}

struct ClaimForm {
    std::string calendarId;
    int32_t dayIndex = 0;
    int32_t rewardIndex = 0;
    bool watchedAd = false;
};

std::optional<ClaimForm> ReadForm(const EndpointCall& call) {
    const auto day = MissionForms::Int(call.Field("dayIndex"));
    const auto reward = MissionForms::Int(call.Field("rewardIndex"));
    if (!day || !reward) return std::nullopt;
    return ClaimForm{call.Field("calendarId"), *day, *reward, MissionForms::Flag(call.Field("watchedAd"))};
}

bool Credit(EndpointCall& call, const DatabaseReward& reward) {
    RewardCredits credits(call);
    const bool granted = credits.Credit(reward);
    credits.Save();
    return granted;
}

/// The calendar starts again when its last day was claimed and it repeats; gives whether it did.
bool RestartFinished(EndpointCall& call, Engine::Ref<CalendarDataRaw>& calendar) {
    const auto& days = LoginCalendarPlan::DaysOf(*calendar);
    const bool finished = !days.empty() && days.back()->claimedIndex >= 0;
    if (!finished || calendar->amountOfFinishedTimes < 0) return false;
    calendar = LoginCalendarPlan::NewCalendar(call.database, calendar->amountOfFinishedTimes + 1);
    return true;
}

/// Marks the day claimed with the reward at the form's index and credits it; a day claimed already grants nothing.
int PayDay(EndpointCall& call, const std::vector<Engine::Ref<CalendarDayDataRaw>>& days, const ClaimForm& form) {
    CalendarDayDataRaw& day = *days[static_cast<size_t>(form.dayIndex)];
    // A second claim of the day grants nothing; the client shows what it already had.
    if (day.claimedIndex >= 0) return ResultCode::Success;
    if (form.rewardIndex < 0 || form.rewardIndex >= static_cast<int32_t>(day.rewards.size()))
        return Refuse("no reward " + std::to_string(form.rewardIndex));
    day.claimedIndex = form.rewardIndex;
    day.canWatchAd = form.dayIndex + 1 < static_cast<int32_t>(days.size());
    return Credit(call, *day.rewards[static_cast<size_t>(form.rewardIndex)]) ? ResultCode::Success
                                                                             : Refuse("reward not granted");
}

int ClaimDay(EndpointCall& call, CalendarsDataRaw& record, Engine::Ref<CalendarDataRaw>& calendar,
             const ClaimForm& form) {
    const int paid = PayDay(call, LoginCalendarPlan::DaysOf(*calendar), form);
    if (paid == ResultCode::Success && RestartFinished(call, calendar))
        call.reply["calendarsData"] = RecordJson(record);
    return paid;
}

int DoubleByAd(EndpointCall& call, CalendarDayDataRaw& day) {
    if (day.claimedIndex < 0 || !day.canWatchAd) return Refuse("no ad doubling open for the day");
    day.canWatchAd = false;
    return Credit(call, *day.rewards[static_cast<size_t>(day.claimedIndex)]) ? ResultCode::Success
                                                                             : Refuse("reward not granted");
}

/// The claim copied onto today's run of the same calendar, where that day is behind it.
void MarkOnToday(CalendarsDataRaw& record, const std::string& calendarId, int32_t dayIndex,
                 const CalendarDayDataRaw& claimed) {
    const auto found = record.calendars.find(calendarId);
    if (found == record.calendars.end() || !found->second || dayIndex >= found->second->currentDayIndex) return;
    const auto& days = LoginCalendarPlan::DaysOf(*found->second);
    if (dayIndex < 0 || dayIndex >= static_cast<int32_t>(days.size())) return;
    days[static_cast<size_t>(dayIndex)]->claimedIndex = claimed.claimedIndex;
    days[static_cast<size_t>(dayIndex)]->canWatchAd = claimed.canWatchAd;
}

/// Yesterday's last day of a repeating calendar, claimed late: the new day started the calendar again as one whose
/// last day went by unclaimed. It starts again counted once more, on the day it had opened, as the claim in time
/// would have had it, unless the player claimed a day of the run already. Gives whether it did.
bool RestartLate(EndpointCall& call, CalendarsDataRaw& record, const std::string& calendarId,
                 const CalendarDataRaw& yesterday) {
    const auto& days = LoginCalendarPlan::DaysOf(yesterday);
    const auto found = record.calendars.find(calendarId);
    if (found == record.calendars.end() || !found->second || yesterday.amountOfFinishedTimes < 0 || days.empty() ||
        days.back()->claimedIndex < 0 || yesterday.currentDayIndex + 1 != static_cast<int32_t>(days.size()))
        return false;
    Engine::Ref<CalendarDataRaw>& today = found->second;
    if (today->amountOfFinishedTimes != yesterday.amountOfFinishedTimes) return false;
    for (const auto& day : LoginCalendarPlan::DaysOf(*today))
        if (day && day->claimedIndex >= 0) return false;
    const int32_t opened = today->currentDayIndex;
    today = LoginCalendarPlan::NewCalendar(call.database, yesterday.amountOfFinishedTimes + 1);
    LoginCalendarPlan::OpenDay(*today, opened);
    return true;
}

/// A claim, or its ad, of the day that was today before the day changed; refused when none such was kept.
int ClaimYesterdays(EndpointCall& call, CalendarsDataRaw& record, const ClaimForm& form) {
    const std::string notToday = "day " + std::to_string(form.dayIndex) + " is not today's";
    const auto kept = YesterdaysRecord::Read(call, LoginCalendarPlan::kYesterdayKey);
    if (!kept) return Refuse(notToday);
    CalendarsDataRaw yesterday;
    Engine::JsonSerializer::ReadInto(*kept, yesterday);
    const auto found = yesterday.calendars.find(form.calendarId);
    if (found == yesterday.calendars.end() || !found->second || found->second->currentDayIndex != form.dayIndex)
        return Refuse(notToday);
    const auto& days = LoginCalendarPlan::DaysOf(*found->second);
    if (form.dayIndex < 0 || form.dayIndex >= static_cast<int32_t>(days.size())) return Refuse(notToday);
    CalendarDayDataRaw& day = *days[static_cast<size_t>(form.dayIndex)];
    const int result = form.watchedAd ? DoubleByAd(call, day) : PayDay(call, days, form);
    if (result != ResultCode::Success) return result;
    YesterdaysRecord::Keep(call, LoginCalendarPlan::kYesterdayKey, RecordJson(yesterday));
    MarkOnToday(record, form.calendarId, form.dayIndex, day);
    if (RestartLate(call, record, form.calendarId, *found->second)) call.reply["calendarsData"] = RecordJson(record);
    PlayerRecords::Store(call, kSection, record);
    return ResultCode::Success;
}

int ClaimCalendarReward(EndpointCall& call) {
    const auto form = ReadForm(call);
    if (!form) return Refuse("day or reward is not a number");
    auto record = PlayerRecords::Load<CalendarsDataRaw>(call, kSection);
    const auto found = record->calendars.find(form->calendarId);
    if (found == record->calendars.end() || !found->second) return Refuse("no calendar " + form->calendarId);
    Engine::Ref<CalendarDataRaw>& calendar = found->second;
    const auto& days = LoginCalendarPlan::DaysOf(*calendar);
    if (form->dayIndex != calendar->currentDayIndex) return ClaimYesterdays(call, *record, *form);
    if (form->dayIndex < 0 || form->dayIndex >= static_cast<int32_t>(days.size()))
        return Refuse("day " + std::to_string(form->dayIndex) + " is not today's");
    const int result = form->watchedAd ? DoubleByAd(call, *days[static_cast<size_t>(form->dayIndex)])
                                       : ClaimDay(call, *record, calendar, *form);
    if (result == ResultCode::Success) PlayerRecords::Store(call, kSection, *record);
    return result;
}

const EndpointRegistration claimCalendarReward("claimcalendarreward", ClaimCalendarReward);

}  // namespace

}  // namespace Kelvo::Local
