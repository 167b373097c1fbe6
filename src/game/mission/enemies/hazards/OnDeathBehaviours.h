/*
 * Declares two behaviours that leave a hazard where a walker dies, each joined from BehaviourBase
 * and a plain struct with the numbers of its hazard. The struct describes its own fields into the
 * type of the behaviour, and OnZombieDied later passes them on to the rented controller.
 */
#pragma once
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class KelvoPool;

struct GasCloudSetup {
    // The rate before the walker's damage multiplier, which is applied at its death.
    float damagePerSecond = 1;
    float cloudRadius = 0.25f;
    float duration = 20;

    // A template on the final type, so that the inherited members are registered as fields of the
    // behaviour. T must derive from this struct or have members of the same names.
    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("damagePerSecond", &T::damagePerSecond)
            .Field("cloudRadius", &T::cloudRadius)
            .Field("duration", &T::duration);
    }
};

struct AcidPuddleSetup {
    float damagePerSecond = 1;
    float puddleRadius = 1;
    float duration = 10;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("damagePerSecond", &T::damagePerSecond)
            .Field("puddleRadius", &T::puddleRadius)
            .Field("duration", &T::duration);
    }
};

/// A walker that bursts into a poison cloud when it dies, with a hiss of gas.
class GasCloudOnDeathBehaviour : public BehaviourBase, public GasCloudSetup {
public:
    static void Describe(Engine::Type<GasCloudOnDeathBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);
    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;

protected:
    void OnZombieDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage) override;

private:
    // May be empty: the cloud then comes without a sound.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ReleaseGasSound;
    // May be empty until Initialize; if it still is at death, no cloud appears.
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
};

/// A walker that bursts into a puddle of acid that burns the other enemies standing in it.
class AcidPuddleOnDeathBehaviour : public BehaviourBase, public AcidPuddleSetup {
public:
    static void Describe(Engine::Type<AcidPuddleOnDeathBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool) { m_Pool = std::move(pool.value); }
    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;

protected:
    void OnZombieDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage) override;

private:
    // Tested at death as well, so a walker without a pool leaves no puddle.
    Engine::Ref<KelvoPool> m_Pool;
};

}  // namespace Kelvo
