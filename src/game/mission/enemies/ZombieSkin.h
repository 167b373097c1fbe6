#pragma once
#include <string>
#include <vector>
#include "engine/core/Event.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/world/physics/Collider.h"

namespace Engine {
class Material;
class MeshRenderer;
class RagdollComponent;
}  // namespace Engine

namespace Kelvo {

class DestroyablePart;
class Zombie;
class ZombieAnimator;

/// The visible body of an enemy: its model, the hit areas on its ragdoll's bones (the head tagged apart, the
/// body first), the colliders shooters aim at, and its dissolve after death.
class ZombieSkin : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSkin>& type);

    /// Readies the body for a life of the enemy: hit areas made once and switched on, pose and look restored.
    void Init(const Engine::Ref<Zombie>& zombie);
    /// The hit areas, the body's first.
    const std::vector<Engine::Ref<DestroyablePart>>& destroyableParts() const { return m_Parts; }
    void SetDestroyableCollidersEnabled(bool enabled) const;
    /// Fades the body out through its renderers' dissolve.
    Engine::Task<> Dissolve();

    const Engine::Ref<Engine::Collider>& headTargetingCollider() const { return m_HeadTargetingCollider; }
    const Engine::Ref<Engine::Collider>& bodyTargetingCollider() const { return m_BodyTargetingCollider; }
    float agentRadius() const { return m_AgentRadius; }
    Engine::Ref<ZombieAnimator> animator() const;
    Engine::Ref<Engine::RagdollComponent> ragdoll() const;

    /// Its enemy died; what it carries (a shield) fades with it.
    Engine::Event<> Killed;

private:
    struct Look {
        Engine::Ref<Engine::MeshRenderer> renderer;
        std::vector<Engine::Ref<Engine::Material>> shared;
    };

    void BuildParts();
    void RestoreLook();
    void SetDissolve(float amount);

    Engine::Ref<Engine::Collider> m_HeadTargetingCollider;
    Engine::Ref<Engine::Collider> m_BodyTargetingCollider;
    std::string m_HeadBone = "Head";
    std::string m_BodyBone = "Spine_02";
    float m_AgentRadius = 0.4f;
    float m_DissolveDuration = 1.2f;
    std::vector<Engine::Ref<DestroyablePart>> m_Parts;
    std::vector<Look> m_Looks;
    std::vector<Engine::Ref<Engine::Material>> m_DissolveMaterials;
};

}  // namespace Kelvo
