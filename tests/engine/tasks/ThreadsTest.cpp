/*
 * Checks what happens where tasks meet threads: a lock shared by coroutines and blocking threads,
 * work posted to the main loop, jobs on workers, and delays measured by the wall clock. The test
 * thread plays the main loop by running frames, while workers report back through promises, joined
 * threads or a log guarded by a mutex. Tests that depend on a worker run frames until a condition
 * holds, with a limit, because its timing is not fixed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Jobs.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Wait.h"

namespace Engine {
namespace {

/// Who held the lock, in order; written from several threads.
struct Turns {
    std::mutex mutex;
    std::vector<std::string> names;
    void Add(std::string name) {
        std::lock_guard lock(mutex);
        names.push_back(std::move(name));
    }
};

Task<> HoldFor(AsyncLock* lock, Turns* turns, std::string name, int frames) {
    // The scope lives in the coroutine frame, so the lock stays held across the waits below and is
    // released when the coroutine ends. With 0 frames, it is released in the same step that got
    // it.
    AsyncLock::Scope scope = co_await lock->Acquire();
    turns->Add(name);
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
}

class Threads : public FrameDriver {
protected:
    /// Runs frames until `done` or about two seconds of real time have passed.
    template <class F>
    bool RunFramesUntil(F done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            RunFrame();
            // Gives the workers real time to get on between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, so a condition met during the last round still counts.
        return done();
    }
};

TEST_F(Threads, TheLockServesWaitersStrictlyInOrderOnAndOffTheMainLoop) {
    AsyncLock lock;
    Turns turns;
    // Gets the free lock at once and keeps it for two frames, which forces the others to queue.
    Task<> first = HoldFor(&lock, &turns, "main 1", 2);
    std::promise<void> queued;
    std::thread worker([&] {
        auto scope = [&] {
            // The signal has to come before the call that blocks, so it says only that the thread
            // is about to ask. The short sleep in the test covers the gap.
            queued.set_value();
            return lock.AcquireBlocking();
        }();
        turns.Add("worker");
    });
    queued.get_future().wait();
    // The worker asked first; give it time to reach the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Task<> second = HoldFor(&lock, &turns, "main 2", 0);
    EXPECT_FALSE(lock.TryLock());
    ASSERT_TRUE(RunFramesUntil([&] { return second.IsDone(); }));
    // After the join no other thread writes the names, so they can be read without the mutex.
    worker.join();
    EXPECT_EQ(turns.names, (std::vector<std::string>{"main 1", "worker", "main 2"}));
    EXPECT_FALSE(lock.IsLocked());
}

TEST_F(Threads, ALockWaiterThatIsCancelledOrStoppedLeavesTheQueue) {
    AsyncLock lock;
    Turns turns;
    CancellationSource source;
    Task<> holder = HoldFor(&lock, &turns, "holder", 1);
    // The lock and the token are parameters, not captures: parameters are kept in the coroutine
    // frame, while captures would die with the temporary lambda.
    Task<> canceled = [](AsyncLock* lock, CancellationToken token) -> Task<> {
        auto scope = co_await lock->Acquire(token);
    }(&lock, source.Token());
    Task<> stopped = HoldFor(&lock, &turns, "stopped", 0);
    Task<> last = HoldFor(&lock, &turns, "last", 0);
    // Two waiters in the middle of the queue leave in different ways, one by its token and one by
    // Stop. When the holder lets go, the lock has to pass over both to the last one.
    source.Cancel();
    stopped.Stop();
    RunFrames(2);
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_TRUE(stopped.IsCanceled());
    EXPECT_EQ(turns.names, (std::vector<std::string>{"holder", "last"}));
    EXPECT_FALSE(lock.IsLocked());
}

struct LockUser : Object {
    Task<> Use(AsyncLock* lock, Turns* turns) {
        auto scope = co_await lock->Acquire();
        turns->Add("gone");
    }
    void Destroy() { MarkDestroyed(); }
};

TEST_F(Threads, ALockHandedToAFlowWhoseOwnerHasGoneGoesToTheNextWaiter) {
    AsyncLock lock;
    Turns turns;
    Task<> holder = HoldFor(&lock, &turns, "holder", 1);
    Ref<LockUser> user = New<LockUser>();
    Task<> doomed = user->Use(&lock, &turns);
    Task<> next = HoldFor(&lock, &turns, "next", 0);
    // Destroyed while its task is still queued. The lock must not stay with that task, or "next"
    // would never get its turn.
    user->Destroy();
    RunFrames(2);
    EXPECT_TRUE(doomed.IsCanceled());
    EXPECT_EQ(turns.names, (std::vector<std::string>{"holder", "next"}));
    EXPECT_FALSE(lock.IsLocked());
}

TEST_F(Threads, WorkPostedFromAnyThreadRunsAtTheStartOfTheRoutines) {
    std::vector<FramePhase> phases;
    // The join proves that the posting is finished, so the empty list after it shows that posting
    // runs nothing by itself: the work waits for a frame.
    std::thread([&] { MainThread::Post([&] { phases.push_back(phase()); }); }).join();
    EXPECT_TRUE(phases.empty());
    RunFrame();
    EXPECT_EQ(phases, std::vector<FramePhase>{FramePhase::Routines});
}

Task<std::string> Squared(int value) {
    // A throw inside the job comes out of this await on the awaiting side. For -1 the line below
    // is not reached, and the fault shows up in the task's Result.
    const int squared = co_await Jobs::Run([value] {
        if (value < 0) throw std::invalid_argument("negative");
        return value * value;
    });
    co_return std::to_string(squared) + (MainThread::IsCurrent() ? " on the main loop" : " elsewhere");
}

TEST_F(Threads, JobsRunOnWorkersAndEndOnTheMainLoop) {
    Task<std::string> good = Squared(12), bad = Squared(-1);
    Task<bool> where = Jobs::Run([] { return Jobs::IsWorker() && !MainThread::IsCurrent(); });
    ASSERT_TRUE(RunFramesUntil([&] { return good.IsDone() && bad.IsDone() && where.IsDone(); }));
    EXPECT_EQ(good.Result(), "144 on the main loop");
    EXPECT_THROW(bad.Result(), std::invalid_argument);
    EXPECT_TRUE(where.Result());
}

Task<bool> WallClockThenWhere(double seconds, CancellationToken token) {
    co_await Wait::WallClock(seconds, token);
    // Evaluated after the delay, so it tells where the flow went on, not where it began.
    co_return MainThread::IsCurrent();
}

TEST_F(Threads, AWallClockDelayGoesOnWhereItsFlowWas) {
    Task<bool> main = WallClockThenWhere(0.02, {});
    EXPECT_FALSE(main.IsDone());
    ASSERT_TRUE(RunFramesUntil([&] { return main.IsDone(); }));
    EXPECT_TRUE(main.Result());

    std::promise<bool> onWorker;
    Jobs::Post([&] {
        [](std::promise<bool>* result) -> Task<> {
            co_await Wait::WallClock(0.01);
            result->set_value(Jobs::IsWorker());
        }(&onWorker)
                                              .Forget();
    });
    // Blocks the test thread without running frames, so the delay on the worker has to end without
    // help from the main loop.
    EXPECT_TRUE(onWorker.get_future().get());

    // Frame waits belong to the main loop; off it they fail instead of racing the scheduler.
    std::promise<bool> refused;
    Jobs::Post([&] {
        Task<> frameWait = [](std::promise<bool>* result) -> Task<> {
            try {
                // The coroutine runs up to this point inside the job, so the refusal is thrown and
                // caught on the worker.
                co_await Wait::NextFrame();
            } catch (const std::logic_error&) {
                result->set_value(true);
            }
        }(&refused);
    });
    EXPECT_TRUE(refused.get_future().get());

    CancellationSource source;
    // The 30 s delay is far longer than the two seconds allowed below, so the task can finish in
    // time only through the cancel.
    Task<bool> canceled = WallClockThenWhere(30, source.Token());
    source.Cancel();
    ASSERT_TRUE(RunFramesUntil([&] { return canceled.IsDone(); }));
    EXPECT_TRUE(canceled.IsCanceled());
}

}  // namespace
}  // namespace Engine
