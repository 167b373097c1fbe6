/*
 * Runs a rocket titan's attack as an endless coroutine: a first delay, then bursts of missiles
 * with a random pause after each. Activation enters that state once the base titan has been
 * activated. The loop is a template over the setup type, so another titan kind can reuse it with
 * its own tuning, as long as that setup has the same timing and count fields. Each missile goes
 * through one free function, which takes the titan, tuning, animator, pool and template as
 * arguments.
 */
#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/core/Random.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class DamagingProjectileGuidedMissile;
class MissionSetting;

/// The tuning of a titan that fires bursts of guided missiles; each level's row may retune it.
class TitanRocketSetupData : public BehaviourSetup {
public:
    static void Describe(Engine::Type<TitanRocketSetupData>& type) {
        type.Name("Kelvo::TitanRocketSetupData").Base<BehaviourSetup>();
        DescribeFields(type);
    }
    // Fields are named through T, so a setup derived from this one can register them under its own
    // type.
    template <class T>
    static void DescribeFields(Engine::Type<T>& type) {
        type.Field("minAttackTime", &T::minAttackTime)
            .Field("maxAttackTime", &T::maxAttackTime)
            .Field("missileSpeed", &T::missileSpeed)
            .Field("missileDamage", &T::missileDamage)
            .Field("minMissleCount", &T::minMissleCount)
            .Field("maxMissleCount", &T::maxMissleCount)
            .Field("projectileHealth", &T::projectileHealth);
    }
    // The pause after a burst is drawn anew between these two, in seconds.
    float minAttackTime = 5;
    float maxAttackTime = 7;
    float missileSpeed = 3;
    float missileDamage = 100;
    // With the defaults 2 and 4 a burst has two or three missiles.
    int32_t minMissleCount = 2;
    /// Exclusive: a burst has fewer missiles than this.
    int32_t maxMissleCount = 4;
    // Becomes the maximum health of the missile's own body when it is fired.
    float projectileHealth = 120;
};

/// The rocket titan's missile template, pooled for the mission.
class TitanBehaviourRocketResources : public ZombieBehaviourResources {
public:
    static void Describe(Engine::Type<TitanBehaviourRocketResources>& type) {
        type.Name("Kelvo::TitanBehaviourRocketResources")
            .Base<ZombieBehaviourResources>()
            .Field("missile", &TitanBehaviourRocketResources::m_Missile);
    }
    // The same reference is collected here, requested for the pool and used as the key in
    // RentMissile, so the three must stay in step.
    std::vector<Engine::AssetReference> CollectAssets() const override { return {m_Missile}; }
    std::vector<Tarnwick::Core::ObjectPoolingRequest> GetPoolingRequests() const override;
    /// None when the pool is empty.
    Engine::Ref<DamagingProjectileGuidedMissile> RentMissile(KelvoPool& pool) const;

private:
    Engine::AssetReference m_Missile;
};

/// Fires one missile of a rocket titan from a random launcher at the centre of what the enemies attack.
void ShootTitanMissile(const Zombie& titan, const TitanRocketSetupData& setup, const SpiderTitanAnimator* animator,
                       KelvoPool& pool, const TitanBehaviourRocketResources& resources, const MissionSetting* setting);

/// A titan that fires bursts of guided missiles at what the enemies attack, each on a curve that swings out
/// and comes down on the target from above.
template <class TSetup>
class TitanBehaviourRocketOf : public TitanBaseBehaviourOf<TSetup, TitanSpawnData> {
public:
    // Seconds from the start of the shooting state, so entering the state again waits again.
    static constexpr float kFirstBurstDelay = 3;
    // Seconds between missiles: a burst of three leaves within 0.14 s. The wait also follows the
    // last missile, so it adds to the pause between bursts.
    static constexpr float kMissileInterval = 0.07f;

    // The resources field is private to the template, so a derived kind registers it through here,
    // passing its own type. The setup is then described by T's DescribeSetup.
    template <class T>
    static void DescribeRocket(Engine::Type<T>& type) {
        type.Field("rocketResources", &TitanBehaviourRocketOf::m_Resources);
        T::DescribeSetup(type);
    }
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> events) {
        this->ConstructTitan(std::move(spawner), std::move(events));
    }
    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override {
        TitanBaseBehaviour::Initialize(zombie, animator, skin);
        // With another kind of animator this stays null, and the missiles leave from the titan's
        // back.
        m_TitanAnimator = animator.template As<SpiderTitanAnimator>();
    }
    void Activate() override {
        // The base goes first, so the shooting state is the last one set during activation.
        TitanBaseBehaviour::Activate();
        StartShooting();
    }
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override {
        auto resources = TitanBaseBehaviour::GetResources();
        if (m_Resources) resources.push_back(m_Resources);
        return resources;
    }

protected:
    void StartShooting() {
        this->SwitchState({"ShootingBehaviour", [this] { return ShootingBehaviour(); }});
    }
    void ShootMissile() {
        auto owner = this->zombie();
        // Without an owner, pools or resources the missile is skipped, but the burst keeps its
        // timing. A null animator is allowed.
        if (owner && this->pools() && m_Resources)
            ShootTitanMissile(*owner, this->setup(), m_TitanAnimator.get(), *this->pools(), *m_Resources,
                              this->missionSettings().get());
    }
    const Engine::Ref<SpiderTitanAnimator>& titanAnimator() const { return m_TitanAnimator; }

private:
    // The loop has no exit of its own; it lasts until the state's task is dropped. The setup is
    // read again in each round, so changed tuning takes effect from the next burst or pause.
    Engine::Task<> ShootingBehaviour() {
        co_await Engine::Wait::Seconds(kFirstBurstDelay);
        for (;;) {
            const int count =
                Engine::Random::Shared().Range(this->setup().minMissleCount, this->setup().maxMissleCount);
            for (int i = 0; i < count; ++i) {
                ShootMissile();
                co_await Engine::Wait::Seconds(kMissileInterval);
            }
            co_await Engine::Wait::Seconds(
                Engine::Random::Shared().Range(this->setup().minAttackTime, this->setup().maxAttackTime));
        }
    }

    Engine::Ref<TitanBehaviourRocketResources> m_Resources;
    Engine::Ref<SpiderTitanAnimator> m_TitanAnimator;
};

/// The plain rocket titan.
class TitanBehaviourRocket : public TitanBehaviourRocketOf<TitanRocketSetupData> {
public:
    static void Describe(Engine::Type<TitanBehaviourRocket>& type) {
        type.Name("Kelvo::TitanBehaviourRocket").Base<TitanBaseBehaviour>();
        DescribeRocket(type);
    }
};

}  // namespace Kelvo
