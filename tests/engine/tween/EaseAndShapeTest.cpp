/*
 * Moves tweens and sequences forward by fixed amounts of time and compares the animated values
 * with ones worked out by hand. The Ease tests evaluate shapes directly; the rest use the
 * TweenTest fixture, whose owner holds the animated fields, and advance time with Step, whose
 * second argument repeats the step. Running tweens are kept by the shared Tweens, so a test that
 * animates a value again first ends what still runs on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/AllocationCounter.h"
#include "engine/core/Curve.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFixture.h"

namespace EaseAndShapeTest {
using namespace Engine;
using TweenTesting::TweenTest;

TEST(Ease, ListHasItsFixedOrder) {
    const TypeInfo& type = TypeOf<Ease>();
    ASSERT_EQ(38u, type.enumValues.size());
    // A value inserted in the middle would move the numbers after it and fail here. Each name is
    // checked through the type information and through EaseName.
    const std::pair<int, const char*> fixed[] = {{0, "Unset"},       {1, "Linear"},        {2, "InSine"},
                                                 {4, "InOutSine"},   {6, "OutQuad"},       {23, "InElastic"},
                                                 {27, "OutBack"},    {31, "InOutBounce"},  {32, "Flash"},
                                                 {35, "InOutFlash"}, {36, "InternalZero"}, {37, "InternalCustom"}};
    for (auto [index, name] : fixed) {
        EXPECT_EQ(name, type.EnumName(index));
        EXPECT_STREQ(name, EaseName(static_cast<Ease>(index)));
    }
}

TEST(Ease, EveryShapeStartsAtZeroAndEndsAtOne) {
    // Begins at 1 to leave out Unset and stops before the flashes, which do not all end at one.
    for (int i = 1; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(0, Eases::Evaluate(ease, 0), 1e-5f) << EaseName(ease);
        EXPECT_NEAR(1, Eases::Evaluate(ease, 1), 1e-5f) << EaseName(ease);
        const float middle = Eases::Evaluate(ease, 0.5f);
        EXPECT_TRUE(std::isfinite(middle)) << EaseName(ease);
    }
    // One flash ends at the end, two come back to the start.
    for (Ease flash : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_NEAR(0, Eases::Evaluate(EaseShape{flash, 3}, 0, Ease::Linear), 1e-5f);
        EXPECT_NEAR(1, Eases::Evaluate(EaseShape{flash, 3}, 1, Ease::Linear), 1e-5f);
        // Each flash is one pass between 0 and 1, so an odd count ends at one and an even count
        // back at zero.
        EXPECT_NEAR(0, Eases::Evaluate(EaseShape{flash, 2}, 1, Ease::Linear), 1e-5f);
    }
    // Despite its name, this ease is already at the end value at time zero.
    EXPECT_EQ(1, Eases::Evaluate(Ease::InternalZero, 0));
}

TEST(Ease, OvershootsAndParameters) {
    float highest = 0, higher = 0, lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        highest = std::fmax(highest, Eases::Evaluate(Ease::OutBack, t));
        higher = std::fmax(higher, Eases::Evaluate(EaseShape{Ease::OutBack, 4}, t, Ease::Linear));
        lowest = std::fmin(lowest, Eases::Evaluate(Ease::InElastic, t));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_GT(higher, highest);
    EXPECT_LT(lowest, -0.01f);
    // An Unset shape defers to the ease given last. At the middle OutQuad is 1 - 0.5 * 0.5 = 0.75
    // and InQuad is 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(0.75f, Eases::Evaluate(EaseShape{Ease::Unset}, 0.5f, Ease::OutQuad));
    EXPECT_FLOAT_EQ(0.25f, Eases::Evaluate(EaseShape{Ease::Unset}, 0.5f, Ease::InQuad));
}

TEST_F(TweenTest, DefaultAndCurveEases) {
    Tweens::SetDefaultEase(Ease::InQuad);
    ValueTo(1, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(0.25f, owner->value);
    // The tween is only half done, so it is ended here or it would go on writing the value that
    // the next one animates.
    Tweens::KillAll();

    // A curve that overshoots and settles short of the end: the tween follows it, unclamped.
    owner->value = 0;
    // The first two numbers of a key are its time and value. A target of 10 therefore gives 14 at
    // the middle key and 8 at the last.
    AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1.4f, 0, 0}, {1, 0.8f, 0, 0}});
    ValueTo(10, 1).SetEase(curve);
    Step(0.5f);
    EXPECT_FLOAT_EQ(14, owner->value);
    Step(0.5f);
    EXPECT_FLOAT_EQ(8, owner->value);
}

TEST_F(TweenTest, SequenceOrdersAppendJoinInsertAndCallbacks) {
    std::string log;
    auto other = New<TweenTesting::Owner>();
    TweenTesting::Owner* raw = other.get();
    Sequence sequence = Sequence::Create(owner.get());
    // On the timeline the first tween and the joined one start at 0, the interval runs from 1 to
    // 1.5 and the last tween from 1.5 to 2.5. The inserted callback sits at 1.2 and does not
    // lengthen anything.
    sequence.AppendCallback([&] { log += "begin "; })
        .Append(ValueTo(10, 1).SetEase(Ease::Linear))
        .Join(Tween::To<float>(
                  raw, [raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 4.0f, 0.5f)
                  .SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(ValueTo(20, 1).SetEase(Ease::Linear))
        .InsertCallback(1.2f, [&] { log += "interval "; })
        .OnComplete([&] { log += "done "; });
    EXPECT_FLOAT_EQ(2.5f, sequence.Duration());
    EXPECT_EQ(1, Tweens::ActiveCount());  // the children run inside the sequence
    Step(0.5f);
    EXPECT_FLOAT_EQ(5, owner->value);
    EXPECT_FLOAT_EQ(4, raw->value);
    Step(0.75f);
    EXPECT_FLOAT_EQ(10, owner->value);
    EXPECT_EQ("begin interval ", log);
    owner->value = 12;  // the last child reads its start value only when reached
    Step(0.75f);
    // The sequence is now at 2.0, half way through the last tween, which runs from 12 to 20.
    EXPECT_FLOAT_EQ(12 + 8 * 0.5f, owner->value);
    Step(1);
    EXPECT_FLOAT_EQ(20, owner->value);
    EXPECT_EQ("begin interval done ", log);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceChildrenOnOneValueLeaveTheRightOneOnIt) {
    Sequence sequence = Sequence::Create(owner.get());
    sequence.Append(ValueTo(10, 1).SetEase(Ease::Linear))
        .Append(ValueTo(20, 1).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Yoyo);
    // One pass takes two seconds. The total times 1.5, 2.5 and 3.5 fall at 1.5, 1.5 and 0.5 on the
    // timeline, the last two going backwards.
    Step(1.5f);
    EXPECT_FLOAT_EQ(15, owner->value);
    Step(1.0f);  // back half way through the second child, going backwards
    EXPECT_FLOAT_EQ(15, owner->value);
    Step(1.0f);  // half way through the first child, going backwards
    EXPECT_FLOAT_EQ(5, owner->value);
    sequence.Kill();

    owner->value = 0;
    Sequence restart = Sequence::Create(owner.get());
    restart.Append(ValueTo(10, 1).SetEase(Ease::Linear)).Append(ValueTo(20, 1).SetEase(Ease::Linear)).SetLoops(2);
    Step(1.5f);
    Step(0.75f);  // the second loop starts again from the first child's start
    EXPECT_FLOAT_EQ(2.5f, owner->value);
    restart.Restart();
    // Restart puts the start value back at once, without waiting for a step.
    EXPECT_FLOAT_EQ(0, owner->value);
}

TEST_F(TweenTest, SequencePrependAndInsertShiftTheTimeline) {
    std::string log;
    Sequence sequence = Sequence::Create(owner.get());
    // Each prepend pushes back what is already there, so the interval fills 0 to 0.5, the
    // prepended tween 0.5 to 1 and the appended one 1 to 2. Insert comes after them, so its 0.25
    // is not shifted. The steps then stop at 0.3, 0.6 and 1.1.
    sequence.Append(ValueTo(1, 1).OnStart([&] { log += "append "; }))
        .Prepend(ValueTo(0, 0.5f).OnStart([&] { log += "prepend "; }))
        .PrependInterval(0.5f)
        .Insert(0.25f, Tween::DelayedCall(0, [&] { log += "call "; }, owner.get()));
    EXPECT_FLOAT_EQ(2, sequence.Duration());
    Step(0.3f);
    EXPECT_EQ("call ", log);
    Step(0.3f);
    EXPECT_EQ("call prepend ", log);
    Step(0.5f);
    EXPECT_EQ("call prepend append ", log);
}

TEST_F(TweenTest, SequenceYoyoRewindsAndDiesWithItsOwner) {
    Sequence sequence = Sequence::Create(owner.get());
    sequence.Append(ValueTo(4, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Step(1.5f);
    EXPECT_FLOAT_EQ(2, owner->value);
    Step(0.5f);
    EXPECT_FLOAT_EQ(0, owner->value);
    EXPECT_FALSE(sequence.IsActive());

    Sequence dying = Sequence::Create(owner.get());
    dying.Append(ValueTo(4, 1));
    // The sequence is not killed by hand: the next step has to notice that its owner is gone and
    // drop it.
    owner->Destroy();
    Step(0.5f);
    EXPECT_FALSE(dying.IsActive());
    EXPECT_EQ(0, Tweens::ActiveCount());
}

TEST_F(TweenTest, PunchShakeAndJumpReturnWhereTheyShould) {
    TweenTesting::Owner* self = owner.get();
    auto get = [self] { return self->position; };
    auto set = [self](Vector3 v) { self->position = v; };
    self->position = {1, 2, 3};
    // Records the largest distance from the start. Without it, a tween that never moved would pass
    // the check that it returns.
    float furthest = 0;
    Tween punch = Tween::Punch(self, get, set, {0, 1, 0}, 1).OnUpdate([&] {
        furthest = std::fmax(furthest, glm::length(self->position - Vector3(1, 2, 3)));
    });
    Step(0.05f, 20);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_NEAR(0, glm::length(self->position - Vector3(1, 2, 3)), 1e-5f);
    EXPECT_GT(furthest, 0.3f);

    furthest = 0;
    Tween::Shake(self, get, set, {1, 1, 0}, 1).OnUpdate([&] {
        furthest = std::fmax(furthest, glm::length(self->position - Vector3(1, 2, 3)));
    });
    // Forty steps of 0.03 make 1.2 seconds, enough for the one-second shake to finish.
    Step(0.03f, 40);
    EXPECT_NEAR(0, glm::length(self->position - Vector3(1, 2, 3)), 1e-5f);
    EXPECT_GT(furthest, 0.2f);
    // The strength along z is 0, so z must stay exactly as it was.
    EXPECT_EQ(3, self->position.z);

    float highest = 0;
    Tween::Jump(self, get, set, {5, 2, 3}, 2, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::fmax(highest, self->position.y);
    });
    Step(0.5f);
    EXPECT_FLOAT_EQ(3, self->position.x);
    // Start and target are both at y 2, so the top of a single jump of height 2 is at 4, reached
    // half way.
    EXPECT_FLOAT_EQ(4, self->position.y);
    Step(0.5f);
    EXPECT_NEAR(0, glm::length(self->position - Vector3(5, 2, 3)), 1e-5f);

    self->rotation = Quaternions::identity;
    Tween::PunchRotation(
        self, [self] { return self->rotation; }, [self](Quaternion q) { self->rotation = q; }, {0, 30, 0}, 0.5f);
    Step(0.05f, 12);
    EXPECT_NEAR(0, Quaternions::Angle(Quaternions::identity, self->rotation), 1e-3f);
}

TEST_F(TweenTest, RotationsAxesAndRectangles) {
    TweenTesting::Owner* self = owner.get();
    Tween::To(
        self, [self] { return self->rotation; }, [self](Quaternion q) { self->rotation = q; },
        Quaternions::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(45, Quaternions::Angle(Quaternions::identity, self->rotation), 1e-3f);

    Vector2 anchored{3, 0};
    // Axis 1 is y. Only that component is changed and the rest is read afresh, so the 7 written to
    // x in between survives. Two passes of 0.2 seconds take y to 20 and back to 0.
    Tween::ToAxis(
        self, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, 1, 20, 0.2f)
        .SetLoops(2, LoopType::Yoyo);
    Step(0.1f);
    anchored.x = 7;  // the other axis belongs to someone else
    Step(0.1f);
    EXPECT_EQ(Vector2(7, 20), anchored);
    Step(0.2f);
    EXPECT_EQ(Vector2(7, 0), anchored);

    Color color{1, 1, 1, 1};
    Tween::To(self, [&] { return color; }, [&](Color c) { color = c; }, Color{0, 0.5f, 1, 0}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ((Color{0.5f, 0.75f, 1, 0.5f}), color);

    Rect rect{0, 0, 10, 10};
    Tween::To(self, [&] { return rect; }, [&](Rect r) { rect = r; }, Rect{10, 10, 20, 30}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // Position and size are blended number by number: half way from 10 to 20 is 15, and from 10 to
    // 30 is 20.
    EXPECT_EQ((Rect{5, 5, 15, 20}), rect);
}

// Measures the cost of a frame of 10,000 running tweens; run it on a release build with
// --gtest_also_run_disabled_tests --gtest_filter=*TenThousand*.
TEST_F(TweenTest, DISABLED_TenThousandTweensInAFrame) {
    // Sized in full before the tweens are made, because each one holds a reference to its element
    // and growing the vector would move them.
    std::vector<float> values(10000);
    for (float& value : values)
        Tween::To<float>(
            owner.get(), [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1000)
            .SetEase(Ease::InOutSine);
    // The first step is taken before counting, so the work of starting the tweens is not part of
    // the measurement.
    Step(0.001f);
    const int frames = 200;
    AllocationCounter::Start();
    const double before = Time::realtimeSinceStartup();
    Step(0.001f, frames);
    const double perFrame = (Time::realtimeSinceStartup() - before) / frames * 1000;
    const int64_t allocations = AllocationCounter::Stop();
    std::printf("10000 tweens: %.3f ms and %.2f allocations a frame\n", perFrame,
                static_cast<double>(allocations) / frames);
    // The tweens last 1000 seconds and the steps cover about 0.2, so none may have finished during
    // the measurement.
    EXPECT_EQ(10000, Tweens::ActiveCount());
    if (AllocationCounter::counting()) EXPECT_EQ(allocations, 0);
}

}  // namespace EaseAndShapeTest
