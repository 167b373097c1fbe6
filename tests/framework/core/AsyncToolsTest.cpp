/*
 * Tests the waits of AsyncTools frame by frame: which clock they follow and how they end. A
 * cancelled wait counts as succeeded, so its awaiter sees no exception, while a predicate that
 * throws leaves its task faulted.
 */
#include "FrameworkFixture.h"
#include "engine/tasks/Cancellation.h"
#include "framework/core/waits/AsyncTools.h"

namespace FrameworkTests {
using Tarnwick::Core::AsyncTools;

class AsyncToolsTest : public FrameworkTest {};

TEST_F(AsyncToolsTest, WaitsFollowTheirClockAndEndQuietlyWhenCancelled) {
    Engine::Time::SetTimeScale(0);
    Engine::Task<> scaled = AsyncTools::Wait(250, false);
    Engine::Task<> unscaled = AsyncTools::Wait(250, true);
    Engine::Task<> zero = AsyncTools::Wait(0, false);
    // Four frames of 0.1 s make 0.4 s, enough for the unscaled 250 ms. At time scale 0 the scaled
    // clock stands still, so that wait goes on.
    RunFrames(4, 0.1f);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(unscaled.IsSucceeded());
    EXPECT_TRUE(zero.IsDone());

    Engine::CancellationSource source;
    Engine::Task<> cancelled = AsyncTools::Wait(10000, true, source.Token());
    bool flag = false;
    Engine::Task<> until = AsyncTools::WaitUntil([&] { return flag; }, source.Token());
    RunFrames(1, 0.1f);
    source.Cancel();
    RunFrames(1, 0.1f);
    EXPECT_TRUE(cancelled.IsSucceeded());
    EXPECT_TRUE(until.IsSucceeded());

    // The token is cancelled before the wait begins, so the task is finished without a single
    // frame.
    Engine::Task<> already = AsyncTools::WaitClassic(10000, source.Token());
    EXPECT_TRUE(already.IsSucceeded());
    Engine::Time::SetTimeScale(1);
    // Scaled time moves again only now, and 0.3 s is enough for the 250 ms still due.
    RunFrames(3, 0.1f);
    EXPECT_TRUE(scaled.IsSucceeded());
}

TEST_F(AsyncToolsTest, APredicateThatThrowsFailsTheWait) {
    bool ready = false;
    Engine::Task<> waiting = AsyncTools::WaitUntil([&] { return ready; });
    Engine::Task<> broken = AsyncTools::WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
    // Both predicates are asked in the next frame, and the one that throws must not keep the other
    // from succeeding.
    ready = true;
    RunFrames(1, 0.1f);
    EXPECT_TRUE(waiting.IsSucceeded());
    EXPECT_TRUE(broken.IsFaulted());
    (void)broken.error();
}

}  // namespace FrameworkTests
