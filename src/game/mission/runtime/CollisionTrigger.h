#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/world/physics/Collider.h"

namespace Kelvo {

/// Tells of a fallen figure's first touches: once the ragdoll on its object takes over, every collision of the
/// ragdoll's bones with something outside the figure is raised as `CollisionEntered`. A living figure's bones
/// report nothing, so nothing is raised before the fall.
class CollisionTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<CollisionTrigger>& type);

    /// Raises the event for a collision, unless it is with a part of the figure itself.
    void Report(const Engine::Collision& collision);

    Engine::Event<const Engine::Collision&> CollisionEntered;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFell();
    bool IsOwnPart(const Engine::Collider& collider) const;
};

/// Sits on a ragdoll bone and hands its collisions to the figure's trigger.
class CollisionTriggerRelay : public Engine::Component, public Engine::IPhysicsListener {
public:
    static void Describe(Engine::Type<CollisionTriggerRelay>& type);
    Engine::Weak<CollisionTrigger> trigger;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Kelvo
