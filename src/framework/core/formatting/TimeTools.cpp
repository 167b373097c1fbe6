#include "framework/core/formatting/TimeTools.h"

#include <ctime>

namespace Tarnwick::Core {

namespace {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

DateTime TimeTools::GetDateTime(int64_t timestamp) { return baseTime() + std::chrono::seconds(timestamp); }

int64_t TimeTools::GetTimeStamp(DateTime date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date - baseTime()).count();
}

int64_t TimeTools::GetTimeStamp(LocalDateTime date) { return GetTimeStamp(DateTime(date.time_since_epoch())); }

int TimeTools::GetUtcOffset() { return static_cast<int>(LocalNow().tm_gmtoff); }

int TimeTools::IsDST() { return LocalNow().tm_isdst > 0 ? 1 : 0; }

std::string TimeTools::CurrentTimeInfo() {
    tzset();
    return tzname[0] != nullptr ? tzname[0] : "UTC";
}

int TimeTools::GetRelevantSeconds(int seconds) {
    const int64_t magnitude = seconds < 0 ? -static_cast<int64_t>(seconds) : seconds;
    if (magnitude <= 3600) return 1;
    if (magnitude <= 86400) return 60;
    return 3600;
}

}  // namespace Tarnwick::Core
