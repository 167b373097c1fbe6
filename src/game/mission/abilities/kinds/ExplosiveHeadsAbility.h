#pragma once
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/weapons/WeaponBase.h"

namespace Kelvo {

class AlienTargeting;
class AutoPlay;
class DamageExplosion;
class ParticlesSystem;
class PooledParticle;
class Zombie;
class ZombieSpawner;

/// For a while every headshot of the player's weapon may blow the head apart: with the item's chance a blast goes
/// off at the hit and hurts what stands around it, never the player's side. Every enemy hit meanwhile dies in
/// pieces, and every head on the field, and of those that come, wears a marker.
class ExplosiveHeadsAbility : public DurationAbility<ExplosiveHeadsSetup> {
public:
    static void Describe(Engine::Type<ExplosiveHeadsAbility>& type) {
        type.Name("Kelvo::ExplosiveHeadsAbility").Base<AbstractAbility>();
    }
    ExplosiveHeadsAbility() { m_Category = AbilityCategory::Support; }
    AbilityCategory category() const override { return AbilityCategory::Support; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

    /// What the effect does with the hits of one shot of the player's weapon.
    void EntitiesHit(const WeaponBase::HitTable& hits);
    void SpawnerOnAlienSpawned(const Engine::Ref<Zombie>& zombie);
    /// Starts and ends the effect at once.
    void StartAbility();
    void RevertChanges();

    bool activeEffect() const { return m_ActiveEffect; }
    float probability() const { return m_Probability; }
    const Engine::Ref<DamageExplosion>& explosion() const { return m_Explosion; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    void OnDestroy() override;
    Engine::Task<> StartAbilityWithDelay(Engine::Routine hands);
    Engine::Task<> ReturnToNormal();

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<PooledParticle> m_HeadParticle;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Ref<PooledParticle> m_Particle;
    /// The weapon the effect listens to, which may go before the effect ends.
    Engine::Weak<WeaponBase> m_Weapon;
    float m_Probability = 0;
    bool m_ActiveEffect = false;
    float m_Damage = 0;
};

}  // namespace Kelvo
