/*
 * Strikes a set number of enemies one after another with a pause between them. DoAbility starts
 * the hands' animation, and StartExecution waits for it before choosing between two series. A
 * short series draws its victims from a list of enemies in view, taken once at the start; a longer
 * one asks the targeting for a random enemy each time. Both end in BackStab, which deals the
 * damage and shows the particle, and whose result tells whether there was a target.
 * ExplosiveBackstabAbility sets off a blast at the victim instead.
 */
#include "game/mission/abilities/kinds/BackstabAbility.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(BackstabAbility);
KELVO_REGISTER(ExplosiveBackstabAbility);

bool BackstabAbility::Victim::Gone() const {
    // The life number tells a body that has come back to life from the enemy first listed: noted
    // with 3 and now at 4, it is no longer the same victim. A planned death counts as gone even
    // while the body is still alive.
    return !body || !body->isAlive() || body->lifeNumber() != life || body->havePlannedDeath();
}

void BackstabAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                           Engine::Ref<Hero> abilityOwner) {
    DamageAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Camera = referenceHolder->gameCamera;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_ParticleSystem = referenceHolder->particleSystem;
    // Throws when the setup is of another class, so the fields read below are there.
    m_AbilitySetup = RequireAbilitySetup<BackstabSetup>(abilityItem->abilitySetup());
    m_BackStabAmount = m_AbilitySetup->killAmount;
    m_BackStabDelay = m_AbilitySetup->killDelay;
}

ElementType BackstabAbility::element() const { return owner() ? owner()->damageType() : ElementType::None; }

Engine::Task<> BackstabAbility::LoadResourcesAsync() {
    auto object = m_AbilitySetup->particle.Load<Engine::GameObject>();
    m_Particle = object ? object->GetComponent<PooledParticle>() : Engine::Ref<PooledParticle>();
    // The pool is added only if the particle system has none for this particle yet, so loading
    // again makes no second one.
    if (m_Particle && m_ParticleSystem && !m_ParticleSystem->ContainsParticlePool(m_Particle))
        m_ParticleSystem->AddPooledParticleToPool(m_Particle);
    return Engine::CompletedTask();
}

void BackstabAbility::ReleaseResources() { m_AbilitySetup->particle.Release<Engine::GameObject>(); }

bool BackstabAbility::CanBeUsedByAutoPlay() {
    // Needs both an enemy in view and at least as many enemies as there are stabs: with 5 stabs, 4
    // enemies are not enough.
    return AtLeastOneZombieIsVisible() && m_AlienTargeting &&
           static_cast<int>(m_AlienTargeting->aliens().size()) >= m_BackStabAmount;
}

void BackstabAbility::DoAbility() {
    auto hands = StartRoutine(abilityAnimations().RunForceWaveAnimation());
    StartRoutine(StartExecution(hands));
}

// Without a targeting service the target is null, and the stab reports false.
bool BackstabAbility::BackStab() { return BackStab(m_AlienTargeting ? m_AlienTargeting->GetRandomTarget() : nullptr); }

Engine::Task<> BackstabAbility::StartExecution(Engine::Routine hands) {
    if (!co_await PostponeAnimation(hands)) co_return;
    // Taken after the wait, so the search below uses the view angle at the moment the stabs begin.
    if (m_Camera) RecalculateFireAngle(*m_Camera);
    auto& random = Engine::Random::Shared();
    // The whole series is estimated as delay times amount: 5 stabs at 0.1 seconds make 0.5, which
    // is held against the limit.
    if (m_BackStabDelay * static_cast<float>(m_BackStabAmount) <= kQuickSeriesSeconds) {
        // The list is not refilled, so enemies who come into view later are not part of a quick
        // series.
        std::vector<Victim> targets;
        if (m_Camera && m_AlienTargeting)
            for (const auto& entity : m_AlienTargeting->GetTargets(m_Camera->transform(), m_FireAngle))
                if (auto body = entity ? entity->destroyableObject() : Engine::Ref<DestroyableObject>())
                    targets.push_back({entity, body, body->lifeNumber()});
        int done = 0;
        while (!targets.empty() && done < m_BackStabAmount) {
            // A victim whose death is on its way already, or that is gone, is not stabbed again.
            std::erase_if(targets, [](const Victim& victim) { return victim.Gone(); });
            // Clearing out the dead may have emptied the list, and there would be no valid index
            // to draw.
            if (targets.empty()) break;
            const auto& victim = targets[static_cast<size_t>(random.Range(0, static_cast<int>(targets.size())))];
            // Only a stab that found its target counts. A victim who survives stays in the list
            // and may be drawn again.
            if (BackStab(victim.entity)) ++done;
            // No pause follows the last stab.
            if (done < m_BackStabAmount) co_await Engine::Wait::Seconds(m_BackStabDelay);
        }
        co_return;
    }
    // The first stab falls at once and counts even if it finds nobody.
    BackStab();
    int done = 1;
    while (done < m_BackStabAmount) {
        co_await Engine::Wait::Seconds(m_BackStabDelay);
        // A miss gets one more try after another pause and then counts anyway, so the series ends
        // even with no enemies left. Three stabs with a delay of 1 second fall at 0, 1 and 2 when
        // each hits; with nobody there, the tries run on until second 4.
        if (!BackStab()) {
            co_await Engine::Wait::Seconds(m_BackStabDelay);
            BackStab();
        }
        ++done;
    }
}

