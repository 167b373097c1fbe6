#pragma once
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Kelvo {

class DamageExplosion;
class ParticlesSystem;

/// The blast numbers of a kamikaze: one for blowing itself up at the player, one for being shot down, and the two
/// rates at which either blast hurts the player's side and the enemies.
struct KamikazeSetup {
    float primaryDamage = 0;
    float secondaryDamage = 0;
    float minorDamage = 0;
    float majorDamage = 0;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("primaryDamage", &T::primaryDamage)
            .Field("secondaryDamage", &T::secondaryDamage)
            .Field("minorDamage", &T::minorDamage)
            .Field("majorDamage", &T::majorDamage);
    }
};

/// A walker that blows itself up where it would strike, and blows up too when it is killed. Reaching the player,
/// its blast hurts the player's side at the major rate and other enemies at the minor one; shot down, the other
/// way round.
class KamikazeBehaviour : public BehaviourBase, public KamikazeSetup {
public:
    static void Describe(Engine::Type<KamikazeBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles) {
        m_Particles = std::move(particles.value);
    }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    float explosionRadius() const { return m_ExplosionRadius; }
    const Engine::Ref<DamageExplosion>& explosive() const { return m_Explosive; }

    static constexpr float kExplosionRadius = 4;

protected:
    void PerformAttack() override;
    void OnZombieDied(const Engine::Ref<IGameEntity>& entity, const DamageInfo& damage) override;

private:
    Engine::Ref<DamageExplosion> m_Explosive;
    Engine::Ref<ParticlesSystem> m_Particles;
    float m_ExplosionRadius = kExplosionRadius;
};

}  // namespace Kelvo
