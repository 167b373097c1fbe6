#pragma once
#include <string>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/runtime/IKelvoPooledObject.h"

namespace Engine {
class Collider;
class GameObject;
class Rigidbody;
class SceneParticles;
}  // namespace Engine

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class DamagingProjectileSettings;
class DestroyableObject;
class DestroyablePart;
class KelvoGameManager;
class ParticlesSystem;
class ZombieSpawner;

/// Something an enemy (or an ally) throws or shoots: it flies its own arc, hits the first suitable thing in its
/// way and can be shot down on the way, since it carries hit points of its own. While it flies it fights on its
/// thrower's side, so the player's shooters can aim at it. Dead, it shows its effects and goes back to its pool.
class DamagingProjectile : public Engine::Component, public IProjectile, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<DamagingProjectile>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                   Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<KelvoGameManager>> gameManager,
                   Engine::Optional<Engine::Ref<DamagingProjectileSettings>> settings);

    /// Launches it from where it stands; the owner is credited with the hits.
    virtual void Fire(Engine::Vector3 initialVelocity, Engine::Vector3 angularVel, float dmg,
                      Engine::Ref<IGameEntity> damageOwner);
    /// Held by the physics again, alive with full health and not flying; users that hold a projectile before
    /// they throw it call it too.
    virtual void Reset();
    /// Where it will be after the time, on a straight line.
    Engine::Vector3 GetPositionAfter(float seconds) const override;
    /// Hands the body to the engine's physics (a barrel an ally drops).
    void DisableKinematic();
    /// Destroys itself rather than being shot down, and so goes back to its pool.
    void Suicide();
    /// Goes back to its pool unseen, as if never picked up: no pieces, no fire, no sound (a thrower that dies
    /// with it in the hand).
    void Discard();

    bool isLaunched() const override { return m_IsLaunched; }
    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    GameFaction gameFaction() const override { return m_GameFaction; }
    float damage = -1;
    float gravity() const { return m_Gravity; }
    void gravity(float value) { m_Gravity = value; }
    bool diedBySuicide() const { return m_DiedBySuicide; }
    const Engine::Ref<Engine::GameObject>& bodyMesh() const { return m_Mesh; }
    const Engine::Ref<IGameEntity>& damageOwner() const { return m_DamageOwner; }
    const Engine::Vector3& velocity() const { return m_Velocity; }

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override;

    /// The share of its speed every enemy projectile flies at now.
    float speedScaling() const;

protected:
    virtual bool canBePooled() const;
    virtual void DoDamage(const Engine::Ref<Engine::Collider>& collider, Engine::Vector3 impactPoint,
                          Engine::Ref<DestroyablePart> part);
    virtual void OnDeath();
    /// One physics step of flight.
    virtual void Fly(float dt);
    void FixedUpdate() override;
    void Awake() override;
    void OnDestroy() override;
    /// Tests the way from here to the next position; true when something stopped it.
    bool Sweep(const Engine::Vector3& from, const Engine::Vector3& to);
    void StartReturnToPool();
    /// Hidden and on its way back to its pool.
    void Vanish();
    void Hide(bool hidden);

    Engine::Ref<Engine::Rigidbody> m_Rigidbody;
    Engine::Vector3 m_Velocity{0};
    Engine::Vector3 m_AngularVelocity{0};
    Engine::Ref<IGameEntity> m_DamageOwner;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<DamagingProjectileSettings> m_Settings;
    Engine::Ref<DestroyableObject> m_AttackTarget;
    bool m_IsLaunched = false;
    double m_TimeOfDeath = 0;

private:
    bool Accepts(const Engine::Collider& collider) const;
    static bool IsPartOf(const Engine::Collider& collider, const DestroyableObject* object);
    void OnHealthChanged(const std::optional<DamageInfo>& hit);
    void Contact(const Engine::Ref<Engine::Collider>& collider, Engine::Vector3 impactPoint);
    Engine::Task<> ReturnToPool();
    void ShowLaunchEffect();

    uint32_t m_DamageMask = 1u << 30;
    /// The sweep's radius: about the size of the body.
    float m_Radius = 0.15f;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Ref<Engine::GameObject> m_Mesh;
    Engine::Ref<Engine::SceneParticles> m_HitParticle;
    std::string m_Particle;
    std::string m_LaunchParticles;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_FlyingSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DestroyedSound;
    float m_Gravity = -5;
    GameFaction m_GameFaction = GameFaction::Enemies;
    bool m_DiedBySuicide = false;
    bool m_Discarded = false;
    std::unordered_set<const DestroyableObject*> m_HitObjects;
    Engine::Routine m_ReturningToPool;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
};

}  // namespace Kelvo
