#pragma once
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/abilities/IScalableAbility.h"
#include "game/mission/weapons/WeaponBase.h"

namespace Engine {
class Container;
}

namespace Kelvo {

class AbilityController;
class AlienTargeting;
class AutoPlay;
class DamageExplosion;
class FrenzyAbilityItem;
class FrenzyExplosiveAbilityItem;
class KelvoPool;
class ParticlesSystem;
class PoisonFrenzyAbilityItem;
class PooledParticle;
class WeaponFrenzyEffect;

/// A rage of the player's weapon for the ability's time: after the stim pack it fires faster, needs no
/// ammunition and flashes red and larger, and the screen's edges glow in the setup's colour. Whatever ends it,
/// its time or the mission, the weapon is given back as it was.
template <class TSetup, class TItem>
class FrenzyAbilityOf : public DurationAbility<TSetup>, public IFrenzyAbility {
public:
    FrenzyAbilityOf() { this->m_Category = AbilityCategory::Support; }
    AbilityCategory category() const override { return AbilityCategory::Support; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;
    void Scale(float scale) override { m_FireRate *= scale; }
    bool effectIsActive() const override { return m_EffectIsActive; }

    float fireRate() const { return m_FireRate; }
    float frenzyDuration() const { return m_Duration; }
    /// Starts the rage at once; the hands' wait is the caller's.
    virtual void OnAbilityStart();
    /// Ends the rage at once.
    virtual void RevertChanges();

protected:
    Engine::Task<> LoadResourcesAsync() override;
    /// The entity the extra hits are credited to: the hero's controller, else the ability.
    Engine::Ref<IGameEntity> heroSide();
    /// The weapon whose hits the kind hears, kept so that the same one is let go.
    Engine::Ref<WeaponBase> m_HitWeapon;

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<TItem> m_AbilityItem;
    Engine::Ref<WeaponFrenzyEffect> m_FrenzyWeaponEffect;
    bool m_EffectIsActive = false;

private:
    void OnDestroy() override;
    Engine::Task<> StartAbilityWithDelay(Engine::Routine hands);

    float m_FireRate = 1;
    float m_Duration = 0;
};

/// The plain frenzy.
class FrenzyAbility : public FrenzyAbilityOf<FrenzySetup, FrenzyAbilityItem> {
public:
    static void Describe(Engine::Type<FrenzyAbility>& type) {
        type.Name("Kelvo::FrenzyAbility").Base<AbstractAbility>();
    }
};

/// A frenzy whose hits may each blow up, by the item's chance, hurting enemies only.
class ExplosiveFrenzyAbility : public FrenzyAbilityOf<FrenzyExplosiveSetup, FrenzyExplosiveAbilityItem> {
public:
    static void Describe(Engine::Type<ExplosiveFrenzyAbility>& type) {
        type.Name("Kelvo::ExplosiveFrenzyAbility").Base<AbstractAbility>();
    }
    void Construct(Engine::Ref<Engine::Container> container);
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    bool CanBeUsedByAutoPlay() override;
    void OnAbilityStart() override;
    void RevertChanges() override;
    void OnEntitiesHit(const WeaponBase::HitTable& hits);
    const Engine::Ref<DamageExplosion>& explosion() const { return m_Explosion; }
    float probability() const { return m_Probability; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    void EnsureExplosion();

    Engine::Ref<PooledParticle> m_ParticlePrefab;
    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Ref<Engine::Container> m_DiContainer;
    float m_Probability = 0;
};

/// A frenzy whose hits poison for the setup's time; a renewed hit renews the poison.
class PoisonFrenzyAbility : public FrenzyAbilityOf<PoisonFrenzySetup, PoisonFrenzyAbilityItem> {
public:
    static void Describe(Engine::Type<PoisonFrenzyAbility>& type) {
        type.Name("Kelvo::PoisonFrenzyAbility").Base<AbstractAbility>();
    }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    bool CanBeUsedByAutoPlay() override;
    void OnAbilityStart() override;
    void RevertChanges() override;
    void EntitiesHit(const WeaponBase::HitTable& hits);

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    Engine::Ref<PooledParticle> m_HitParticlePrefab;
    float m_Damage = 0;
};

}  // namespace Kelvo
