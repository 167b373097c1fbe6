/*
 * Checks the movers that carry the player: along waypoints, along curves, by helicopter, or not at
 * all. A mover gets the map and the player first, then runs its own Construct, and only after that
 * can it snap to its start, move and stop. The route comes from the map and the special places
 * from the mission setting, so both have to be filled before a mover is built. Position is mostly
 * read from the player's transform, because moving it is the point of a mover.
 */
#include <gtest/gtest.h>

#include "../paths/PathsFixture.h"
#include "engine/core/Mathf.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/paths/BezierPathFromWaypoints.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/movers/GuardHelicopterMover.h"
#include "game/mission/player/movers/HelicopterMover.h"
#include "game/mission/player/movers/PlayerBezierPathMover.h"
#include "game/mission/player/movers/PlayerPathMover.h"
#include "game/mission/player/movers/StationaryPlayerMover.h"
#include "game/mission/runtime/Map.h"

namespace PlayerTests {
namespace {

using Engine::Ref;
using Engine::Vector3;
using Kelvo::PathLocation;

using PathsTests::Set;

/// A map with a route, a mission description and a player whose movers are made by hand.
class MoversTest : public PathsTests::RouteTest {
protected:
    // The map finds its mission setting and the player its orientation through members set by
    // name. Routes are left out, since each test gives the map its own.
    void SetUp() override {
        RouteTest::SetUp();
        map = Engine::GameObject::Create("Map")->AddComponent<Kelvo::Map>();
        setting = Engine::GameObject::Create("Mission 1")->AddComponent<Kelvo::MissionSetting>();
        Set(*map, "missionSetting", setting);
        auto body = Engine::GameObject::Create("Player");
        player = body->AddComponent<Kelvo::PlayerController>();
        auto orientation = Engine::GameObject::Create("Orientation", &body->transform());
        Set(*player, "orientationParent", Ref<Engine::Transform>(&orientation->transform()));
    }
    template <class T>
    Ref<T> Mover() {
        auto mover = Engine::GameObject::Create("Mover")->AddComponent<T>();
        // The call names the base class because a mover's own Construct, which takes no arguments,
        // hides the one that takes the map and the player. The base has to come first: the second
        // call relies on what it stores.
        mover->Kelvo::PlayerMover::Construct(map, player);
        mover->Construct();
        return mover;
    }
    Ref<Kelvo::PlayerPathMover> PathMover() {
        auto object = Engine::GameObject::Create("Path Mover");
        auto follow = object->AddComponent<Kelvo::WaypointPathFollow>();
        auto mover = object->AddComponent<Kelvo::PlayerPathMover>();
        // Both members go in before Construct, which already uses them: the player's orientation
        // stands at 30 degrees as soon as the mover is built.
        Set(*mover, "waypointFollow", follow);
        Set(*mover, "angleToPath", 30.0f);
        mover->Kelvo::PlayerMover::Construct(map, player);
        mover->Construct();
        return mover;
    }

