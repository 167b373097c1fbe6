#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace Engine {

/// Names a collider of a physics world. A collider with a body is that body too, so one handle serves both.
/// The generation tells a reused slot from the collider that held it before.
struct ColliderHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ColliderHandle&) const = default;
};

/// Names a joint between two bodies.
struct JointHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const JointHandle&) const = default;
};

/// Where an object stands: position, rotation and scale in world space.
struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};

enum class ColliderShape : uint8_t { Box, Sphere, Capsule, Mesh, Group };
enum class BodyKind : uint8_t { Static, Kinematic, Dynamic };
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };
/// Whether a query sees trigger colliders; by default it does as the world's `SetQueriesHitTriggers` says.
enum class QueryTriggers : uint8_t { WorldDefault, Ignore, Collide };

/// The spin, in radians a second about its axis, that turns `from` into `to` in `dt` seconds.
Vector3 AngularVelocityBetween(Quaternion from, Quaternion to, float dt);

constexpr uint32_t AllLayers = 0xffffffffu;
/// The size of the buffers that the many-hit queries fill.
constexpr int QueryBufferSize = 32;

/// What a collider is made of. Sizes are in the collider's own space, before its pose's scale:
/// a box's `size` is its full extent, a sphere's radius is `size.x`, a capsule's radius is `size.x` and its
/// full height along `axis` is `size.y`. A mesh is a triangle list. A group holds hit parts (see `partOf`).
struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    Vector3 center{0};
    Vector3 size{1};
    int axis = 1;
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    /// A hit part: it joins this group's one broadphase box instead of the broadphase itself.
    ColliderHandle partOf;
    void* user = nullptr;
    Pose pose;
};

/// How a body moves. Drag slows it by 1 / (1 + drag * dt) each step; spin is in radians a second.
struct BodyDesc {
    BodyKind kind = BodyKind::Dynamic;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    float maxDepenetrationVelocity = 1e30f;
    bool useGravity = true;
    bool interpolate = false;
    /// A body that detects no collisions pairs with nothing and reports nothing, but queries still see it.
    bool detectCollisions = true;
};

struct RaycastHit {
    ColliderHandle collider;
    /// The collider's body; empty for a collider without one.
    ColliderHandle body;
    void* user = nullptr;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

struct ContactPoint {
    Vector3 point{0};
    /// Points from `b` towards `a`.
    Vector3 normal{0};
    float separation = 0;
};

/// Two colliders that started touching in the last step.
struct Contact {
    ColliderHandle a, b;
    void* userA = nullptr;
    void* userB = nullptr;
    /// The velocity of `a` relative to `b`.
    Vector3 relativeVelocity{0};
    int pointCount = 0;
    ContactPoint points[4];
};

struct TriggerContact {
    ColliderHandle trigger, other;
    void* triggerUser = nullptr;
    void* otherUser = nullptr;
};

enum class JointKind : uint8_t { ConeTwist, Hinge };

/// A limited joint. Angles are in degrees. The anchor and axes are in world space at creation; a cone-twist
/// joint twists about `axis` and swings within `swing1` (about `swingAxis`) and `swing2`; a hinge turns about
/// `axis` between `low` and `high`. With projection, a child drifted further than `projectionDistance` from
/// its anchor is put back on it.
struct JointDesc {
    JointKind kind = JointKind::ConeTwist;
    ColliderHandle parent, child;
    Vector3 anchor{0};
    Vector3 axis{1, 0, 0};
    Vector3 swingAxis{0, 0, 1};
    float swing1 = 30, swing2 = 30, twistLow = -20, twistHigh = 20;
    float low = -45, high = 45;
    bool projection = false;
    float projectionDistance = 0.1f;
};

}  // namespace Engine
