#include <random>

#include "engine/core/Log.h"
#include "game/model/records/store/MysteriousCalendarDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/calendars/MysteriousCalendarRun.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"

// "mysteriousCalendarData": the mysterious calendar, without a run (day -1) until the menu tutorials are over, then
// on the run's day (see `MysteriousCalendarRun`). "rollmysteriouscalendar" draws today's three rewards, each of at
// least the day's rarity, within the table's rolls a day and once the mission that opens it is won; the buffered
// "claimmysteriouscalendarreward" credits the rolled reward at "id" once and closes the day. A claim that left before
// midnight and arrives after it, before today's first roll, takes yesterday's roll instead, once.
namespace Kelvo::Local {

namespace {

using MysteriousCalendar::MysteriousCalendarDataRaw;

constexpr const char* kMysteriousSection = "mysteriousCalendarData";
constexpr int kSlots = 3;

int RefuseMysterious(const char* endpoint, const std::string& why) {
    Engine::Log::Warning("#LocalServer# refused {}: {}", endpoint, why);
    return ResultCode::BadRequest;
}

Engine::Json StartingRecord(const EndpointCall&) {
    MysteriousCalendarDataRaw record;
    record.dayIndex = -1;
    return RecordJson(record);
}

/// The record brought to today, and stored so when that changed it.
Engine::Ref<MysteriousCalendarDataRaw> CalendarOfToday(EndpointCall& call) {
    auto record = PlayerRecords::Load<MysteriousCalendarDataRaw>(call, kMysteriousSection);
    if (MysteriousCalendarRun::Advance(call, *record)) PlayerRecords::Store(call, kMysteriousSection, *record);
    return record;
}

int32_t TodaysRarity(const MysteriousCalendarDataRaw& record) {
    const auto day = static_cast<size_t>(record.dayIndex);
    return day < record.rarityDays.size() ? record.rarityDays[day] : 0;
}

int RollMysterious(EndpointCall& call) {
    constexpr const char* endpoint = "rollmysteriouscalendar";
    auto record = CalendarOfToday(call);
    if (record->dayIndex < 0) return RefuseMysterious(endpoint, "no run");
    // The device offers no roll before the calendar's mission is won; neither does the server.
    if (!MysteriousCalendarRun::IsOpen(call)) return RefuseMysterious(endpoint, "the calendar is locked");
    if (record->isDayClaimed) return RefuseMysterious(endpoint, "today is claimed");
    if (record->rollsToday >= MysteriousCalendarRun::RollLimit(call))
        return RefuseMysterious(endpoint, "no rolls left today");
    std::mt19937 roll(call.server.NextRollSeed("mysteriouscalendar"));
    decltype(record->lastRolledRewards) drawn;
    for (int slot = 0; slot < kSlots; ++slot)
        if (auto reward = MysteriousCalendarRun::Draw(call, TodaysRarity(*record), roll)) drawn.push_back(reward);
    if (drawn.size() != kSlots) return RefuseMysterious(endpoint, "the pools are empty");
    ++record->rollsToday;
    record->lastRolledRewards = drawn;
    PlayerRecords::Store(call, kMysteriousSection, *record);
    call.reply["rewards"] = RecordJson(drawn);
    return ResultCode::Success;
}

/// Credits a rolled reward as the claim of `day`, all or nothing: a reward that cannot be granted leaves it open.
/// A day below 0 is filled nowhere.
bool CreditClaim(EndpointCall& call, MysteriousCalendarDataRaw& record,
                 const Engine::Ref<MysteriousCalendar::CalendarDatabaseReward>& chosen, int32_t day) {
    RewardCredits credits(call);
    if (!chosen || !chosen->reward || !credits.Credit(*chosen->reward)) return false;
    if (day >= 0) {
        while (static_cast<int32_t>(record.claimedRewards.size()) <= day) record.claimedRewards.push_back(nullptr);
        record.claimedRewards[static_cast<size_t>(day)] = chosen;
    }
    credits.Save();
    return true;
}

bool YesterdayClaimed(const MysteriousCalendarDataRaw& record) {
    const auto yesterday = static_cast<size_t>(record.dayIndex - 1);
    return record.dayIndex > 0 && yesterday < record.claimedRewards.size() && record.claimedRewards[yesterday];
}

int ClaimYesterdays(EndpointCall& call, MysteriousCalendarDataRaw& record, int32_t index) {
    int32_t day = -1;
    const auto chosen = MysteriousCalendarRun::TakeYesterdaysRoll(call, index, day);
    // The same claim again, once it was paid, is answered as the first one was.
    if (!chosen && YesterdayClaimed(record)) return ResultCode::Success;
    if (!chosen || day >= record.dayIndex)
        return RefuseMysterious("claimmysteriouscalendarreward", "no such rolled reward");
    if (!CreditClaim(call, record, chosen, day))
        return RefuseMysterious("claimmysteriouscalendarreward", "not granted");
    PlayerRecords::Store(call, kMysteriousSection, record);
    return ResultCode::Success;
}

int ClaimMysterious(EndpointCall& call, const Engine::Json& fields) {
    constexpr const char* endpoint = "claimmysteriouscalendarreward";
    auto record = CalendarOfToday(call);
    const auto index = MissionForms::Int(MissionForms::Text(fields, "id"));
    if (!index) return RefuseMysterious(endpoint, "no such rolled reward");
    // Not rolled today: a claim sent before midnight takes yesterday's roll, which was kept for it.
    if (record->lastRolledRewards.empty()) return ClaimYesterdays(call, *record, *index);
    if (record->isDayClaimed) return ResultCode::Success;
    if (*index < 0 || *index >= static_cast<int32_t>(record->lastRolledRewards.size()) ||
        !record->lastRolledRewards[static_cast<size_t>(*index)])
        return RefuseMysterious(endpoint, "no such rolled reward");
    const auto chosen = record->lastRolledRewards[static_cast<size_t>(*index)];
    while (static_cast<int32_t>(record->claimedRewards.size()) < record->dayIndex)
        record->claimedRewards.push_back(nullptr);
    if (!CreditClaim(call, *record, chosen, record->dayIndex)) return RefuseMysterious(endpoint, "not granted");
    record->isDayClaimed = true;
    PlayerRecords::Store(call, kMysteriousSection, *record);
    return ResultCode::Success;
}

const AmendedSection<MysteriousCalendarDataRaw> mysteriousCalendarSection(kMysteriousSection, StartingRecord,
                                                                          MysteriousCalendarRun::Advance);
const EndpointRegistration rollMysteriousCalendar("rollmysteriouscalendar", RollMysterious);
const bool claimMysteriousCalendar =
    (ServerEndpoints::AddCommand("claimmysteriouscalendarreward", ClaimMysterious), true);

}  // namespace

}  // namespace Kelvo::Local
