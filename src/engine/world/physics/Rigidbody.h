#pragma once
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;

/// Makes its object's collider a body: dynamic ones are moved by the physics and move the transform after each
/// step; kinematic ones follow the transform and push what they meet.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type) {
        type.Name("Engine::Rigidbody")
            .Base<Component>()
            .Field("isKinematic", &Rigidbody::m_Kinematic)
            .Field("mass", &Rigidbody::m_Mass)
            .Field("drag", &Rigidbody::m_Drag)
            .Field("angularDrag", &Rigidbody::m_AngularDrag)
            .Field("useGravity", &Rigidbody::m_UseGravity)
            .Field("interpolate", &Rigidbody::m_Interpolate)
            .Field("detectCollisions", &Rigidbody::m_DetectCollisions);
    }

    bool isKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);
    float mass() const { return m_Mass; }
    void SetMass(float mass);
    void SetDrag(float drag, float angularDrag);
    void SetUseGravity(bool useGravity);
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Moves a kinematic body by the transform, so the move counts as its velocity.
    void MovePosition(const Vector3& position);

    // For colliders: the body lives on the collider's handle.
    void AttachTo(Collider& collider);
    void Detach(Collider& collider);
    /// Dynamic bodies put their pose on their transforms; the frame does it after each physics step.
    static void WriteBackAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    BodyDesc ToDesc() const;

    Collider* m_Collider = nullptr;  // set between AttachTo and Detach, which the collider calls
    bool m_Kinematic = false;
    float m_Mass = 1, m_Drag = 0, m_AngularDrag = 0.05f;
    bool m_UseGravity = true, m_Interpolate = false, m_DetectCollisions = true;
};

}  // namespace Engine
