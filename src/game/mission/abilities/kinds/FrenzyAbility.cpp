/*
 * Gives the player's weapon a timed frenzy, with one shared template and two variants that add
 * blasts or poison to its hits. The template carries a use through: animation, instant reload,
 * OnAbilityStart, a wait, then RevertChanges. The variants extend these last two steps, calling
 * the shared one first and then adding or removing their own handler on the weapon's hit event.
 * m_EffectIsActive marks a running effect, so that a restart or the ability's destruction can undo
 * it. Hits are credited to the entity that heroSide returns.
 */
#include "game/mission/abilities/kinds/FrenzyAbility.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/effects/WeaponTemporaryEffects.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"

namespace Kelvo {

KELVO_REGISTER(FrenzyAbility);
KELVO_REGISTER(ExplosiveFrenzyAbility);
KELVO_REGISTER(PoisonFrenzyAbility);

namespace {
/// A frenzy's particle template, added to the particles' pools unless one is there.
Engine::Ref<PooledParticle> LoadFrenzyParticle(const Engine::AssetReference& reference,
                                               const Engine::Ref<ParticlesSystem>& particles) {
    auto loaded = reference.Load<Engine::GameObject>();
    auto particle = loaded ? loaded->GetComponent<PooledParticle>() : Engine::Ref<PooledParticle>();
    if (!particle) {
        // An unset key is a valid choice and passes silently; only a key that should have led to a
        // particle is logged. Both cases return an empty reference, which the callers test before
        // showing anything.
        if (reference.IsValidKey()) Engine::Log::Error("Frenzy: {} carries no particle", reference.key);
        return {};
    }
    if (particles && !particles->ContainsParticlePool(particle)) particles->AddPooledParticleToPool(particle);
    return particle;
}
}  // namespace

template <class TSetup, class TItem>
void FrenzyAbilityOf<TSetup, TItem>::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                          Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    // The base class depends on the template's parameters, so inherited names need the class name
    // or `this->` in front; without it the compiler does not look for them there.
    DurationAbility<TSetup>::Init(referenceHolder, abilityItem, abilityOwner);
    m_Pool = referenceHolder->mainPool;
    m_Player = referenceHolder->player;
    m_AutoPlay = referenceHolder->autoplay;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_ParticlesSystem = referenceHolder->particleSystem;
    m_AbilityItem = abilityItem.As<TItem>();
    // The cast result is kept in a member. Once this check has passed, the variants' Init methods
    // can use m_AbilityItem without testing it again.
    if (!m_AbilityItem)
        throw AbilityCastError("the ability needs an item of class " + std::string(Engine::TypeOf<TItem>().fullName));
    m_FireRate = m_AbilityItem->fireRateMultiply();
    m_Duration = m_AbilityItem->duration();
}

template <class TSetup, class TItem>
bool FrenzyAbilityOf<TSetup, TItem>::CanBeUsedByAutoPlay() {
    // The count must be exceeded: with a trigger count of 5, six aliens are needed.
    return m_AlienTargeting &&
           static_cast<int32_t>(m_AlienTargeting->aliens().size()) > this->m_Setup->autoplayTriggerEnemyCount();
}

template <class TSetup, class TItem>
Engine::Task<> FrenzyAbilityOf<TSetup, TItem>::LoadResourcesAsync() {
    if (m_Pool) co_await m_Pool->AddPoolOf(this->m_Setup->abilityAnimationPrefab, 0);
}

template <class TSetup, class TItem>
void FrenzyAbilityOf<TSetup, TItem>::DoAbility() {
    this->PlayActivationSoundEffect();
    auto hands = this->StartRoutine(this->abilityAnimations().RunStimPackAnimation(this->m_Setup));
    this->StartRoutine(StartAbilityWithDelay(hands));
}

template <class TSetup, class TItem>
Engine::Task<> FrenzyAbilityOf<TSetup, TItem>::StartAbilityWithDelay(Engine::Routine hands) {
    // If the animation step yields false, nothing has been changed yet, so there is nothing to
    // revert: no reload, no effect, no wait.
    if (!co_await this->PostponeAnimation(hands)) co_return;
    if (m_Player) AbstractAbility::InstantReloading(*m_Player);
    OnAbilityStart();
    co_await Engine::Wait::Seconds(this->m_DurationTime);
    RevertChanges();
}

template <class TSetup, class TItem>
void FrenzyAbilityOf<TSetup, TItem>::OnAbilityStart() {
    // The controller starts no second use while one runs; a start over a running one still leaves one effect.
    if (m_EffectIsActive) RevertChanges();
    m_EffectIsActive = true;
    // Without a weapon controller no weapon effect is made, yet the use still counts as active and
    // runs for its time.
    if (m_Player && m_Player->weaponController())
        m_FrenzyWeaponEffect =
            Engine::New<WeaponFrenzyEffect>(m_Player->weaponController(), m_FireRate, this->m_Setup->muzzleFlashScale);
    auto controller =
        this->m_References ? this->m_References->abilityController.Lock() : Engine::Ref<AbilityController>();
    // The listeners receive the duration along with the colour, and RevertChanges sends them
    // nothing when the effect ends.
    if (controller && !controller->ShowVignetteEffect.Empty())
        controller->ShowVignetteEffect.Raise(this->m_Setup->elementColor(), this->m_DurationTime);
}

