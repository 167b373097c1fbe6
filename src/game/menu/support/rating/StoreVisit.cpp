/*
 * Judges a visit by the time from request to pause: 1.9 s leaves the answer to Resumed, while
 * exactly 2 s already gives false.
 */
#include "game/menu/support/rating/StoreVisit.h"

namespace Kelvo {

std::optional<bool> StoreVisit::Paused(double now) {
    if (now - m_RequestedAt < kMinimizeWindowSeconds) {
        m_BackgroundInTime = true;
        return std::nullopt;
    }
    return false;
}

bool StoreVisit::Resumed() {
    const bool seen = m_BackgroundInTime;
    m_BackgroundInTime = false;
    return seen;
}

}  // namespace Kelvo
