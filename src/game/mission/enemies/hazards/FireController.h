#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// A burning patch on the ground: it grows to its radius, hurts what stands in it every 0.3 s, credited to its
/// owner, and dies down at the end of its time before it goes back to its pool.
// TODO(enemies): the flames' growth and dying down, and the enemies' own fire projectiles that leave one.
class FireController : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<FireController>& type);
    static constexpr float kTickSeconds = 0.3f;

    virtual void Spawn(Engine::Ref<IGameEntity> damageOwner, Engine::Vector3 position, float damagePerSecond,
                       float radius, float duration, ElementType damageElement);

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override { m_Owner = {}; }
    bool burning() const { return m_Burning; }

private:
    Engine::Task<> Burn(float duration);
    void Tick();
    void Free();

    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Ref<IGameEntity> m_Owner;
    float m_DamagePerSecond = 0;
    float m_Radius = 1;
    ElementType m_Element = ElementType::None;
    /// Destroyable objects only.
    uint32_t m_LayerMask = 1u << 30;
    bool m_Burning = false;
};

}  // namespace Kelvo
