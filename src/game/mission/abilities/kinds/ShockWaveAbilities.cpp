/*
 * Runs the shock-wave abilities, from reading their tuning to letting a growing sphere loose. Init
 * gathers services and tuning and must come first, because LoadResourcesAsync makes the
 * switched-off sphere copy from the setup's reference. DoAbility plays the hands, and ExpandSphere
 * waits for them before it starts the sphere. From then on the sphere finds the enemies and
 * applies the effect, with numbers handed over at the start or, for radiation and slowdown, by
 * turning back to the ability. Radiation also keeps a table of marked enemies that outlives the
 * wave and is emptied by hits, deaths, a clean-up routine or the ability's end.
 */
#include "game/mission/abilities/kinds/ShockWaveAbilities.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/kinds/ShockWaveSphere.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/model/items/abilities/AbilityItems.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(ShockWaveAbility);
KELVO_REGISTER(ShockWaveAbilityPoison);
KELVO_REGISTER(ShockWaveAbilityRadioactive);
KELVO_REGISTER(ShockWaveAbilitySlowdown);
KELVO_REGISTER(ShockWaveAbilityStun);

namespace {
float RadiationClock() { return static_cast<float>(Engine::Time::time()); }

// Gives an empty result when the asset or its particle component is missing, and the callers go on
// without the effect. A reference with no valid key is taken as "no particle wanted" and stays out
// of the log.
Engine::Ref<PooledParticle> LoadWaveParticle(const Engine::AssetReference& reference) {
    auto loaded = reference.Load<Engine::GameObject>();
    auto particle = loaded ? loaded->GetComponent<PooledParticle>() : Engine::Ref<PooledParticle>();
    if (!particle && reference.IsValidKey()) Engine::Log::Error("ShockWave: {} carries no particle", reference.key);
    return particle;
}

// Throws instead of returning an empty reference, so the Init methods can read the item's values
// straight from the result. An item of the wrong class therefore stops Init at that point.
template <class T>
Engine::Ref<T> RequireWaveItem(const Engine::Ref<IAbilityItem>& item) {
    auto typed = item.As<T>();
    if (!typed)
        throw AbilityCastError("the ability needs an item of class " + std::string(Engine::TypeOf<T>().fullName));
    return typed;
}
}  // namespace

// Asked anew for each wave, after the wait for the hands, so the wave grows from where the target
// stands at that moment. Every link of the chain may be empty, and then the ability's own position
// serves.
Engine::Vector3 ShockWaveParts::WaveOrigin(const Engine::Ref<Map>& map, const Engine::Component& ability) {
    if (map && map->missionSetting() && map->missionSetting()->attackTarget())
        return map->missionSetting()->attackTarget()->transform().position();
    return ability.transform().position();
}

// Can return an empty reference in two ways, with no template or with a template that lacks the
// component. Both are logged here once, and ExpandSphere later checks for the empty sphere and
// starts no wave.
template <class TSphere>
Engine::Ref<TSphere> ShockWaveParts::MakeSphere(Engine::Component& ability, const Engine::AssetReference& reference,
                                                const Engine::Ref<Engine::Container>& container) {
    auto prefab = reference.Load<Engine::GameObject>();
    if (!prefab) {
        Engine::Log::Error("ShockWave: the sphere {} is missing", reference.key);
        return {};
    }
    // The container is preferred because it supplies the copy's services; without one a plain copy
    // is made and those services may stay empty, which the sphere code checks for.
    auto copy = container ? container->Instantiate(*prefab, &ability.transform())
                          : Engine::Instantiate(*prefab, &ability.transform());
    copy->transform().SetPosition(ability.transform().position());
    copy->transform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    // The copy stays off until InternalStartExpanding in the sphere switches it on, so nothing is
    // drawn or touched between loading and the first wave.
    copy->SetActive(false);
    auto sphere = copy->GetComponent<TSphere>();
    if (!sphere) Engine::Log::Error("ShockWave: the sphere {} lacks its kind's component", reference.key);
    return sphere;
}

// The bound is strict: 5 enemies give false, 6 give true. Without a targeting service the answer
// is false, so auto-play holds the wave back.
bool ShockWaveParts::EnoughEnemies(const Engine::Ref<AlienTargeting>& targeting) {
    return targeting && targeting->aliens().size() > 5;
}

// The plain wave.

void ShockWaveAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                            Engine::Ref<Hero> abilityOwner) {
    DamageAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Parts.m_AlienTargeting = referenceHolder->alienTargeting;
    m_Parts.m_Map = referenceHolder->gameManager ? referenceHolder->gameManager->map() : Engine::Ref<Map>();
    // A container already given through Construct wins; the holder's is a fallback.
    if (!m_Parts.m_DiContainer) m_Parts.m_DiContainer = referenceHolder->diContainer;
    auto setup = RequireAbilitySetup<ShockWaveSetup>(abilityItem->abilitySetup());
    // The plain wave copies its setup here and works from the copies, so a later change of the
    // setup has no effect until Init runs again. The other kinds mostly read their setup when the
    // wave starts.
    m_EffectDistance = setup->maxDistance;
    m_ExpandDuration = setup->expandDuration;
    m_PushDistance = setup->pushDistance;
    m_PushDuration = setup->moveDuration;
    m_ExpandingSphereReference = setup->expandingSphereReference;
}

// Nothing here waits, so the sphere is in place by the time the finished task is returned.
Engine::Task<> ShockWaveAbility::LoadResourcesAsync() {
    m_ShockWaveSphere =
        ShockWaveParts::MakeSphere<ShockWaveSpherePush>(*this, m_ExpandingSphereReference, m_Parts.m_DiContainer);
    return Engine::CompletedTask();
}

void ShockWaveAbility::ReleaseResources() { m_ExpandingSphereReference.Release<Engine::GameObject>(); }

// Stricter than the other kinds, which ask for the number of enemies alone: here one must also be
// visible.
bool ShockWaveAbility::CanBeUsedByAutoPlay() {
    return AtLeastOneZombieIsVisible() && ShockWaveParts::EnoughEnemies(m_Parts.m_AlienTargeting);
}

// The sound and the hands start at once, while the wave follows in a second routine. That routine
// is given the handle of the hands' routine so that it can wait for it.
void ShockWaveAbility::DoAbility() {
    PlayActivationSoundEffect();
    auto hands = StartRoutine(abilityAnimations().RunForceWaveAnimation());
    StartRoutine(ExpandSphere(hands));
}

Engine::Task<> ShockWaveAbility::ExpandSphere(Engine::Routine hands) {
    // A false answer from the wait ends the ability with no wave. The sphere is checked after the
    // wait, just before its use.
    if (!co_await PostponeAnimation(hands) || !m_ShockWaveSphere) co_return;
    // The sphere copies its owner into the damage it deals, so the hit is credited to this
    // ability. It must be set before the wave starts touching enemies.
    m_ShockWaveSphere->owner(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)));
    m_ShockWaveSphere->StartExpanding(ShockWaveParts::WaveOrigin(m_Parts.m_Map, *this), m_EffectDistance,
                                      m_ExpandDuration, m_PushDistance, m_PushDuration, damage);
}

// The kinds of their own setup.

template <class TSetup, class TSphere>
void ShockWaveKind<TSetup, TSphere>::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                          Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    // The base goes first because it provides m_Setup, which loading and the derived Init methods
    // rely on. Derived kinds call this method before they read their own item.
    AbstractAbilityOf<TSetup>::Init(referenceHolder, abilityItem, abilityOwner);
    m_Parts.m_AlienTargeting = referenceHolder->alienTargeting;
    m_Parts.m_Map = referenceHolder->gameManager ? referenceHolder->gameManager->map() : Engine::Ref<Map>();
    if (!m_Parts.m_DiContainer) m_Parts.m_DiContainer = referenceHolder->diContainer;
}

// Members of the base are reached through "this->" because the base depends on TSetup, and the
// compiler would not look there for a bare name.
template <class TSetup, class TSphere>
Engine::Task<> ShockWaveKind<TSetup, TSphere>::LoadResourcesAsync() {
    m_ShockWaveSphere =
        ShockWaveParts::MakeSphere<TSphere>(*this, this->m_Setup->expandingSphereReference, m_Parts.m_DiContainer);
    return Engine::CompletedTask();
}

template <class TSetup, class TSphere>
void ShockWaveKind<TSetup, TSphere>::ReleaseResources() {
    // The word "template" is required: the type of m_Setup depends on TSetup, so without it the
    // "<" would be read as a comparison.
    this->m_Setup->expandingSphereReference.template Release<Engine::GameObject>();
}

