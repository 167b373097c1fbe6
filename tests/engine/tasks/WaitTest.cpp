/*
 * Checks in which frame and in which phase each kind of wait resumes, and how waits treat pauses,
 * conditions and errors. A table of cases runs through one parameterised test, and the remaining
 * rules have tests of their own. Tasks start before the first frame and write down the frame
 * number or phase when they resume, so an expected frame of 3 means the third frame run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace Engine {
namespace {

// The defaults match no expected result, so a wait that did not resume fails both checks.
struct Resumed {
    int64_t frame = -1;
    FramePhase phase = FramePhase::Count;
};

// The phase comes as a pointer because it has to be read after the wait. A value would be fixed
// when the call was made.
Task<> WaitOnce(std::function<FrameWait()> make, Resumed* resumed, const FramePhase* phase) {
    co_await make();
    resumed->frame = Time::frameCount();
    resumed->phase = *phase;
}

struct WaitCase {
    std::string name;
    std::function<FrameWait()> make;
    float timeScale;
    int64_t frame;
    FramePhase phase;
};

// A timed wait ends in the first frame that reaches its time: 0.25 s is not reached after two
// frames, so it resumes in the third. At half speed a frame adds 0.05 s, which makes it the fifth.
// Zero and negative times still wait for the next frame.
class Waits : public FrameDriver, public testing::WithParamInterface<WaitCase> {};

// Frames last 0.1 s; the wait begins before the first frame.
INSTANTIATE_TEST_SUITE_P(
    Tasks, Waits,
    testing::Values(WaitCase{"NextFrame", [] { return Wait::NextFrame(); }, 1, 1, FramePhase::Routines},
                    WaitCase{"Seconds", [] { return Wait::Seconds(0.25); }, 1, 3, FramePhase::Routines},
                    WaitCase{"ZeroSeconds", [] { return Wait::Seconds(0); }, 1, 1, FramePhase::Routines},
                    WaitCase{"NegativeSeconds", [] { return Wait::Seconds(-2); }, 1, 1, FramePhase::Routines},
                    WaitCase{"SecondsAtHalfSpeed", [] { return Wait::Seconds(0.25); }, 0.5f, 5, FramePhase::Routines},
                    WaitCase{"UnscaledWhilePaused", [] { return Wait::UnscaledSeconds(0.25); }, 0, 3,
                             FramePhase::Routines},
                    WaitCase{"RealWhilePaused", [] { return Wait::RealSeconds(0.35); }, 0, 4, FramePhase::Routines},
                    WaitCase{"EndOfFrame", [] { return Wait::EndOfFrame(); }, 1, 1, FramePhase::EndOfFrame},
                    WaitCase{"AfterPhysics", [] { return Wait::AfterPhysics(); }, 1, 1, FramePhase::AfterPhysics}),
    [](const auto& info) { return info.param.name; });

TEST_P(Waits, ResumeInTheirPhaseOnTheirFrame) {
    Time::SetTimeScale(GetParam().timeScale);
    Resumed resumed;
    Task<> task = WaitOnce(GetParam().make, &resumed, &m_Phase);
    // One frame more than the slowest case needs.
    RunFrames(6);
    EXPECT_EQ(resumed.frame, GetParam().frame);
    EXPECT_EQ(resumed.phase, GetParam().phase);
}

using WaitRules = FrameDriver;

TEST_F(WaitRules, GameTimeStandsStillWhilePaused) {
    Time::SetTimeScale(0);
    Resumed resumed;
    Task<> task = WaitOnce([] { return Wait::Seconds(0.1); }, &resumed, &m_Phase);
    // Two seconds of frames add no game time at scale 0, so even a 0.1 s wait stays pending.
    RunFrames(20);
    EXPECT_FALSE(task.IsDone());
    Time::SetTimeScale(1);
    RunFrames(2);
    EXPECT_TRUE(task.IsSucceeded());
}

Task<int> CountUntil(int* counter, int target) {
    // The counter goes up with each test of the condition, so it shows how often the wait has
    // asked.
    co_await Wait::Until([counter, target] { return ++*counter >= target; });
    co_return *counter;
}

TEST_F(WaitRules, AConditionIsTestedAtOnceThenOnceAFrame) {
    int counter = 0;
    // The first test already meets the target, so the task finishes inside the call.
    Task<int> atOnce = CountUntil(&counter, 1);
    EXPECT_TRUE(atOnce.IsSucceeded());

    counter = 0;
    // One test in the call and one in each of two frames make three.
    Task<int> later = CountUntil(&counter, 3);
    EXPECT_EQ(counter, 1);
    RunFrame();
    EXPECT_EQ(counter, 2);
    RunFrame();
    EXPECT_EQ(later.Result(), 3);
}

Task<> UntilThrows(int* calls) {
    co_await Wait::Until([calls] {
        // The first call happens while the task starts and returns false. The second comes in the
        // next frame, so the throw happens inside the scheduler's work and must still end up in
        // the task.
        if (++*calls == 2) throw std::runtime_error("sensor lost");
        return false;
    });
}

TEST_F(WaitRules, AConditionThatThrowsFaultsTheTask) {
    int calls = 0;
    Task<> task = UntilThrows(&calls);
    RunFrame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

Task<> EndOfFrameTwice(std::vector<int64_t>* frames) {
    co_await Wait::EndOfFrame();
    frames->push_back(Time::frameCount());
    // Asked for during the end of frame: the next one.
    co_await Wait::EndOfFrame();
    frames->push_back(Time::frameCount());
}

TEST_F(WaitRules, AnEndOfFrameWaitBegunAtTheEndOfAFrameWaitsForTheNext) {
    std::vector<int64_t> frames;
    Task<> task = EndOfFrameTwice(&frames);
    RunFrames(2);
    // If the second wait were served in the phase that was already running, both entries would be
    // 1.
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

}  // namespace
}  // namespace Engine
