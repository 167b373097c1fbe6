/*
 * Keeps a player's mysterious calendar in step with the player's own days and draws its rewards.
 * The state is split in two: the calendar record, which the caller stores, and a separate entry
 * under kRunKey, written here, with the day last seen and an unclaimed roll of the day before.
 * Advance compares that day with today and moves or restarts the run, setting the roll aside
 * first; TakeYesterdaysRoll later hands it out. Draw picks a reward by weight from the constants
 * table.
 */
#include "local/server/calendars/MysteriousCalendarRun.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/records/store/MysteriousCalendarDataRaw.h"
#include "local/server/missions/CampaignRules.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

using MysteriousCalendar::CalendarDatabaseReward;
using MysteriousCalendar::MysteriousCalendarDataRaw;

constexpr const char* kTable = "MysteriousCalendarConstants";
constexpr const char* kRunKey = "mysteriousCalendarRun";
constexpr const char* kYesterdaysRoll = "yesterdaysRoll";
// Both arrays are indexed by rarity, 0 common, 1 rare and 2 epic, the same numbers RarityDays
// gives; their order must stay in step.
constexpr std::array<const char*, 3> kPools{"commonRewards", "rareRewards", "epicRewards"};
constexpr std::array<const char*, 3> kWeights{"commonWeight", "rareWeight", "epicWeight"};

std::string ConstantsCell(EndpointCall& call, const char* row, const char* column) {
    return PlayerRecords::Cell(call, kTable, row, column);
}

/// The player's day: midnights counted on the player's own clock.
int64_t PlayerDay(EndpointCall& call) {
    // Only the difference between two of these numbers is used, to tell how many days have passed.
    return PlayerClock::NextMidnight(call.now, PlayerClock::UtcOffsetOf(call)) / PlayerClock::kDay;
}

/// Read as stored: the player data's sections are still being filled when the calendar is brought to today.
bool MenuTutorialsDone(EndpointCall& call) {
    const auto stored = PlayerSections::Read(call.database, call.playerId, "tutorial");
    if (!stored) return false;
    TutorialDataRaw tutorials;
    Engine::JsonSerializer::ReadInto(*stored, tutorials);
    // Only the last tutorial of the order is looked up; it must be present and marked done.
    const auto done = tutorials.completedTutorials.find(std::string(TutorialData::m_TutorialOrder.back()));
    return done != tutorials.completedTutorials.end() && done->second;
}

/// The minimum rarity of each day, from the table's sequence; days it does not name are common.
std::vector<int32_t> RarityDays(EndpointCall& call) {
    std::vector<int32_t> days(MysteriousCalendarRun::kDays, 0);
    try {
        const auto names = Engine::JsonSerializer::FromText<std::vector<std::string>>(
            ConstantsCell(call, "raritySequence", "jsonValue"));
        // Names beyond the run's length are ignored. The text is parsed in full before this loop,
        // so a failed parse leaves all days at 0.
        for (size_t i = 0; i < names.size() && i < days.size(); ++i)
            days[i] = names[i] == "epic" ? 2 : names[i] == "rare" ? 1 : 0;
    } catch (const std::exception& error) {
        Engine::Log::Error("#LocalServer# unreadable raritySequence: {}", error.what());
    }
    return days;
}

// An unreadable pool comes back empty, which Draw treats as a rarity with no weight.
std::vector<Engine::Ref<DatabaseReward>> Pool(EndpointCall& call, int32_t rarity) {
    try {
        return Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(
            ConstantsCell(call, kPools[static_cast<size_t>(rarity)], "jsonValue"));
    } catch (const std::exception& error) {
        Engine::Log::Error("#LocalServer# unreadable pool {}: {}", kPools[static_cast<size_t>(rarity)], error.what());
        return {};
    }
}

}  // namespace

void MysteriousCalendarRun::Start(EndpointCall& call, MysteriousCalendarDataRaw& record) {
    // The whole record is replaced, so claimed rewards, rolls and the claimed flag of the earlier
    // run go with it.
    record = MysteriousCalendarDataRaw();
    record.dayIndex = 0;
    record.rarityDays = RarityDays(call);
}

// Gives whether the calendar record changed; the caller must then store it, as only the run entry
// is written here.
bool MysteriousCalendarRun::Advance(EndpointCall& call, MysteriousCalendarDataRaw& record) {
    const int64_t today = PlayerDay(call);
    Engine::Json run = PlayerSections::Read(call.database, call.playerId, kRunKey).value_or(Engine::Json::Object());
    const Engine::Json* day = run.Find("day");
    // Without a stored day the run counts from today, so a run in progress sees 0 days passed and
    // stays as it is.
    const int64_t runDay = day && day->IsNumber() ? day->AsInt() : today;
    // A record kept before its run's day was kept stands on today.
    if (!day || !day->IsNumber()) {
        run["day"] = today;
        PlayerSections::Write(call.database, call.playerId, kRunKey, run);
    }
    if (record.dayIndex < 0) {
        if (!MenuTutorialsDone(call)) return false;
        Start(call, record);
    } else {
        const int64_t passed = today - runDay;
        // Also covers a negative difference, as when the player's clock offset moves back: the day
        // is neither undone nor opened twice.
        if (passed <= 0) return false;
        // Must come before the record is changed below, because it reads the ended day's index,
        // claimed flag and roll, which both branches reset.
        KeepUnclaimedRoll(run, record, passed);
        // With a kDays of 7, day 4 after 2 days becomes day 6, while after 3 days it would be 7
        // and a new run starts at day 0, however many days were missed.
        if (record.dayIndex + passed >= kDays) {
            Start(call, record);
        } else {
            record.dayIndex += static_cast<int32_t>(passed);
            record.isDayClaimed = false;
            record.rollsToday = 0;
            record.lastRolledRewards.clear();
            // A day that went by unclaimed stays empty.
            while (static_cast<int32_t>(record.claimedRewards.size()) < record.dayIndex)
                record.claimedRewards.push_back(nullptr);
        }
    }
    run["day"] = today;
    // One write saves the new day together with the roll that was kept or removed.
    PlayerSections::Write(call.database, call.playerId, kRunKey, run);
    return true;
}

