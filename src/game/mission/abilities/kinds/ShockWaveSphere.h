#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Engine {
class MeshRenderer;
}
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CameraEffects;
class DestroyablePart;
class GameCamera;
class ParticlesSystem;
class PooledParticle;
class ShockWaveAbilityRadioactive;
class ShockWaveAbilitySlowdown;
class Zombie;

/// The translucent ball of a shock wave: it grows from the defended target to its reach within its time, fading
/// as it grows, and hands every enemy it touches to its kind's action, once a wave. It keeps the camera's depth
/// buffer asked for while it shows.
class ShockWaveSphere : public Engine::Component, public Engine::IPhysicsListener {
public:
    static void Describe(Engine::Type<ShockWaveSphere>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager, Engine::Ref<GameCamera> camera);

    /// The entity credited with the wave's hits.
    const Engine::Ref<IGameEntity>& owner() const { return m_Owner; }
    void owner(Engine::Ref<IGameEntity> entity) { m_Owner = std::move(entity); }
    /// The enemies this wave has struck, in the order it struck them.
    const std::vector<Engine::Ref<Zombie>>& affectedZombies() const { return m_AffectedZombies; }
    bool expanding() const { return m_Expanding; }
    /// Tests and templates that set the renderer and camera effects themselves.
    void SetCameraEffects(Engine::Ref<CameraEffects> effects) { m_CameraEffects = std::move(effects); }

protected:
    void InternalStartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration);
    virtual void DoAction(Engine::Collider& collider, const Engine::Ref<DestroyablePart>& part,
                          const Engine::Ref<Zombie>& zombie) = 0;
    void PlayHitSound(const Zombie& zombie) const;
    /// The enemy's first hit area that is not its head, or none.
    static Engine::Ref<DestroyablePart> FirstBodyPart(const Zombie& zombie);

    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_EnemyHitSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Vector3 m_Origin{0};
    float m_ExpandDistance = 0;
    float m_ExpandDuration = 0;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void SetColor(Engine::Color color);
    void Finish();

    Engine::Ref<Engine::MeshRenderer> m_SphereRenderer;
    bool m_StartColorSet = false;
    Engine::Color m_StartColor{1, 1, 1, 1};
    std::vector<Engine::Ref<Zombie>> m_AffectedZombies;
    Engine::Ref<CameraEffects> m_CameraEffects;
    float m_StartExpandTime = 0;
    bool m_Expanding = false;
    bool m_HoldsDepthBuffer = false;
    Engine::Ref<IGameEntity> m_Owner;
};

/// Hurts each enemy it touches and throws it back, flat, away from the wave's centre.
class ShockWaveSpherePush : public ShockWaveSphere {
public:
    static void Describe(Engine::Type<ShockWaveSpherePush>& type);
    void StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration, float enemyPushDistance,
                        float enemyPushDuration, float damage);

protected:
    void DoAction(Engine::Collider& collider, const Engine::Ref<DestroyablePart>& part,
                  const Engine::Ref<Zombie>& zombie) override;

private:
    int32_t m_PushCheckObstacleMask = 0x40002101;
    float m_PushCheckObstacleSphereCastRadius = 0.25f;
    float m_EnemyPushDistance = 0;
    float m_EnemyPushDuration = 0;
    float m_Damage = 0;
};

/// Poisons each enemy it touches: the wave's damage runs over its time, shown by a particle on the body.
class ShockWaveSpherePoison : public ShockWaveSphere {
public:
    static void Describe(Engine::Type<ShockWaveSpherePoison>& type);
    void Construct(Engine::Ref<ParticlesSystem> particlesSystem) { m_ParticlesSystem = std::move(particlesSystem); }
    /// The body particle; its pool is added unless the particle service has one.
    void Init(Engine::Ref<PooledParticle> particle);
    void StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration, float time, float damage);

protected:
    void DoAction(Engine::Collider& collider, const Engine::Ref<DestroyablePart>& part,
                  const Engine::Ref<Zombie>& zombie) override;

private:
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PooledParticle> m_Particle;
    float m_Time = 0;
    float m_Damage = 0;
};

/// Marks each enemy it touches for its ability.
class ShockWaveSphereRadioactive : public ShockWaveSphere {
public:
    static void Describe(Engine::Type<ShockWaveSphereRadioactive>& type);
    void Init(Engine::Weak<ShockWaveAbilityRadioactive> ability) { m_Ability = std::move(ability); }
    void StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration);

protected:
    void DoAction(Engine::Collider& collider, const Engine::Ref<DestroyablePart>& part,
                  const Engine::Ref<Zombie>& zombie) override;

private:
    Engine::Weak<ShockWaveAbilityRadioactive> m_Ability;
};

/// Slows each enemy it touches for a while and marks it until it recovers or dies; it makes no sound.
class ShockWaveSphereSlowdown : public ShockWaveSphere {
public:
    static void Describe(Engine::Type<ShockWaveSphereSlowdown>& type);
    void StartExpansion(Engine::Vector3 origin, float expandDistance, float expandDuration);

protected:
    void DoAction(Engine::Collider& collider, const Engine::Ref<DestroyablePart>& part,
                  const Engine::Ref<Zombie>& zombie) override;

private:
    Engine::Ref<ShockWaveAbilitySlowdown> ability() const;
};

/// Stuns each enemy it touches.
class ShockWaveSphereStun : public ShockWaveSphere {
public:
    static void Describe(Engine::Type<ShockWaveSphereStun>& type);
    void StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration, float stunLength);

protected:
    void DoAction(Engine::Collider& collider, const Engine::Ref<DestroyablePart>& part,
                  const Engine::Ref<Zombie>& zombie) override;

private:
    float m_StunLength = 0;
};

}  // namespace Kelvo
