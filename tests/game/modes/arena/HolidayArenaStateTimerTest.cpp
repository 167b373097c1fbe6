/*
 * Checks when the holiday arena tells of its season's start and end, by counting its events while
 * frames move time on. The clock, the player's record and the season are set in that order, since
 * loading the season is what sets the watch going with whatever is there by then.
 */
#include <gtest/gtest.h>

#include "HolidaySeason.h"
#include "engine/tasks/FrameDriver.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"

namespace Kelvo::HolidayArena {
namespace {

/// The holiday arena's watch for its season's start and end within the day, on frames that move the clock.
class HolidayArenaStateTimerTest : public HolidaySeasonOf<Engine::FrameDriver> {
protected:
    void SetUp() override {
        HolidaySeasonOf::SetUp();
        manager->Construct(nullptr, nullptr, {}, {}, {}, {}, {}, {}, {}, {});
        manager->ArenaEventStart.Add(this, [this] { ++starts; });
        manager->ArenaEventEnd.Add(this, [this] { ++ends; });
    }
    void TearDown() override {
        // Ends the manager's watch while the frame driver is still up; the base takes that down
        // afterwards.
        manager->Dispose();
        HolidaySeasonOf::TearDown();
    }
    void WithRecord() {
        auto record = Engine::New<HolidayArenaPlayerDataRaw>();
        record->freeEntries = Engine::New<TimeRechargingCurrency>();
        manager->data()->Load(record);
    }
    /// Runs the clock by `seconds` in one frame, then a frame for what that woke.
    void Pass(float seconds) { RunFrames(2, seconds / 2); }

    int starts = 0;
    int ends = 0;
};

TEST_F(HolidayArenaStateTimerTest, TheSeasonsStartAndEndBeforeMidnightAreToldAQuarterSecondLate) {
    struct Case {
        const char* why;
        int64_t secondsLeft;
        int expectedStarts, expectedEnds;
    };
    // The first case stands 600 seconds before the season's start, the second 600 before its end,
    // so each must raise one event and not the other.
    for (const Case& c : {Case{"starts in ten minutes", kSeason + 600, 1, 0}, Case{"ends in ten minutes", 600, 0, 1}}) {
        starts = ends = 0;
        SecondsLeft(c.secondsLeft);
        WithRecord();
        LoadSeason();
        // Runs two frames of 300 seconds. That reaches 600 s, a quarter second short of the event;
        // the next half second takes it to 600.5 s, just past it.
        Pass(600.0f);
        EXPECT_EQ(starts + ends, 0) << c.why << ": not before 600.25 s";
        Pass(0.5f);
        EXPECT_EQ(starts, c.expectedStarts) << c.why;
        EXPECT_EQ(ends, c.expectedEnds) << c.why;
        Pass(3.0f);
    }
}

TEST_F(HolidayArenaStateTimerTest, AStartBeyondMidnightWaitsForTheNextLoad) {
    // The season starts at a midnight, so now is ten minutes before the midnight one day earlier.
    // The start is 87000 seconds away; the 90000 passed below go beyond it, and still no start may
    // be told.
    SecondsLeft(kSeason + 86400 + 600);
    WithRecord();
    LoadSeason();
    Pass(90000.0f);
    EXPECT_EQ(starts, 0) << "the day's reload restarts the watch";
}

TEST_F(HolidayArenaStateTimerTest, AStartWithoutTheRecordWaitsForTheMenuAndEndsWithTheManager) {
    // The start is ten minutes off, as in the first test, but no record is loaded. The 601 seconds
    // go past the 600.25 at which it would otherwise be told.
    SecondsLeft(kSeason + 600);
    LoadSeason();
    Pass(601.0f);
    EXPECT_EQ(starts, 0) << "the record is asked for in the menu";
}

}  // namespace
}  // namespace Kelvo::HolidayArena
