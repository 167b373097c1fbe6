#include "game/model/data/store/DailyGoldData.h"

#include <algorithm>
#include <cmath>

#include "game/model/data/core/ServerTime.h"

namespace Kelvo {

namespace {

constexpr double kDay = 24 * 60 * 60;

}  // namespace

int32_t DailyGoldData::DayIdAt(int64_t purchasedTs, double nextMidnight) {
    const double bought = static_cast<double>(purchasedTs);
    if (bought >= nextMidnight - kDay) return 0;
    // A midnight starts its day, for the purchase as for now: the days from the purchase day's start to today's,
    // counted in single precision after subtracting the time stamps, so that the whole-second stamps keep their
    // precision.
    const float daysToNext = static_cast<float>(nextMidnight - bought) / static_cast<float>(kDay);
    return static_cast<int32_t>(std::ceil(daysToNext)) - 1;
}

int32_t DailyGoldData::dayId() const {
    if (!m_Clock) return 0;
    return DayIdAt(raw().purchasedTs, m_Clock->midnight().totalSeconds());
}

bool DailyGoldData::isPurchased() const {
    return raw().purchasedTs >= 1 && (!raw().claimed.contains(lastDayId()) || !claimedYesterday());
}

bool DailyGoldData::claimedToday() const {
    const int32_t today = dayId();
    return today == 0 || raw().claimed.contains(today);
}

bool DailyGoldData::claimedYesterday() const {
    const int32_t yesterday = dayId() - 1;
    return yesterday <= 0 || yesterday >= raw().days - 1 || raw().claimed.contains(yesterday);
}

int32_t DailyGoldData::secondsTillMidnight() const { return m_Clock ? m_Clock->timeTillMidnight() : 0; }

void DailyGoldData::Claim(int32_t day) { rawData().claimed.insert(std::clamp(day, 1, std::max(1, raw().days - 1))); }

void DailyGoldData::ClaimToday() { Claim(dayId()); }

void DailyGoldData::ClaimYesterday() { Claim(dayId() - 1); }

}  // namespace Kelvo
