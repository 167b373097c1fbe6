#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Rigidbody;
class SceneParticles;
}  // namespace Engine

namespace Kelvo {

class DestroyableObjectsTrigger;

/// A burning patch on the ground: it grows to its radius over its ignition, hurts what its volume holds every
/// 0.3 s, credited to its owner, and at the end of its time the flames sink, the damage stops and, after a
/// little smouldering, it goes back to its pool (or only switches off, when it belongs to a bottle).
class FireController : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<FireController>& type);
    static constexpr float kTickSeconds = 0.3f;

    virtual void Spawn(Engine::Ref<IGameEntity> damageOwner, Engine::Vector3 position, float damagePerSecond,
                       float radius, float duration, ElementType damageElement);

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override { m_DamageOwner = {}; }
    /// Between `Spawn` and the moment the volume stops.
    bool burning() const { return m_Burning; }
    const Engine::Ref<DestroyableObjectsTrigger>& volume() const { return m_EnemyDetectorVolume; }

private:
    Engine::Task<> Burn(float radius, float duration);
    Engine::Task<> Ignite(float radius);
    Engine::Task<> DealDamage(float damagePerSecond);
    void Grow(float size);
    void Sink(float depth);
    void Tick(float amount);
    void Release();

    Engine::Ref<DestroyableObjectsTrigger> m_EnemyDetectorVolume;
    std::vector<Engine::Ref<Engine::SceneParticles>> m_FireParticles;
    Engine::AnimationCurve m_ScalingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    int32_t m_DamageType = DamageInfo::Common;
    float m_IgniteDuration = 1;
    float m_ExtinctionDuration = 0.4f;
    float m_SmolderingDuration = 1;
    Engine::Ref<IGameEntity> m_DamageOwner;
    std::vector<float> m_InitialEmissionRates;
    ElementType m_DamageElement = ElementType::None;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Routine m_Ignition;
    bool m_Burning = false;
};

/// The patch a thrown bottle leaves: it stays where the bottle broke, or, when it has a falling body, drops from
/// there to the ground.
class MolotovFireController : public FireController {
public:
    static void Describe(Engine::Type<MolotovFireController>& type);
    void Spawn(Engine::Ref<IGameEntity> damageOwner, Engine::Vector3 position, float damagePerSecond, float radius,
               float duration, ElementType damageElement) override;

private:
    Engine::Ref<Engine::Rigidbody> m_Rigidbody;
};

}  // namespace Kelvo