bool BackstabAbility::BackStab(const Engine::Ref<IGameEntity>& target) {
    auto body = target ? target->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (!body) return false;
    // Played for each stab, and only after a body has been found.
    PlayActivationSoundEffect();
    const Engine::Transform& victim = body->transform();
    DamageInfo hit;
    hit.damageAmount = damage;
    hit.force = Engine::Vector3(0, 1, 0) * Engine::Random::Shared().Range(0.8f, 1.1f);
    hit.inTime = 0.1f;
    hit.hitPosition = body->GetCenterPosition();
    hit.type = DamageInfo::HeroAbility;
    hit.elementType = element();
    // Points out of the victim's back, as if the blow came from behind.
    hit.normal = -victim.forward();
    hit.damageFrom = Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this));
    // A stab that kills makes the enemy burst when the blow lands, and its remains lie a while.
    if (body->DoDamage(hit))
        if (auto zombie = target.As<Zombie>()) {
            zombie->dieParams.time = Engine::Random::Shared().Range(3.0f, 5.0f);
            zombie->dieParams.explode = true;
        }
    if (m_Particle && m_ParticleSystem) {
        // Without a camera the distance comes out as 0, and the direction below falls back to a
        // fixed axis.
        const Engine::Vector3 camera = m_Camera ? m_Camera->transform().position() : victim.position();
        const Engine::Vector3 towards = victim.position() - camera;
        const float distance = glm::length(towards);
        const Engine::Vector3 dir = distance > 1e-6f ? towards / distance : Engine::Vector3(0, 0, 1);
        PooledParticleParameters looks;
        // Beyond 20 m the effect is drawn half as large again.
        looks.scale = Engine::Vector3(distance > 20 ? 1.5f : 1.0f);
        // Shown 1 m up and 1 m towards the camera, so that the body does not hide it: with the
        // camera at the origin and the victim at (0, 0, 10) it appears at (0, 1, 9).
        m_ParticleSystem->ShowParticle(m_Particle, victim.position() + Engine::Vector3(0, 1, 0) - dir,
                                       Engine::Quaternions::LookRotation(-dir), looks);
    }
    // True means that there was someone to stab, not that the stab killed.
    return true;
}

void ExplosiveBackstabAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                    Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    // Must run first, since the blast copies the damage that it sets.
    BackstabAbility::Init(referenceHolder, abilityItem, abilityOwner);
    // The blast lives on the ability's own object, with the scene's sound, player and particle services.
    if (!m_Explosion)
        m_Explosion = referenceHolder->diContainer
                          ? referenceHolder->diContainer->AddComponent<DamageExplosion>(gameObject())
                          : gameObject().AddComponent<DamageExplosion>();
    // Set on each Init, while the component itself is made once and kept.
    m_Explosion->damage = damage;
    m_Explosion->explosionRadius = 2;
}

Engine::Task<> ExplosiveBackstabAbility::LoadResourcesAsync() {
    co_await BackstabAbility::LoadResourcesAsync();
    m_ExplodeSound = m_AbilitySetup->backStabSound;
    // The blast plays the stab's sound itself, so BackStab below does not use the activation
    // sound.
    if (m_Explosion) m_Explosion->explodeSound = m_ExplodeSound;
}

void ExplosiveBackstabAbility::ReleaseResources() {
    BackstabAbility::ReleaseResources();
    m_ExplodeSound = {};
    if (m_Explosion) m_Explosion->explodeSound = {};
}

bool ExplosiveBackstabAbility::BackStab(const Engine::Ref<IGameEntity>& target) {
    auto body = target ? target->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (!body || !m_Explosion) return false;
    // A rate of 0 keeps the blast from hurting the hero's own side.
    m_Explosion->friendlyDamageRate = 0;
    // The place is copied before the blast, because the particle is shown there afterwards,
    // whatever has become of the victim.
    const Engine::Vector3 at = body->transform().position();
    m_Explosion->ExplodeAtPlace(at, Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)), element(),
                                DamageInfo::Explosive);
    if (m_Particle && m_ParticleSystem) m_ParticleSystem->ShowParticle(m_Particle, at, std::nullopt);
    // One blast counts as one stab, however many enemies stand within its radius.
    return true;
}

}  // namespace Kelvo
