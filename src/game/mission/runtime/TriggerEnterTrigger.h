#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/world/physics/Collider.h"

namespace Kelvo {

/// Tells of every collider that enters its object's trigger volume, as the physics step reports it.
class TriggerEnterTrigger : public Engine::Component, public Engine::IPhysicsListener {
public:
    static void Describe(Engine::Type<TriggerEnterTrigger>& type);

    Engine::Event<Engine::Collider&> TriggerEntered;

private:
    void OnTriggerEnter(Engine::Collider& other) override { TriggerEntered.Raise(other); }
};

}  // namespace Kelvo
