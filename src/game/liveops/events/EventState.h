#pragma once
#include <cstdint>

namespace Kelvo::RegularEvents {

/// Where a live event stands on the server clock; never stored, always computed.
enum class State : int32_t { Hidden = -1, Coming = 0, Active = 1, Ended = 2, Expired = 3 };

/// The tier an event shows: still to reach, reached and unclaimed, all claimed, or (alliance events) not earned by
/// the member's own points.
enum class TierState : int32_t { InProgress = 0, Claimable = 1, Completed = 2, LowContribution = 3 };

}  // namespace Kelvo::RegularEvents
