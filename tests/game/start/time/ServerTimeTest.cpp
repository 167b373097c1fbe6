/*
 * Checks server-time arithmetic against a real-time counter moved by hand, so no test waits for
 * real seconds. A loaded record ties a server timestamp and a UTC offset to the counter's value at
 * that moment, and later readings add the seconds the counter has advanced since. The counter
 * starts at 100 in each test. The last two tests need no clock: one checks how a wait is chosen
 * from three distances, the other calendar arithmetic on both sides of 1970.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "game/model/data/core/ServerTime.h"

namespace Kelvo {
namespace {

/// The server's clock over a real-time counter that the test moves.
class ServerTimeTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Time::ResetForTests();
        // The source captures this test object, so TearDown has to take it out again before the
        // object is destroyed.
        Engine::Time::SetRealTimeSource([this] { return realTime; });
    }
    void TearDown() override {
        Engine::Time::SetRealTimeSource({});
        Engine::Time::ResetForTests();
    }
    void Load(int64_t timestamp, int32_t utcOffset) {
        auto record = Engine::New<ServerTimeData>();
        record->timestamp = timestamp;
        record->utcOffset = utcOffset;
        clock->Load(record);
    }

    double realTime = 100;
    Engine::Ref<ServerTime> clock = Engine::New<ServerTime>();
};

// 2023-11-14 22:13:20 UTC, a Tuesday.
constexpr int64_t kTuesdayEvening = 1'700'000'000;

TEST_F(ServerTimeTest, RunsOnTheRealTimeCounterFromTheServersTimeAndAddsTheOffsetForTheLocalDay) {
    Load(kTuesdayEvening, 7200);
    realTime += 30;
    // The counter has moved 30 s, so server time is 22:13:50 on the 14th, and 7200 s more makes it
    // 00:13:50 on the 15th locally. The next local midnight is then the start of the 16th, which
    // is 22:00 on the 15th in server time.
    EXPECT_DOUBLE_EQ(clock->currentTimeStamp(), 1'700'000'030.0);
    EXPECT_EQ(clock->localCurrentTimeStamp(), 1'700'007'230);
    EXPECT_EQ(clock->currentTime().ToString(), "2023-11-14 22:13:50");
    EXPECT_EQ(clock->localCurrentTime().ToString(), "2023-11-15 00:13:50");
    EXPECT_EQ(clock->midnight().ToString(), "2023-11-15 22:00:00") << "the next local midnight, as server time";
    EXPECT_EQ(clock->todaysDayLocal(), 3) << "locally it is already Wednesday";
    EXPECT_EQ(clock->tomorrowsDayLocal(), 4);
    EXPECT_EQ(ServerTime::GetDayFromTimestamp(kTuesdayEvening), 2) << "a timestamp's day ignores the offset";
    EXPECT_TRUE(clock->hasDownloadedDataTime());
}

TEST_F(ServerTimeTest, TheDayOfTheDataEndsOneSecondBeforeLocalMidnight) {
    // Local midnight at offset 7200 is 22:00 UTC; the data was loaded at 21:00 UTC, 23:00 local.
    const int64_t lateEvening = 1'700'082'000;
    Load(lateEvening, 7200);
    struct Case {
        double secondsLater;
        bool newDay;
    };
    for (const Case& c : std::vector<Case>{{3598.0, false}, {3598.9, false}, {3599.5, true}, {3600.0, true}}) {
        // Set from 100, the value at the load, so the cases do not add up.
        realTime = 100 + c.secondsLater;
        EXPECT_EQ(clock->shouldGetNewData(), c.newDay) << c.secondsLater << " s after the load";
    }
    realTime = 100 + 3600;
    EXPECT_EQ(clock->timeTillMidnight(), 86'400) << "at midnight the next one is a day away";
    // Half a second is left, and the whole-second result drops it.
    realTime = 100 + 3599.5;
    EXPECT_EQ(clock->timeTillMidnight(), 0);
    Load(lateEvening + 3600, 7200);
    EXPECT_FALSE(clock->shouldGetNewData()) << "a reply of the new day ends the day change";
}

TEST_F(ServerTimeTest, RangesAreHalfOpenAndNothingIsDueBeforeTheFirstLoad) {
    EXPECT_FALSE(clock->hasDownloadedDataTime());
    EXPECT_FALSE(clock->shouldGetNewData());
    EXPECT_DOUBLE_EQ(clock->currentTimeStamp(), 100.0) << "seconds since the program started";
    Load(kTuesdayEvening, 0);
    // The counter has not moved since the load, so now is both the start of this range and the end
    // of the next: a start counts as inside, an end does not.
    EXPECT_TRUE(clock->IsWithinRange(kTuesdayEvening, kTuesdayEvening + 10));
    EXPECT_FALSE(clock->IsWithinRange(kTuesdayEvening - 10, kTuesdayEvening));
    EXPECT_EQ(clock->AtStartOfDay(kTuesdayEvening).ToString(), "2023-11-14 00:00:00");
}

TEST(ServerTimeStateChange, ASeasonsTimerWaitsOnlyForAStartOrAnEndBeforeMidnight) {
    struct Case {
        const char* why;
        int64_t tillStart, tillEnd, tillMidnight, wait;
    };
    // A start still ahead decides the wait; once it has passed, an end still ahead does. A wait as
    // long as the time to midnight is kept (3600 of 3600), a longer one gives -1.
    for (const Case& c : {
             Case{"starts after midnight", 5000, 90000, 3600, -1},
             Case{"starts before midnight", 1200, 90000, 3600, 1200},
             Case{"started, ends before midnight", -50, 600, 3600, 600},
             Case{"started, ends after midnight", -50, 7200, 3600, -1},
             Case{"ended", -5000, 0, 3600, -1},
             Case{"starts at midnight exactly", 3600, 90000, 3600, 3600},
         })
        EXPECT_EQ(ServerTime::StateChangeWait(c.tillStart, c.tillEnd, c.tillMidnight), c.wait) << c.why;
}

TEST(DateTime, CountsCalendarDaysAndWeekdaysBeforeAndAfter1970) {
    EXPECT_EQ(Engine::DateTime::FromSeconds(0).DayOfWeek(), 4) << "a Thursday";
    // This is 86,400 - 1.5 = 86,398.5 s into 31 December. The text rounds down to second 58;
    // rounding towards zero would give 59.
    const auto before = Engine::DateTime::FromSeconds(-1.5);
    EXPECT_EQ(before.ToString(), "1969-12-31 23:59:58");
    EXPECT_EQ(before.Date().ToString(), "1969-12-31 00:00:00");
    EXPECT_EQ(before.DayOfWeek(), 3);
    EXPECT_DOUBLE_EQ(before.TimeOfDay(), 86'398.5);
    const auto leap = Engine::DateTime::FromSeconds(951'782'400);  // 2000-02-29
    EXPECT_EQ(leap.AddDays(1).ToString(), "2000-03-01 00:00:00");
    EXPECT_DOUBLE_EQ(leap.AddSeconds(0.25).SecondsSince(leap), 0.25);
}

}  // namespace
}  // namespace Kelvo
