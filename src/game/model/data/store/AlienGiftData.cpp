/*
 * Answers when the gift opens next, ordinarily or by an ad, by comparing the record's time stamps
 * with the server clock on each read.
 */
#include "game/model/data/store/AlienGiftData.h"

#include <cmath>

#include "framework/core/formatting/NumberTools.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/tables/promotions/AlienGiftConfig.h"

namespace Kelvo {

// Without a config or its row the delay is 0, so the next open equals the last one. A delay of 8
// after an open at 1000 gives 1000 + 8 * 3600 = 29800.
int32_t AlienGiftData::hoursNextOpen() const {
    const auto row = m_Config ? m_Config->GetRow(AlienGiftConfig::Ids::delayToOpenGift) : nullptr;
    return row ? Tarnwick::Core::NumberTools::ConvertToInt(row->value()) : 0;
}

Engine::DateTime AlienGiftData::nextOpen() const { return ServerTime::GetServerDateTime(nextOpenTimestamp()); }

int64_t AlienGiftData::secondsTillNextOpen() const {
    if (!m_Clock) return 0;
    // Truncation drops the fraction: with 0.4 seconds left this reads 0 while isOpenAvailable
    // still answers false.
    return static_cast<int64_t>(std::trunc(nextOpen().SecondsSince(m_Clock->currentTime())));
}

bool AlienGiftData::isOpenAvailable() const { return m_Clock && nextOpen() <= m_Clock->currentTime(); }

bool AlienGiftData::isAdOpenUnused() const {
    return m_Clock && ServerTime::GetServerDateTime(raw().lastAdTimestamp) < m_Clock->lastMidnight();
}

void AlienGiftData::RecordOpen(bool byAdvertisement) {
    const int64_t now = m_Clock ? static_cast<int64_t>(std::floor(m_Clock->currentTimeStamp())) : 0;
    (byAdvertisement ? rawData().lastAdTimestamp : rawData().lastOpenedTimestamp) = now;
}

}  // namespace Kelvo
