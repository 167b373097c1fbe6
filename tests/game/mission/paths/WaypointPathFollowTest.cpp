/*
 * Runs a WaypointPathFollow frame by frame along short routes and checks where it is, which way it
 * faces and when it stops. Initialize gives it a path, StartMoving sets it going, and Pause lets
 * it coast until it disables itself, after which ResumeMoving takes it on. Speed is changed in
 * mid-ride through maximumSpeed. Waits are counted in frames of a sixtieth of a second, so 60 * 30
 * means thirty seconds of riding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PathsFixture.h"

namespace PathsTests {
namespace {

using Kelvo::PathLocation;

class WaypointPathFollowTest : public RouteTest {
protected:
    // isfinite rejects infinities as well as NaN. One bad component is enough to spoil a
    // transform.
    static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    static bool Finite(const Engine::Quaternion& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    }
};

TEST_F(WaypointPathFollowTest, RidesRoundACornerToTheEndAndReportsWhereItIs) {
    auto path = Route({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    auto rider = Rider(path);
    int ends = 0;
    rider->OnReachedEndOfPath.Add(this, [&ends] { ++ends; });
    EXPECT_EQ(rider->pathLocation(), PathLocation::zero());
    // With true the rider is put on the first waypoint at once, before any frame runs.
    rider->StartMoving(true);
    EXPECT_EQ(rider->objectToMove->position(), Vector3(0, 0, 0));
    PathLocation last = rider->pathLocation();
    bool turned = false;
    const int frames = FramesUntil(
        [&] {
            const PathLocation now = rider->pathLocation();
            // The location may stand still but must never fall back, not even while the corner is
            // rounded.
            EXPECT_GE(now.CompareTo(last), 0) << now.ToString() << " after " << last.ToString();
            last = now;
            turned = turned || rider->isRotating();
            return rider->hasReachedEndOfPath();
        },
        60 * 30);
    // FramesUntil returns its limit when the condition never holds, so a smaller number proves
    // that the end was reached in time.
    EXPECT_LT(frames, 60 * 30);
    EXPECT_TRUE(turned);
    EXPECT_GE(ends, 1);
    EXPECT_LT(Engine::Vectors::Distance(rider->objectToMove->position(), {10, 0, 10}), 0.2f);
    EXPECT_GT(rider->objectToMove->forward().x, 0.9f);
    // It coasts to a stop and switches itself off; it cannot be resumed from the end.
    FramesUntil([&] { return !rider->enabled(); }, 60 * 10);
    EXPECT_FALSE(rider->enabled());
    rider->ResumeMoving();
    // Exactly one error in the whole test: the ride itself logged none, and the resume is refused
    // with a message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("This path was already traveled."), std::string::npos);
}

TEST_F(WaypointPathFollowTest, CollinearWaypointsAndAStandstillNeverMakeTheRotationNotANumber) {
    // Two places where a direction can vanish: a joint between collinear legs has no turn to take
    // an axis from, and a standstill has no velocity to face along. Normalizing a zero vector
    // would give NaN, which would stay in the transform from then on.
    auto path = Route({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {0, 0, 15}});
    auto rider = Rider(path);
    rider->StartMoving(true);
    for (int i = 0; i < 60 * 8; ++i) {
        if (i == 60) rider->maximumSpeed = 0;  // coasting at speed 0
        if (i == 120) rider->maximumSpeed = 3;
        loop.Step(1.0f / 60, false);
        ASSERT_TRUE(Finite(rider->objectToMove->position())) << "frame " << i;
        ASSERT_TRUE(Finite(rider->objectToMove->rotation())) << "frame " << i;
    }
    // The slowdown after a pause passes through very small speeds, so the rotation is watched
    // there too.
    rider->Pause(false, false);
    for (int i = 0; i < 60; ++i) {
        loop.Step(1.0f / 60, false);
        ASSERT_TRUE(Finite(rider->objectToMove->rotation()));
    }
}

TEST_F(WaypointPathFollowTest, APauseCoastsWithTheSlowdownAndAResumeGoesOnFromThere) {
    // The route is long enough for its end not to disturb the coasting.
    auto path = Route({{0, 0, 0}, {0, 0, 100}});
    auto rider = Rider(path);
    rider->StartMoving(true);
    // A condition that never holds simply runs the given number of frames.
    FramesUntil([] { return false; }, 120);
    const float speed = Engine::Vectors::Magnitude(rider->velocity());
    // Without this a rider that never got going would pass the ratio below with 0 against 0.
    ASSERT_GT(speed, 1);
    rider->Pause(false, false);
    FramesUntil([] { return false; }, 60);
    // After one second of coasting a third of the speed is left, within 5 percent of the starting
    // speed. From 3 that would be between 0.85 and 1.15.
    EXPECT_NEAR(Engine::Vectors::Magnitude(rider->velocity()), speed / 3, speed * 0.05f);
    FramesUntil([&] { return !rider->enabled(); }, 60 * 20);
    EXPECT_FALSE(rider->enabled());
    const float stoppedAt = rider->objectToMove->position().z;
    rider->ResumeMoving();
    FramesUntil([] { return false; }, 60);
    EXPECT_GT(rider->objectToMove->position().z, stoppedAt + 0.5f);
}

TEST_F(WaypointPathFollowTest, ShortPathsEndAtOnceOrStartAtTheFirstWaypoint) {
    auto single = Route({{2, 0, 2}});
    auto rider = Rider(single);
    int ends = 0;
    rider->OnReachedEndOfPath.Add(this, [&ends] { ++ends; });
    rider->StartMoving(true);
    // No frame has run yet: with a single waypoint StartMoving itself reports the end, so a
    // listener has to be added before it.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rider->objectToMove->position(), Vector3(2, 0, 2));
    EXPECT_TRUE(rider->hasReachedEndOfPath());
    EXPECT_EQ(rider->pathLocation(), PathLocation(1, 0));

    auto free = Rider(Route({{0, 0, 0}, {0, 0, 10}}));
    free->objectToMove->SetPosition({0, 0, -3});
    free->StartMoving(false);
    // With false the rider stays where it is, at z = -3, and first heads for waypoint 0.
    EXPECT_EQ(free->targetPointIndex(), 0);
    auto none = Rider(Route({}));
    none->StartMoving(true);
    // A route without waypoints switches the rider off instead of failing.
    EXPECT_FALSE(none->enabled());
}

TEST_F(WaypointPathFollowTest, ANegativeSpeedRidesBackAlongThePath) {
    auto path = Route({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    auto rider = Rider(path);
    rider->StartMoving(true);
    // Gets well into the second leg first, so that there is room to ride back.
    FramesUntil([&] { return rider->objectToMove->position().z > 12; }, 60 * 10);
    rider->maximumSpeed = -3;
    FramesUntil([] { return false; }, 60 * 3);
    EXPECT_EQ(rider->movementDirection(), -1);
    EXPECT_LT(rider->objectToMove->position().z, 12);
    // Between frames it still faces along the path.
    EXPECT_GT(rider->objectToMove->forward().z, 0.9f);
    // {2, 2} is z = 12, the place where the speed was reversed.
    EXPECT_LT(rider->pathLocation().CompareTo({2, 2}), 0);
}

}  // namespace
}  // namespace PathsTests
