#pragma once
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Kelvo {

class KelvoPool;
class StunGrenade;
class ThrowAnimationSupport;
class ThrowerBehaviourResources;

/// The elite brute's grenade and how long it walks between throws.
struct EliteBruteSetup {
    float stunTime = 2;
    float explosionDamage = 2;
    float grenadeThrowSpeed = 1;
    bool calculateThrowSpeedByThrowAngle = true;
    float grenadeHealth = 100;
    float minStop = 1;
    float maxStop = 4;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("stunTime", &T::stunTime)
            .Field("explosionDamage", &T::explosionDamage)
            .Field("grenadeThrowSpeed", &T::grenadeThrowSpeed)
            .Field("calculateThrowSpeedByThrowAngle", &T::calculateThrowSpeedByThrowAngle)
            .Field("grenadeHealth", &T::grenadeHealth)
            .Field("minStop", &T::minStop)
            .Field("maxStop", &T::maxStop);
    }
};

/// A walker that stops now and then on its way to lob a stun grenade just short of the player. The grenade can be
/// shot in its hand; then the brute takes its pause and walks on.
class EliteBruteBehaviour : public BehaviourBase, public EliteBruteSetup {
public:
    static void Describe(Engine::Type<EliteBruteBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool) { m_Pool = std::move(pool.value); }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;
    double throwTime() const { return m_ThrowTime; }
    /// The grenade in the brute's hand between its rent and its throw; none otherwise.
    const Engine::Ref<StunGrenade>& heldGrenade() const { return m_HeldGrenade; }

    static constexpr const char* kThrow = "Throw";

protected:
    Engine::Task<> NavigationRoutine() override;

private:
    Engine::Task<> ThrowState();
    Engine::Task<> Pause();
    void Throw(const Engine::Ref<StunGrenade>& grenade);
    void DrawThrowTime();

    Engine::Ref<ThrowAnimationSupport> m_ThrowAnimation;
    Engine::Ref<ThrowerBehaviourResources> m_Resources;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<StunGrenade> m_HeldGrenade;
    double m_ThrowTime = 0;
};

}  // namespace Kelvo