template <class TSetup, class TSphere>
void ShockWaveKind<TSetup, TSphere>::DoAbility() {
    this->PlayActivationSoundEffect();
    auto hands = this->StartRoutine(this->abilityAnimations().RunForceWaveAnimation());
    this->StartRoutine(ExpandSphere(hands));
}

// The shared half of every launch: it waits, checks the sphere and works out the origin. StartWave
// is called past that check, so its overrides use m_ShockWaveSphere without testing it again.
template <class TSetup, class TSphere>
Engine::Task<> ShockWaveKind<TSetup, TSphere>::ExpandSphere(Engine::Routine hands) {
    if (!co_await this->PostponeAnimation(hands) || !m_ShockWaveSphere) co_return;
    StartWave(ShockWaveParts::WaveOrigin(m_Parts.m_Map, *this));
}

// The member bodies live in this source file, so other sources can link to them for these four
// pairs alone. A new kind needs its own line here, and its sphere type must be complete at this
// point.
template class ShockWaveKind<ShockWavePoisonSetup, ShockWaveSpherePoison>;
template class ShockWaveKind<ShockWaveRadioactiveSetup, ShockWaveSphereRadioactive>;
template class ShockWaveKind<ShockWaveSlowdownSetup, ShockWaveSphereSlowdown>;
template class ShockWaveKind<ShockWaveStunSetup, ShockWaveSphereStun>;

// Poison.

void ShockWaveAbilityPoison::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                  Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    ShockWaveKind::Init(referenceHolder, abilityItem, abilityOwner);
    // Tuned either as a plain damage or with the poison's time on its own table; only the damage is read.
    if (auto damaging = abilityItem.As<IDamageAbilityItem>())
        m_Damage = damaging->damage();
    else
        m_Damage = RequireWaveItem<DamageOverTimeAbilityItem>(abilityItem)->damage();
}

// The common loading is awaited first because it creates the sphere that takes the particle. The
// sphere's Init also registers the particle with the pool.
Engine::Task<> ShockWaveAbilityPoison::LoadResourcesAsync() {
    co_await ShockWaveKind::LoadResourcesAsync();
    if (m_ShockWaveSphere) m_ShockWaveSphere->Init(LoadWaveParticle(m_Setup->zombieHitParticle));
}

void ShockWaveAbilityPoison::ReleaseResources() {
    ShockWaveKind::ReleaseResources();
    m_Setup->zombieHitParticle.Release<Engine::GameObject>();
}

// m_Damage is the total for the whole poisoning; the sphere divides it by damageTime to get the
// damage of a single hit.
void ShockWaveAbilityPoison::StartWave(Engine::Vector3 origin) {
    m_ShockWaveSphere->owner(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)));
    m_ShockWaveSphere->StartExpanding(origin, m_Setup->maxDistance, m_Setup->expandDuration, m_Setup->damageTime,
                                      m_Damage);
}

// Radiation.

void ShockWaveAbilityRadioactive::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                       Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    ShockWaveKind::Init(referenceHolder, abilityItem, abilityOwner);
    m_ParticlesSystem = referenceHolder->particleSystem;
    auto item = RequireWaveItem<DamageOverTimeAbilityItem>(abilityItem);
    m_ConfigDamage = item->damage();
    // One duration serves three ends: how long a mark can be set off, how long its particle lives,
    // and how far the clean-up is put off.
    m_ConfigRadiationDuration = item->time();
}

Engine::Task<> ShockWaveAbilityRadioactive::LoadResourcesAsync() {
    co_await ShockWaveKind::LoadResourcesAsync();
    m_MarkParticlePrefab = LoadWaveParticle(m_Setup->markParticlePrefabReference);
    m_DamageParticlePrefab = LoadWaveParticle(m_Setup->damageParticlePrefabReference);
    // The sphere gets a weak link back because this ability already holds the sphere; two strong
    // links would keep each other alive.
    if (m_ShockWaveSphere) m_ShockWaveSphere->Init(Engine::Weak<ShockWaveAbilityRadioactive>(this));
}

void ShockWaveAbilityRadioactive::ReleaseResources() {
    ShockWaveKind::ReleaseResources();
    m_Setup->markParticlePrefabReference.Release<Engine::GameObject>();
    m_Setup->damageParticlePrefabReference.Release<Engine::GameObject>();
}

