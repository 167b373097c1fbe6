/*
 * Checks routines that a RoutineSet starts, stops and cancels. The owner's coroutines append words
 * to a shared log, and each test drives frames by hand and compares the log or the handles with
 * what should have happened. A routine runs up to its first wait inside Start, so the log can have
 * an entry before a frame has run. Later entries depend on the number of frames and on which
 * routines were stopped between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Wait.h"

namespace Engine {
namespace {

using Steps = std::vector<std::string>;

/// Stands in for a component: starts routines while enabled and stops them all when disabled.
class Patroller : public Object {
public:
    Steps steps;
    RoutineSet routines;

    void OnEnable() { m_Patrol = routines.Start(Patrol()); }
    void OnDisable() { routines.StopAll(); }
    Routine patrol() const { return m_Patrol; }

    Task<> Patrol() {
        steps.push_back("patrol starts");
        for (;;) {
            co_await Step("left");
            co_await Step("right");
        }
    }
    Task<> Step(std::string side) {
        co_await Wait::NextFrame();
        steps.push_back(side);
    }
    Task<> Sleep() {
        co_await Wait::Seconds(0.2);
        steps.push_back("rested");
    }
    Task<> Watch(Routine other) {
        co_await other;
        steps.push_back("the other ended");
    }
    Task<> SwitchTo() {
        // This wait lets Switch finish assigning m_Patrol first. Without it, the Stop below would
        // read the handle from before the switch and leave this routine running.
        co_await Wait::NextFrame();
        // Replacing the running routine from inside it, as a state machine does.
        routines.Stop(m_Patrol);
        // Overwrites the handle of the routine that is executing, so a caller who wants to follow
        // the old one must keep what Switch returned.
        m_Patrol = routines.Start(Sleep());
        steps.push_back("switched");
        co_await Wait::NextFrame();
        steps.push_back("never");
    }
    Routine Switch() { return m_Patrol = routines.Start(SwitchTo()); }

private:
    Routine m_Patrol;
};

using Routines = FrameDriver;

TEST_F(Routines, RunTheirFirstStepInsideTheStartAndEndWhenTheOwnerIsDisabled) {
    Ref<Patroller> owner = New<Patroller>();
    owner->OnEnable();
    EXPECT_EQ(owner->steps, Steps{"patrol starts"});
    RunFrames(3);
    EXPECT_EQ(owner->steps, (Steps{"patrol starts", "left", "right", "left"}));
    EXPECT_TRUE(owner->patrol().IsRunning());
    owner->OnDisable();
    EXPECT_FALSE(owner->patrol().IsRunning());
    EXPECT_EQ(owner->routines.RunningCount(), 0u);
    RunFrames(3);
    // The nested step that was waiting ended with its parent.
    EXPECT_EQ(owner->steps.size(), 4u);

    // The same set takes new routines after StopAll, and the patrol begins again from "left".
    owner->OnEnable();
    RunFrame();
    EXPECT_EQ(owner->steps.back(), "left");
    owner->OnDisable();
}

TEST_F(Routines, StopOneByHandleAndAwaitEachOther) {
    Ref<Patroller> owner = New<Patroller>();
    Routine sleep = owner->routines.Start(owner->Sleep());
    Routine watch = owner->routines.Start(owner->Watch(sleep));
    owner->OnEnable();
    EXPECT_EQ(owner->routines.RunningCount(), 3u);
    // Stopped before a frame has run, so neither "left" nor "right" reaches the log.
    owner->routines.Stop(owner->patrol());
    // Two frames of 0.1 s cover the 0.2 s sleep, and the watcher resumes within them too.
    RunFrames(2);
    EXPECT_EQ(owner->steps, (Steps{"patrol starts", "rested", "the other ended"}));
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(owner->routines.RunningCount(), 0u);
}

TEST_F(Routines, ARoutineCanReplaceItselfAndStopsAtItsNextWait) {
    Ref<Patroller> owner = New<Patroller>();
    Routine first = owner->Switch();
    RunFrame();
    EXPECT_FALSE(first.IsRunning());
    RunFrames(3);
    EXPECT_EQ(owner->steps, (Steps{"switched", "rested"}));
}

TEST_F(Routines, StopAllCancelsTheSetsTokenAndRenewsIt) {
    RoutineSet routines;
    // Taken before StopAll, this token stays cancelled, while the set hands out a fresh one for
    // later work.
    CancellationToken before = routines.token();
    routines.StopAll();
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_FALSE(routines.token().IsCancellationRequested());
}

TEST_F(Routines, EndWithADestroyedOwnerEvenWhenNobodyStopsThem) {
    struct Doomed : Patroller {
        void Destroy() { MarkDestroyed(); }
    };
    Ref<Doomed> owner = New<Doomed>();
    owner->OnEnable();
    // OnDisable is not called here, so the owner's destruction alone has to end the patrol.
    owner->Destroy();
    RunFrames(2);
    EXPECT_FALSE(owner.get()->patrol().IsRunning());
    EXPECT_EQ(owner.get()->steps, Steps{"patrol starts"});
}

}  // namespace
}  // namespace Engine
