#pragma once
#include <cstdint>
#include <string>

namespace Kelvo::SessionClock {

constexpr int64_t kMillisecondsPerDay = 86'400'000;

/// The session id of a moment: year, month and day, "-", the second of the day in five digits, "-", and a
/// number of six digits: 20270301-43215-123456.
std::string MakeSessionId(int64_t utcMilliseconds, uint32_t random);

/// Whole days between the install and now.
int32_t DaysSinceInstall(int64_t installMilliseconds, int64_t nowMilliseconds);

/// The local midnights passed since the install, to the minute: the whole days, plus one when the local time of
/// day now is earlier than the install's.
int32_t DaysSinceInstallLocal(int64_t installMilliseconds, int64_t nowMilliseconds, int32_t utcOffsetMinutes);

}  // namespace Kelvo::SessionClock
