#pragma once
// The world's Bullet side, shared by the world's source files only.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace Engine::PhysicsDetail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

/// One collider slot. Every collider is a Bullet rigid body, static until it gets a body of its own, so that
/// switching between static, kinematic and dynamic keeps the object. A hit part's object stays out of the world
/// and only lends its shape and transform to its group's compound.
struct alignas(64) ColliderRecord {
    // First what a hit part's following of its bone reads and writes each frame, in two cache lines: a crowd's
    // figures carry thousands of parts, and the rest of a record would only crowd the cache.
    uint32_t generation = 0;
    bool alive = false;
    ColliderShape shapeKind = ColliderShape::Box;
    bool trigger = false, enabled = true, inWorld = false;
    /// Whether a pose that is not a number has been reported since the last good one.
    bool reportedBadPose = false;
    bool hasBody = false;
    bool groupDirty = false;
    uint32_t group = 0;  // slot of the group this part belongs to, 0 for none
    int childIndex = -1;
    Vector3 center{0};
    Pose pose;
    Vector3 builtScale{1};
    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<uint32_t> children;  // a group's child index to part slot

    Vector3 size{1};
    int axis = 1;
    int layer = 0;
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    std::unique_ptr<btTriangleMesh> mesh;
    void* user = nullptr;
    BodyDesc body;
    Pose stepPose, previousStepPose;
    Vector3 preStepOrigin{0};

    bool Collapsed() const { return pose.scale.x == 0 || pose.scale.y == 0 || pose.scale.z == 0; }
    bool IsPart() const { return group != 0; }
    bool IsDynamic() const { return hasBody && body.kind == BodyKind::Dynamic; }
    bool IsKinematic() const { return hasBody && body.kind == BodyKind::Kinematic; }
    bool IsStatic() const { return !hasBody || body.kind == BodyKind::Static; }
    bool DetectsCollisions() const { return !hasBody || body.detectCollisions; }
};

struct JointRecord {
    uint32_t generation = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    uint32_t parent = 0, child = 0;
    btTransform parentFrame, childFrame;
    bool projection = false;
    float projectionDistance = 0.1f;
    bool inWorld = false;
};

/// Lets through only the pairs the world reports: colliders that detect collisions, on layers that collide,
/// not both static, neither a trigger (triggers are tested on their own after the step).
struct PairFilter : btOverlapFilterCallback {
    const struct WorldState* state = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct WorldState {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    bool queriesHitTriggers = true;
    std::array<uint32_t, 32> matrix;           // bit b of row a: layers a and b collide
    std::vector<ColliderRecord> colliders{1};  // slot 0 is never used, so a zero index means none
    std::vector<uint32_t> freeColliders;
    std::vector<JointRecord> joints{1};
    std::vector<uint32_t> freeJoints;
    std::vector<uint32_t> dirtyGroups;
    // What each step visits, in slot order, kept as colliders and joints join and leave the world: a step then
    // reads the few records that take part instead of every slot (a figure's hit parts and resting ragdoll
    // bodies and joints are records too, and outnumber the rest many times).
    std::vector<uint32_t> movingInWorld;    // kinematic and dynamic bodies
    std::vector<uint32_t> triggersInWorld;  // triggers
    std::vector<uint32_t> jointsInWorld;
    std::vector<uint64_t> touching;                                     // pairs touching after the last step, sorted
    std::unordered_map<uint32_t, std::vector<uint32_t>> triggerInside;  // trigger slot to slots inside it
    // Scratch of the step, kept to reuse its memory.
    std::vector<uint64_t> touchingNow;
    std::vector<uint32_t> insideNow;

    WorldState();
    ColliderRecord* Find(ColliderHandle handle);
    const ColliderRecord* Find(ColliderHandle handle) const;
    ColliderRecord& Get(ColliderHandle handle);
    const ColliderRecord& Get(ColliderHandle handle) const;
    ColliderHandle HandleOf(uint32_t slot) const { return {slot, colliders[slot].generation}; }
    uint32_t SlotOf(const btCollisionObject* object) const { return uint32_t(object->getUserIndex()); }
    /// The part a compound's child index names, or the object's own slot.
    uint32_t Resolve(const btCollisionObject* object, int childIndex) const;
    bool LayersCollide(int a, int b) const { return (matrix[a] >> b) & 1u; }
    /// Whether a query by layer mask may look into this broadphase object at all.
    bool QueryMayEnter(const btCollisionObject* object, uint32_t mask, QueryTriggers triggers) const;
    /// Whether a query counts a hit on this (resolved) collider.
    bool QueryCounts(uint32_t slot, uint32_t mask, QueryTriggers triggers) const;
    ColliderHandle BodyOf(uint32_t slot) const;
    void FlushGroups();
    btTransform ObjectTransform(const ColliderRecord& record) const;
    /// Where the collider stands now. A hit part's Bullet object is never written as it follows its bone (it
    /// would be one more distant cache line a part each frame), so a part stands where its record says.
    btTransform CurrentTransform(const ColliderRecord& record) const;
    btTransform TransformAt(const ColliderRecord& record, const Pose& pose) const;
};

}  // namespace Engine::PhysicsDetail

namespace Engine {

/// The world's state with the steps that keep Bullet's objects in line with the records.
struct PhysicsWorld::State : PhysicsDetail::WorldState {
    void Attach(uint32_t slot);
    void Detach(uint32_t slot);
    void AttachPart(uint32_t slot);
    void DetachPart(uint32_t slot);
    void Rebuild(uint32_t slot);
    void PlaceObject(uint32_t slot);
    void ForgetPairs(uint32_t slot);
    /// Keeps a joint in the world exactly while both of its bodies are.
    void SyncJoints(uint32_t slot);
    /// Takes a joint that is being destroyed off the step's list.
    void ForgetJoint(uint32_t index);
    uint32_t NewSlot();
};

}  // namespace Engine
