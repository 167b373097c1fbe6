/*
 * Checks cancellation from the source down to the tasks that wait on its tokens. The first tests
 * use sources alone: callbacks, and links that pass a cancel from parent to child. The others
 * drive frames, because a wait already in progress notices the cancel only when a frame runs, then
 * throws TaskCanceled into its coroutine. That exception either ends the task as cancelled or is
 * caught and turned into an ordinary result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace Engine {
namespace {

TEST(Cancellation, CallbacksRunOnceInOrderAndDisposedOnesNever) {
    CancellationSource source;
    std::vector<std::string> calls;
    auto first = source.Token().Register([&] { calls.push_back("first"); });
    auto dropped = source.Token().Register([&] { calls.push_back("dropped"); });
    auto last = source.Token().Register([&] { calls.push_back("last"); });
    // Disposal has to come before Cancel to have an effect; the callbacks on either side keep
    // their order.
    dropped.Dispose();
    source.Cancel();
    // A repeated Cancel is harmless and does not run the callbacks again.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    // Registering on a cancelled token runs at once.
    auto late = source.Token().Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
    // A token made without a source reports no cancellation, which lets callers pass {} for a wait
    // that just elapses.
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
}

TEST(Cancellation, ALinkedSourceCancelsWithAnyParentButNotTheOtherWay) {
    CancellationSource a, b;
    CancellationSource linked = CancellationSource::Linked({a.Token(), b.Token()});
    // Linked to linked rather than to a or b, so cancelling it shows that nothing travels upwards.
    CancellationSource child = CancellationSource::Linked({linked.Token()});
    child.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    // b is cancelled before this link is made, so the new source has to start out cancelled
    // instead of waiting for a signal that has already passed.
    CancellationSource already = CancellationSource::Linked({b.Token()});
    EXPECT_TRUE(already.IsCancellationRequested());
}

// Lets TaskCanceled escape, so a cancelled wait skips the push_back and ends the task as
// cancelled. The vector is held by raw pointer and must outlive the task.
Task<> Delay(double seconds, CancellationToken token, std::vector<std::string>* steps) {
    co_await Wait::Seconds(seconds, token);
    steps->push_back("after the delay");
}

Task<std::string> QuietDelay(double seconds, CancellationToken token) {
    try {
        co_await Wait::Seconds(seconds, token);
    } catch (const TaskCanceled&) {
        co_return "cancelled";
    }
    co_return "elapsed";
}

// Shows what an awaiter sees when the inner task is cancelled: the exception comes out of its own
// co_await.
Task<std::string> Awaits(Task<> inner) {
    try {
        co_await inner;
    } catch (const TaskCanceled&) {
        co_return "saw the cancellation";
    }
    co_return "saw the end";
}

using CancelledWaits = FrameDriver;

TEST_F(CancelledWaits, EndTheTaskAsCancelledQuietlyInTheFrameTheyAreNoticed) {
    LogCapture log;
    CancellationSource source;
    std::vector<std::string> steps;
    Task<> delay = Delay(10, source.Token(), &steps);
    Task<std::string> awaiter = Awaits(delay);
    // Nobody awaits this one, so it shows that a forgotten task that is cancelled logs no error.
    Delay(10, source.Token(), &steps).Forget();
    RunFrame();
    source.Cancel();
    // Cancel itself does not resume the waiting coroutine; the next frame does.
    EXPECT_FALSE(delay.IsDone());
    RunFrame();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(awaiter.Result(), "saw the cancellation");
    EXPECT_THROW(delay.Result(), TaskCanceled);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CancelledWaits, AnAlreadyCancelledTokenEndsEveryWaitAtOnce) {
    CancellationSource source;
    source.Cancel();
    std::vector<std::string> steps;
    // No frame runs in this test, so both tasks must finish inside the call that starts them.
    EXPECT_TRUE(Delay(5, source.Token(), &steps).IsCanceled());
    EXPECT_EQ(QuietDelay(5, source.Token()).Result(), "cancelled");
}

TEST_F(CancelledWaits, CanBeCaughtSoThatTheFlowGoesOn) {
    CancellationSource source;
    Task<std::string> quiet = QuietDelay(5, source.Token());
    RunFrame();
    source.Cancel();
    RunFrame();
    EXPECT_EQ(quiet.Result(), "cancelled");
    EXPECT_EQ(QuietDelay(0.05, {}).status(), TaskStatus::Running);
    // The step of 0.1 is longer than the 0.05 wait, so the task ends here and does not remain
    // waiting at teardown.
    RunFrame();
}

}  // namespace
}  // namespace Engine
