#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Engine {
struct Collision;
}

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class AttackTarget;
class CollisionTrigger;
class DamagingProjectileMissile;
class IGameEntity;
class IKillableEntity;
class JetPackerAnimator;
class ParticlesSystem;
class PooledParticle;
class RandomMovementPointAssigner;
class RandomWaypointArea;
class ZombieMovementFlying;
class ZombieSounds;

/// The tuning of a jet packer: how long it hovers between shots, how fast its missiles leave, how it flies in.
class JetPackerBehaviourSetup : public BehaviourSetup {
public:
    static void Describe(Engine::Type<JetPackerBehaviourSetup>& type);
    float minAttackTime = 5;
    float maxAttackTime = 7;
    float missileSpeed = 3;
    float arrivalSpeedMod = 2;
    float arrivalAccel = 4;
    float flyAccel = 2;
    float strafeProb = 0.15f;
};

/// A spawn point's area in which its jet packers pick their hovering spots.
class JetPackerSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<JetPackerSpawnData>& type);
    /// Gives the point an area of its own when it has none.
    void Create(Engine::Object& dataAssigner) override;
    Engine::Ref<RandomWaypointArea> attackArea;
};

/// The jet packer's missile, the burst of its falling body and its death cry.
class JetPackerBehaviourResources : public ZombieBehaviourResources {
public:
    static void Describe(Engine::Type<JetPackerBehaviourResources>& type);
    Engine::Task<> Load() override;
    void Unload() override;
    std::vector<Tarnwick::Core::ObjectPoolingRequest> GetPoolingRequests() const override;
    std::vector<Engine::AssetReference> CollectAssets() const override;
    /// Nothing when the pool has none left.
    Engine::Ref<DamagingProjectileMissile> RentMissile(KelvoPool& pool) const;
    void missile(Engine::AssetReference asset) { m_Missile = std::move(asset); }

    /// The burst shown where the falling body strikes: a pooled particle of the scene's particle system.
    Engine::Ref<PooledParticle> deathParticlePrefab;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> deathSound;

private:
    Engine::AssetReference m_Missile;
};

/// An enemy with a jet pack: it walks in, takes off, flies to a spot near the player and hovers there, firing
/// missiles and moving to a new spot between shots. Hurt, it may strafe to another spot at once; badly hurt, it
/// may land once and come on foot before it takes off again. Where the enemies make for a zone it flies there,
/// lands and walks in. Killed in the air, its body bursts where it first strikes something.
class JetPackerBehaviour : public ZombieBehaviourWithSpawnDataOf<JetPackerBehaviourSetup, JetPackerSpawnData> {
public:
    static void Describe(Engine::Type<JetPackerBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particlesSystem,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);
    ~JetPackerBehaviour() override;

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Deactivate() override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;
    void OnDamaged(const DamageInfo& damage) override;

    const Engine::Vector3& targetPosition() const { return m_TargetPosition; }
    bool tookDefendAction() const { return m_TookDefendAction; }
    float defendActionTreshold() const { return m_DefendActionTreshold; }
    const Engine::Ref<RandomMovementPointAssigner>& pointAssigner() const { return m_PointAssigner; }
    /// Tuning of this copy: a boss's copy holds the boss's.
    JetPackerBehaviourSetup& jetSetup() { return *m_Setup; }

    static constexpr const char* kAfterSpawn = "AfterSpawn";
    static constexpr const char* kAirNavigation = "AirNavigation";
    static constexpr const char* kFlyAndAttack = "FlyAndAttackRoutine";
    static constexpr const char* kSwitchPosition = "SwitchPositionImmediately";
    static constexpr const char* kLand = "Land";
    static constexpr const char* kGroundNavigation = "GroundNavigation";
    static constexpr const char* kGoToArea = "GoToArea";

protected:
    /// The hovering fight, for ever: a shot, a new spot, a look at the target.
    virtual Engine::Task<> FlyAndAttackRoutine();
    void SwitchToFlyAndAttack();
    /// Searches until a spot is found and claimed; the result is `targetPosition`.
    Engine::Task<> FindAttackPosition(bool fly, bool evade);
    Engine::Task<> LookAtTargetFor(float waitTime);
    /// Sends the movement to the spot found last.
    void FlyToTarget();
    /// Holds one of the attack target's farthest points.
    void GetAttackPoint();
    /// The attack target's owner's centre, where missiles aim.
    Engine::Vector3 AimPoint() const;
    bool IsFlyingFight() const { return InState(kFlyAndAttack); }
    const Engine::Ref<JetPackerAnimator>& jetPackerAnimator() const { return m_JetPackerAnimator; }
    const Engine::Ref<ZombieMovementFlying>& flyMovement() const { return m_FlyMovement; }
    const Engine::Ref<AttackTarget>& attackTarget() const { return m_AttackTarget; }
    const Engine::Ref<JetPackerBehaviourResources>& resources() const { return m_Resources; }
    /// Stops listening for the body's collisions: it will not burst.
    void UnsubscribeRagdollCollision();

private:
    Engine::Task<> AfterSpawn();
    Engine::Task<> FlyUp();
    Engine::Task<> AirNavigation();
    Engine::Task<> NavigationRoutine(bool fly);
    Engine::Task<> SwitchPositionImmediately();
    Engine::Task<> Land();
    Engine::Task<> GroundNavigation();
    Engine::Task<> GoToArea();
    Engine::Vector3 PickRandomPosition(Engine::Vector3 offset, bool evade);
    void ShootMissile();
    Engine::Quaternion LookingAtTarget() const;
    Engine::Vector3 AttackTargetPosition() const;
    void OnDeath(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    void OnRagdollCollision(const Engine::Collision& collision);
    void Unsubscribe();
    void SetStepsSound(bool play) const;

    Engine::Ref<JetPackerBehaviourResources> m_Resources;
    Engine::Ref<RandomMovementPointAssigner> m_PointAssigner;
    float m_MissileGravity = -1;
    Engine::Ref<JetPackerAnimator> m_JetPackerAnimator;
    Engine::Ref<AttackTarget> m_AttackTarget;
    Engine::Ref<ZombieMovementFlying> m_FlyMovement;
    float m_AttackRange = 0;
    Engine::Vector3 m_TargetPosition{0};
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<ZombieSounds> m_ZombieSounds;
    Engine::Weak<CollisionTrigger> m_CollisionTrigger;
    bool m_TookDefendAction = false;
    float m_DefendActionTreshold = 0.5f;
};

}  // namespace Kelvo
