#pragma once
#include <cstdint>

namespace Kelvo::MysteriousCalendar {

/// Where today's roll stands.
enum class MysteriousCalendarState : int32_t {
    /// Not rolled today.
    Empty = 0,
    /// A roll request is under way.
    Rolling = 1,
    /// Three rewards wait for a choice.
    Rolled = 2,
    /// Today's reward is taken.
    Claimed = 3,
    /// The seventh day's reward is taken.
    ClaimedLastDay = 4,
};

}  // namespace Kelvo::MysteriousCalendar
