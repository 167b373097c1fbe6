/*
 * Gives a collider's handle a physics body and passes the component's settings and forces on to
 * it. OnEnable or the collider itself calls AttachTo, and Detach undoes it; between the two,
 * m_Collider is set and the body is on the Attached list. WriteBackAll walks that list after each
 * step to move the transforms of dynamic bodies. Settings are kept in fields and reach the world
 * at once when attached, otherwise through ToDesc at the next attach.
 */
#include "engine/world/physics/Rigidbody.h"

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"

namespace Engine {

KELVO_REGISTER(Rigidbody);

namespace {

std::vector<Rigidbody*>& Attached() {
    static std::vector<Rigidbody*> attached;
    return attached;
}

}  // namespace

BodyDesc Rigidbody::ToDesc() const {
    BodyDesc desc;
    desc.kind = m_Kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    desc.mass = m_Mass;
    desc.drag = m_Drag;
    desc.angularDrag = m_AngularDrag;
    desc.useGravity = m_UseGravity;
    desc.interpolate = m_Interpolate;
    desc.detectCollisions = m_DetectCollisions;
    return desc;
}

void Rigidbody::OnEnable() {
    // Takes the first collider that has a handle; with none, the body stays unattached until a
    // collider calls AttachTo.
    for (const Ref<Collider>& collider : gameObject().GetComponents<Collider>())
        if (collider->handle()) {
            AttachTo(*collider);
            return;
        }
}

void Rigidbody::OnDisable() {
    if (m_Collider) Detach(*m_Collider);
}

void Rigidbody::AttachTo(Collider& collider) {
    // One rigidbody holds one collider at a time, so further calls are ignored until Detach.
    if (m_Collider || !collider.handle()) return;
    m_Collider = &collider;
    collider.world()->AddBody(collider.handle(), ToDesc());
    Attached().push_back(this);
}

void Rigidbody::Detach(Collider& collider) {
    // Other colliders of the object may call this too; only the one holding the body lets it go.
    if (m_Collider != &collider) return;
    // The handle may already have left the world, and its body with it.
    if (collider.world()->Exists(collider.handle())) collider.world()->RemoveBody(collider.handle());
    m_Collider = nullptr;
    std::erase(Attached(), this);
}

void Rigidbody::WriteBackAll() {
    for (Rigidbody* body : Attached()) {
        if (body->m_Kinematic) continue;
        // Needs no null test: AttachTo and Detach change the list and m_Collider together.
        Collider& collider = *body->m_Collider;
        collider.AcceptPose(collider.world()->GetPose(collider.handle()));
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    m_Kinematic = kinematic;
    if (m_Collider)
        m_Collider->world()->SetBodyKind(m_Collider->handle(), kinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
}

void Rigidbody::SetMass(float mass) {
    m_Mass = mass;
    if (m_Collider) m_Collider->world()->SetMass(m_Collider->handle(), mass);
}

void Rigidbody::SetDrag(float drag, float angularDrag) {
    m_Drag = drag;
    m_AngularDrag = angularDrag;
    if (m_Collider) m_Collider->world()->SetDrag(m_Collider->handle(), drag, angularDrag);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_UseGravity = useGravity;
    if (m_Collider) m_Collider->world()->SetUseGravity(m_Collider->handle(), useGravity);
}

Vector3 Rigidbody::velocity() const {
    // Without a body the velocity reads as zero, and velocities or forces given then are dropped,
    // not kept for a later attach as mass and drag are.
    return m_Collider ? m_Collider->world()->GetVelocity(m_Collider->handle()) : Vector3(0);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (m_Collider) m_Collider->world()->SetVelocity(m_Collider->handle(), velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    return m_Collider ? m_Collider->world()->GetAngularVelocity(m_Collider->handle()) : Vector3(0);
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    if (m_Collider) m_Collider->world()->SetAngularVelocity(m_Collider->handle(), radiansPerSecond);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_Collider) m_Collider->world()->AddForce(m_Collider->handle(), force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (m_Collider) m_Collider->world()->AddForceAtPosition(m_Collider->handle(), force, position, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (m_Collider) m_Collider->world()->AddTorque(m_Collider->handle(), torque, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    transform().SetPosition(position);
    // Pushes the new pose at once instead of waiting for the sync before the next step.
    if (m_Collider) m_Collider->Sync();
}

}  // namespace Engine
