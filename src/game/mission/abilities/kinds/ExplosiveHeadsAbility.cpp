/*
 * Makes headshots set off blasts for a limited time by listening to two events. StartAbility
 * subscribes to the hits of the player's current weapon and to the spawner's new arrivals, and
 * marks the heads already on the field; RevertChanges takes all of that back. EntitiesHit does the
 * work for each shot, using a DamageExplosion component that Init puts on the ability's own
 * object. m_ActiveEffect tells whether the effect is on, and a timed routine or the ability's
 * destruction ends it.
 */
#include "game/mission/abilities/kinds/ExplosiveHeadsAbility.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"

namespace Kelvo {

KELVO_REGISTER(ExplosiveHeadsAbility);

namespace {

/// The template's pooled particle, its pool made the first time.
Engine::Ref<PooledParticle> LoadParticle(const Engine::AssetReference& asset, ParticlesSystem* particles) {
    auto object = asset.Load<Engine::GameObject>();
    auto particle = object ? object->GetComponent<PooledParticle>() : Engine::Ref<PooledParticle>();
    // The pool is looked up first, so loading the same template again does not add a second one. A
    // missing asset or component gives an empty reference, which the places that show particles
    // check for.
    if (particle && particles && !particles->ContainsParticlePool(particle))
        particles->AddPooledParticleToPool(particle);
    return particle;
}

}  // namespace

void ExplosiveHeadsAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                 Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    DurationAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Player = referenceHolder->player;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_ParticlesSystem = referenceHolder->particleSystem;
    m_AutoPlay = referenceHolder->autoplay;
    m_Spawner = referenceHolder->spawner;
    auto item = abilityItem.As<ExplosiveHeadsAbilityItem>();
    if (!item) throw AbilityCastError("the ability needs an exploding-heads item");
    m_Probability = item->probability();
    m_DurationTime = item->duration();
    m_Damage = item->damage();
    // The blast lives on the ability's own object, with the scene's sound, player and particle services.
    if (!m_Explosion) {
        // Going through the container gives the component its injected services; without a
        // container it is added plainly.
        m_Explosion = referenceHolder->diContainer
                          ? referenceHolder->diContainer->AddComponent<DamageExplosion>(gameObject())
                          : gameObject().AddComponent<DamageExplosion>();
    }
    // Set outside the branch above, so a repeated Init keeps the component but still takes the new
    // item's damage.
    m_Explosion->damage = m_Damage;
}

Engine::Task<> ExplosiveHeadsAbility::LoadResourcesAsync() {
    m_Particle = LoadParticle(m_Setup->particle, m_ParticlesSystem.get());
    m_HeadParticle = LoadParticle(m_Setup->headParticle, m_ParticlesSystem.get());
    return Engine::CompletedTask();
}

void ExplosiveHeadsAbility::ReleaseResources() {
    m_Setup->particle.Release<Engine::GameObject>();
    m_Setup->headParticle.Release<Engine::GameObject>();
}

bool ExplosiveHeadsAbility::CanBeUsedByAutoPlay() {
    // The count itself is enough: with a trigger count of 5, five aliens allow the use, provided
    // the aimed target is visible.
    return m_AutoPlay && m_AutoPlay->aimedVisible() && m_AlienTargeting &&
           static_cast<int>(m_AlienTargeting->aliens().size()) >= m_Setup->autoplayTriggerEnemyCount();
}

void ExplosiveHeadsAbility::DoAbility() {
    PlayActivationSoundEffect();
    auto hands = StartRoutine(abilityAnimations().RunForceWaveAnimation());
    StartRoutine(StartAbilityWithDelay(hands));
}

Engine::Task<> ExplosiveHeadsAbility::StartAbilityWithDelay(Engine::Routine hands) {
    if (!co_await PostponeAnimation(hands)) co_return;
    StartAbility();
}