void ShockWaveAbilityRadioactive::StartWave(Engine::Vector3 origin) {
    // A new wave replaces the running clean-up, so a single routine waits on m_CleaningTime and
    // empties the table.
    if (m_FinishingRadiation.IsRunning()) StopRoutine(m_FinishingRadiation);
    m_FinishingRadiation = StartRoutine(FinishingRadiation());
    m_ShockWaveSphere->owner(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)));
    m_ShockWaveSphere->StartExpanding(origin, m_Setup->maxDistance, m_Setup->expandDuration);
}

// Called by the sphere for an enemy it touches. An enemy that is already marked keeps its first
// time and particle, which also prevents a second subscription to its events.
void ShockWaveAbilityRadioactive::RadiateEntity(const Engine::Ref<Zombie>& entity,
                                                const Engine::Ref<DestroyablePart>& part) {
    auto object = entity ? entity->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (!object || m_RadiatedEntities.contains(object.get())) return;
    Mark mark{RadiationClock(), {}, object};
    if (m_ParticlesSystem && m_MarkParticlePrefab && part) {
        PooledParticleParameters look;
        look.lifetime = m_ConfigRadiationDuration;
        mark.particle = m_ParticlesSystem->ShowParticle(m_MarkParticlePrefab, part->transform(),
                                                        Engine::Quaternion(1, 0, 0, 0), look);
    }
    // Puts the clean-up off until this mark has run out. With a duration of 5, a mark set at time
    // 11 moves a cleaning time of 12 to 16; the maximum keeps a later time from being pulled back.
    m_CleaningTime = std::max(m_CleaningTime, RadiationClock() + m_ConfigRadiationDuration);
    m_RadiatedEntities[object.get()] = mark;
    // Both subscriptions are undone together in UnHookDestroyable, so an event added here must be
    // removed there too.
    object->Dead.Add(this, &ShockWaveAbilityRadioactive::OnRadiatedEntityDied);
    object->HealthChanged.Add(this, &ShockWaveAbilityRadioactive::OnRadiatedEntityHealthChanged);
}

void ShockWaveAbilityRadioactive::OnRadiatedEntityHealthChanged(const std::optional<DamageInfo>& hit) {
    // The ability's own blast is filtered out here by its source. Both sides are compared as
    // IGameEntity pointers, because the address of that base may differ from the address of the
    // ability.
    if (!hit || !hit->part || hit->damageFrom.get() == static_cast<IGameEntity*>(this)) return;
    auto object = hit->part->destroyableObject();
    if (!object) return;
    auto found = m_RadiatedEntities.find(object.get());
    if (found == m_RadiatedEntities.end()) return;
    // A mark that has run out is dropped without a blast, whoever dealt the hit. With a duration
    // of 5, a mark from time 10 still works at 15 and is dropped at 15.5.
    if (found->second.time + m_ConfigRadiationDuration < RadiationClock()) {
        RemoveRadiatedEntity(object.get());
        return;
    }
    // A hit from another faction, or from no known source, leaves the mark in place for a later
    // one.
    if (!hit->damageFrom || hit->damageFrom->gameFaction() != GameFaction::Allies) return;
    // The mark is spent before its blast lands, so the blast's own health change finds nothing to set off.
    Engine::Ref<DestroyablePart> first;
    object->TryGetDestroyablePart(0, first);
    RemoveRadiatedEntity(object.get());
    DamageInfo blast;
    blast.damageAmount = m_ConfigDamage;
    // The first part may be missing, and then the object's centre is used. The position is fixed
    // before the damage is dealt, so the particle below appears at the same spot whatever the
    // blast does to the enemy.
    blast.hitPosition = first ? first->GetCenterPoint() : object->GetCenterPosition();
    blast.type = DamageInfo::HeroAbility;
    blast.elementType = ElementType::Nuclear;
    blast.part = first;
    blast.damageFrom = Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this));
    object->DoDamage(blast);
    if (m_ParticlesSystem && m_DamageParticlePrefab)
        m_ParticlesSystem->ShowParticle(m_DamageParticlePrefab, blast.hitPosition, std::nullopt);
}

void ShockWaveAbilityRadioactive::OnRadiatedEntityDied(const Engine::Ref<DestroyableObject>& object,
                                                       const DamageInfo& /*hit*/) {
    RemoveRadiatedEntity(object.get());
}

