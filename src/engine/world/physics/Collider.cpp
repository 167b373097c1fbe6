/*
 * Keeps a component and its counterpart in a physics world in step. Enabling builds the
 * counterpart through Create, which asks the derived class for its Shape, and disabling removes it
 * through Release; m_Handle tells whether there is one. Sync carries transform and layer changes
 * to the world, while AcceptPose takes a pose from it, and both record the resulting matrix in
 * m_Pushed. Adopted colliders bypass creation, release and Sync.
 */
#include "engine/world/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SceneWorlds.h"
#include "engine/world/physics/PhysicsRouting.h"
#include "engine/world/physics/Rigidbody.h"

namespace Engine {

KELVO_REGISTER(Collider);

namespace {

// Only Create adds to this list, so adopted colliders are never in it.
std::vector<Collider*>& Existing() {
    static std::vector<Collider*> existing;
    return existing;
}

}  // namespace

const std::vector<Collider*>& Collider::existing() { return Existing(); }

void Collider::OnEnable() {
    if (!m_Adopted) Create();
}

void Collider::OnDisable() {
    if (!m_Adopted) Release();
}

Pose Collider::CurrentPose() const {
    const Transform& at = transform();
    return {at.position(), at.rotation(), at.lossyScale()};
}

void Collider::Create() {
    if (m_Handle) return;
    m_World = SceneWorlds::PhysicsOf(*this);
    PhysicsRouting::Watch(m_World);
    ColliderDesc desc;
    Shape(desc);
    desc.center = m_Center;
    desc.layer = gameObject().layer();
    desc.trigger = m_Trigger;
    desc.user = this;
    desc.pose = CurrentPose();
    m_Handle = m_World->CreateCollider(desc);
    // Remembering what the description held lets the next Sync send nothing if the object has not
    // changed since.
    m_Pushed = transform().localToWorldMatrix();
    m_PushedLayer = desc.layer;
    Existing().push_back(this);
    if (Ref<Rigidbody> body = GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) body->AttachTo(*this);
}

void Collider::Release() {
    if (!m_Handle) return;
    std::erase(Existing(), this);
    // The body lets go first, while m_Handle still names an existing collider.
    if (Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->Detach(*this);
    m_World->DestroyCollider(m_Handle);
    m_Handle = {};
}

void Collider::Adopt(Ref<PhysicsWorld> world, ColliderHandle handle) {
    m_Adopted = true;
    m_World = std::move(world);
    m_Handle = handle;
    if (m_World && m_Handle) m_World->SetUser(m_Handle, this);
}

void Collider::Rebuild() {
    // While disabled there is nothing to rebuild; the changed value is already stored and the next
    // Create reads it.
    if (m_Adopted || !m_Handle) return;
    Release();
    Create();
}

void Collider::SetTrigger(bool trigger) {
    m_Trigger = trigger;
    if (m_Handle) m_World->SetTrigger(m_Handle, trigger);
}

void Collider::SetCenter(const Vector3& center) {
    m_Center = center;
    Rebuild();
}

Bounds Collider::bounds() const {
    if (!m_Handle) return {};
    const_cast<Collider*>(this)->Sync();
    return m_World->GetBounds(m_Handle);
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    if (!m_Handle) return point;
    const_cast<Collider*>(this)->Sync();
    return m_World->ClosestPoint(m_Handle, point);
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& point) const {
    if (!m_Handle) return point;
    const_cast<Collider*>(this)->Sync();
    return m_World->ClosestPointOnBounds(m_Handle, point);
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::Sync() {
    if (!m_Handle || m_Adopted) return;
    const Matrix4& now = transform().localToWorldMatrix();
    if (now != m_Pushed) {
        m_World->SetPose(m_Handle, CurrentPose());
        m_Pushed = now;
    }
    int layer = gameObject().layer();
    if (layer != m_PushedLayer) {
        m_World->SetLayer(m_Handle, layer);
        m_PushedLayer = layer;
    }
}

void Collider::AcceptPose(const Pose& pose) {
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    // Read back from the transform rather than built from the pose, because Sync compares whole
    // matrices, scale included, for exact equality.
    m_Pushed = transform().localToWorldMatrix();
}

}  // namespace Engine
