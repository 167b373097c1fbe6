#pragma once
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

/// Two colliders that started touching, as the one told sees it: `collider` is the other one.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    /// Of the one told, relative to the other.
    Vector3 relativeVelocity{0};
    std::vector<ContactPoint> contacts;
};

/// What a component implements to hear of its object's colliders meeting others. Triggers report entering and
/// leaving; solid colliders report the first touch, after the physics step.
class IPhysicsListener {
public:
    virtual ~IPhysicsListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

/// A shape of its object in the scene's physics world, on the object's layer, at its transform's pose. It
/// exists while it is enabled on an active object; a pose, layer or trigger change is seen by the next query
/// or step. A `Rigidbody` on the same object moves it.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type) {
        type.Name("Engine::Collider")
            .Base<Component>()
            .Field("isTrigger", &Collider::m_Trigger)
            .Field("center", &Collider::m_Center);
    }

    bool isTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);
    const Vector3& center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    /// The world box around it; empty while it is switched off.
    Bounds bounds() const;
    Vector3 ClosestPoint(const Vector3& point) const;
    Vector3 ClosestPointOnBounds(const Vector3& point) const;
    Ref<Rigidbody> attachedRigidbody() const;

    ColliderHandle handle() const { return m_Handle; }
    const Ref<PhysicsWorld>& world() const { return m_World; }
    /// Pushes the transform's pose and the object's layer when they changed; queries and steps do it first.
    void Sync();
    /// Takes a pose the physics gave, so that the next sync does not push it back.
    void AcceptPose(const Pose& pose);
    /// The collider behind a world handle's user pointer.
    static Collider* FromUser(void* user) { return static_cast<Collider*>(user); }

    /// Every collider that exists in a world now, for the syncs.
    static const std::vector<Collider*>& existing();

protected:
    /// Fills the shape and its sizes in the collider's own space.
    virtual void Shape(ColliderDesc& desc) const = 0;
    /// Builds the collider again, after a change of shape or size.
    void Rebuild();
    /// Takes a collider made elsewhere (a ragdoll's body), which it neither builds nor destroys.
    void Adopt(Ref<PhysicsWorld> world, ColliderHandle handle);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Create();
    void Release();
    Pose CurrentPose() const;

    Ref<PhysicsWorld> m_World;
    ColliderHandle m_Handle;
    Matrix4 m_Pushed{0};
    int m_PushedLayer = -1;
    bool m_Trigger = false;
    bool m_Adopted = false;
    Vector3 m_Center{0};
};

}  // namespace Engine
