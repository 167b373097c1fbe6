#pragma once
#include "engine/scene/Component.h"
#include "engine/world/physics/Collider.h"

namespace Kelvo {

/// The visible body of an enemy: its model, hit areas and the collider its head is targeted by.
// TODO(enemies): the skins' models, parts and ragdolls.
class ZombieSkin : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSkin>& type) {
        type.Name("Kelvo::ZombieSkin")
            .Base<Engine::Component>()
            .Field("headTargetingCollider", &ZombieSkin::m_HeadTargetingCollider);
    }
    const Engine::Ref<Engine::Collider>& headTargetingCollider() const { return m_HeadTargetingCollider; }

private:
    Engine::Ref<Engine::Collider> m_HeadTargetingCollider;
};

}  // namespace Kelvo
