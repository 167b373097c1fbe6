#pragma once
#include <string>

#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class DamageEffects;
class KelvoPool;
class ParticlesSystem;
class PooledParticle;

/// What a bloater shows and sounds: its own splash on every hit, and the burst of its death.
class BloaterBehaviourResources : public ZombieBehaviourResources {
public:
    static void Describe(Engine::Type<BloaterBehaviourResources>& type) {
        type.Name("Kelvo::BloaterBehaviourResources")
            .Base<ZombieBehaviourResources>()
            .Field("hitParticle", &BloaterBehaviourResources::hitParticlePrefab)
            .Field("deathSound", &BloaterBehaviourResources::deathSound);
    }
    /// The scene's pooled particle, by name.
    std::string hitParticlePrefab;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> deathSound;
};

/// How much a bloater's puddle heals, and for how long it lies.
struct BloaterSetup {
    float healPerSec = 0.05f;
    float healLength = 10;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("healPerSec", &T::healPerSec).Field("healLength", &T::healLength);
    }
};

/// A swollen walker: it attacks only from places more than 2.5 m off the player, the others give way to it, and
/// when it dies it bursts (arms and head come off) into a puddle that heals the enemies stepping in.
class BloaterBehaviour : public BehaviourBase, public BloaterSetup {
public:
    static void Describe(Engine::Type<BloaterBehaviour>& type);
    ~BloaterBehaviour() override;
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<KelvoPool>> pool);

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;
    void LeaveFormation() override;
    /// The far attack points only.
    static bool IsFarEnough(const AttackTargetPoint& point);

protected:
    std::function<bool(const AttackTargetPoint&)> attackPointsFilter() const override { return IsFarEnough; }
    void OnZombieDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage) override;

private:
    /// Its splash goes first among the enemy's hit effects, for hits of every kind.
    void AddDamageEffect(Zombie& zombie);
    void RemoveDamageEffect();

    Engine::Ref<BloaterBehaviourResources> m_Resources;
    Engine::Ref<ParticlesSystem> m_Particles;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<KelvoPool> m_Pool;
    /// The effects list that holds the splash this copy added, and the splash itself.
    Engine::Weak<DamageEffects> m_DamageEffects;
    Engine::Ref<PooledParticle> m_DamageEffect;
};

}  // namespace Kelvo
