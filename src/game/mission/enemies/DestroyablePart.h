#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Kelvo {

class DestroyableObject;

/// One hit area of a destroyable object: the collider on its own scene object.
class DestroyablePart : public Engine::Component {
public:
    static void Describe(Engine::Type<DestroyablePart>& type);

    /// The shooting strategies skip parts that answer false.
    virtual bool shootable() const { return true; }
    /// Joins the owner and takes the owner's parts layer.
    virtual void Init(const Engine::Ref<DestroyableObject>& owner);
    /// The middle of the collider's box while it exists, else the part's position.
    virtual Engine::Vector3 GetCenterPoint() const;
    /// Readies the part for a new life of its owner: its layer again, its collider on.
    void BeginActive();

    const Engine::Ref<Engine::Collider>& collider() const { return m_Collider; }
    void collider(Engine::Ref<Engine::Collider> value) { m_Collider = std::move(value); }
    Engine::Ref<DestroyableObject> destroyableObject() const { return m_DestroyableObject.Lock(); }
    /// Switches the hit collider, when there is one.
    void EnableCollider(bool enable) const;

private:
    void TakeOwnersLayer() const;

    Engine::Ref<Engine::Collider> m_Collider;
    Engine::Weak<DestroyableObject> m_DestroyableObject;
};

}  // namespace Kelvo
