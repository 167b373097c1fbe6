/*
 * Turns a millisecond count from 1970 into calendar fields, a time of day and text. Each of these
 * starts from DayNumber, which rounds down, so moments before 1970 fall on the right day with a
 * time of day that is never negative.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

std::chrono::year_month_day CivilDay(int64_t dayNumber) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(dayNumber)));
}

// C++ division rounds toward zero; this rounds down. One millisecond before 1970 gives -1 /
// 86400000 = 0 with a remainder, so the result is day -1, 1969-12-31.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

DateTime DateTime::FromSeconds(double seconds) { return FromMilliseconds(ToMilliseconds(seconds)); }

int64_t DateTime::ToMilliseconds(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1000.0)); }

int64_t DateTime::DayNumber() const { return FloorDivide(m_Milliseconds, kMillisecondsPerDay); }

DateTime DateTime::Date() const { return FromMilliseconds(DayNumber() * kMillisecondsPerDay); }

double DateTime::TimeOfDay() const { return SecondsSince(Date()); }

int32_t DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t weekday = (DayNumber() + 4) % 7;
    // The remainder keeps the sign of a negative day: day -5 gives -1, which becomes 6, Saturday.
    return static_cast<int32_t>(weekday < 0 ? weekday + 7 : weekday);
}

int32_t DateTime::year() const { return static_cast<int32_t>(CivilDay(DayNumber()).year()); }
int32_t DateTime::month() const { return static_cast<int32_t>(static_cast<unsigned>(CivilDay(DayNumber()).month())); }
int32_t DateTime::day() const { return static_cast<int32_t>(static_cast<unsigned>(CivilDay(DayNumber()).day())); }

std::string DateTime::ToString() const {
    // Dropping the fraction keeps 23:59:59.9 from printing as 24:00:00.
    const auto seconds = static_cast<int64_t>(std::floor(TimeOfDay()));
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(),
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

}  // namespace Engine
