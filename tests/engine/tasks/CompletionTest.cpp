/*
 * Checks tasks that are ended by hand through a Completion, and the combinators WhenAll and
 * WhenAny. Small coroutines await the task under test and record the value, or turn its ending
 * into a string. A Completion resumes its awaiters inside the call that ends it unless told to use
 * the next frame, so some tests need no frames at all. The combinator tests count frames to fix
 * the order in which their inputs end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Completion.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/WhenAll.h"

namespace Engine {
namespace {

Task<> Collect(Task<int> task, std::vector<int>* seen) { seen->push_back(co_await task); }

// Turns each kind of ending into text. Cancellation is caught first, so it cannot be reported
// through the general handler's message.
Task<std::string> Outcome(Task<> task) {
    try {
        co_await task;
        co_return "succeeded";
    } catch (const TaskCanceled&) {
        co_return "cancelled";
    } catch (const std::exception& error) {
        co_return error.what();
    }
}

using Completions = FrameDriver;

TEST_F(Completions, ResumeEveryAwaiterInOrderAndLateAwaitersAtOnce) {
    Completion<int> completion;
    std::vector<int> seen;
    Task<> first = Collect(completion.task(), &seen), second = Collect(completion.task(), &seen);
    EXPECT_TRUE(seen.empty());
    completion.Complete(7);
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    // Awaiting a completion that has already ended continues at once, so the value is added before
    // Collect returns.
    Task<> late = Collect(completion.task(), &seen);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(late.IsSucceeded());
}

TEST_F(Completions, EndOnceOnly) {
    Completion<int> completion;
    completion.Complete(1);
    EXPECT_THROW(completion.Complete(2), CompletionError);
    EXPECT_THROW(completion.Cancel(), CompletionError);
    // The Try form reports a second ending by returning false where the others throw; the first
    // value stays in place.
    EXPECT_FALSE(completion.TryFail(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(completion.task().Result(), 1);
}

TEST_F(Completions, PassOnFaultsAndCancellation) {
    Completion<> failing, canceling;
    Task<std::string> failed = Outcome(failing.task()), canceled = Outcome(canceling.task());
    failing.Fail(std::make_exception_ptr(std::runtime_error("no signal")));
    canceling.Cancel();
    EXPECT_EQ(failed.Result(), "no signal");
    EXPECT_EQ(canceled.Result(), "cancelled");
}

TEST_F(Completions, CanResumeTheirWaitersOnTheNextFrame) {
    Completion<int> completion(Completion<int>::Options::ResumeNextFrame);
    std::vector<int> seen;
    Task<> waiter = Collect(completion.task(), &seen);
    completion.Complete(3);
    EXPECT_TRUE(seen.empty());
    // The completion counts as done right away; only the resuming of its waiters is put off until
    // the frame.
    EXPECT_TRUE(completion.IsDone());
    RunFrame();
    EXPECT_EQ(seen, std::vector<int>{3});
}

// With zero frames the loop is skipped and the task is finished as soon as it is called.
Task<int> After(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    co_return value;
}

// The co_await makes this a coroutine, so the exception is stored in the task and reaches whoever
// awaits it, not the caller.
Task<int> FailAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    throw std::runtime_error("fell over");
}

TEST_F(Completions, WhenAllEndsWithTheLastTaskAndPassesOnAFault) {
    Task<std::vector<int>> values = WhenAll(std::vector<Task<int>>{After(2, 1), After(1, 2), After(0, 3)});
    RunFrame();
    EXPECT_FALSE(values.IsDone());
    RunFrame();
    // The tasks end in the order 3, 2, 1, yet the results follow the order of the arguments.
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2, 3}));

    Task<int> slow = After(3, 0);
    Task<> all = WhenAll(slow, FailAfter(1));
    RunFrames(2);
    // The fault occurs in the first frame, but WhenAll holds it back until slow ends in the third.
    EXPECT_FALSE(all.IsDone());
    RunFrame();
    EXPECT_EQ(Outcome(all).Result(), "fell over");
    // With nothing to wait for, an empty list succeeds immediately.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsSucceeded());
}

TEST_F(Completions, WhenAnyGivesTheIndexOfTheFirstToEnd) {
    Completion<> never;
    Task<size_t> any = WhenAny(never.task(), After(2, 0), After(1, 0));
    RunFrame();
    // After(1, 0) ends first, and its place in the argument list is 2, counting from zero.
    EXPECT_EQ(any.Result(), 2u);
    // The second frame lets After(2, 0) run out, and cancelling never ends the one task that no
    // frame would finish, so nothing is left pending.
    RunFrame();
    never.Cancel();
}

}  // namespace
}  // namespace Engine