// Harmless for an object that is not in the table, so callers need not check first.
void ShockWaveAbilityRadioactive::RemoveRadiatedEntity(const DestroyableObject* object) {
    auto found = m_RadiatedEntities.find(object);
    if (found == m_RadiatedEntities.end()) return;
    // The mark is moved out before the erase, because the entry holds the references still needed
    // to hide the particle and unhook the events.
    Mark mark = std::move(found->second);
    m_RadiatedEntities.erase(found);
    HideMark(mark);
    if (mark.object) UnHookDestroyable(*mark.object);
}

void ShockWaveAbilityRadioactive::UnHookDestroyable(DestroyableObject& object) {
    object.Dead.Remove(this, &ShockWaveAbilityRadioactive::OnRadiatedEntityDied);
    object.HealthChanged.Remove(this, &ShockWaveAbilityRadioactive::OnRadiatedEntityHealthChanged);
}

void ShockWaveAbilityRadioactive::HideMark(const Mark& mark) {
    // The particle lives as long as the mark; after that the pool may have lent it to someone else.
    if (mark.particle && mark.time + m_ConfigRadiationDuration >= RadiationClock()) mark.particle->Hide();
}

// The table is emptied before any handler is unhooked or particle hidden, so a call that comes
// back into this class meanwhile finds no marks. The clear is needed because a moved-from map has
// no promised content.
void ShockWaveAbilityRadioactive::ClearAll() {
    auto marks = std::move(m_RadiatedEntities);
    m_RadiatedEntities.clear();
    // At the mission's end the marked enemies may be gone before the ability.
    for (auto& [object, mark] : marks) {
        if (mark.object) UnHookDestroyable(*mark.object);
        HideMark(mark);
    }
}

// The wait reads m_CleaningTime anew at each check, so RadiateEntity can prolong it while it runs.
// A wave started at time 10 that expands for 2 would be cleaned at 12; an enemy marked at 11 for 5
// puts that off to 16.
Engine::Task<> ShockWaveAbilityRadioactive::FinishingRadiation() {
    m_CleaningTime = RadiationClock() + m_Setup->expandDuration;
    co_await Engine::Wait::Until([this] { return m_CleaningTime <= RadiationClock(); });
    ClearAll();
    m_FinishingRadiation = {};
}

// The events were given a plain pointer to this ability, so they have to be unhooked before it
// goes.
void ShockWaveAbilityRadioactive::OnDestroy() { ClearAll(); }

// Slowdown.

void ShockWaveAbilitySlowdown::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                    Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    ShockWaveKind::Init(referenceHolder, abilityItem, abilityOwner);
    m_ParticlesSystem = referenceHolder->particleSystem;
    auto item = RequireWaveItem<ForceWaveSlowdownAbilityItem>(abilityItem);
    // Rate and duration are not passed to the sphere at the start; it reads them back through its
    // owner at each touch.
    m_MovementSlowdownRate = item->movementSlowdown();
    m_SlowdownDuration = item->slowdownDuration();
    m_WaveMaxDistance = m_Setup->maxDistance;
    m_ExpandDuration = m_Setup->expandDuration;
}

Engine::Task<> ShockWaveAbilitySlowdown::LoadResourcesAsync() {
    co_await ShockWaveKind::LoadResourcesAsync();
    m_MarkParticlePrefab = LoadWaveParticle(m_Setup->markParticlePrefabReference);
}

void ShockWaveAbilitySlowdown::ReleaseResources() {
    ShockWaveKind::ReleaseResources();
    m_Setup->markParticlePrefabReference.Release<Engine::GameObject>();
}

void ShockWaveAbilitySlowdown::StartWave(Engine::Vector3 origin) {
    // Here the owner is more than a credit for damage: the sphere finds this ability through it,
    // and with no owner its touches would do nothing.
    m_ShockWaveSphere->owner(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)));
    m_ShockWaveSphere->StartExpansion(origin, m_WaveMaxDistance, m_ExpandDuration);
}

// Stun.

void ShockWaveAbilityStun::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    ShockWaveKind::Init(referenceHolder, abilityItem, abilityOwner);
    m_StunLength = RequireWaveItem<ForceWaveStunAbilityItem>(abilityItem)->stunLength();
}

// The stun length travels with each launch and is stored by the sphere, which needs no way back to
// the ability for it.
void ShockWaveAbilityStun::StartWave(Engine::Vector3 origin) {
    m_ShockWaveSphere->StartExpanding(origin, m_Setup->maxDistance, m_Setup->expandDuration, m_StunLength);
}

}  // namespace Kelvo