template <class TSetup, class TItem>
void FrenzyAbilityOf<TSetup, TItem>::RevertChanges() {
    m_EffectIsActive = false;
    // The member is emptied before Remove is called, so a second call finds no effect and does not
    // remove it twice.
    if (auto effect = std::exchange(m_FrenzyWeaponEffect, {})) effect->Remove();
}

template <class TSetup, class TItem>
void FrenzyAbilityOf<TSetup, TItem>::OnDestroy() {
    // Covers an ability destroyed during the wait, when the routine does not get to its own
    // RevertChanges.
    if (m_EffectIsActive) RevertChanges();
}

template <class TSetup, class TItem>
Engine::Ref<IGameEntity> FrenzyAbilityOf<TSetup, TItem>::heroSide() {
    // Damage is credited to the owner's controller when it is a game entity, otherwise to the
    // ability itself, so the blasts and the poison have a source either way. The word `template`
    // is needed because the type of the controller depends on the template's parameters.
    if (auto controller = this->ownerController().template As<IGameEntity>()) return controller;
    return Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this));
}

// The member definitions stand in this source file, so other files can link only against the pairs
// instantiated here. A further frenzy with its own setup and item needs its own line, or its
// methods are unresolved at link time.
template class FrenzyAbilityOf<FrenzySetup, FrenzyAbilityItem>;
template class FrenzyAbilityOf<FrenzyExplosiveSetup, FrenzyExplosiveAbilityItem>;
template class FrenzyAbilityOf<PoisonFrenzySetup, PoisonFrenzyAbilityItem>;

// Explosive hits.

void ExplosiveFrenzyAbility::Construct(Engine::Ref<Engine::Container> container) {
    // The explosion is added once the ability stands on its scene object, when it is set up.
    m_DiContainer = std::move(container);
}

void ExplosiveFrenzyAbility::EnsureExplosion() {
    // Repeated set-ups keep the one component; a second would leave two explosions on the same
    // object.
    if (m_Explosion) return;
    m_Explosion = gameObject().AddComponent<DamageExplosion>();
    if (m_DiContainer) m_DiContainer->Inject(*m_Explosion);
}

void ExplosiveFrenzyAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                  Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    FrenzyAbilityOf::Init(referenceHolder, abilityItem, abilityOwner);
    // A container given through Construct wins over the holder's. This has to come before
    // EnsureExplosion, which injects services only when it creates the component.
    if (!m_DiContainer) m_DiContainer = referenceHolder->diContainer;
    EnsureExplosion();
    m_Probability = m_AbilityItem->probability();
    // These values are written on each Init, so an explosion kept from an earlier one follows the
    // new setup and item.
    m_Explosion->explosionRadius = m_Setup->radius;
    m_Explosion->damage = m_AbilityItem->damage();
    m_Explosion->friendlyDamageRate = 0;
}

bool ExplosiveFrenzyAbility::CanBeUsedByAutoPlay() {
    // Adds a visible aimed target to the shared test of the alien count; both must hold.
    return m_AutoPlay && m_AutoPlay->aimedVisible() && FrenzyAbilityOf::CanBeUsedByAutoPlay();
}

Engine::Task<> ExplosiveFrenzyAbility::LoadResourcesAsync() {
    // The shared part is awaited first, so the animation pool is dealt with before this variant's
    // particle is loaded.
    co_await FrenzyAbilityOf::LoadResourcesAsync();
    m_ParticlePrefab = LoadFrenzyParticle(m_Setup->particle, m_ParticlesSystem);
}

void ExplosiveFrenzyAbility::ReleaseResources() { m_Setup->particle.Release<Engine::GameObject>(); }

void ExplosiveFrenzyAbility::OnAbilityStart() {
    // The shared start goes first because it reverts an effect that is still running; the handler
    // is added only after that clean-up.
    FrenzyAbilityOf::OnAbilityStart();
    // The weapon in hand at the start is kept, so RevertChanges takes the handler off that same
    // weapon even after a change of weapons.
    m_HitWeapon = m_Player ? Engine::Ref<WeaponBase>(m_Player->weapon()) : Engine::Ref<WeaponBase>();
    if (m_HitWeapon) m_HitWeapon->entitiesHit.Add(this, &ExplosiveFrenzyAbility::OnEntitiesHit);
}

