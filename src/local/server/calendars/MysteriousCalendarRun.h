#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

namespace Kelvo::MysteriousCalendar {
class CalendarDatabaseReward;
class MysteriousCalendarDataRaw;
}  // namespace Kelvo::MysteriousCalendar

namespace Kelvo::Local {

struct EndpointCall;

/// The mysterious calendar's run of seven days on the server's clock: it starts once the player's menu tutorials
/// are over, moves on a day at each of the player's midnights (a day gone by unclaimed stays empty), and starts
/// again after its seventh day. The day the run stands on is kept in a section of its own.
class MysteriousCalendarRun {
public:
    static constexpr int32_t kDays = 7;

    /// Brings the record to today; true when it changed.
    static bool Advance(EndpointCall& call, MysteriousCalendar::MysteriousCalendarDataRaw& record);
    /// A reward of the constants' pools of at least `minimum` rarity, the rarity drawn by the table's weights.
    static Engine::Ref<MysteriousCalendar::CalendarDatabaseReward> Draw(EndpointCall& call, int32_t minimum,
                                                                        std::mt19937& roll);
    /// Whether the player has won on Normal the campaign mission that the menu's button table opens it with.
    static bool IsOpen(EndpointCall& call);
    /// How many rolls a day allows, the first one included.
    static int32_t RollLimit(EndpointCall& call);
    /// The reward at `index` of yesterday's roll, kept when yesterday went by rolled but unclaimed, and forgotten
    /// once taken: a claim sent before midnight may reach the server after it. None when there is no such roll;
    /// `day` is the day it was rolled on, -1 for the last day of a run that has started again since.
    static Engine::Ref<MysteriousCalendar::CalendarDatabaseReward> TakeYesterdaysRoll(EndpointCall& call, int32_t index,
                                                                                      int32_t& day);

private:
    static void Start(EndpointCall& call, MysteriousCalendar::MysteriousCalendarDataRaw& record);
    static void KeepUnclaimedRoll(Engine::Json& run, const MysteriousCalendar::MysteriousCalendarDataRaw& record,
                                  int64_t passed);
};

}  // namespace Kelvo::Local
