#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class MeshRenderer;
}

namespace Kelvo {

class DestroyableObject;
class ZombieSkin;

/// A separate piece an enemy carries before it (a riot shield), with hit points of its own or none to lose.
/// When its enemy dies it dissolves away.
class ZombieShield : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieShield>& type);
    const Engine::Ref<DestroyableObject>& destroyableObject() const { return m_DestroyableObject; }
    float dissolveAmount() const { return m_DissolveAmount; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKilled();
    Engine::Task<> Dissolve();
    void SetDissolve(float amount);

    bool m_IsIndestructible = false;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    float m_DissolveTimeAfterDeath = 5;
    Engine::Ref<ZombieSkin> m_Zombie;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    float m_DissolveAmount = 0;
};

}  // namespace Kelvo
