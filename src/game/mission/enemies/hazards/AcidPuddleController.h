#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/runtime/IKelvoPooledObject.h"

namespace Engine {
class SceneParticles;
}

namespace Kelvo {

class DestroyableObject;
class DestroyableObjectsTrigger;
class ParticlesSystem;

/// A puddle of acid where an enemy burst: it spreads, burns the enemies that stand in it every 0.3 s (never the
/// player or an ally), and sinks away at the end of its time.
class AcidPuddleController : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<AcidPuddleController>& type);
    static constexpr float kTickSeconds = 0.3f;
    static constexpr float kSinkSeconds = 0.4f;

    /// The faction takes no part: the puddle burns enemies only.
    void Init(Engine::Vector3 position, GameFaction faction, float damagePerSecond, float radius, float duration);
    /// What stands in the puddle.
    const Engine::Ref<DestroyableObjectsTrigger>& volume() const { return m_EnemyDetectorVolume; }

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override {}

private:
    Engine::Task<> Spread(float radius, float duration);
    Engine::Task<> Grow(float radius);
    Engine::Task<> DealDamage(float damagePerSecond);
    void Tick(float amount);

    Engine::Ref<DestroyableObjectsTrigger> m_EnemyDetectorVolume;
    Engine::Ref<Engine::Transform> m_PuddleTransform;
    Engine::AnimationCurve m_ScalingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
};

/// The puddle a bloater leaves: every enemy that steps in is healed once by a share of its maximum health,
/// and again each time it comes back in.
class BloaterAcidPuddleController : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<BloaterAcidPuddleController>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles) {
        m_ParticlesSystem = std::move(particles.value);
    }

    void Init(Engine::Vector3 position, float healPercentage, float duration);
    /// What stands in the puddle.
    const Engine::Ref<DestroyableObjectsTrigger>& volume() const { return m_Volume; }

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3& at);
    Engine::Task<> Activate(float duration);

    Engine::Ref<DestroyableObjectsTrigger> m_Volume;
    std::string m_BoostParticle;
    std::vector<Engine::Ref<Engine::SceneParticles>> m_TimeDependantParticleSystems;
    float m_HealPercentage = 1;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
};

}  // namespace Kelvo