void MysteriousCalendarRun::KeepUnclaimedRoll(Engine::Json& run, const MysteriousCalendarDataRaw& record,
                                              int64_t passed) {
    // Removed first, so a roll from an earlier day never outlives the next change of day. A new
    // one is kept only if exactly one day passed and the roll was not claimed.
    run.Remove(kYesterdaysRoll);
    if (passed != 1 || record.isDayClaimed || record.lastRolledRewards.empty()) return;
    Engine::Json kept = Engine::Json::Object();
    // The seventh day's roll belongs to a run that is over: its claim is paid, but has no day to fill.
    kept["day"] = record.dayIndex + 1 >= kDays ? -1 : record.dayIndex;
    kept["rewards"] = RecordJson(record.lastRolledRewards);
    run[kYesterdaysRoll] = kept;
}

Engine::Ref<CalendarDatabaseReward> MysteriousCalendarRun::TakeYesterdaysRoll(EndpointCall& call, int32_t index,
                                                                              int32_t& day) {
    Engine::Json run = PlayerSections::Read(call.database, call.playerId, kRunKey).value_or(Engine::Json::Object());
    const Engine::Json* kept = run.Find(kYesterdaysRoll);
    if (!kept || !kept->Find("day") || !kept->Find("rewards")) return nullptr;
    // Set before the index is checked, so the caller may see a day even when no reward is
    // returned.
    day = static_cast<int32_t>(kept->Find("day")->AsInt());
    std::vector<Engine::Ref<CalendarDatabaseReward>> rewards;
    Engine::JsonSerializer::ReadInto(*kept->Find("rewards"), rewards);
    if (index < 0 || index >= static_cast<int32_t>(rewards.size())) return nullptr;
    // A bad index has returned by now and leaves the roll in place. Taking one reward removes all
    // of them, so a repeated claim finds nothing here.
    run.Remove(kYesterdaysRoll);
    PlayerSections::Write(call.database, call.playerId, kRunKey, run);
    return rewards[static_cast<size_t>(index)];
}

bool MysteriousCalendarRun::IsOpen(EndpointCall& call) {
    const std::string mission = PlayerRecords::Cell(call, "BottomButtonsConfig", "mysteriousCalendar", "value");
    // An empty cell names no mission, and the calendar then stays closed.
    if (mission.empty()) return false;
    const auto progress = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    return CampaignRules::Stars(*progress, std::atoi(mission.c_str()), false) > 0;
}

int32_t MysteriousCalendarRun::RollLimit(EndpointCall& call) {
    // A missing or non-numeric cell reads as 0, and RollMysterious then refuses each roll.
    return std::atoi(ConstantsCell(call, "rollLimitation", "floatValue").c_str());
}

Engine::Ref<CalendarDatabaseReward> MysteriousCalendarRun::Draw(EndpointCall& call, int32_t minimum,
                                                                std::mt19937& roll) {
    std::array<int32_t, 3> weights{};
    int32_t total = 0;
    // Rarities below the minimum keep weight 0, so they cannot be picked. An empty pool or a
    // negative weight also counts as 0.
    for (int32_t rarity = std::clamp(minimum, 0, 2); rarity < 3; ++rarity) {
        const auto size = static_cast<size_t>(rarity);
        weights[size] = Pool(call, rarity).empty()
                            ? 0
                            : std::max(std::atoi(ConstantsCell(call, kWeights[size], "floatValue").c_str()), 0);
        total += weights[size];
    }
    // Nothing can be drawn, and the modulo below would divide by zero.
    if (total <= 0) return nullptr;
    // With weights 70, 25 and 5 and a minimum of 1, the total is 30. A pick of 27 passes common
    // (0), loses 25 at rare and stops at epic with 2. As the pick is below the total, the walk
    // ends within the array.
    int32_t pick = static_cast<int32_t>(roll() % static_cast<uint32_t>(total));
    int32_t rarity = 0;
    while (pick >= weights[static_cast<size_t>(rarity)]) pick -= weights[static_cast<size_t>(rarity++)];
    const auto pool = Pool(call, rarity);
    auto drawn = Engine::New<CalendarDatabaseReward>();
    // A rarity is reached only with a weight above 0, which an empty pool does not get, so the
    // size here is not zero.
    drawn->reward = pool[roll() % pool.size()];
    drawn->rarity = static_cast<CalendarRarity>(rarity);
    return drawn;
}

}  // namespace Kelvo::Local
