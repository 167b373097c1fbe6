#pragma once
#include <array>
#include <map>
#include <set>

#include "engine/assets/AssetReference.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"

namespace Kelvo {

class LaserBeamMonstrosity;
class SpiderTitanAnimator;

/// The beam and buff that mark an empowered enemy.
class TitanBehaviourMonstrosityResources : public ZombieBehaviourResources {
public:
    static constexpr const char* kNameInPool = "MonstrosityLaserBeam";
    static void Describe(Engine::Type<TitanBehaviourMonstrosityResources>& type);

    /// The laser strikes the target from the sky.
    void ShowMonstrosityLaserBeam(const Zombie& target, KelvoPool& pool) const;
    void ShowMonstrosityBuffEffect(ParticlesSystem& particles, const Engine::Ref<Zombie>& target, float lifeTime);
    void HideMonstrosityBuffEffect(const Zombie& target);

private:
    Engine::Ref<PooledParticle> m_MonstrosityBuffParticle;
    Engine::Ref<LaserBeamMonstrosity> m_LaserBeamMonstrosity;
    std::map<const Zombie*, Engine::Ref<PooledParticle>> m_BuffParticles;
};

/// The monstrosity's tuning; each level's row may retune it.
class TitanMonstrositySetupData : public BehaviourSetup {
public:
    static void Describe(Engine::Type<TitanMonstrositySetupData>& type);
    float damageTriggerAmount = 1000;
    int32_t maxZombieCount = 3;
    float zombieStatsIncrease = 0.3f;
    std::vector<float> zombieSizeIncreases{0.3f, 0.3f, 0.3f};
    float duration = 10;
    float titanHealthCost = 100;
    float speedMultiplier = 0.7f;
};

/// A titan that does not fight itself: the damage the heroes deal it fills its rage, and full rage costs it some
/// health and empowers up to three other enemies for a while (healthier, bigger, faster, another element), each
/// struck by a beam from the sky.
class TitanBehaviourMonstrosity : public TitanBaseBehaviourOf<TitanMonstrositySetupData, TitanSpawnData> {
public:
    static constexpr float kRageBarCooldown = 0.5f;
    static constexpr const char* kDoNothing = "DoNothing";
    static constexpr const char* kEmpowering = "ApplyingMonstrosityToZombies";

    static void Describe(Engine::Type<TitanBehaviourMonstrosity>& type);
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> events,
                   Engine::Optional<Engine::Ref<ParticlesSystem>> particles);
    ~TitanBehaviourMonstrosity() override;

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    /// Keeps its kind's stun, heal and push rules and stands where it landed.
    void Activate() override;
    void Deactivate() override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;

    float actualRageValue() const { return m_ReceivedPartyDamage; }
    float maxRageValue() const { return setup().damageTriggerAmount; }
    bool isEnraged() const;
    const std::vector<Engine::Ref<Zombie>>& registeredZombies() const { return m_Zombies; }
    bool IsBuffed(const Zombie& zombie) const;

protected:
    void SetProgressReporter() override;

private:
    /// One empowered enemy, with what to give back when the empowerment ends.
    struct Target {
        Engine::Weak<Zombie> zombie;
        const Zombie* key = nullptr;
        float maxHealthBefore = 0;
        float scaleBefore = 1;
        int batch = 0;
    };

    Engine::Task<> DoNothing();
    Engine::Task<> ApplyingMonstrosityToZombies();
    Engine::Task<> RemoveMonstrosityBuff(int batch, float duration);
    void Empower(const Engine::Ref<Zombie>& zombie, int batch);
    void Register(const Engine::Ref<Zombie>& zombie);
    void UnRegister(const Engine::Ref<Zombie>& zombie);
    void OnAlienSpawned(const Engine::Ref<Zombie>& zombie);
    void OnRegisteredDead(const Engine::Ref<DestroyableObject>& body, const DamageInfo& hit);
    void OnTitanHealthChanged(const std::optional<DamageInfo>& hit);
    void Unsubscribe();

    float m_ZombieVisualSizeChangeDuration = 0.5f;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<SpiderTitanAnimator> m_TitanAnimator;
    Engine::Ref<TitanBehaviourMonstrosityResources> m_Resources;
    std::vector<Engine::Ref<Zombie>> m_Zombies;
    std::vector<Target> m_BuffedZombies;
    float m_ReceivedPartyDamage = 0;
    int m_Batches = 0;
    Engine::Weak<DestroyableObject> m_TitanBody;
};

}  // namespace Kelvo
