#pragma once
#include "engine/core/Ref.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "game/mission/effects/damage/DamageEffects.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class MissionEndedEvent;
class PlayerController;
class ParticlesSystem;
class PooledParticle;
class SpawnProviderTitan;
class WayPointPath;
class ZombieSpawner;

/// Turns a titan's lethal hits into level-ups: a hit that would empty its health bar raises its level and
/// refills the bar from the next level's row, whose setup text also retunes the behaviour. It sums the damage
/// that reached the titan.
class TitanDamage : public Engine::Component {
public:
    static constexpr int kPriority = 202;
    static void Describe(Engine::Type<TitanDamage>& type);

    /// Binds the tracker to the titan for a new life, at level 0 with the first row's full health.
    void Begin(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieBehaviour> behaviour,
               Engine::Ref<SpawnProviderTitan> provider);
    int level() const { return m_Level; }
    float dealtDamage() const { return m_DealtDamage; }
    Engine::Ref<Zombie> zombie() const { return m_Zombie.Lock(); }
    /// The fight's provider, which times the waves; none outside a titan fight's spawning.
    const Engine::Ref<SpawnProviderTitan>& spawnProvider() const { return m_SpawnProviderTitan; }

private:
    void SetupDifficulty();
    DamageInfo DoNotDie(DamageInfo info);

    Engine::Weak<Zombie> m_Zombie;
    Engine::Weak<ZombieBehaviour> m_Behaviour;
    Engine::Ref<SpawnProviderTitan> m_SpawnProviderTitan;
    float m_DealtDamage = 0;
    int m_Level = 0;
};

/// A titan's behaviour, by which other code finds its damage tracker.
class ITitanBehaviour {
public:
    virtual ~ITitanBehaviour() = default;
    virtual const Engine::Ref<TitanDamage>& titanDamage() const = 0;
};

/// What a titan's spawn point tells it: the waypoints it wanders between.
class TitanSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<TitanSpawnData>& type) {
        type.Name("Kelvo::TitanSpawnData")
            .Base<IZombieBehaviourSpawnData>()
            .Field("bossWaypoints", &TitanSpawnData::bossWaypoints);
    }
    Engine::Ref<WayPointPath> bossWaypoints;
};

/// The arrival and departure show on a titan's skin: it drops from the sky with a burst and a camera shake, and
/// after a lost fight leaps up and away.
class TitanEffect : public Engine::Component {
public:
    static void Describe(Engine::Type<TitanEffect>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                   Engine::Optional<Engine::Ref<PlayerController>> player);

    void Play(const Engine::Ref<Zombie>& zombie);
    void FlyAwayParticles(const Engine::Ref<Zombie>& zombie);
    void FlyAwayAnimation(const Engine::Ref<Zombie>& zombie);

private:
    Engine::Ref<PooledParticle> ShowSpawnParticle(const Zombie& zombie, Engine::Vector3 position) const;
    void UseDamageParticle(const Zombie& zombie);

    Engine::Ref<PooledParticle> m_SpawnParticle;
    Engine::Ref<PooledParticle> m_DamageParticle;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PlayerController> m_PlayerController;
};

/// What every titan shares: it runs only in a titan mission, cannot die (its tracker levels it up instead), hands
/// the HUD its reporter, lands with its show, may wander between its spawn point's waypoints, and flies off when
/// the player wins.
class TitanBaseBehaviour : public ZombieBehaviour, public ITitanBehaviour {
public:
    static void Describe(Engine::Type<TitanBaseBehaviour>& type) {
        type.Name("Kelvo::TitanBaseBehaviour").Base<ZombieBehaviour>();
    }
    ~TitanBaseBehaviour() override;

    /// Fails outside a titan mission.
    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    /// No stun, heal or push, and the wandering starts.
    void Activate() override;
    const Engine::Ref<TitanDamage>& titanDamage() const override { return m_TitanDamage; }

protected:
    void ConstructTitan(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                        Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> events);
    virtual void SetProgressReporter();
    virtual const TitanSpawnData* titanSpawnData() const { return nullptr; }
    /// The next waypoint, round and round.
    Engine::Vector3 GetDestinationPosition();
    const Engine::Ref<ZombieSpawner>& spawner() const { return m_Spawner; }

private:
    Engine::Task<> RandomMovement();
    Engine::Task<> JumpUp();
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void KeepDamageEffects(const Zombie& zombie);
    void RestoreDamageEffects();

    Engine::Ref<TitanDamage> m_TitanDamage;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Disposable m_Disposable;
    Engine::Ref<TitanEffect> m_SpawnEffect;
    int m_CurrentWaypointIndex = 0;
    /// The pooled enemy's own hit effects, which the landing show replaces for this life only.
    Engine::Weak<DamageEffects> m_DamageEffects;
    std::vector<DamageEffects::DamageEffect> m_AuthoredDamageEffects;
};

/// A titan with a setup of its own kind and its spawn data.
template <class TSetup, class TSpawnData>
class TitanBaseBehaviourOf : public ZombieBehaviourWithSpawnDataOf<TSetup, TSpawnData, TitanBaseBehaviour> {
protected:
    const TitanSpawnData* titanSpawnData() const override { return this->m_SpawnData.get(); }
};

}  // namespace Kelvo
