#pragma once
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Kelvo {

class KelvoPool;
class StunTargetedGrenade;
class ThrowAnimationSupport;
class ThrowerBehaviourResources;
class WayPointPath;

/// The stun brute boss's grenade, its stops and throws, and how its armour grows back.
struct StunBruteBossSetup {
    float stunTime = 2;
    float explosionDamage = 2;
    float grenadeThrowSpeed = 1;
    bool calculateThrowSpeedByThrowAngle = true;
    float grenadeHealth = 100;
    float minStopTime = 1;
    float maxStopTime = 4;
    float attackMinTime = 5;
    float attackMaxTime = 10;
    float armorRegenerationTime = 5;
    float armorRegenerationPercentPerSecond = 10;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("stunTime", &T::stunTime)
            .Field("explosionDamage", &T::explosionDamage)
            .Field("grenadeThrowSpeed", &T::grenadeThrowSpeed)
            .Field("calculateThrowSpeedByThrowAngle", &T::calculateThrowSpeedByThrowAngle)
            .Field("grenadeHealth", &T::grenadeHealth)
            .Field("minStopTime", &T::minStopTime)
            .Field("maxStopTime", &T::maxStopTime)
            .Field("attackMinTime", &T::attackMinTime)
            .Field("attackMaxTime", &T::attackMaxTime)
            .Field("armorRegenerationTime", &T::armorRegenerationTime)
            .Field("armorRegenerationPercentPerSecond", &T::armorRegenerationPercentPerSecond);
    }
};

/// The path the stun brute boss walks, point after point; without one it walks to its attack point.
class StunBruteBossSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<StunBruteBossSpawnData>& type);
    const Engine::Ref<WayPointPath>& bossPathSupplier() const { return m_BossPathSupplier; }
    void bossPathSupplier(Engine::Ref<WayPointPath> path) { m_BossPathSupplier = std::move(path); }

private:
    Engine::Ref<WayPointPath> m_BossPathSupplier;
};

/// The armoured giant that walks its path, stops to face the player, and at random times holds up a stun grenade
/// and lobs it at the player; the grenade can be shot in its hand. Its armour grows back when left unhurt.
class StunBruteBossBehaviour : public BehaviourBase, public StunBruteBossSetup, public ISpawnSettableZombieBehaviour {
public:
    static void Describe(Engine::Type<StunBruteBossBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool) { m_Pool = std::move(pool.value); }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Deactivate() override;
    void Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;

    /// Where the next walk leads: the next waypoint reachable on the mesh, or the boss's own place.
    Engine::Vector3 GetTargetPosition();
    double attackTime() const { return m_AttackTime; }
    int currentWaypointIndex() const { return m_CurrentWaypointIndex; }
    int throws() const { return m_Throws; }
    /// The grenade in its hand between the rent and the throw: part of the boss, and the player's to shoot.
    const Engine::Ref<StunTargetedGrenade>& heldGrenade() const { return m_HeldGrenade; }

    static constexpr const char* kStop = "Stop";
    static constexpr const char* kThrow = "StopAndThrowGrenade";

protected:
    Engine::Task<> NavigationRoutine() override;

private:
    Engine::Task<> Stop();
    Engine::Task<> StopAndThrowGrenade();
    Engine::Task<> TurnToPlayer();
    Engine::Task<> ArmorRegeneration();
    void Throw(const Engine::Ref<StunTargetedGrenade>& grenade);
    void OnHealthChanged(const std::optional<DamageInfo>& hit);
    void DrawAttackTime();
    bool ThrowTimeHasCome() const;
    void SwitchTo(const char* name);

    Engine::Ref<ThrowAnimationSupport> m_ThrowAnimation;
    Engine::Ref<ThrowerBehaviourResources> m_Resources;
    Engine::Ref<StunBruteBossSpawnData> m_SpawnData;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<StunTargetedGrenade> m_HeldGrenade;
    Engine::Routine m_ArmorRegeneration;
    float m_ObjectGravity = -9;
    float m_ObjectTimeToReachTarget = 2;
    double m_AttackTime = 0;
    double m_ArmorRegenerationTime = 0;
    int m_CurrentWaypointIndex = 0;
    int m_Throws = 0;
};

}  // namespace Kelvo