void ExplosiveFrenzyAbility::RevertChanges() {
    FrenzyAbilityOf::RevertChanges();
    // The weapon may be gone with the mission already.
    if (auto weapon = std::exchange(m_HitWeapon, {}))
        weapon->entitiesHit.Remove(this, &ExplosiveFrenzyAbility::OnEntitiesHit);
}

void ExplosiveFrenzyAbility::OnEntitiesHit(const WeaponBase::HitTable& hits) {
    if (!m_Explosion) return;
    // A blast changes what was hit; it goes through a copy of the places, drawn once per object.
    std::vector<Engine::Vector3> blasts;
    auto& random = Engine::Random::Shared();
    // One roll per entry, with no need for a headshot. With a probability of 0.3, a roll of 0.2
    // adds the place and 0.3 does not. All rolls are done before the first blast, so the table is
    // no longer read once things start to change.
    for (const auto& [object, hit] : hits)
        if (random.value() < m_Probability) blasts.push_back(hit.hitPosition);
    const ElementType element = owner() ? owner()->damageType() : ElementType::None;
    for (const Engine::Vector3& at : blasts) {
        // The source is asked for at each blast, and the element is the hero's damage type, or
        // None when the ability has no owner.
        m_Explosion->ExplodeAtPlace(at, heroSide(), element, DamageInfo::Explosive);
        if (m_ParticlePrefab && m_ParticlesSystem) m_ParticlesSystem->ShowParticle(m_ParticlePrefab, at, std::nullopt);
    }
}

// Poisoned hits.

void PoisonFrenzyAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                               Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    FrenzyAbilityOf::Init(referenceHolder, abilityItem, abilityOwner);
    // This is the amount for the whole poisoning; EntitiesHit divides it into single hits.
    m_Damage = m_AbilityItem->damageOverTime();
}

bool PoisonFrenzyAbility::CanBeUsedByAutoPlay() {
    return m_AutoPlay && m_AutoPlay->aimedVisible() && FrenzyAbilityOf::CanBeUsedByAutoPlay();
}

Engine::Task<> PoisonFrenzyAbility::LoadResourcesAsync() {
    co_await FrenzyAbilityOf::LoadResourcesAsync();
    m_HitParticlePrefab = LoadFrenzyParticle(m_Setup->zombieHitParticle, m_ParticlesSystem);
}

void PoisonFrenzyAbility::ReleaseResources() { m_Setup->zombieHitParticle.Release<Engine::GameObject>(); }

void PoisonFrenzyAbility::OnAbilityStart() {
    FrenzyAbilityOf::OnAbilityStart();
    m_HitWeapon = m_Player ? Engine::Ref<WeaponBase>(m_Player->weapon()) : Engine::Ref<WeaponBase>();
    // From here each shot of this weapon poisons what it hits. A player without a weapon gets the
    // fire rate effect alone.
    if (m_HitWeapon) m_HitWeapon->entitiesHit.Add(this, &PoisonFrenzyAbility::EntitiesHit);
}

void PoisonFrenzyAbility::RevertChanges() {
    FrenzyAbilityOf::RevertChanges();
    // Emptying the member first means that a repeated call does not try to remove the handler
    // again.
    if (auto weapon = std::exchange(m_HitWeapon, {}))
        weapon->entitiesHit.Remove(this, &PoisonFrenzyAbility::EntitiesHit);
}

void PoisonFrenzyAbility::EntitiesHit(const WeaponBase::HitTable& hits) {
    const float duration = m_Setup->damageDuration;
    // Poison can kill at once and take the object out of what was hit: a copy of the objects goes first.
    std::vector<Engine::Ref<DestroyableObject>> objects;
    // Entries without an object are left out here, so the loop below can use each reference
    // directly.
    for (const auto& [object, hit] : hits)
        if (object) objects.push_back(object);
    for (const auto& object : objects) {
        Engine::Ref<DestroyablePart> part;
        // The part is fetched before the poison is applied, since a kill may change the object. If
        // none is found, the object is still poisoned and only the particle is left out.
        object->TryGetDestroyablePart(0, part);
        DamageOverTime poison;
        // The item's amount is spread over the duration at one hit per second: 100 over 5 seconds
        // makes 20 a hit. A duration of zero or less would make the division meaningless, so the
        // whole amount is then used for one hit.
        poison.damagePerHit.damageAmount = duration > 0 ? m_Damage / duration : m_Damage;
        poison.damagePerHit.type = DamageInfo::Poison;
        poison.damagePerHit.damageFrom = heroSide();
        poison.damagePerHit.part = part;
        poison.hitsPerSecond = 1;
        poison.duration = duration;
        object->AddDamageOverTime(poison);
        if (part && m_HitParticlePrefab && m_ParticlesSystem)
            m_ParticlesSystem->ShowParticle(m_HitParticlePrefab, part->transform().position(), std::nullopt);
    }
}

}  // namespace Kelvo
