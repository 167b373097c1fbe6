#pragma once
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/runtime/IKelvoPooledObject.h"

namespace Engine {
class SceneParticles;
}

namespace Kelvo {

class DestroyableObjectsTrigger;
class PlayerController;
class ZombieSpawner;

/// A poison cloud left where an enemy burst: it swells to its radius, poisons every combatant in it at each
/// interval, weakens as its particles fade and fogs the player's view while the camera is inside. It ends with
/// its time, or at once when the mission has no living enemy left.
class GasCloudController : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<GasCloudController>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerController>> player,
                   Engine::Optional<Engine::Ref<ZombieSpawner>> spawner);

    void Init(Engine::Ref<IGameEntity> owner, Engine::Vector3 position, float damagePerSecond, float radius,
              float duration);
    float damagePerSecond() const { return m_DamagePerSecond; }
    bool mistShown() const { return m_MistShown; }
    /// What stands in the cloud.
    const Engine::Ref<DestroyableObjectsTrigger>& volume() const { return m_Trigger; }

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override { m_Owner = {}; }

private:
    Engine::Task<> Grow(float radius, float seconds);
    Engine::Task<> ShowMist(float radius, float duration);
    Engine::Task<> DealDamage(float duration);
    Engine::Task<> Weaken(float base, float delay, float length);
    Engine::Task<> EndWithTheLastEnemy();
    void Tick(float amount);
    void ShowMistNow(bool shown);
    bool AnyEnemyAlive() const;
    float CloudFade() const;
    void Release();

    Engine::Ref<DestroyableObjectsTrigger> m_Trigger;
    float m_DamageInterval = 0.5f;
    Engine::Ref<Engine::SceneParticles> m_Sparks, m_SmokeExplosion, m_Cloud, m_MistForPlayerView;
    Engine::AnimationCurve m_ScalingCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<IGameEntity> m_Owner;
    float m_DamagePerSecond = 0;
    bool m_MistShown = false;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
};

}  // namespace Kelvo
