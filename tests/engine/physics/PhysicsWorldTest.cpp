/*
 * Exercises PhysicsWorld directly: ray, sphere and overlap queries, trigger and contact events,
 * bodies, groups, hinges and the frame hook. Each test builds a small world from the descriptor
 * helpers, changes it through handles and looks at the outcome. Queries are expected to see a
 * change at once, while events and body motion come out of Step, mostly in steps of 0.025 s.
 * Expected numbers follow from the positions and sizes, so moving a collider means working them
 * out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../MeshCase.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Size is the full edge length: a unit box at z = 5 spans 4.5 to 5.5.
ColliderDesc Box(Vector3 at, Vector3 size = Vector3(1), int layer = 0) {
    ColliderDesc desc;
    desc.size = size, desc.layer = layer, desc.pose.position = at;
    return desc;
}

// A sphere carries its radius, not its diameter, in the size field.
ColliderDesc Sphere(Vector3 at, float radius, int layer = 0) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Sphere, desc.size = Vector3(radius), desc.layer = layer, desc.pose.position = at;
    return desc;
}

BodyDesc Body(BodyKind kind) {
    BodyDesc desc;
    desc.kind = kind;
    return desc;
}

Pose At(Vector3 position) {
    Pose pose;
    pose.position = position;
    return pose;
}

constexpr Vector3 Forward{0, 0, 1};

TEST(PhysicsWorld, RaycastReportsColliderPointNormalAndDistance) {
    PhysicsWorld world;
    int tag = 7;
    ColliderDesc desc = Box({0, 0, 5});
    desc.user = &tag;
    const ColliderHandle box = world.CreateCollider(desc);
    const auto hit = world.Raycast({0, 0, 0}, Forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    // The collider was given no body, so the hit names none.
    EXPECT_FALSE(hit->body);
    EXPECT_EQ(hit->user, &tag);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    // A reach of 4 ends short of the front face at 4.5.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, Forward, 4));
}

TEST(PhysicsWorld, NextQuerySeesMoveLayerAndSwitchWithinTheFrame) {
    PhysicsWorld world;
    // Triggers are hidden from queries by default in this world, which is what makes the last case
    // below a miss.
    world.SetQueriesHitTriggers(false);
    const ColliderHandle box = world.CreateCollider(Box({0, 0, 5}, Vector3(1), 3));
    struct Case {
        const char* what;
        std::function<void()> change;
        uint32_t mask;
        bool hits;
    };
    // The cases share one box and run in order, each starting from the state the one before left
    // behind. Moving or dropping one changes what the later ones test.
    const std::vector<Case> cases = {
        {"hit on its layer", [] {}, 1u << 3, true},
        {"mask without its layer", [] {}, ~(1u << 3), false},
        {"moved aside", [&] { world.SetPose(box, At({5, 0, 5})); }, AllLayers, false},
        {"moved back", [&] { world.SetPose(box, At({0, 0, 8})); }, AllLayers, true},
        {"re-layered out of the mask", [&] { world.SetLayer(box, 4); }, 1u << 3, false},
        {"re-layered into the mask", [&] { world.SetLayer(box, 3); }, 1u << 3, true},
        {"switched off", [&] { world.SetEnabled(box, false); }, AllLayers, false},
        {"switched on", [&] { world.SetEnabled(box, true); }, AllLayers, true},
        {"made a trigger", [&] { world.SetTrigger(box, true); }, AllLayers, false},
    };
    for (const Case& c : cases) {
        c.change();
        // No Step comes between the change and the queries, so they cannot rely on the simulation
        // to bring the world up to date.
        EXPECT_EQ(bool(world.Raycast({0, 0, 0}, Forward, 100, c.mask)), c.hits) << c.what;
        EXPECT_EQ(bool(world.SphereCast({0, 0, 0}, 0.2f, Forward, 100, c.mask)), c.hits) << c.what;
    }
    // The box is a trigger at z = 8 by now. A query's own trigger setting wins over the world's
    // default, here to include it and at the end of the test to leave it out.
    EXPECT_TRUE(world.Raycast({0, 0, 0}, Forward, 100, AllLayers, QueryTriggers::Collide));
    ColliderHandle found[QueryBufferSize];
    EXPECT_EQ(world.OverlapSphere({0, 0, 8}, 1, found), 0);
    EXPECT_EQ(world.OverlapSphere({0, 0, 8}, 1, found, AllLayers, QueryTriggers::Collide), 1);
    world.SetQueriesHitTriggers(true);
    EXPECT_TRUE(world.Raycast({0, 0, 0}, Forward, 100));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, Forward, 100, AllLayers, QueryTriggers::Ignore));
}

TEST(PhysicsWorld, RaycastAllGivesEachColliderOnceNearestFirst) {
    PhysicsWorld world;
    ColliderDesc mesh;
    mesh.shape = ColliderShape::Mesh;
    // Two parallel quads of one mesh: the ray crosses the collider twice but reports it once.
    mesh.vertices = {{-1, -1, 9},  {1, -1, 9},  {1, 1, 9},  {-1, 1, 9},
                     {-1, -1, 10}, {1, -1, 10}, {1, 1, 10}, {-1, 1, 10}};
    mesh.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    // The farther collider is created first, so results in order of creation would fail the
    // checks.
    const ColliderHandle far = world.CreateCollider(mesh);
    const ColliderHandle near = world.CreateCollider(Box({0, 0, 3}));
    RaycastHit hits[QueryBufferSize];
    ASSERT_EQ(world.RaycastAll({0, 0, 0}, Forward, 100, hits), 2);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_NEAR(hits[1].distance, 9, 1e-3f);
    // With room for a single hit the nearest one has to be kept, not whichever was found first.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, Forward, 100, std::span(hits, 1)), 1);
    EXPECT_EQ(hits[0].collider, near);
}

TEST(PhysicsWorld, SphereCastSkipsTheColliderItStartsIn) {
    PhysicsWorld world;
    // The box reaches 2 units out from the origin, so the cast begins wholly inside it.
    const ColliderHandle around = world.CreateCollider(Box({0, 0, 0}, Vector3(4)));
    const ColliderHandle ahead = world.CreateCollider(Box({0, 0, 10}));
    const auto hit = world.SphereCast({0, 0, 0}, 0.5f, Forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ahead);
    // The distance is how far the sphere's centre travels: 10, less half the box and less the
    // radius of 0.5.
    EXPECT_NEAR(hit->distance, 9, 0.05f);
    RaycastHit hits[QueryBufferSize];
    ASSERT_EQ(world.SphereCastAll({0, 0, 0}, 0.5f, Forward, 100, hits), 1);
    EXPECT_NE(hits[0].collider, around);
    // A zero direction gives no path to sweep, and the answer is no hit.
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, Vector3(0), 100));
}

TEST(PhysicsWorld, BoundsClosestPointsAndZeroScale) {
    PhysicsWorld world;
    ColliderDesc desc = Box({2, 0, 0}, {2, 2, 2});
    // The scale applies to the centre offset as well as the size: the box ends up 4 wide around
    // (2, 2, 0) and so spans 0 to 4 in both x and y.
    desc.center = {0, 1, 0};
    desc.pose.scale = Vector3(2);
    const ColliderHandle box = world.CreateCollider(desc);
    const Bounds bounds = world.GetBounds(box);
    EXPECT_NEAR(bounds.min().x, 0, 1e-4f);
    EXPECT_NEAR(bounds.max().y, 4, 1e-4f);
    EXPECT_NEAR(world.ClosestPoint(box, {10, 2, 0}).x, 4, 1e-4f);
    // A point inside the collider is its own closest point.
    EXPECT_EQ(world.ClosestPoint(box, {2, 2, 0}), Vector3(2, 2, 0));
    EXPECT_NEAR(world.ClosestPointOnBounds(box, {2, 9, 0}).y, 4, 1e-4f);

    Pose flat = At({2, 0, 0});
    // One zero axis leaves the box without volume. It then has empty bounds and stops no rays, yet
    // the handle stays usable and the next proper pose brings it back.
    flat.scale = {1, 0, 1};
    world.SetPose(box, flat);
    EXPECT_EQ(world.GetBounds(box).size(), Vector3(0));
    EXPECT_FALSE(world.Raycast({2, 5, 0}, {0, -1, 0}, 10));
    world.SetPose(box, At({2, 0, 0}));
    EXPECT_TRUE(world.Raycast({2, 5, 0}, {0, -1, 0}, 10));
    world.SetEnabled(box, false);
    EXPECT_EQ(world.GetBounds(box), Bounds{});
}

TEST(PhysicsWorld, APoseThatIsNotANumberIsReportedOnceAndLeavesTheColliderWhereItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad value in each part of the pose; infinity counts as bad just as NaN does.
    Pose badPosition = At({nan, 0, 0}), badRotation = At({2, 0, 0}), badScale = At({2, 0, 0});
    badRotation.rotation.x = nan;
    badScale.scale.y = std::numeric_limits<float>::infinity();
    for (const Pose& bad : {badPosition, badRotation, badScale}) {
        // Errors are reported once for each collider, so every bad pose needs a fresh world to be
        // reported again.
        PhysicsWorld world;
        std::vector<std::string> errors;
        const int listener = Log::Listen([&](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Error) errors.emplace_back(line);
        });
        const ColliderHandle box = world.CreateCollider(Box({2, 0, 0}));
        const ColliderHandle falling = world.CreateCollider(Box({5, 3, 0}));
        world.AddBody(falling, Body(BodyKind::Dynamic));
        world.SetPose(box, bad);
        world.Teleport(falling, bad);
        // Repeats the bad pose on the same box. With the one for the falling body that makes three
        // bad calls but two errors.
        world.SetPose(box, bad);
        for (int i = 0; i < 4; ++i) world.Step(0.025f);
        // The listener writes into the local list, so it is removed while that list still exists.
        Log::Unlisten(listener);
        EXPECT_EQ(errors.size(), 2u) << "once for each collider";
        EXPECT_EQ(world.GetPose(box).position, Vector3(2, 0, 0));
        EXPECT_TRUE(world.Raycast({2, 5, 0}, {0, -1, 0}, 10));
        EXPECT_TRUE(std::isfinite(world.GetPose(falling).position.y));
        EXPECT_LT(world.GetPose(falling).position.y, 3) << "the body still falls";
    }
}

TEST(PhysicsWorld, AMeshWithoutAreaHitsNothingStillOrFallingAndABrokenOneIsReported) {
    const Testing::MeshCase cases[] = {
        // A mesh collider is made before its triangles are given, so an empty one is quiet.
        {"no triangles", {}, {}, nullptr},
        {"one point", {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}}, {0, 1, 2, 2, 1, 0}, nullptr},
        {"a line", {{2, -1, 0}, {2, 0, 0}, {2, 1, 0}}, {0, 1, 2}, nullptr},
        {"an index past the vertices", {{2, -1, 0}, {2, 1, 0}, {2, 1, 1}}, {0, 1, 3}, "index past"},
    };
    for (const Testing::MeshCase& c : cases) {
        for (bool falling : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (falling ? ", a falling body" : ", scenery"));
            PhysicsWorld world;
            std::vector<std::string> errors;
            const int listener = Log::Listen([&](LogLevel level, std::string_view line) {
                if (level >= LogLevel::Error) errors.emplace_back(line);
            });
            world.CreateCollider(Box({0, -1, 0}, {20, 1, 20}));
            ColliderDesc desc;
            // Still scenery at this point. In the falling case the same collider is given a
            // dynamic body afterwards, so the change of kind is covered too.
            desc.shape = ColliderShape::Mesh, desc.vertices = c.points, desc.indices = c.indices;
            const ColliderHandle mesh = world.CreateCollider(desc);
            if (falling) world.AddBody(mesh, Body(BodyKind::Dynamic));
            for (int i = 0; i < 10; ++i) world.Step(0.025f);
            // A falling one is its convex hull, which has a skin even round a line.
            const auto hit = world.Raycast({2, 0.1f, -5}, Forward, 10);
            if (!falling) EXPECT_FALSE(hit && hit->collider == mesh);
            // Shapes without area invite divisions by zero; a position that is no longer finite
            // would show one.
            EXPECT_TRUE(std::isfinite(world.GetPose(mesh).position.y));
            // Removed ahead of the ASSERT below, which returns from the test at once when it
            // fails.
            Log::Unlisten(listener);
            ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
            if (c.error) EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
    }
}

// Keeps trigger events in the order they arrive, '+' for an entry and '-' for an exit, each with
// the other collider. The callbacks hold this object's address, so it must stay in place once
// Listen has been called.
struct TriggerLog {
    std::vector<std::pair<char, ColliderHandle>> seen;
    void Listen(PhysicsWorld& world) {
        world.TriggerEntered.Add(this, [this](const TriggerContact& c) { seen.push_back({'+', c.other}); });
        world.TriggerExited.Add(this, [this](const TriggerContact& c) { seen.push_back({'-', c.other}); });
    }
};

TEST(PhysicsWorld, TriggerSeesTransformMovesScaledVolumesAndWhatIsInsideWhenEnabled) {
    PhysicsWorld world;
    TriggerLog log;
    log.Listen(world);
    ColliderDesc zone = Box({0, 0, 0});
    zone.trigger = true;
    // The unit box becomes 4 wide and reaches 2 from its centre. A sphere of radius 0.25 at x =
    // 1.5 is inside that, but would miss the unscaled box, which ends at 0.5.
    zone.pose.scale = Vector3(4);
    const ColliderHandle trigger = world.CreateCollider(zone);
    const ColliderHandle mover = world.CreateCollider(Sphere({10, 0, 0}, 0.25f));
    world.Step(0.025f);
    EXPECT_TRUE(log.seen.empty());

    world.SetPose(mover, At({1.5f, 0, 0}));  // inside only because the volume is scaled
    world.Step(0.025f);
    // The second step shows that staying inside does not report another entry.
    world.Step(0.025f);
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0], std::make_pair('+', mover));

    world.SetPose(mover, At({10, 0, 0}));
    world.Step(0.025f);
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[1], std::make_pair('-', mover));

    world.SetEnabled(trigger, false);
    // The sphere moves in while the trigger is off, so nothing is reported. Switching the trigger
    // on must then find what is already inside, without any further move.
    world.SetPose(mover, At({0, 0, 0}));
    world.Step(0.025f);
    EXPECT_EQ(log.seen.size(), 2u);
    world.SetEnabled(trigger, true);
    world.Step(0.025f);
    ASSERT_EQ(log.seen.size(), 3u);
    EXPECT_EQ(log.seen[2], std::make_pair('+', mover));

    // Switched off while inside: no exit is reported to it.
    world.SetEnabled(mover, false);
    world.Step(0.025f);
    EXPECT_EQ(log.seen.size(), 3u);
}

TEST(PhysicsWorld, TriggerFollowsTheCollisionMatrix) {
    PhysicsWorld world;
    TriggerLog log;
    log.Listen(world);
    ColliderDesc zone = Box({0, 0, 0}, Vector3(2), 10);
    zone.trigger = true;
    world.CreateCollider(zone);
    // Turns off just the pair of layers 10 and 5. Both spheres sit at the same spot, so the layer
    // alone decides which one is seen.
    world.SetLayersCollide(10, 5, false);
    world.CreateCollider(Sphere({0, 0, 0}, 0.2f, 5));
    const ColliderHandle seen = world.CreateCollider(Sphere({0, 0, 0}, 0.2f, 6));
    world.Step(0.025f);
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].second, seen);
}

TEST(PhysicsWorld, KinematicProjectileMovedInTheFixedStepReportsContacts) {
    PhysicsWorld world;
    const ColliderHandle wall = world.CreateCollider(Box({0, 0, 5}, {4, 4, 1}));
    const ColliderHandle other = world.CreateCollider(Box({3, 0, 0}));
    world.AddBody(other, Body(BodyKind::Kinematic));
    // This and the other box both have kinematic bodies; the wall has none. The test thus covers
    // kinematic against static as well as kinematic against kinematic.
    const ColliderHandle projectile = world.CreateCollider(Sphere({0, 0, 0}, 0.2f));
    world.AddBody(projectile, Body(BodyKind::Kinematic));
    std::vector<Contact> contacts;
    world.ContactEntered.Add(&contacts, [&](const Contact& c) { contacts.push_back(c); });

    world.Step(0.025f);
    // 4.5 m within a step of 0.025 s is 180 m/s. The target puts the sphere's centre on the wall's
    // front face, at 5 - 0.5.
    world.SetPose(projectile, At({0, 0, 4.5f}));  // 180 m/s
    world.Step(0.025f);
    ASSERT_EQ(contacts.size(), 1u);
    const Contact& hit = contacts[0];
    // Which side is a and which is b is left open, and the signs of the normal and the relative
    // velocity depend on it, hence the absolute values.
    EXPECT_TRUE((hit.a == wall && hit.b == projectile) || (hit.a == projectile && hit.b == wall));
    EXPECT_GT(hit.pointCount, 0);
    EXPECT_NEAR(std::abs(hit.points[0].normal.z), 1, 1e-3f);
    EXPECT_NEAR(std::abs(hit.relativeVelocity.z), 180, 0.5f);
    EXPECT_NEAR(world.GetVelocity(projectile).z, 180, 0.5f);

    // A teleport to the same place counts as no motion, so the velocity left from the fast move
    // drops to zero.
    world.Teleport(projectile, At({0, 0, 4.5f}));
    world.Step(0.025f);  // still touching: no new report, and standing still
    EXPECT_EQ(world.GetVelocity(projectile), Vector3(0));
    EXPECT_EQ(contacts.size(), 1u);
    // The other box starts at x = 2.5, so the sphere's centre lands on its face and a new pair
    // begins to touch.
    world.SetPose(projectile, At({2.5f, 0, 0}));
    world.Step(0.025f);
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_TRUE(contacts[1].a == other || contacts[1].b == other);
}

TEST(PhysicsWorld, ContactIsNotDeliveredToAColliderSwitchedOffMeanwhile) {
    PhysicsWorld world;
    world.CreateCollider(Box({0, 0, 0}, {10, 1, 10}));
    std::vector<ColliderHandle> balls;
    for (float x : {-2.f, 2.f}) {
        // The floor's top is at 0.5 and a ball reaches down to 0.4, so both balls touch it from
        // the first step.
        balls.push_back(world.CreateCollider(Sphere({x, 0.6f, 0}, 0.2f)));
        world.AddBody(balls.back(), Body(BodyKind::Kinematic));
    }
    int delivered = 0;
    world.ContactEntered.Add(&delivered, [&](const Contact&) {
        ++delivered;
        // The first report switches off both balls. The second ball's contact belongs to the same
        // step and must be dropped, which leaves a single delivery.
        for (ColliderHandle ball : balls) world.SetEnabled(ball, false);
    });
    world.Step(0.025f);
    EXPECT_EQ(delivered, 1);
}

TEST(PhysicsWorld, DynamicBodyFallsRestsAndKeepsItsSpinCap) {
    PhysicsWorld world;
    world.CreateCollider(Box({0, -0.5f, 0}, {20, 1, 20}));
    const ColliderHandle ball = world.CreateCollider(Sphere({0, 3, 0}, 0.5f));
    BodyDesc body = Body(BodyKind::Dynamic);
    body.mass = 2, body.maxAngularVelocity = 5, body.interpolate = true;
    world.AddBody(ball, body);
    // A spin of 50 is cut to the cap of 5 as soon as it is set, before any step.
    world.SetAngularVelocity(ball, {0, 50, 0});
    EXPECT_NEAR(glm::length(world.GetAngularVelocity(ball)), 5, 1e-3f);
    // 3 s in all. The fall of 2.5 m takes about 0.7 s, and the rest is time to settle with the
    // centre one radius above the floor at y = 0.
    for (int i = 0; i < 120; ++i) world.Step(0.025f);
    EXPECT_NEAR(world.GetPose(ball).position.y, 0.5f, 0.05f);
    const Pose drawn = world.GetDrawPose(ball, 0.5f);
    EXPECT_NEAR(drawn.position.y, 0.5f, 0.05f);

    // A velocity change ignores the mass, so the 2 kg ball gains the full 4 m/s; the impulse after
    // it is divided by the mass.
    world.AddForce(ball, {0, 0, 4}, ForceMode::VelocityChange);
    EXPECT_NEAR(world.GetVelocity(ball).z, 4, 1e-3f);
    world.AddForce(ball, {0, 0, 2}, ForceMode::Impulse);  // 1 m/s for 2 kg
    EXPECT_NEAR(world.GetVelocity(ball).z, 5, 1e-3f);
    world.SetBodyKind(ball, BodyKind::Kinematic);
    // The ball was moving at 5 m/s when it turned kinematic. Since no new pose is set, it must
    // stay where it is and not drift on.
    const Vector3 held = world.GetPose(ball).position;
    world.Step(0.025f);
    EXPECT_EQ(world.GetPose(ball).position, held);
}

TEST(PhysicsWorld, StepKeepsUpWithBodiesAndTriggersThatChangeInTheWorld) {
    // The step visits only what takes part; a collider that turns into a body, a trigger or something else, or a
    // slot used again, must be visited exactly as it now is.
    PhysicsWorld world;
    TriggerLog log;
    log.Listen(world);
    const ColliderHandle crate = world.CreateCollider(Box({0, 5, 0}));
    world.Step(0.025f);
    EXPECT_EQ(world.GetPose(crate).position.y, 5) << "static";
    // The kind changes again before any step has run, so the step must go by the latest kind and
    // not the one the body was added with.
    world.AddBody(crate, Body(BodyKind::Kinematic));
    world.SetBodyKind(crate, BodyKind::Dynamic);
    for (int i = 0; i < 4; ++i) world.Step(0.025f);
    const float fallen = world.GetPose(crate).position.y;
    EXPECT_LT(fallen, 5);
    // Off and on again with no step between them must not drop the crate from the bodies that are
    // stepped.
    world.SetEnabled(crate, false);
    world.SetEnabled(crate, true);
    world.Step(0.025f);
    EXPECT_LT(world.GetPose(crate).position.y, fallen) << "falls on after a switch off and on";
    // Without its body the crate is static once more and hangs where the fall left it.
    world.RemoveBody(crate);
    const float resting = world.GetPose(crate).position.y;
    world.Step(0.025f);
    EXPECT_EQ(world.GetPose(crate).position.y, resting);

    // The sphere lies inside the zone from the start, but with two plain colliders there is
    // nothing to report.
    const ColliderHandle mover = world.CreateCollider(Sphere({0, 0, 0}, 0.25f));
    const ColliderHandle zone = world.CreateCollider(Box({0, 0, 0}, Vector3(2)));
    world.Step(0.025f);
    EXPECT_TRUE(log.seen.empty());
    world.SetTrigger(zone, true);
    world.Step(0.025f);
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0], std::make_pair('+', mover));
    // The sphere is still inside when the zone stops being a trigger, and no exit is sent for it.
    world.SetTrigger(zone, false);
    world.Step(0.025f);
    EXPECT_EQ(log.seen.size(), 1u) << "a collider that is no longer a trigger reports nothing";

    // Its slot goes to a plain collider, then to a trigger again.
    world.DestroyCollider(zone);
    const ColliderHandle wall = world.CreateCollider(Box({0, 0, 0}, Vector3(2)));
    world.Step(0.025f);
    EXPECT_EQ(log.seen.size(), 1u);
    world.DestroyCollider(wall);
    ColliderDesc again = Box({0, 0, 0}, Vector3(2));
    again.trigger = true;
    world.CreateCollider(again);
    world.Step(0.025f);
    // The new trigger starts with no memory of the old one: the sphere that never moved counts as
    // entering again.
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[1], std::make_pair('+', mover));
}

TEST(PhysicsWorld, GroupRaysReachItsPartsAndReportThem) {
    PhysicsWorld world;
    ColliderDesc group;
    // The group sets no size of its own; what rays can hit comes from the parts, which name it in
    // partOf. It has to exist first, since they need its handle.
    group.shape = ColliderShape::Group, group.layer = 30;
    const ColliderHandle enemy = world.CreateCollider(group);
    // The torso spans 0.75 to 1.45 in height and the head 1.55 to 1.85, so a ray at 1.5 passes
    // through the gap.
    ColliderDesc head = Sphere({0, 1.7f, 0}, 0.15f, 30), torso = Box({0, 1.1f, 0}, {0.5f, 0.7f, 0.3f}, 30);
    head.partOf = torso.partOf = enemy;
    const ColliderHandle headPart = world.CreateCollider(head), torsoPart = world.CreateCollider(torso);
    auto aim = [&](float height) {
        auto hit = world.Raycast({0, height, -5}, Forward, 20);
        return hit ? hit->collider : ColliderHandle{};
    };
    EXPECT_EQ(aim(1.7f), headPart);
    EXPECT_EQ(aim(1.1f), torsoPart);
    EXPECT_EQ(aim(1.5f), ColliderHandle{});  // inside the box, between the parts
    // A part can be moved without its group, and the group must still let rays through to the new
    // place, well above where the head was.
    world.SetPose(headPart, At({0, 2.5f, 0}));
    EXPECT_EQ(aim(2.5f), headPart);
    // Its bounds and closest point follow it as rays do.
    EXPECT_NEAR(world.GetBounds(headPart).center.y, 2.5f, 1e-4f);
    // Seen from straight above, the nearest point is the top of the sphere: 2.5 + 0.15.
    EXPECT_NEAR(world.ClosestPoint(headPart, {0, 5, 0}).y, 2.65f, 1e-4f);
    world.SetEnabled(torsoPart, false);
    EXPECT_EQ(aim(1.1f), ColliderHandle{});
    EXPECT_EQ(aim(2.5f), headPart);
    world.SetEnabled(torsoPart, true);
    EXPECT_EQ(aim(1.1f), torsoPart);
    world.SetEnabled(torsoPart, false);
    world.SetLayer(headPart, 3);
    // The head alone left layer 30. The group is still on it, so this also checks that a part is
    // matched by its own layer.
    EXPECT_FALSE(world.Raycast({0, 2.5f, -5}, Forward, 20, 1u << 30));
    ColliderHandle found[QueryBufferSize];
    // An overlap returns the part, once, and not the group along with it.
    ASSERT_EQ(world.OverlapSphere({0, 2.5f, 0}, 0.5f, found), 1);
    EXPECT_EQ(found[0], headPart);
    // Destroying the group takes its parts with it, so their handles go stale and the count falls
    // to zero.
    world.DestroyCollider(enemy);
    EXPECT_FALSE(world.Exists(headPart));
    EXPECT_EQ(world.ColliderCount(), 0);
}

TEST(PhysicsWorld, HingeKeepsItsLimitAndProjectionPullsTheChildBack) {
    PhysicsWorld world;
    world.SetGravity({0, -9.81f, 0});
    const ColliderHandle door = world.CreateCollider(Box({0.5f, 0, 0}, {1, 0.1f, 0.1f}));
    world.AddBody(door, Body(BodyKind::Dynamic));
    JointDesc hinge;
    // No other collider is named, so the door hangs from the world. Its centre starts 0.5 along x
    // from the origin, about which it swings.
    hinge.kind = JointKind::Hinge, hinge.child = door, hinge.axis = {0, 0, 1};
    hinge.low = -30, hinge.high = 30;
    const JointHandle joint = world.CreateJoint(hinge);
    // 2 s under gravity are enough for the door to drop onto its lower stop.
    for (int i = 0; i < 80; ++i) world.Step(0.025f);
    const Pose pose = world.GetPose(door);
    // The angle by which the door's centre hangs below the x axis, in degrees; the minus sign
    // makes a drop positive.
    const float drop = std::atan2(-pose.position.y, pose.position.x) * 180 / 3.14159265f;
    EXPECT_NEAR(drop, 30, 4);
    world.SetProjection(joint, true, 0.01f);
    world.SetPose(door, At({3, 0, 0}));
    world.Step(0.025f);
    // Hinged properly, the centre is 0.5 from the origin. After being thrown out to 3, a single
    // step must bring it back to within 0.7.
    EXPECT_LT(glm::length(world.GetPose(door).position), 0.7f);
}

TEST(PhysicsWorld, StepsInThePhysicsPhaseOnceJoinedAndPushesOutNoFasterThanItsCap) {
    Time::ResetForTests();
    PhysicsWorld world;
    world.CreateCollider(Box({0, 0, 0}, {10, 1, 10}));
    // The box reaches down to -0.2 while the floor's top is at 0.5, so it starts 0.7 deep. Gravity
    // is off, which leaves the push out of the floor as the one thing that moves it.
    const ColliderHandle sunk = world.CreateCollider(Box({0, 0.3f, 0}));
    BodyDesc body = Body(BodyKind::Dynamic);
    body.useGravity = false, body.maxDepenetrationVelocity = 1;
    world.AddBody(sunk, body);
    Frame::Run(FramePhase::Physics);
    EXPECT_EQ(world.GetPose(sunk).position.y, 0.3f) << "not stepped before it joins";
    world.JoinFrame();
    Frame::Run(FramePhase::Physics);
    world.LeaveFrame();
    const float pushed = world.GetPose(sunk).position.y - 0.3f;
    EXPECT_GT(pushed, 0);
    // At a cap of 1 m/s one fixed step may move the box by no more than the step's length in
    // metres, plus a little for rounding.
    EXPECT_LE(pushed, 1 * Time::fixedDeltaTime() + 1e-4f);
    // Once the world has left the frame, another physics phase must not move the box, although it
    // is still sunk in the floor.
    Frame::Run(FramePhase::Physics);
    EXPECT_EQ(world.GetPose(sunk).position.y, 0.3f + pushed);
}

}  // namespace
}  // namespace Engine
