/*
 * Checks vector helpers, critically damped smoothing and scalar wrapping. The cases lean on
 * degenerate input, such as zero vectors, zero time steps and ranges without width, where a plain
 * formula would divide by zero. The smoothing functions keep their speed in a variable of the
 * caller, which must be handed back unchanged from frame to frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vectors.h"

namespace VectorsTest {
using namespace Engine;

TEST(Vectors, ZeroLengthGivesZeroNotNaN) {
    // A length this small counts as zero, so noise is not blown up into a direction.
    EXPECT_EQ(Vector3(0), Vectors::Normalize(Vector3(1e-6f, 0, 0)));
    EXPECT_EQ(Vector3(0, 1, 0), Vectors::Normalize(Vector3(0, 3, 0)));
    EXPECT_EQ(0, Vectors::Angle(Vector3(0), Vectors::up));
    EXPECT_EQ(Vector3(0), Vectors::Project({1, 2, 3}, Vector3(0)));
    EXPECT_EQ(Vector3(0), Vectors::ClampMagnitude(Vector3(0), 1));
}

TEST(Vectors, AnglesAndProjections) {
    EXPECT_NEAR(90, Vectors::Angle(Vectors::forward, Vectors::right), 1e-4f);
    // Turning from forward to right about up is positive, which matches a positive yaw.
    EXPECT_NEAR(90, Vectors::SignedAngle(Vectors::forward, Vectors::right, Vectors::up), 1e-4f);
    EXPECT_NEAR(-90, Vectors::SignedAngle(Vectors::forward, Vectors::left, Vectors::up), 1e-4f);
    EXPECT_NEAR(90, Vectors::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 1e-4f);
    // The dot product is 10, divided by the squared length 25 and times 5 gives 2; the length of
    // the axis does not matter.
    EXPECT_EQ(Vector3(0, 2, 0), Vectors::Project({1, 2, 3}, {0, 5, 0}));
    EXPECT_EQ(Vector3(1, 0, 3), Vectors::ProjectOnPlane({1, 2, 3}, {0, 1, 0}));
    EXPECT_EQ(Vector3(1, 1, 0), Vectors::Reflect({1, -1, 0}, {0, 1, 0}));
    EXPECT_EQ(Vector3(0, 0, 2), Vectors::ClampMagnitude({0, 0, 4}, 2));
    EXPECT_EQ(Vector3(0, 0, 2), Vectors::MoveTowards({0, 0, 0}, {0, 0, 10}, 2));
    // One unit is left and the step is 2, so the result stops on the target.
    EXPECT_EQ(Vector3(0, 0, 10), Vectors::MoveTowards({0, 0, 9}, {0, 0, 10}, 2));
    // The factor 3 is clamped to 1.
    EXPECT_EQ(Vector3(0, 0, 10), Vectors::Lerp({0, 0, 0}, {0, 0, 10}, 3));
}

TEST(SmoothDamp, ReachesTheTargetWithoutOvershoot) {
    float value = 0, velocity = 0;
    float highest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        // The peak over all frames is kept, because the final value would not show a brief
        // overshoot.
        highest = std::fmax(highest, value);
    }
    EXPECT_NEAR(10, value, 1e-3f);
    EXPECT_LE(highest, 10.0f);
}

TEST(SmoothDamp, ZeroStepChangesNothing) {
    float velocity = 3;
    // With no time passed neither the value nor the stored speed may change, whether or not the
    // target is reached.
    EXPECT_EQ(4, Mathf::SmoothDamp(4, 4, velocity, 0.3f, 0.0f));
    EXPECT_EQ(3, velocity);
    EXPECT_EQ(2, Mathf::SmoothDamp(2, 8, velocity, 0.3f, 0.0f));
    Vector3 vector{1, 2, 3};
    EXPECT_EQ(Vector3(5), Vectors::SmoothDamp(Vector3(5), Vector3(5), vector, 0.1f, 0.0f));
    EXPECT_EQ(Vector3(1, 2, 3), vector);
    // Arriving exactly on the target must not divide by the step either.
    float still = 0;
    EXPECT_EQ(7, Mathf::SmoothDamp(7, 7, still, 0.3f, 0.02f));
    EXPECT_FALSE(std::isnan(still));
}

TEST(SmoothDamp, TopSpeedAndAngles) {
    float velocity = 0, value = 0;
    // Ten frames of 0.1 at a top speed of 5 cover at most 5 units, however far the target is.
    for (int frame = 0; frame < 10; ++frame) value = Mathf::SmoothDamp(value, 1000, velocity, 0.1f, 0.1f, 5);
    EXPECT_LE(velocity, 5.0f + 1e-3f);
    EXPECT_LE(value, 5.0f + 1e-3f);
    float angleVelocity = 0, angle = 350;
    // The angle is not wrapped back, so it ends at 370 instead of 10 and stays continuous between
    // frames.
    for (int frame = 0; frame < 300; ++frame) angle = Mathf::SmoothDampAngle(angle, 10, angleVelocity, 0.2f, 0.02f);
    EXPECT_NEAR(370, angle, 0.01f);  // the short way round, through 360
    Vector3 vectorVelocity{0};
    Vector3 point{0};
    // The target is 5 away at a top speed of 1, and 300 frames of 0.02 give 6 seconds, enough to
    // arrive and settle.
    for (int frame = 0; frame < 300; ++frame)
        point = Vectors::SmoothDamp(point, {3, 0, 4}, vectorVelocity, 0.2f, 0.02f, 1);
    EXPECT_NEAR(5, glm::length(point), 1e-3f);
}

TEST(Mathf, WrapsAndAngles) {
    // Pairs of result and expectation: Repeat brings -1 up to 2, PingPong runs 4 up to 3 and back
    // to 2, and angle steps take the short way through 360.
    struct Case {
        float got, expected;
    } cases[] = {
        {Mathf::Repeat(-1, 3), 2},
        {Mathf::Repeat(7, 3), 1},
        {Mathf::PingPong(4, 3), 2},
        {Mathf::PingPong(1, 3), 1},
        {Mathf::DeltaAngle(350, 10), 20},
        {Mathf::DeltaAngle(10, 350), -20},
        {Mathf::InverseLerp(2, 2, 5), 0},
        {Mathf::InverseLerp(0, 10, 5), 0.5f},
        {Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {Mathf::Lerp(0, 10, 2), 10},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.expected, c.got);
    // The sum is one float step above 1, which has to count as equal.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

}  // namespace VectorsTest