    Ref<Kelvo::Map> map;
    Ref<Kelvo::MissionSetting> setting;
    Ref<Kelvo::PlayerController> player;
};

TEST_F(MoversTest, CheckpointsHoldBackOnlyWhatReachedThemAndTheRetreatLimitOnlyMovesOn) {
    Kelvo::PathCheckPointRestrictions restrictions;
    auto checkpoint = Engine::GameObject::Create("Checkpoint")->AddComponent<Kelvo::NoRetreatPoint>();
    checkpoint->pathLocation({3, 2});
    restrictions.BlockOnCheckpoint(checkpoint);
    // Blocking twice on the same checkpoint counts once, so the single removal below frees it.
    restrictions.BlockOnCheckpoint(checkpoint);
    EXPECT_FALSE(restrictions.HasBlockingCheckpoint({3, 1.9f}));
    // The checkpoint at {3, 2} holds whatever stands at it or beyond. A place short of it, such as
    // {3, 1.9}, is not held.
    EXPECT_TRUE(restrictions.HasBlockingCheckpoint({3, 2}));
    EXPECT_TRUE(restrictions.HasBlockingCheckpoint({4, 0}));
    restrictions.RemoveCheckpointBlock(checkpoint);
    EXPECT_FALSE(restrictions.HasBlockingCheckpoint({4, 0}));
    EXPECT_EQ(restrictions.finalRetreatPoint(), PathLocation());
    restrictions.BlockRetreatBeyondPoint({5, 1});
    // {4, 9} lies before {5, 1} although its distance is larger, so the limit stays. Only a later
    // location moves it.
    restrictions.BlockRetreatBeyondPoint({4, 9});
    EXPECT_EQ(restrictions.finalRetreatPoint(), PathLocation(5, 1));
    restrictions.BlockRetreatBeyondPoint({5, 1.5f});
    EXPECT_EQ(restrictions.finalRetreatPoint(), PathLocation(5, 1.5f));
}

TEST_F(MoversTest, ThePathMoverCarriesThePlayerResumesWhereItStoppedAndEndsOnce) {
    Set(*map, "path", Route({{0, 0, 0}, {0, 0, 6}, {6, 0, 6}}));
    auto mover = PathMover();
    EXPECT_NEAR(Engine::Quaternions::ToEuler(player->orientationParent()->localRotation()).y, 30, 1e-3f);
    int ends = 0;
    mover->EndReached().Add(this, [&ends] { ++ends; });
    mover->SnapToFirstPoint();
    EXPECT_EQ(player->transform().position(), Vector3(0, 0, 0));
    mover->StartMoving();
    // A second start while moving changes nothing: the end is still reported once.
    mover->StartMoving();
    FramesUntil([&] { return player->transform().position().z > 3; }, 60 * 10);
    mover->StopMoving();
    // StopMoving only begins the slowdown. The location is read once the follower has switched
    // itself off, otherwise it would still be moving on.
    FramesUntil([&] { return !mover->waypointFollow()->enabled(); }, 60 * 20);
    const PathLocation stoppedAt = mover->pathLocation();
    EXPECT_GT(stoppedAt.CompareTo({1, 3}), 0);
    mover->StartMoving();
    FramesUntil([] { return false; }, 10);
    // Starting again must not go back to the first waypoint. The location may equal the old one,
    // since the rider has only begun to speed up.
    EXPECT_GE(mover->pathLocation().CompareTo(stoppedAt), 0);
    FramesUntil([&] { return mover->endReached(); }, 60 * 20);
    // Another second at the end, to catch an end that is reported again on later frames.
    FramesUntil([] { return false; }, 60);
    EXPECT_TRUE(mover->endReached());
    EXPECT_EQ(ends, 1);
}

TEST_F(MoversTest, AScriptedWalkEndsOnceForEveryStart) {
    auto object = Engine::GameObject::Create("Walk");
    auto follow = object->AddComponent<Kelvo::WaypointPathFollow>();
    // This mover is not built through Construct, so the follower is told by hand to move the
    // player.
    follow->objectToMove = Ref<Engine::Transform>(&player->transform());
    auto walk = object->AddComponent<Kelvo::PlayerWaypointFollow>();
    Set(*walk, "waypointFollow", follow);
    walk->Preset(Route({{0, 0, 0}, {0, 0, 2}}));
    int ends = 0;
    walk->EndReached().Add(this, [&ends] { ++ends; });
    walk->SnapToFirstPoint();
    walk->StartMoving();
    // Unlike the path mover, this one reports an end for each start: two starts during one walk
    // give two. Whoever waits for the end of a scripted walk has to count on that.
    walk->StartMoving();
    FramesUntil([&] { return walk->endReached(); }, 60 * 10);
    EXPECT_EQ(ends, 2);
}

TEST_F(MoversTest, TheStationaryMoverStandsAtItsPlaceOrTheRoutesStart) {
    Set(*map, "path", Route({{4, 0, 5}, {4, 0, 9}}));
    // The mission names no place to stand, so the route's first waypoint serves.
    Mover<Kelvo::StationaryPlayerMover>()->SnapToFirstPoint();
    EXPECT_EQ(player->transform().position(), Vector3(4, 0, 5));
    auto spot = Engine::GameObject::Create("Spot");
    spot->transform().SetPosition({-2, 1, 3});
    setting->playerStationaryPosition = Ref<Engine::Transform>(&spot->transform());
    // A new mover is built after each change to the mission, so that its Construct sees the new
    // setting.
    auto stationary = Mover<Kelvo::StationaryPlayerMover>();
    stationary->maximumSpeed(5);
    stationary->SnapToFirstPoint();
    EXPECT_EQ(player->transform().position(), Vector3(-2, 1, 3));
    // It accepts a speed but goes on reporting 0, as it never moves.
    EXPECT_EQ(stationary->maximumSpeed(), 0);
    setting->playerStationaryPosition = nullptr;
    Set(*map, "path", Ref<Kelvo::WayPointPath>());
    Mover<Kelvo::StationaryPlayerMover>()->SnapToFirstPoint();
    ASSERT_EQ(errors.size(), 1u);
    // With neither a place nor a route the mover logs an error instead of failing. A find result
    // of 0 means that the message begins with this text.
    EXPECT_EQ(errors[0].find("Cannot set initial player position. No path was found."), 0u);
}

TEST_F(MoversTest, TheHelicopterHoversAtEachShootingPointInTurnAndStartsOver) {
    auto wander = setting->gameObject().AddComponent<Kelvo::HelicopterWanderSettings>();
    for (Vector3 at : {Vector3(0, 10, 0), Vector3(8, 10, 0), Vector3(8, 10, 8)}) {
        auto point = Engine::GameObject::Create("Shoot Point");
        // The points are pitched by 20 degrees as well as turned by 90, to show that the pitch is
        // left out.
        point->transform().SetPositionAndRotation(at, Engine::Quaternions::Euler(20, 90, 0));
        Kelvo::HelicopterWanderSettings::ShootPoint shootPoint;
        shootPoint.point = Ref<Engine::Transform>(&point->transform());
        // A short wait at each point keeps the whole round well inside the minute allowed below.
        shootPoint.waitDuration = 0.5f;
        wander->shootPoints.push_back(shootPoint);
    }
    wander->movementSettings.maxSpeed = 8;
    wander->movementSettings.smoothingDuration = 0.5f;
    auto heli = Mover<Kelvo::HelicopterMover>();
    heli->StartMoving();
    EXPECT_EQ(player->transform().position(), Vector3(0, 10, 0));
    // Only the point's heading is taken.
    EXPECT_NEAR(Engine::Quaternions::ToEuler(player->transform().rotation()).x, 0, 1e-3f);
    std::vector<int> visited;
    int ends = 0;
    heli->EndReached.Add(this, [&ends] { ++ends; });
    FramesUntil(
        [&] {
            // Notes an index only when it changes, so a long stay at one point is one entry. The
            // test for an empty list has to come first, because back() needs an element.
            if (visited.empty() || visited.back() != heli->currentPointIndex())
                visited.push_back(heli->currentPointIndex());
            return visited.size() >= 5;
        },
        60 * 60);
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
    // The end is reported when the round closes, on the step from point 2 to point 0. Five entries
    // contain that step once.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace PlayerTests

namespace PlayerTests {
namespace {

TEST_F(MoversTest, TheAuthoredPathMoverTurnsItsCornersOnAnArc) {
    // Uses the authored prefab with its own settings, where the other tests build the mover by
    // hand. The turning depends on those values.
    auto prefab = Engine::SceneFile::Prefab("prefabs/player/pathMover");
    ASSERT_TRUE(prefab);
    auto made = Engine::Instantiate(*prefab, nullptr);
    auto mover = made->GetComponent<Kelvo::PlayerPathMover>();
    ASSERT_TRUE(mover);
    Set(*map, "path", Route({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}));
    mover->Kelvo::PlayerMover::Construct(map, player);
    mover->Construct();
    mover->SnapToFirstPoint();
    mover->StartMoving();
    int turningFrames = 0;
    // The comma adds 1 for each frame spent turning and then hands back endReached as the
    // condition. The count has to stay on the left, or it would become the condition itself.
    FramesUntil([&] { return turningFrames += mover->waypointFollow()->isRotating(), mover->endReached(); }, 60 * 30);
    EXPECT_TRUE(mover->endReached());
    // Both corners are rounded over a good number of frames rather than taken on the spot.
    EXPECT_GT(turningFrames, 30);
}

}  // namespace
}  // namespace PlayerTests

namespace PlayerTests {
namespace {

TEST_F(MoversTest, TheBezierMoverGoesOnFromWhereItStopped) {
    auto route = Route({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 20}});
    // The curve sits on the same object as the route and is made from the same points, so both
    // describe one way.
    auto creator = route->gameObject().AddComponent<Kelvo::BezierPathCreator>();
    creator->SetPath(Kelvo::BezierPathFromWaypoints::Generate({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 20}}));
    Set(*map, "path", route);
    auto object = Engine::GameObject::Create("Bezier Mover");
    object->AddComponent<Kelvo::BezierPathFollow>();
    auto mover = object->AddComponent<Kelvo::PlayerBezierPathMover>();
    mover->Kelvo::PlayerMover::Construct(map, player);
    mover->Construct();
    // A known speed makes the restart measurable: at 4 the two frames after it cover at most about
    // 0.13.
    mover->maximumSpeed(4);
    mover->SnapToFirstPoint();
    EXPECT_EQ(player->transform().position(), Vector3(0, 0, 0));
    int ends = 0;
    mover->EndReached().Add(this, [&ends] { ++ends; });
    mover->StartMoving();
    // Waits for the second part of the way. The curve's two segments have the indices 0 and 1,
    // while the location reported here counts up to 2.
    FramesUntil([&] { return mover->pathLocation().segmentIndex >= 2; }, 60 * 10);
    mover->StopMoving();
    // This mover stops at once, without the coasting of the waypoint follower.
    EXPECT_EQ(mover->velocity(), Vector3(0, 0, 0));
    const Vector3 stoppedAt = player->transform().position();
    mover->StartMoving();
    FramesUntil([] { return false; }, 2);
    // A restart from the beginning would put the player back at the origin, many units away,
    // instead of within half a unit.
    EXPECT_LT(Engine::Vectors::Distance(player->transform().position(), stoppedAt), 0.5f);
    FramesUntil([&] { return mover->endReached(); }, 60 * 20);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(Engine::Vectors::Distance(player->transform().position(), {10, 0, 20}), 0.2f);
}

}  // namespace
}  // namespace PlayerTests

namespace PlayerTests {
namespace {

TEST_F(MoversTest, TheGuardHelicopterStartsAtItsPathLookingOutOfItsLeftSide) {
    auto guard = setting->gameObject().AddComponent<Kelvo::GuardHelicopterSettings>();
    guard->helicopterPath = Engine::GameObject::Create("Flight")->AddComponent<Kelvo::BezierPathCreator>();
    // Two points give one straight segment along z, at a height of 20.
    guard->helicopterPath->SetPath(Kelvo::BezierPathFromWaypoints::Generate({{0, 20, 0}, {0, 20, 30}}));
    auto heli = Mover<Kelvo::GuardHelicopterMover>();
    heli->SnapToFirstPoint();
    EXPECT_LT(Engine::Vectors::Distance(player->transform().position(), {0, 20, 0}), 1e-3f);
    // The flight goes along positive z, so looking out of the left side means facing negative x.
    EXPECT_LT(player->transform().forward().x, -0.99f);
    // With no escorted target on a route it keeps its own speed.
    heli->StartMoving();
    FramesUntil([] { return false; }, 60);
    // One second is enough to be more than 2 along the path, and the absent target causes no
    // error.
    EXPECT_GT(player->transform().position().z, 2);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace PlayerTests

namespace PlayerTests {
namespace {
// The banking tilt must not feed back into the heading, or the rig settles turned away from every point.
TEST_F(MoversTest, TheHelicopterTurnsToEachShootingPointsHeadingThoughItBanks) {
    auto wander = setting->gameObject().AddComponent<Kelvo::HelicopterWanderSettings>();
    // Each point comes with its heading in degrees. 345 is 15 to the left, so the turn from 10 to
    // 345 should go through 0 and not the long way round.
    const std::vector<std::pair<Vector3, float>> points = {
        {Vector3(0.4f, 6, 6), 0.0f}, {Vector3(-3, 6.5f, 16), 10.0f}, {Vector3(3, 7, 24), 345.0f}};
    for (const auto& [at, yaw] : points) {
        auto point = Engine::GameObject::Create("Shoot Point");
        point->transform().SetPositionAndRotation(at, Engine::Quaternions::Euler(0, yaw, 0));
        Kelvo::HelicopterWanderSettings::ShootPoint shootPoint;
        shootPoint.point = Ref<Engine::Transform>(&point->transform());
        // Long enough for the turn to settle while the helicopter still hovers at the point.
        shootPoint.waitDuration = 3;
        wander->shootPoints.push_back(shootPoint);
    }
    auto heli = Mover<Kelvo::HelicopterMover>();
    heli->StartMoving();
    const auto heading = [&] {
        // Brings the angle into the range around 0, so that 345 reads as -15 and a heading just
        // below 0 does not look like one near 360.
        return Engine::Mathf::DeltaAngle(0, Engine::Quaternions::ToEuler(player->transform().rotation()).y);
    };
    FramesUntil([] { return false; }, 60 * 6);
    // Makes sure that the heading read next belongs to point 1. If travel or waiting times change,
    // this fails before the angle does, and the number of frames has to be adjusted.
    ASSERT_EQ(heli->currentPointIndex(), 1);
    EXPECT_NEAR(heading(), 10, 1);
    FramesUntil([] { return false; }, 60 * 7);
    ASSERT_EQ(heli->currentPointIndex(), 2);
    EXPECT_NEAR(heading(), -15, 1);
}

}  // namespace
}  // namespace PlayerTests
