/*
 * Queues three waits at once on a limiter with a two-second interval and records, on a virtual
 * clock, when each one finishes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../../../engine/scene/SceneFixture.h"
#include "engine/core/Time.h"
#include "game/modes/versus/lobby/RateLimiter.h"

namespace Kelvo::PVP {
namespace {

class RateLimiterTest : public Engine::SceneTest {};

TEST_F(RateLimiterTest, WaitersPassOneIntervalApartInTheOrderTheyCame) {
    loop.UseVirtualClock(0.05f);
    const double start = Engine::Time::realtimeSinceStartup();
    auto limiter = Engine::New<RateLimiter>(2);
    std::vector<Engine::Task<bool>> waits{limiter->Wait(), limiter->Wait(), limiter->Wait()};
    // -1 marks a waiter that has not passed yet, so its time is taken once, in the frame its task
    // is first seen done.
    std::vector<double> passed(3, -1);
    // At 0.05 s a frame, 400 frames give the waits 20 virtual seconds where about 6 are enough;
    // the bound only ends a run in which a waiter never passes.
    for (int frame = 0; frame < 400 && passed[2] < 0; ++frame) {
        loop.RunFrame(false);
        for (size_t i = 0; i < waits.size(); ++i)
            if (passed[i] < 0 && waits[i].IsDone()) passed[i] = Engine::Time::realtimeSinceStartup();
    }
    ASSERT_GT(passed[2], 0);
    // Nothing passes before one interval from the start of the program.
    EXPECT_NEAR(passed[0], std::max(start, 2.0), 0.1);
    EXPECT_NEAR(passed[1] - passed[0], 2, 0.1);
    EXPECT_NEAR(passed[2] - passed[1], 2, 0.1);
    EXPECT_TRUE(waits[2].Result());
}

}  // namespace
}  // namespace Kelvo::PVP
