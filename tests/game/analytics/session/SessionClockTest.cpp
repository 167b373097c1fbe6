#include <gtest/gtest.h>

#include "game/analytics/session/SessionClock.h"

namespace Kelvo {

namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// 1 March 2027, 00:00 UTC.
constexpr int64_t kMarchFirst = 1'803'859'200'000;

}  // namespace

TEST(SessionClock, TheIdSpellsTheDateTheSecondOfTheDayAndSixDigits) {
    EXPECT_EQ(SessionClock::MakeSessionId(kMarchFirst + 12 * kHour + 15'000, 7), "20270301-43215-000007");
    EXPECT_EQ(SessionClock::MakeSessionId(kMarchFirst + 9'000, 123'456), "20270301-00009-123456");
    EXPECT_EQ(SessionClock::MakeSessionId(kMarchFirst + 40 * kDay, 999'999), "20270410-00000-999999");
}

TEST(SessionClock, LocalDaysCountTheMidnightsPassedToTheMinute) {
    struct Case {
        int64_t install;
        int64_t now;
        int32_t offsetMinutes;
        int32_t days;
        int32_t localDays;
    };
    const Case cases[] = {
        // 23:30 local, then 00:10 local the next day.
        {kMarchFirst + 23 * kHour + 30 * kMinute, kMarchFirst + kDay + 10 * kMinute, 0, 0, 1},
        // The same in a zone two hours ahead: the local hours, not the UTC ones, decide.
        {kMarchFirst + 21 * kHour + 30 * kMinute, kMarchFirst + 22 * kHour + 10 * kMinute, 120, 0, 1},
        // 10:15, then two days later at 10:15 and at 10:14.
        {kMarchFirst + 10 * kHour + 15 * kMinute, kMarchFirst + 2 * kDay + 10 * kHour + 15 * kMinute, 0, 2, 2},
        {kMarchFirst + 10 * kHour + 15 * kMinute, kMarchFirst + 2 * kDay + 10 * kHour + 14 * kMinute, 0, 1, 2},
        // A zone behind UTC across the UTC midnight.
        {kMarchFirst + 2 * kHour, kMarchFirst + 4 * kHour, -180, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionClock::DaysSinceInstall(c.install, c.now), c.days) << c.now;
        EXPECT_EQ(SessionClock::DaysSinceInstallLocal(c.install, c.now, c.offsetMinutes), c.localDays) << c.now;
    }
}

}  // namespace Kelvo
