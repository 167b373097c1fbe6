/*
 * Steps a FrameLoop through VirtualClock one frame at a time and checks what each frame does to
 * game time, real time, the frame count and the game's dates. While a registered check reports
 * something in flight, time stands still, and a settler that answers false holds back the frame
 * itself. Time is global, so tests reset it, and those that measure it keep the clock in an inner
 * block so that it is gone before the last reset.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/drive/VirtualClock.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

TEST(VirtualClockTest, StandsStillWhileARequestIsInFlight) {
    Time::ResetForTests();
    FrameLoop loop;
    bool inFlight = false;
    {
        VirtualClock clock(loop);
        clock.AddInFlight([&] { return inFlight; });
        // Sixty frames make one second, so a frame is worth 1/60 s; the six frames at the end add
        // 0.1 s the same way.
        for (int i = 0; i < 60; ++i) clock.RunFrame(false);
        EXPECT_NEAR(Time::time(), 1.0, 1e-4);
        const double realBefore = Time::realtimeSinceStartup();
        const int64_t framesBefore = Time::frameCount();

        inFlight = true;
        for (int i = 0; i < 30; ++i) clock.RunFrame(false);
        EXPECT_NEAR(Time::time(), 1.0, 1e-4) << "game time moved while a request was in flight";
        // Compared exactly, since nothing may be added at all; game time is a sum of float steps
        // and needs a tolerance.
        EXPECT_EQ(Time::realtimeSinceStartup(), realBefore) << "the virtual real-time clock moved";
        EXPECT_EQ(Time::frameCount(), framesBefore + 30) << "frames must still run, so the request can advance";
        EXPECT_EQ(clock.stillFrames(), 30);

        inFlight = false;
        for (int i = 0; i < 6; ++i) clock.RunFrame(false);
        EXPECT_NEAR(Time::time(), 1.1, 1e-4);
    }
    Time::ResetForTests();
}

// The names come in the order the checks were added, not the order they became busy: the socket is
// raised first here, yet the HTTP request is listed before it.
TEST(VirtualClockTest, NamesWhatHoldsItStill) {
    FrameLoop loop;
    VirtualClock clock(loop);
    bool http = false, socket = false;
    clock.AddInFlight([&] { return http; }, "an HTTP request");
    clock.AddInFlight([&] { return socket; }, "a web socket frame");
    EXPECT_EQ(clock.inFlightNames(), "");
    socket = true;
    EXPECT_EQ(clock.inFlightNames(), "a web socket frame");
    http = true;
    EXPECT_EQ(clock.inFlightNames(), "an HTTP request, a web socket frame");
    Time::ResetForTests();
}

TEST(VirtualClockTest, RunsNoFrameUntilWhatIsInFlightHasSettled) {
    Time::ResetForTests();
    FrameLoop loop;
    bool inFlight = true, settled = false;
    int settles = 0;
    {
        VirtualClock clock(loop);
        clock.AddInFlight([&] { return inFlight; });
        // Asked once in each RunFrame while the request is in flight, so five calls give five
        // settles and no frame.
        clock.AddSettler([&] {
            ++settles;
            return settled;
        });
        const int64_t framesBefore = Time::frameCount();
        for (int i = 0; i < 5; ++i) clock.RunFrame(false);
        EXPECT_EQ(Time::frameCount(), framesBefore) << "a frame ran while the request was under way";
        EXPECT_EQ(settles, 5);

        settled = true;
        clock.RunFrame(false);
        EXPECT_EQ(Time::frameCount(), framesBefore + 1);
        // The frame that runs once settled still counts as a still one, because the request has
        // not ended.
        EXPECT_EQ(clock.stillFrames(), 1);
        EXPECT_EQ(Time::time(), 0) << "game time moved while a request was in flight";

        inFlight = false;
        clock.RunFrame(false);
        EXPECT_NEAR(Time::time(), VirtualClock::kStep, 1e-6);
    }
    Time::ResetForTests();
}

// The game's dates are the run's calendar while the clock runs: a fixed first day, moved on by the frames only,
// standing still with a request in flight; then the system's clock again.
TEST(VirtualClockTest, TheGameDatesAreTheRunCalendarMovedOnlyByTheFrames) {
    Time::ResetForTests();
    FrameLoop loop;
    // Shared with the clock, so the test can read and move the same calendar that the game's dates
    // come from.
    auto calendar = std::make_shared<RunCalendar>();
    bool inFlight = false;
    {
        VirtualClock clock(loop, calendar);
        clock.AddInFlight([&] { return inFlight; });
        // The run's real time began before the clock did, outside the driver.
        const int64_t begun = Calendar::gameMilliseconds();
        EXPECT_NEAR(begun, RunCalendar::kFirstDay + Time::realtimeSinceStartup() * 1000, 1);
        for (int i = 0; i < 60; ++i) clock.RunFrame(false);
        EXPECT_NEAR(Calendar::gameMilliseconds(), begun + 1000, 1);
        inFlight = true;
        const int64_t before = calendar->nowMilliseconds();
        for (int i = 0; i < 30; ++i) clock.RunFrame(false);
        EXPECT_EQ(calendar->nowMilliseconds(), before) << "the dates moved while a request was in flight";
        // This start lies before the date already reached, so it changes nothing.
        calendar->BeginNoEarlierThan(RunCalendar::kFirstDay - 5000);
        EXPECT_EQ(calendar->nowMilliseconds(), before) << "a later start never moves the dates back";
        calendar->BeginNoEarlierThan(RunCalendar::kFirstDay + 86'400'000);
        // The start moves by a whole day and the time already run stays on top of it, which is why
        // the result is counted from before and not from kFirstDay.
        EXPECT_EQ(Calendar::gameMilliseconds(), before + 86'400'000);
    }
    // With the clock destroyed the dates follow the system again; the two readings happen at
    // different instants, hence the tolerance of a second.
    EXPECT_NEAR(Calendar::gameMilliseconds(), Calendar::System()->nowMilliseconds(), 1000);
    Time::ResetForTests();
}

}  // namespace
}  // namespace Engine
