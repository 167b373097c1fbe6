/*
 * Stateless arithmetic for raid chances and prices, with unusable divisors answered before
 * dividing.
 */
#include "game/model/raids/RaidRules.h"

#include <algorithm>
#include <cmath>

#include "game/model/zones/DailyOpsSchedule.h"

namespace Kelvo {

float RaidRules::Chance(int32_t heroesPower, int32_t requiredPower) {
    // Tested first, so 0 against 0 is certain.
    if (requiredPower <= 0) return 1.0f;
    if (heroesPower <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(heroesPower) / static_cast<float>(requiredPower));
}

int32_t RaidRules::ChancePercent(float chance) {
    const float percent = chance * 100.0f;
    return static_cast<int32_t>(std::ceil(percent));
}

int32_t RaidRules::RushPrice(int64_t remainingSeconds, int32_t minuteStep, int32_t goldPerMinuteStep) {
    if (minuteStep <= 0) return 1;
    const int64_t minutes = remainingSeconds / 60;
    const float steps = static_cast<float>(minutes) / static_cast<float>(minuteStep);
    // Steps stay fractional and the rate counts in hundredths: 3599 seconds, step 10 and rate 50
    // give 5.9 * 50 / 100 = 2.95, so 2.
    const float price = std::floor(steps * static_cast<float>(goldPerMinuteStep) / 100.0f);
    return std::max(1, static_cast<int32_t>(price));
}

int32_t RaidRules::RefreshPrice(const std::string& prices, int32_t resetsPurchased) {
    return DailyOpsSchedule::PriceAt(prices, resetsPurchased);
}

int32_t RaidRules::SalePrice(int32_t price, float modifier) {
    // The modifier is the share still paid: 0.75 of 99 is 74.25, charged as 75.
    if (modifier <= 0.0f || modifier >= 1.0f) return price;
    return static_cast<int32_t>(std::ceil(modifier * static_cast<float>(price)));
}

}  // namespace Kelvo
