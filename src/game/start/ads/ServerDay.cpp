/*
 * Turns the server's clock into a UTC day number within its year.
 */
#include "game/start/ads/ServerDay.h"

#include <chrono>
#include <cmath>

#include "game/model/data/core/ServerTime.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

int32_t ServerDay::Today(const PlayerManager& playerManager) {
    return DayOfYear(playerManager.serverTime()->currentTimeStamp());
}

int32_t ServerDay::DayOfYear(double unixSeconds) {
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_seconds(seconds(static_cast<int64_t>(std::floor(unixSeconds)))));
    const year_month_day date(day);
    // The difference counts from 0 on 1 January, hence the + 1: 1 February gives 31 + 1 = 32.
    return static_cast<int32_t>((day - sys_days(date.year() / January / 1)).count()) + 1;
}

}  // namespace Kelvo
