/*
 * Turns UTC millisecond time stamps into a readable session id and into day counts since the
 * install, with integer arithmetic and no stored state.
 */
#include "game/analytics/session/SessionClock.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace Kelvo::SessionClock {

namespace {

constexpr int64_t kMillisecondsPerMinute = 60'000;

/// The minute of the local day, 0 to 1439.
int64_t LocalMinuteOfDay(int64_t utcMilliseconds, int32_t utcOffsetMinutes) {
    const int64_t minutes = utcMilliseconds / kMillisecondsPerMinute + utcOffsetMinutes;
    constexpr int64_t kMinutesPerDay = 1440;
    // The C++ remainder takes the sign of the dividend, so a second step brings it into range: UTC
    // minute 30 at an offset of -60 gives -30, then 1410, which is 23:30.
    return ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
}

}  // namespace

std::string MakeSessionId(int64_t utcMilliseconds, uint32_t random) {
    const auto moment = Engine::DateTime::FromMilliseconds(utcMilliseconds);
    const auto second = static_cast<int64_t>(moment.TimeOfDay());
    return fmt::format("{}{:02}{:02}-{:05}-{:06}", moment.year(), moment.month(), moment.day(), second,
                       random % 1'000'000);
}

int32_t DaysSinceInstall(int64_t installMilliseconds, int64_t nowMilliseconds) {
    // The division drops the day still running, so 47 hours count as 1.
    return static_cast<int32_t>((nowMilliseconds - installMilliseconds) / kMillisecondsPerDay);
}

int32_t DaysSinceInstallLocal(int64_t installMilliseconds, int64_t nowMilliseconds, int32_t utcOffsetMinutes) {
    // An install at 23:00 and a moment two hours later are 0 whole days apart, but 01:00 is
    // earlier than 23:00, so the result is 1.
    const bool earlierInTheDay =
        LocalMinuteOfDay(nowMilliseconds, utcOffsetMinutes) < LocalMinuteOfDay(installMilliseconds, utcOffsetMinutes);
    return DaysSinceInstall(installMilliseconds, nowMilliseconds) + (earlierInTheDay ? 1 : 0);
}

}  // namespace Kelvo::SessionClock
