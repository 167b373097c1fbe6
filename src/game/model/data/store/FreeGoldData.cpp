/*
 * Counts the free gold claims of one server day, starting over at the first claim after a
 * midnight.
 */
#include "game/model/data/store/FreeGoldData.h"

#include <cmath>

#include "game/model/data/core/ServerTime.h"

namespace Kelvo {

Engine::DateTime FreeGoldData::claimedTime() const { return ServerTime::GetServerDateTime(raw().claimedTs); }

bool FreeGoldData::isOldClaimTime() const { return !m_Clock || claimedTime() < m_Clock->lastMidnight(); }

void FreeGoldData::Claim() {
    // The count goes first because it is judged by the old stamp: 3 becomes 4 on the same day, but
    // 1 after a midnight.
    rawData().claimedTodayCount = isOldClaimTime() ? 1 : raw().claimedTodayCount + 1;
    rawData().claimedTs = m_Clock ? static_cast<int64_t>(std::floor(m_Clock->currentTimeStamp())) : 0;
}

}  // namespace Kelvo
