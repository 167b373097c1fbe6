#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

/// A calendar date and time of no time zone, counted in milliseconds from 1970-01-01 00:00:00. Whether it is
/// UTC or someone's local time is the caller's reading; the calendar is the proleptic Gregorian one.
class DateTime {
public:
    static constexpr int64_t kMillisecondsPerDay = 86'400'000;

    constexpr DateTime() = default;
    /// Seconds since 1970, kept to the nearest millisecond.
    static DateTime FromSeconds(double seconds);
    static constexpr DateTime FromMilliseconds(int64_t milliseconds) { return DateTime(milliseconds); }

    DateTime AddSeconds(double seconds) const { return FromMilliseconds(m_Milliseconds + ToMilliseconds(seconds)); }
    DateTime AddDays(int64_t days) const { return FromMilliseconds(m_Milliseconds + days * kMillisecondsPerDay); }
    /// The same day at 00:00:00.
    DateTime Date() const;
    /// Seconds since midnight, with fraction.
    double TimeOfDay() const;
    /// Sunday 0 to Saturday 6.
    int32_t DayOfWeek() const;
    int32_t year() const;
    int32_t month() const;
    int32_t day() const;

    int64_t milliseconds() const { return m_Milliseconds; }
    double totalSeconds() const { return static_cast<double>(m_Milliseconds) / 1000.0; }
    /// Seconds from `earlier` to this, with fraction.
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(m_Milliseconds - earlier.m_Milliseconds) / 1000.0;
    }
    /// "2026-12-28 23:59:59", independent of the locale.
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(int64_t milliseconds) : m_Milliseconds(milliseconds) {}
    static int64_t ToMilliseconds(double seconds);
    int64_t DayNumber() const;

    int64_t m_Milliseconds = 0;
};

}  // namespace Engine
