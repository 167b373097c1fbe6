#pragma once
#include <cstdint>

namespace Kelvo {
class CheckPoints;
}

namespace Kelvo::PVP {

/// The leading checkpoints of the route that the player has cleared (triggered and no longer enabled), among those
/// the mission's progress shows, in route order, stopping at the first one not cleared; 0 without a route.
int32_t CountClearedCheckpoints(const CheckPoints* route);

}  // namespace Kelvo::PVP
