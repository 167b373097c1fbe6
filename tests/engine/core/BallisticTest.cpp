/*
 * Checks a solver that finds the launch velocities of a given speed which carry a body to a target
 * under gravity. It returns how many arcs exist and fills two out vectors, and the first test
 * feeds both back through plain projectile motion to see where they land.
 */
#include <gtest/gtest.h>

#include "engine/core/Ballistic.h"

namespace {

using Engine::Ballistic;
using Engine::Vector3;

/// Where a body launched at the velocity is once it has covered the planar distance, under the gravity.
Vector3 Landing(Vector3 from, Vector3 velocity, float gravity, float planar) {
    // Time comes from the horizontal speed, so a vertical launch would divide by zero; the
    // straight-up case below therefore never goes through here.
    const float speed = glm::length(Vector3(velocity.x, 0, velocity.z));
    const float t = planar / speed;
    return from + velocity * t + Vector3(0, -0.5f * gravity * t * t, 0);
}

TEST(BallisticTest, BothArcsReachTheTargetAndTheLowerOneRisesLess) {
    const Vector3 from(0, 3, 0), target(4, 1.2f, 6);
    Vector3 low, high;
    ASSERT_EQ(Ballistic::SolveBallisticArc(from, 9, target, 9.81f, low, high), 2);
    const float planar = glm::length(Vector3(4, 0, 6));
    for (const Vector3& v : {low, high}) {
        EXPECT_NEAR(glm::length(v), 9, 1e-3f) << "the launch keeps its speed";
        const Vector3 at = Landing(from, v, 9.81f, planar);
        EXPECT_NEAR(at.x, target.x, 1e-2f);
        EXPECT_NEAR(at.y, target.y, 1e-2f);
        EXPECT_NEAR(at.z, target.z, 1e-2f);
    }
    EXPECT_LT(low.y, high.y);
}

TEST(BallisticTest, ATargetOutOfReachOrWithoutSpeedHasNoArc) {
    Vector3 low(1), high(1);
    // On flat ground the reach is v^2 / g = 9 / 1 = 9, far short of 40.
    EXPECT_EQ(Ballistic::SolveBallisticArc(Vector3(0), 3, Vector3(0, 0, 40), 1, low, high), 0);
    EXPECT_EQ(low, Vector3(0)) << "no solution leaves no stale velocity";
    EXPECT_EQ(Ballistic::SolveBallisticArc(Vector3(0), 0, Vector3(0, 0, 4), 1, low, high), 0);
}

TEST(BallisticTest, TheEdgeOfReachAndATargetStraightAboveHaveOneArc) {
    Vector3 low, high(1);
    // v^4 = g (g x^2 + 2 y v^2): one angle, 45 degrees on flat ground.
    ASSERT_EQ(Ballistic::SolveBallisticArc(Vector3(0), 2, Vector3(4, 0, 0), 1, low, high), 1);
    // Speed 2 at 45 degrees splits into 2 * cos 45 = sqrt(2) on both axes.
    EXPECT_NEAR(low.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(low.y, std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(high, Vector3(0));
    // Speed 10 rises to 100 / 19.62, about 5.1, so a height of 3 is within reach.
    ASSERT_EQ(Ballistic::SolveBallisticArc(Vector3(0), 10, Vector3(0, 3, 0), 9.81f, low, high), 1);
    EXPECT_NEAR(low.y, 10, 1e-4f) << "straight up";
    EXPECT_NEAR(glm::length(Vector3(low.x, 0, low.z)), 0, 1e-4f);
}

}  // namespace
