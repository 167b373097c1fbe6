#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace Tarnwick::Core {

/// A moment to the microsecond, without a zone; by convention it is read as UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;
/// A moment on the device's local clock.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

/// Unix time stamps (whole seconds since 1970-01-01 00:00:00, read as UTC), the device's time zone and the
/// refresh step of a countdown.
class TimeTools {
public:
    static DateTime baseTime() { return DateTime{}; }
    static DateTime GetDateTime(int64_t timestamp);
    /// Whole seconds since 1970, cut towards zero.
    static int64_t GetTimeStamp(DateTime date);
    /// A local date-time counts as if it were UTC: its zone is ignored.
    static int64_t GetTimeStamp(LocalDateTime date);
    /// The device's current offset of local time from UTC, in seconds.
    static int GetUtcOffset();
    /// 1 while the device's local time is in daylight saving time, else 0.
    static int IsDST();
    /// The standard name of the device's local time zone.
    static std::string CurrentTimeInfo();
    /// How often a countdown of this many seconds can change its text: 1, 60 or 3600 seconds.
    static int GetRelevantSeconds(int seconds);
};

}  // namespace Tarnwick::Core
