/*
 * Runs float tweens on one owner's value with hand-fed time steps, then checks the value, the
 * callbacks that ran and whether the handle is still active. Tweens live in one registry shared by
 * all tests; the fixture empties it around each test, which is what makes the exact active and
 * killed counts hold. The fixture's default ease is OutQuad, so a test that checks a value midway
 * asks for Linear and can expect a plain proportion.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AllocationCounter.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFixture.h"

namespace TweenLifecycleTest {
using namespace Engine;
using TweenTesting::TweenTest;

TEST_F(TweenTest, CompleteAndKillDifferInValueAndCallbacks) {
    struct Case {
        const char* name;
        void (*finish)(Tween&);
        // Killed after 0.25 s of 1 s, the value stays at 10 * 0.25 = 2.5; finishes that complete
        // jump to 10.
        float value;
        // Names are appended as the callbacks run, so a wrong order or a repeated call fails as
        // well as a missing one.
        std::string calls;
    } cases[] = {
        {"complete", [](Tween& t) { t.Complete(); }, 10, "complete kill "},
        {"complete quietly", [](Tween& t) { t.Complete(false); }, 10, "kill "},
        {"kill", [](Tween& t) { t.Kill(); }, 2.5f, "kill "},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 10, "complete kill "},
    };
    for (const Case& c : cases) {
        owner->value = 0;
        std::string calls;
        Tween tween = ValueTo(10, 1).SetEase(Ease::Linear);
        tween.OnComplete([&] { calls += "complete "; }).OnKill([&] { calls += "kill "; });
        Step(0.25f);
        c.finish(tween);
        EXPECT_FLOAT_EQ(c.value, owner->value) << c.name;
        EXPECT_EQ(c.calls, calls) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        Step(0.5f);
        EXPECT_FLOAT_EQ(c.value, owner->value) << c.name << ": a dead handle must not move the value";
    }
}

TEST_F(TweenTest, RunsToTheEndAndDies) {
    int completed = 0;
    Tween tween = ValueTo(4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(2, owner->value);
    EXPECT_TRUE(tween.IsPlaying());
    // 0.5 + 0.6 overshoots the one second by 0.1; the value must stop at 4 rather than run on to
    // 4.4.
    Step(0.6f);
    EXPECT_FLOAT_EQ(4, owner->value);
    EXPECT_EQ(1, completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(0, Tweens::ActiveCount());
}

TEST_F(TweenTest, TwoLoopYoyoEndsAtItsStart) {
    owner->value = 1;
    int steps = 0;
    // Each loop's end counts as a step, the last one included. From 1 to 5 and back: 5 after 1 s,
    // 5 - 4 * 0.5 = 3 after 1.5 s, 1 after 2 s.
    Tween tween = ValueTo(5, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Step(1.0f);
    EXPECT_FLOAT_EQ(5, owner->value);
    Step(0.5f);
    EXPECT_FLOAT_EQ(3, owner->value);
    Step(0.5f);
    EXPECT_FLOAT_EQ(1, owner->value);
    EXPECT_EQ(2, steps);
    EXPECT_FALSE(tween.IsActive());

    // Completing one early also lands on the start.
    Tween again = ValueTo(9, 0.2f).SetLoops(2, LoopType::Yoyo);
    Step(0.05f);
    again.Complete();
    EXPECT_FLOAT_EQ(1, owner->value);
}

TEST_F(TweenTest, RestartLoopsAndEndlessLoops) {
    Tween restart = ValueTo(2, 1).SetEase(Ease::Linear).SetLoops(3);
    Step(1.5f);
    EXPECT_FLOAT_EQ(1, owner->value);  // half way through the second loop, restarted from 0
    EXPECT_EQ(1, restart.CompletedLoops());
    // Without this the unfinished tween would go on writing the same value as the next one.
    restart.Kill();

    owner->value = 0;
    int steps = 0;
    Tween endless = ValueTo(1, 0.1f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // Each step is exactly one loop long, so 25 frames end 25 loops.
    Step(0.1f, 25);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(25, steps);
    // An endless tween has no last loop to jump to, so completing it lands on the end value of a
    // single one.
    endless.Complete();
    EXPECT_FLOAT_EQ(1, owner->value);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    owner->value = 0;
    Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(0, owner->writes);
    owner->value = 6;  // changed by someone else while the tween waits
    // The delay ends exactly here, with no time left over: the start is read as 6 and nothing has
    // moved yet. Half a second later it is 6 + (10 - 6) * 0.5 = 8.
    Step(0.25f);
    EXPECT_FLOAT_EQ(6, owner->value);
    Step(0.5f);
    EXPECT_FLOAT_EQ(8, owner->value);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationAppliesAtOnce) {
    int completed = 0;
    Tween tween = ValueTo(7, 0).OnComplete([&] { ++completed; });
    // Even a step of no time is enough to apply and finish it.
    Step(0);
    EXPECT_FLOAT_EQ(7, owner->value);
    EXPECT_EQ(1, completed);
    EXPECT_FALSE(tween.IsActive());
    // Two yoyo loops end where they began, so the value stays 7 and never settles on 3.
    ValueTo(3, 0).SetLoops(2, LoopType::Yoyo);
    Step(0);
    EXPECT_FLOAT_EQ(7, owner->value);
}

TEST_F(TweenTest, ADeadOwnerIsNeverTouchedAgain) {
    bool called = false;
    // One flag serves both callbacks, since an owner's death must run neither, not even the kill
    // callback.
    Tween tween = ValueTo(10, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Step(0.1f);
    const int writes = owner->writes;
    owner->Destroy();
    Step(0.1f);
    // Destroying only marks the owner; the Ref still holds it, so its counter can be read.
    EXPECT_EQ(writes, owner.get()->writes);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(called);
    tween.Complete();
    EXPECT_EQ(writes, owner.get()->writes);

    // A tween whose owner dies during its delay does not even read it.
    auto other = New<TweenTesting::Owner>();
    TweenTesting::Owner* raw = other.get();
    int reads = 0;
    Tween::To<float>(
        raw,
        [raw, &reads] {
            ++reads;
            return raw->value;
        },
        [raw](float v) { raw->value = v; }, 1.0f, 1)
        .SetDelay(0.5f);
    other->Destroy();
    // Long enough to pass the 0.5 s delay, when a living owner's start value would be read.
    Step(1.0f);
    EXPECT_EQ(0, reads);
}

TEST_F(TweenTest, OwnerIsRequired) {
    EXPECT_THROW(Tween::To<float>(nullptr, [] { return 0.0f; }, [](float) {}, 1.0f, 1), NullReferenceError);
}

TEST_F(TweenTest, PauseRestartGotoAndRelative) {
    // Without auto-kill the finished tween stays alive, which Restart and Goto below depend on.
    Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Step(0.5f);
    tween.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(5, owner->value);
    tween.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(10, owner->value);
    EXPECT_TRUE(tween.IsComplete());
    tween.Restart();
    EXPECT_FLOAT_EQ(0, owner->value);
    // Goto takes seconds, writes 10 * 0.3 = 3 at once without a step, and leaves the tween paused.
    tween.Goto(0.3f);
    EXPECT_FLOAT_EQ(3, owner->value);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill();

    owner->value = 2;
    // Relative adds the end to the start: 2 + 3 = 5.
    ValueTo(3, 1).SetEase(Ease::Linear).SetRelative();
    Step(1);
    EXPECT_FLOAT_EQ(5, owner->value);
    // From runs from the given value back to the current one: 10 to 5, so 7.5 half way.
    ValueTo(10, 1).SetEase(Ease::Linear).From();
    Step(0.5f);
    EXPECT_FLOAT_EQ(7.5f, owner->value);
}

TEST_F(TweenTest, ScaledUnscaledAndLateTime) {
    Tween scaled = ValueTo(10, 1).SetEase(Ease::Linear);
    auto other = New<TweenTesting::Owner>();
    TweenTesting::Owner* raw = other.get();
    Tween::To<float>(
        raw, [raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 10.0f, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Late, true);
    Tweens::Update(UpdateType::Normal, 0, 0.5f);  // time scale 0: only real time runs
    EXPECT_FLOAT_EQ(0, owner->value);
    EXPECT_FLOAT_EQ(0, raw->value);  // late tweens wait for the late update
    // Only this call's half second counts for the late tween: 10 * 0.5 = 5, not 10.
    Tweens::Update(UpdateType::Late, 0, 0.5f);
    EXPECT_FLOAT_EQ(5, raw->value);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, RunsInTheFrame) {
    // Time is shared by the whole process, so it is reset before the frame and again afterwards
    // for later tests.
    Time::ResetForTests();
    ValueTo(10, 1).SetEase(Ease::Linear);
    Time::BeginFrame(0.25f);
    Frame::Run(FramePhase::Update);
    EXPECT_FLOAT_EQ(2.5f, owner->value);
    Time::ResetForTests();
}

TEST_F(TweenTest, KillByOwnerIdAndAll) {
    auto other = New<TweenTesting::Owner>();
    TweenTesting::Owner* raw = other.get();
    ValueTo(1, 1).SetId(7);
    ValueTo(1, 1);
    Tween::To<float>(raw, [raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 1.0f, 1).SetId(7);
    EXPECT_TRUE(Tweens::IsTweening(raw));
    // Takes both of the owner's tweens, the one with id 7 too, which leaves a single tween for
    // KillById to find.
    EXPECT_EQ(2, Tweens::KillOf(owner.get()));
    EXPECT_FALSE(Tweens::IsTweening(owner.get()));
    EXPECT_EQ(1, Tweens::KillById(7, true));
    EXPECT_FLOAT_EQ(1, raw->value);
    ValueTo(1, 1);
    ValueTo(2, 1);
    Tweens::KillAll();
    EXPECT_EQ(0, Tweens::ActiveCount());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    Tween first = ValueTo(1, 0.1f);
    Tween second;
    // Changes the set of tweens while the update is going through it. Of all that is killed and
    // started here only the last tween survives.
    first.OnComplete([&] {
        first.Kill();
        second = ValueTo(5, 0.1f).SetEase(Ease::Linear);
        Tweens::KillOf(owner.get());
        second = ValueTo(3, 0.1f).SetEase(Ease::Linear);
    });
    Step(0.2f);
    // The new tween lasts 0.1 s and the step was 0.2 s, so a tween started during a step is not
    // finished by that same step.
    EXPECT_TRUE(second.IsActive());
    Step(0.2f);
    EXPECT_FLOAT_EQ(3, owner->value);
}

TEST_F(TweenTest, DelayedCallRunsOnRealTime) {
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; }, owner.get());
    Tweens::Update(UpdateType::Normal, 0, 0.3f);
    EXPECT_EQ(0, calls);
    Tweens::Update(UpdateType::Normal, 0, 0.3f);
    EXPECT_EQ(1, calls);
    Step(1);
    EXPECT_EQ(1, calls);
    Tween::DelayedCall(0.1f, [&] { ++calls; }, owner.get());
    owner->Destroy();
    Step(1);
    EXPECT_EQ(1, calls);
}

TEST_F(TweenTest, RecordsAreReused) {
    for (int i = 0; i < 50; ++i) ValueTo(1, 0.1f);
    Step(0.2f);
    // The first batch sets the pool's size; later batches of the same 50 must take their records
    // from it rather than add more.
    const int pooled = Tweens::PooledCount();
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 50; ++i) ValueTo(1, 0.1f);
        Step(0.2f);
    }
    EXPECT_EQ(pooled, Tweens::PooledCount());
}

TEST_F(TweenTest, ASteadyFrameAllocatesNothing) {
    // Ten-second endless loops keep these alive through the two measured seconds, while the
    // one-second sequence below wraps round and runs its callback within them.
    for (int i = 0; i < 100; ++i) ValueTo(1, 10).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    Sequence sequence = Sequence::Create(owner.get());
    sequence.Append(ValueTo(2, 1)).AppendCallback([] {}).SetLoops(-1);
    // The first step does the one-time starting work before counting begins.
    Step(0.02f);
    AllocationCounter::Start();
    Step(0.02f, 100);
    const int64_t allocations = AllocationCounter::Stop();
    if (AllocationCounter::counting()) EXPECT_EQ(allocations, 0);
}

}  // namespace TweenLifecycleTest
