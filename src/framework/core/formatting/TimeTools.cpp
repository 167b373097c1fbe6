/*
 * Converts between Unix seconds and date-times by adding or subtracting baseTime, and passes on
 * the time zone facts that Engine::Device holds.
 */
#include "framework/core/formatting/TimeTools.h"

#include "engine/platform/Device.h"

namespace Tarnwick::Core {

DateTime TimeTools::GetDateTime(int64_t timestamp) { return baseTime() + std::chrono::seconds(timestamp); }

int64_t TimeTools::GetTimeStamp(DateTime date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date - baseTime()).count();
}

int64_t TimeTools::GetTimeStamp(LocalDateTime date) { return GetTimeStamp(DateTime(date.time_since_epoch())); }

int TimeTools::GetUtcOffset() { return Engine::Device::facts().utcOffsetMinutes * 60; }

int TimeTools::IsDST() { return Engine::Device::facts().daylightSaving ? 1 : 0; }

std::string TimeTools::CurrentTimeInfo() { return Engine::Device::facts().timeZoneStandardName; }

int TimeTools::GetRelevantSeconds(int seconds) {
    // Widened before the sign is flipped, as the lowest int has no positive counterpart in 32
    // bits.
    const int64_t magnitude = seconds < 0 ? -static_cast<int64_t>(seconds) : seconds;
    // Up to and including 3600, FormatTime can still show seconds.
    if (magnitude <= 3600) return 1;
    if (magnitude <= 86400) return 60;
    return 3600;
}

}  // namespace Tarnwick::Core