void ExplosiveHeadsAbility::StartAbility() {
    // A start over a running effect first takes the old handlers off; otherwise one shot would be
    // handled twice.
    if (m_ActiveEffect) RevertChanges();
    m_ActiveEffect = true;
    if (auto weapon = m_Player ? Engine::Ref<WeaponBase>(m_Player->weapon()) : Engine::Ref<WeaponBase>()) {
        // The weapon is remembered so that the handler comes off the one it was added to, even if
        // the player holds another by then. The weak reference does not keep it alive.
        m_Weapon = Engine::Weak<WeaponBase>(weapon.get());
        weapon->entitiesHit.Add(this, &ExplosiveHeadsAbility::EntitiesHit);
    }
    StartRoutine(ReturnToNormal());
    if (m_Spawner) {
        m_Spawner->AlienSpawned.Add(this, &ExplosiveHeadsAbility::SpawnerOnAlienSpawned);
        // The list is taken into a local of its own before it is walked. Enemies already here get
        // their marker through the same method that serves later arrivals.
        const auto aliens = m_Spawner->aliens();
        for (const auto& zombie : aliens) SpawnerOnAlienSpawned(zombie);
    }
}

Engine::Task<> ExplosiveHeadsAbility::ReturnToNormal() {
    co_await Engine::Wait::Seconds(m_DurationTime);
    RevertChanges();
}

void ExplosiveHeadsAbility::SpawnerOnAlienSpawned(const Engine::Ref<Zombie>& zombie) {
    if (!zombie || !m_HeadParticle || !m_ParticlesSystem) return;
    auto body = zombie->destroyableObject();
    if (!body) return;
    // Only the first part tagged as a head gets the marker, then the method returns, so one call
    // shows at most one. With a duration of 10 its lifetime is 11.
    for (const auto& part : body->destroyableParts()) {
        if (!part || !part->gameObject().CompareTag(KelvoLayers::Tags::enemyHead)) continue;
        PooledParticleParameters looks;
        looks.scale = Engine::Vector3(1, 1, 1);
        // The marker stays while the effect lasts; the end of the effect hides it.
        looks.lifetime = m_DurationTime + 1;
        m_ParticlesSystem->ShowParticle(m_HeadParticle, part->transform(), Engine::Quaternion(1, 0, 0, 0), looks);
        return;
    }
}

void ExplosiveHeadsAbility::EntitiesHit(const WeaponBase::HitTable& hits) {
    if (!m_ActiveEffect) return;
    // A copy: the blasts kill, and a kill changes what the weapon and the spawner hold.
    std::vector<std::pair<Engine::Ref<DestroyableObject>, DamageInfo>> copy(hits.begin(), hits.end());
    const ElementType element = owner() ? owner()->damageType() : ElementType::None;
    auto& random = Engine::Random::Shared();
    for (const auto& [body, hit] : copy) {
        // Every zombie in the table gets this flag before the roll, whether or not the hit was a
        // headshot, so it does not depend on the item's chance.
        if (body)
            if (auto zombie = body->owner().As<Zombie>()) zombie->dieParams.explode = true;
        // One roll is drawn per entry, before the headshot test. With a probability of 0.25, a
        // headshot rolling 0.1 sets off a blast, while 0.25 or more does not.
        const float roll = random.value();
        if (!hit.headshot || roll >= m_Probability || !m_Explosion) continue;
        // Zero friendly damage has to be set before the blast goes off, since that is what spares
        // the player's side.
        m_Explosion->friendlyDamageRate = 0;
        m_Explosion->ExplodeAtPlace(hit.hitPosition, Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)), element,
                                    DamageInfo::Explosive);
        if (m_Particle && m_ParticlesSystem) m_ParticlesSystem->ShowParticle(m_Particle, hit.hitPosition, std::nullopt);
    }
}

// Leaves the explode flag on zombies that were already hit; only the handlers, the weapon
// reference and the head markers are cleared. A weapon that no longer exists is skipped.
void ExplosiveHeadsAbility::RevertChanges() {
    m_ActiveEffect = false;
    if (auto weapon = m_Weapon.Lock()) weapon->entitiesHit.Remove(this, &ExplosiveHeadsAbility::EntitiesHit);
    m_Weapon = {};
    if (m_Spawner) m_Spawner->AlienSpawned.Remove(this, &ExplosiveHeadsAbility::SpawnerOnAlienSpawned);
    if (m_HeadParticle && m_ParticlesSystem) m_ParticlesSystem->HideHitParticles(m_HeadParticle);
}

void ExplosiveHeadsAbility::OnDestroy() {
    // The handlers are bound to this object, so they must come off before it goes, or the weapon
    // and the spawner would still hold them.
    if (m_ActiveEffect) RevertChanges();
}

}  // namespace Kelvo
