#pragma once
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

/// The physics of one scene: colliders on 32 layers with a collision matrix, bodies and joints, queries, and the
/// step that reports contacts and triggers afterwards. Scene components hold a handle each and push their pose;
/// a collider moved, re-layered or switched off is seen so by the very next query.
class PhysicsWorld : public Object {
public:
    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};
    static void Describe(Type<PhysicsWorld>& type) { type.Name("Engine::PhysicsWorld"); }
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Steps once per fixed step of the frame's Physics phase, by the fixed clock.
    void JoinFrame();
    void LeaveFrame();
    /// Advances the simulation by `dt` seconds, then delivers contacts and triggers.
    void Step(float dt);

    // Layers. Every pair collides until the matrix says otherwise.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    void SetGravity(Vector3 gravity);
    Vector3 gravity() const;
    /// What queries do about triggers when they are not told; they see them until this says otherwise.
    void SetQueriesHitTriggers(bool hit);
    bool QueriesHitTriggers() const;

    // Colliders.
    ColliderHandle CreateCollider(const ColliderDesc& desc);
    void DestroyCollider(ColliderHandle collider);
    bool Exists(ColliderHandle collider) const;
    void SetPose(ColliderHandle collider, const Pose& pose);
    /// Moves a collider without the move counting as a kinematic body's velocity.
    void Teleport(ColliderHandle collider, const Pose& pose);
    Pose GetPose(ColliderHandle collider) const;
    void SetEnabled(ColliderHandle collider, bool enabled);
    bool IsEnabled(ColliderHandle collider) const;
    void SetLayer(ColliderHandle collider, int layer);
    int GetLayer(ColliderHandle collider) const;
    void SetTrigger(ColliderHandle collider, bool trigger);
    bool IsTrigger(ColliderHandle collider) const;
    void SetUser(ColliderHandle collider, void* user);
    void* GetUser(ColliderHandle collider) const;
    /// The world box around the collider; all zero while it is switched off.
    Bounds GetBounds(ColliderHandle collider) const;
    /// The point of the collider nearest to `point`; `point` itself when it is inside.
    Vector3 ClosestPoint(ColliderHandle collider, Vector3 point) const;
    Vector3 ClosestPointOnBounds(ColliderHandle collider, Vector3 point) const;

    // Bodies. A body moves its collider; kinematic ones follow `SetPose` and take the velocity of that move.
    void AddBody(ColliderHandle collider, const BodyDesc& desc);
    void RemoveBody(ColliderHandle collider);
    bool HasBody(ColliderHandle collider) const;
    void SetBodyKind(ColliderHandle body, BodyKind kind);
    BodyKind GetBodyKind(ColliderHandle body) const;
    void SetMass(ColliderHandle body, float mass);
    void SetDrag(ColliderHandle body, float drag, float angularDrag);
    void SetMaxAngularVelocity(ColliderHandle body, float radiansPerSecond);
    void SetMaxDepenetrationVelocity(ColliderHandle body, float speed);
    void SetUseGravity(ColliderHandle body, bool useGravity);
    void SetDetectCollisions(ColliderHandle body, bool detect);
    void SetInterpolate(ColliderHandle body, bool interpolate);
    void AddForce(ColliderHandle body, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(ColliderHandle body, Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(ColliderHandle body, Vector3 torque, ForceMode mode = ForceMode::Force);
    Vector3 GetVelocity(ColliderHandle body) const;
    void SetVelocity(ColliderHandle body, Vector3 velocity);
    Vector3 GetAngularVelocity(ColliderHandle body) const;
    void SetAngularVelocity(ColliderHandle body, Vector3 radiansPerSecond);
    /// The pose to draw: between the last two steps by `alpha` (0..1) for an interpolated body.
    Pose GetDrawPose(ColliderHandle body, float alpha) const;

    // Joints.
    JointHandle CreateJoint(const JointDesc& desc);
    void DestroyJoint(JointHandle joint);
    void SetProjection(JointHandle joint, bool projection, float distance);

    // Queries. `maxDistance` is along the unit `direction`; many-hit forms fill `buffer` nearest first and
    // return the count. Sphere casts skip colliders the sphere starts in.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      uint32_t layerMask = AllLayers,
                                      QueryTriggers triggers = QueryTriggers::WorldDefault) const;
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::span<RaycastHit> buffer,
                   uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::WorldDefault) const;
    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         uint32_t layerMask = AllLayers,
                                         QueryTriggers triggers = QueryTriggers::WorldDefault) const;
    int SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, std::span<RaycastHit> buffer,
                      uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::WorldDefault) const;
    int OverlapSphere(Vector3 center, float radius, std::span<ColliderHandle> buffer, uint32_t layerMask = AllLayers,
                      QueryTriggers triggers = QueryTriggers::WorldDefault) const;

    /// Raised after the step for each pair that started touching; never for a collider switched off meanwhile.
    Event<const Contact&> ContactEntered;
    Event<const TriggerContact&> TriggerEntered;
    Event<const TriggerContact&> TriggerExited;

    int ColliderCount() const;

private:
    void ProjectJoints();
    void Deliver();

    struct State;
    std::unique_ptr<State> m_State;
    int m_FrameStep = -1;
};

}  // namespace Engine
