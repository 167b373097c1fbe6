/*
 * Drives the frame loop with chosen step lengths and checks its fixed steps, the order of its
 * phases and its clock. Components count their own hook calls and phase callbacks append letters
 * to a string, so the tests read the calls from plain values. A disabled benchmark measures time
 * and allocations with ten thousand updating components.
 */
#include "SceneFixture.h"
#include "engine/core/AllocationCounter.h"
#include "engine/core/Frame.h"
#include "engine/scene/ComponentUpdates.h"

namespace Engine {
namespace {

struct Counter : Component {
    int fixed = 0, updates = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};

using FrameLoopTest = SceneTest;

TEST_F(FrameLoopTest, RunsAsManyFixedStepsAsTheClockAllowsAndNoneWhenStopped) {
    auto counter = GameObject::Create("c")->AddComponent<Counter>();
    struct Case {
        float scale, step;
        int fixedSteps;
    };
    // The fixed step is 0.025 s of real time at any positive scale; a long frame is capped.
    for (const Case& c : {Case{1, 0.05f, 2}, Case{2, 0.05f, 2}, Case{0, 0.05f, 0}, Case{1, 0.01f, 0},
                          Case{1, 0.2f, FrameLoop::kMaxFixedSteps}}) {
        Time::SetTimeScale(c.scale);
        // Taken anew for each case, so fixed steps run by the clearing step at the end of the loop
        // are not counted. A frame of 0.05 s gives 0.05 / 0.025 = 2 steps; 0.2 s asks for 8, and
        // there the cap decides.
        const int before = counter->fixed;
        loop.Step(c.step);
        EXPECT_EQ(loop.fixedStepsLastFrame(), c.fixedSteps) << c.scale << " " << c.step;
        EXPECT_EQ(counter->fixed - before, c.fixedSteps);
        loop.Step(0);  // spends what is left over
    }
    Time::SetTimeScale(1);
}

TEST_F(FrameLoopTest, RunsThePhasesInOrderAndDrawsOnlyWhenAsked) {
    std::string seen;
    std::vector<int> ids;
    // Registered in reverse, so the expected string has to come from the loop's own phase order
    // and not from the order of registration.
    for (auto [phase, letter] : {std::pair{FramePhase::EndOfFrame, 'E'},
                                 {FramePhase::Render, 'R'},
                                 {FramePhase::LateUpdate, 'L'},
                                 {FramePhase::Routines, 'T'},
                                 {FramePhase::Update, 'U'},
                                 {FramePhase::Fixed, 'F'},
                                 {FramePhase::Input, 'I'}})
        ids.push_back(Frame::Add(phase, [&seen, letter = letter] { seen += letter; }));
    // The first step is as long as one fixed step and does not draw, which gives IFUTLE. The
    // second is too short for a fixed step but draws, which gives IUTLRE.
    loop.Step(0.025f, false);
    loop.Step(0.01f, true);
    // The callbacks refer to seen, a local, so they must be gone before the test returns.
    for (int id : ids) Frame::Remove(id);
    EXPECT_EQ(seen, "IFUTLEIUTLRE");
}

TEST_F(FrameLoopTest, AVirtualClockMakesEveryFrameTheSameLength) {
    loop.UseVirtualClock(0.1f);
    const double start = Time::realtimeSinceStartup();
    // RunFrame is given no length and takes it from the clock: five frames of 0.1 s make 0.5 s,
    // however fast the machine runs.
    for (int i = 0; i < 5; ++i) loop.RunFrame(false);
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup() - start, 0.5, 1e-6);
    loop.UseRealClock();
}

struct Busy : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// A benchmark rather than a timed test: run it with --gtest_also_run_disabled_tests on the release build.
TEST_F(FrameLoopTest, DISABLED_TenThousandUpdatingComponents) {
    std::vector<std::string> probe;
    AllocationCounter::Start();
    // Needs one allocation for the vector's storage and one for the string, as 100 characters do
    // not fit inside the string object.
    probe.emplace_back(100, 'x');
    if (AllocationCounter::counting()) ASSERT_GE(AllocationCounter::Stop(), 2);  // the counter sees allocations
    AllocationCounter::Stop();
    std::vector<Ref<Busy>> busy;
    const double setupStart = Time::realtimeSinceStartup();
    auto root = GameObject::Create("root");
    for (int i = 0; i < 10000; ++i) busy.push_back(GameObject::Create("b", &root->transform())->AddComponent<Busy>());
    auto idle = GameObject::Create("idle");
    for (int i = 0; i < 10000; ++i) GameObject::Create("i", &idle->transform())->AddComponent<Busy>();
    idle->SetActive(false);  // inactive objects cost nothing
    std::printf("made 20000 objects in %.1f ms\n", (Time::realtimeSinceStartup() - setupStart) * 1000);
    // Lets Start and the first updates run before measuring, so one-time work stays out of the
    // figures. These ten frames are why 1010 updates are expected at the end.
    Frames(10);
    const int frames = 1000;
    const double start = Time::realtimeSinceStartup();
    AllocationCounter::Start();
    Frames(frames);
    const int64_t allocations = AllocationCounter::Stop();
    const double perFrame = (Time::realtimeSinceStartup() - start) / frames;
    std::printf("10000 updating components (and 10000 inactive): %.3f ms and %.2f allocations a frame\n",
                perFrame * 1000, static_cast<double>(allocations) / frames);
    if (AllocationCounter::counting()) EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ComponentUpdates::Count(ComponentUpdates::Update), 10000u);
    EXPECT_EQ(busy.front()->updates, frames + 10);
}

}  // namespace
}  // namespace Engine
