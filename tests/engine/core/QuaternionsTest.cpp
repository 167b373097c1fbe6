/*
 * Checks the rotation helpers against the engine's axis conventions, mostly by turning a known
 * vector and comparing where it points. Conversions back to Euler angles are compared as
 * rotations, because different angle triples can stand for the same one. The degenerate inputs,
 * such as zero directions, opposite vectors and a pitch of 90 degrees, pin down which answer is
 * chosen.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Vectors.h"

namespace QuaternionsTest {
using namespace Engine;

void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Quaternions, EulerFollowsTheLeftHandedAxes) {
    // Positive yaw turns right, positive pitch looks down, positive roll tips up towards the left.
    ExpectNear({1, 0, 0}, Quaternions::Euler(0, 90, 0) * Vectors::forward);
    ExpectNear({0, -1, 0}, Quaternions::Euler(90, 0, 0) * Vectors::forward);
    ExpectNear({-1, 0, 0}, Quaternions::Euler(0, 0, 90) * Vectors::up);
    // The component formula of the cross product gives right for up x forward; swapping the
    // operands would give left.
    ExpectNear({1, 0, 0}, glm::cross(Vectors::up, Vectors::forward));
    // Yaw is applied last: pitch down, then turn right keeps looking down-right.
    ExpectNear(Vectors::Normalize({1, -1, 0}) * 1.0f,
               Vectors::Normalize(Quaternions::Euler(45, 90, 0) * Vectors::forward) * 1.0f);
}

TEST(Quaternions, EulerRoundTripsIntoZeroTo360) {
    // Negative angles must read back wrapped: a yaw of -45 comes out as 315.
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {-30, -45, -60}, {80, 350, 10}, {10, 190, 270}, {-89, 0, 0}};
    for (const Vector3& angles : cases) {
        const Vector3 read = Quaternions::ToEuler(Quaternions::Euler(angles));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            EXPECT_LT(read[axis], 360.0f);
        }
        const Quaternion again = Quaternions::Euler(read);
        EXPECT_LT(Quaternions::Angle(again, Quaternions::Euler(angles)), 0.05f) << angles.x << " " << angles.y;
        // Compared as a wrapped difference, so -45 and 315 count as the same yaw.
        EXPECT_NEAR(0, Mathf::DeltaAngle(angles.y, read.y), 0.05f);
    }
}

// At a pitch of 90, yaw and roll turn about the same line, so their shares cannot be told apart.
// The conversion puts the whole turn into yaw and leaves roll at zero.
TEST(Quaternions, StraightDownKeepsTheHeading) {
    const Vector3 read = Quaternions::ToEuler(Quaternions::Euler(90, 30, 0));
    EXPECT_NEAR(90, read.x, 0.05f);
    EXPECT_NEAR(30, read.y, 0.05f);
    // The wrapped difference also accepts a roll that reads just below 360.
    EXPECT_NEAR(0, Mathf::DeltaAngle(0, read.z), 0.05f);
}

TEST(Quaternions, LookRotationOfZeroOrParallelUp) {
    const Quaternion zero = Quaternions::LookRotation({0, 0, 0});
    EXPECT_EQ(Quaternions::identity, zero);
    // The direction is parallel to up here, so the roll is arbitrary and the forward vector alone
    // is checked.
    ExpectNear({0, 1, 0}, Quaternions::LookRotation({0, 5, 0}) * Vectors::forward);
    ExpectNear(Vectors::Normalize({1, 0, 1}), Quaternions::LookRotation({2, 0, 2}) * Vectors::forward);
    ExpectNear({0, 1, 0}, Quaternions::LookRotation({2, 0, 2}) * Vectors::up);
}

TEST(Quaternions, AngleSlerpAndRotateTowards) {
    const Quaternion from = Quaternions::identity;
    const Quaternion to = Quaternions::Euler(0, 90, 0);
    EXPECT_NEAR(90, Quaternions::Angle(from, to), 1e-3f);
    EXPECT_NEAR(45, Quaternions::Angle(from, Quaternions::Slerp(from, to, 0.5f)), 1e-3f);
    // The factor is clamped to 1: the result stops at 90 degrees instead of running on to 180.
    EXPECT_NEAR(90, Quaternions::Angle(from, Quaternions::Slerp(from, to, 2.0f)), 1e-3f);
    EXPECT_NEAR(10, Quaternions::Angle(from, Quaternions::RotateTowards(from, to, 10)), 1e-3f);
    // A step larger than the remaining angle lands on the target without passing it.
    EXPECT_NEAR(0, Quaternions::Angle(to, Quaternions::RotateTowards(from, to, 500)), 1e-3f);
    EXPECT_NEAR(0, Quaternions::Angle(from, to * Quaternions::Inverse(to)), 1e-3f);
    ExpectNear({1, 0, 0}, Quaternions::FromToRotation(Vectors::forward, {3, 0, 0}) * Vectors::forward);
    // Opposite vectors have a zero cross product and so give no axis; a half turn about some
    // perpendicular one is still required.
    ExpectNear({0, 0, -1}, Quaternions::FromToRotation(Vectors::forward, Vectors::back) * Vectors::forward);
    // A zero axis means no rotation, so forward stays as it was.
    ExpectNear({0, 0, 1}, Quaternions::AngleAxis(90, {0, 0, 0}) * Vectors::forward);
}

}  // namespace QuaternionsTest
