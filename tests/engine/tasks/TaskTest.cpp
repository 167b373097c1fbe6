/*
 * Checks the life of a task: when its body runs, how results and faults reach the awaiter, and
 * what stopping it, destroying its owner or ending all tasks does to it. Small coroutines write to
 * a log or set a flag, and the tests run frames and then compare that trace with the state of the
 * handle. Coroutines that are members of an Object end with that object, whereas free ones depend
 * on their handles, their waits and explicit stops. Logs passed by pointer must outlive the tasks
 * that write to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Completion.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskLives.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/WhenAll.h"

namespace Engine {
namespace {

using Steps = std::vector<std::string>;

Task<int> Twice(Steps* steps, int value) {
    steps->push_back("before");
    co_await Wait::NextFrame();
    steps->push_back("after");
    co_return value * 2;
}

Task<int> AwaitFinished(Steps* steps) {
    Task<int> done = FromResult(21);
    // The task is already done, so the await continues without giving up the frame, and the caller
    // gets 42 with no frame run.
    const int value = co_await done;
    steps->push_back("went straight on");
    co_return value * 2;
}

// The flag chooses where the throw happens: in a later frame, or inside the call itself, before
// the caller has the handle.
Task<> Fails(Steps* steps, bool wait) {
    if (wait) co_await Wait::NextFrame();
    steps->push_back("failing");
    throw std::runtime_error("broken gear");
}

Task<std::string> Catches(Task<> inner) {
    try {
        co_await inner;
    } catch (const std::runtime_error& error) {
        co_return error.what();
    }
    co_return "no error";
}

using TaskBasics = FrameDriver;

TEST_F(TaskBasics, RunsToTheFirstWaitInsideTheCallAndAwaitingAFinishedTaskDoesNotYield) {
    Steps steps;
    Task<int> task = Twice(&steps, 4);
    EXPECT_EQ(steps, Steps{"before"});
    EXPECT_FALSE(task.IsDone());
    RunFrame();
    EXPECT_EQ(steps, (Steps{"before", "after"}));
    EXPECT_EQ(task.Result(), 8);

    Task<int> straight = AwaitFinished(&steps);
    EXPECT_TRUE(straight.IsSucceeded());
    EXPECT_EQ(straight.Result(), 42);
}

TEST_F(TaskBasics, FaultsReachTheAwaiterAndOnlyForgottenFaultsAreLogged) {
    LogCapture log;
    Steps steps;
    // The awaiting coroutine holds the only handle to the failing task. It catches the fault
    // there, so nothing is left to log.
    Task<std::string> awaited = Catches(Fails(&steps, true));
    RunFrame();
    EXPECT_EQ(awaited.Result(), "broken gear");
    EXPECT_TRUE(log.lines().empty());

    // With no handle and no awaiter, the fault can only go to the log, and it does so in the frame
    // where it is thrown.
    Fails(&steps, true).Forget();
    EXPECT_TRUE(log.lines().empty());
    RunFrame();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("broken gear"), std::string::npos);

    // A fault that is looked at through the handle is seen, so it is not logged either.
    {
        // The fault is already there when the call returns. The log is checked after the block, so
        // the release of the handle is covered too.
        Task<> held = Fails(&steps, false);
        EXPECT_TRUE(held.IsFaulted());
        EXPECT_THROW(held.Result(), std::runtime_error);
    }
    EXPECT_EQ(log.lines().size(), 1u);
}

Task<std::unique_ptr<int>> Box(int value) {
    co_await Wait::NextFrame();
    co_return std::make_unique<int>(value);
}

Task<int> Unbox() {
    // A unique_ptr cannot be copied, so the await has to move the value out of the finished task.
    std::unique_ptr<int> box = co_await Box(5);
    co_return *box;
}

TEST_F(TaskBasics, AValueThatCannotBeCopiedGoesToItsAwaiter) {
    Task<int> unboxed = Unbox();
    RunFrame();
    EXPECT_EQ(unboxed.Result(), 5);
}

TEST_F(TaskBasics, ResultOfARunningTaskIsAnError) {
    Steps steps;
    Task<int> task = Twice(&steps, 1);
    // Asking too early throws at once and does not wait for the value.
    EXPECT_THROW(task.Result(), std::logic_error);
    // Lets the task finish while the log it points to still exists.
    RunFrame();
}

Task<> Record(Steps* steps, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await Wait::NextFrame();
        steps->push_back(name);
    }
}

TEST_F(TaskBasics, ResumesInTheOrderTheWaitsBegan) {
    Steps steps;
    // The waits begin in the order c, a, b, and each task waits again when it resumes. The first
    // frame gives c, a, b. The second gives c, a, as b had only one round.
    Task<> c = Record(&steps, "c", 2), a = Record(&steps, "a", 2), b = Record(&steps, "b", 1);
    RunFrames(2);
    EXPECT_EQ(steps, (Steps{"c", "a", "b", "c", "a"}));
}

Task<> Nested(Steps* steps, int depth) {
    // Each level starts the next one before its own wait, so at first only depth 0 waits for a
    // frame and the others wait for their child.
    if (depth > 0) co_await Nested(steps, depth - 1);
    co_await Wait::NextFrame();
    steps->push_back("depth " + std::to_string(depth));
}

TEST_F(TaskBasics, StoppingATaskStopsTheTaskItAwaitsUnlessSomeoneElseHoldsIt) {
    Steps steps;
    Task<> outer = Nested(&steps, 2);
    // The stop has to travel from depth 2 down to depth 0. If it ended the outer task alone,
    // "depth 0" would be logged in the next frame.
    outer.Stop();
    EXPECT_TRUE(outer.IsCanceled());
    RunFrames(2);
    EXPECT_TRUE(steps.empty());

    Task<> shared = Record(&steps, "shared", 1);
    // The test keeps its own handle to the inner task, so stopping the awaiter leaves that task
    // running to its end.
    Task<std::string> awaiting = Catches(shared);
    awaiting.Stop();
    RunFrame();
    EXPECT_EQ(steps, Steps{"shared"});
    EXPECT_TRUE(shared.IsSucceeded());
}

Task<> StopsItself(Steps* steps, Task<>* self) {
    // The caller assigns the returned handle to the variable behind self only after this call
    // returns. Without the wait, Stop would act on an empty task.
    co_await Wait::NextFrame();
    self->Stop();
    steps->push_back("goes on until its next wait");
    co_await Wait::NextFrame();
    steps->push_back("never");
}

TEST_F(TaskBasics, ATaskThatStopsItselfEndsAtItsNextWait) {
    Steps steps;
    Task<> task;
    task = StopsItself(&steps, &task);
    RunFrames(2);
    EXPECT_EQ(steps, Steps{"goes on until its next wait"});
    EXPECT_TRUE(task.IsCanceled());
}

struct Walker : Object {
    Steps steps;
    int checks = 0;
    Task<> Walk() {
        steps.push_back("start");
        co_await Wait::Seconds(0.3);
        steps.push_back("arrived");
    }
    Task<> WaitFor() {
        // Counts its own tests. The limit lies far beyond the frames run here, so this wait stays
        // pending until something else ends it.
        co_await Wait::Until([this] { return ++checks > 100; });
        steps.push_back("ready");
    }
    void Destroy() { MarkDestroyed(); }
};

TEST_F(TaskBasics, NeverResumesIntoADestroyedOwner) {
    Task<> walk, waitFor;
    {
        Ref<Walker> walker = New<Walker>();
        walk = walker->Walk();
        waitFor = walker->WaitFor();
        // One test is made inside the call and one in the next frame, which proves that the
        // condition was live before the owner went.
        EXPECT_EQ(walker->checks, 1);
        RunFrame();
        EXPECT_EQ(walker->checks, 2);
        walker->Destroy();
    }
    // The walker's memory is gone; neither its body nor its condition may run again.
    RunFrames(4);
    EXPECT_TRUE(walk.IsCanceled());
    EXPECT_TRUE(waitFor.IsCanceled());
}

TEST_F(TaskBasics, ABoundTaskWhoseOwnerLivesRunsToItsEnd) {
    Ref<Walker> walker = New<Walker>();
    Task<> walk = walker->Walk();
    // Three frames of 0.1 s cover the 0.3 s walk.
    RunFrames(3);
    EXPECT_EQ(walker->steps, (Steps{"start", "arrived"}));
    EXPECT_TRUE(walk.IsSucceeded());
}

// A scene and its managers: each manager's start-up waits on an answer only the manager's own frame holds
// (a prompt whose dialog goes with the scene), and the scene waits for all of them together.
struct Starter : Object {
    Task<> InitAsync() {
        // The completion is local to this coroutine, so nobody outside can answer it. The task can
        // end only by being cancelled.
        Completion<> answer;
        co_await answer.task();
    }
    void Destroy() { MarkDestroyed(); }
};

struct StartingScene : Object {
    std::vector<Ref<Starter>> starters;
    Task<> InitializeStarters() {
        // Starts with a task that is already complete, so the join has to handle finished and
        // pending tasks together.
        std::vector<Task<>> startUps{CompletedTask()};
        for (const Ref<Starter>& starter : starters) startUps.push_back(starter->InitAsync());
        co_await WhenAll(startUps);
    }
    void Destroy() { MarkDestroyed(); }
};

TEST_F(TaskBasics, OwnersDestroyedWhileTheirTasksAwaitOthersLeaveNoTaskBehind) {
    for (const bool sceneGoesFirst : {true, false}) {
        SCOPED_TRACE(sceneGoesFirst ? "the scene goes, then its managers" : "the managers go, then the scene");
        // Compared after all handles have left the scope. An object kept alive by a task, or by a
        // ring of tasks holding each other, would leave the count higher.
        const int64_t before = Object::LiveCount();
        {
            Ref<StartingScene> scene = New<StartingScene>();
            // A second set of references, so the managers can still be destroyed after the scene
            // has gone.
            const std::vector<Ref<Starter>> starters{New<Starter>(), New<Starter>()};
            scene->starters = starters;
            Task<> start = scene->InitializeStarters();
            RunFrames(2);
            ASSERT_FALSE(start.IsDone());
            const auto destroyManagers = [&starters] {
                for (const Ref<Starter>& starter : starters) starter->Destroy();
            };
            if (sceneGoesFirst)
                scene->Destroy();
            else
                destroyManagers();
            // One frame is enough in both orders. The start is cancelled because its own owner
            // went, or because the tasks it joins were cancelled with theirs.
            RunFrame();
            // Either way the scene's start ends, though no answer ever comes.
            EXPECT_TRUE(start.IsCanceled());
            if (sceneGoesFirst)
                destroyManagers();
            else
                scene->Destroy();
            RunFrame();
        }
        // The frames, the group that joined them and every task they held are gone.
        EXPECT_EQ(Object::LiveCount(), before);
    }
}

// A button whose press switches the scene: the switch destroys the button, and must still run to its end.
struct SceneSwitch : Object {
    bool switched = false;
    Task<> Run(Ref<Starter> button) {
        // Destroys the owner of the task that awaits this one, while this one belongs to an object
        // that lives on.
        button->Destroy();
        co_await Wait::NextFrame();
        // The second wait keeps this task pending after the press has been cancelled in the first
        // frame, so finishing shows that the cancel did not reach it.
        co_await Wait::NextFrame();
        switched = true;
    }
};

struct SwitchButton : Starter {
    Ref<SceneSwitch> sceneSwitch = New<SceneSwitch>();
    Task<> Press() { co_await sceneSwitch->Run(Ref<Starter>(this)); }
};

TEST_F(TaskBasics, ATaskEndedWithItsOwnerLetsWhatItAwaitedRunOn) {
    Ref<SwitchButton> button = New<SwitchButton>();
    // Keeps the switch alive whatever happens to the button that also refers to it.
    Ref<SceneSwitch> sceneSwitch = button->sceneSwitch;
    Task<> press = button->Press();
    RunFrame();
    EXPECT_TRUE(press.IsCanceled());
    RunFrame();
    EXPECT_TRUE(sceneSwitch->switched);
}

struct Asker : Object {
    // A member, unlike the local completion in Starter, so the test can answer from outside.
    Completion<> answer;
    bool answered = false;
    Task<> Ask() {
        co_await answer.task();
        answered = true;
    }
};

TEST_F(TaskBasics, ABoundTaskAwaitingAnotherRunsOnWhileItsOwnerLives) {
    Ref<Asker> asker = New<Asker>();
    Task<> ask = asker->Ask();
    RunFrames(3);
    EXPECT_FALSE(ask.IsDone());
    // Resumes the waiting coroutine inside this call: the flag is set although no further frame
    // has run.
    asker->answer.Complete();
    EXPECT_TRUE(asker->answered);
    EXPECT_TRUE(ask.IsSucceeded());
}

TEST_F(TaskBasics, EndingEveryTaskLeavesNoneToResumeWhateverItWaitsFor) {
    // The owners live on, and what the tasks wait for still comes: only the end of their process stops them.
    Steps steps;
    Ref<Asker> asker = New<Asker>();
    // The three tasks wait for different things: a frame, an outside answer, and another task that
    // waits for a frame.
    Task<int> frame = Twice(&steps, 1);
    Task<> answer = asker->Ask();
    Task<std::string> nested = Catches(Fails(&steps, true));
    EndEveryTask();
    Task<int> later = Twice(&steps, 2);
    RunFrame();
    // The answer still comes, but the task that awaited it has ended, so the flag stays false.
    asker->answer.Complete();
    EXPECT_TRUE(frame.IsCanceled());
    EXPECT_TRUE(answer.IsCanceled());
    EXPECT_TRUE(nested.IsCanceled());
    EXPECT_FALSE(asker->answered);
    // A task begun afterwards belongs to the next life and runs as ever.
    EXPECT_EQ(later.Result(), 4);
    // Both calls log "before", but only the later one gets as far as "after".
    EXPECT_EQ(steps, (Steps{"before", "before", "after"}));
}

}  // namespace
}  // namespace Engine
