/*
 * Turns health changes of a destroyable object into particles and sounds, with extra reactions for
 * the player and for zombies. The base class subscribes to HealthChanged in Awake and picks the
 * living or the dead variant of an effect by asking the object's state when the event arrives.
 * Particles for a specific body part are tried before the general ones. The zombie class adds a
 * second handler to the same event for headshots, criticals and element hits, while the player
 * class follows the Stunned event only while it is enabled.
 */
#include "game/mission/effects/damage/DamageEffects.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/ZombieEffectReferences.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/player/PlayerController.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(DamageEffects);
KELVO_REGISTER(PlayerDamageEffects);
KELVO_REGISTER(ZombieDamageEffects);

namespace {

const Engine::Quaternion kNoTurn(1, 0, 0, 0);

/// How far in front of the wound an element's splash starts, so that it is not buried in the body.
constexpr float kElementHitLift = 0.15f;

Engine::Quaternion LookingAlong(Engine::Vector3 direction) { return Engine::Quaternions::LookRotation(direction); }

}  // namespace

void DamageEffects::DamageEffect::Describe(Engine::Type<DamageEffect>& type) {
    type.Name("Kelvo::DamageEffects::DamageEffect")
        .Field("deadParticle", &DamageEffect::deadParticle)
        .Field("damageParticle", &DamageEffect::damageParticle)
        .Field("damageSound", &DamageEffect::damageSound)
        .Field("deadSound", &DamageEffect::deadSound)
        .Field("damageType", &DamageEffect::damageType)
        .Field("m_HasDamageParticleScale", &DamageEffect::m_HasDamageParticleScale)
        .Field("m_DamageParticleScale", &DamageEffect::m_DamageParticleScale)
        .Field("m_IsPlayigSoundOnce", &DamageEffect::m_IsPlayigSoundOnce);
}

void DamageEffects::PartDamageEffect::Describe(Engine::Type<PartDamageEffect>& type) {
    type.Name("Kelvo::DamageEffects::PartDamageEffect")
        .Field("part", &PartDamageEffect::part)
        .Field("particleSystem", &PartDamageEffect::particleSystem)
        .Field("damageType", &PartDamageEffect::damageType);
}

void DamageEffects::Describe(Engine::Type<DamageEffects>& type) {
    type.Name("Kelvo::DamageEffects")
        .Base<Engine::Component>()
        .Field("m_PlayWhenImmortal", &DamageEffects::m_PlayWhenImmortal)
        .Field("effects", &DamageEffects::effects)
        .Field("partEffects", &DamageEffects::partEffects);
}

void DamageEffects::Construct(Ref<ParticlesSystem> particlesSystem, Ref<Tarnwick::Core::SoundsManager> soundsManager,
                              Ref<SettingsManager> settingsManager) {
    m_ParticlesSystem = std::move(particlesSystem);
    m_SoundsManager = std::move(soundsManager);
    m_SettingsManager = std::move(settingsManager);
}

void DamageEffects::Awake() {
    m_DestroyableObject = GetComponent<DestroyableObject>();
    // The object found here is kept for isAlive and OnDestroy; without it nothing is subscribed
    // and isAlive answers false.
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &DamageEffects::DestroyableObjectOnDamaged);
}

void DamageEffects::OnDestroy() {
    if (m_DestroyableObject)
        m_DestroyableObject->HealthChanged.Remove(this, &DamageEffects::DestroyableObjectOnDamaged);
}

void DamageEffects::PlayParticle(const std::string& name, Engine::Vector3 position) {
    if (m_ParticlesSystem) m_ParticlesSystem->ShowHitParticle(name, position);
}

bool DamageEffects::lowGore() const {
    return m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->lowGoreModeEnabled();
}

bool DamageEffects::isAlive() const { return m_DestroyableObject && m_DestroyableObject->isAlive(); }

void DamageEffects::DestroyableObjectOnDamaged(const std::optional<DamageInfo>& info) {
    // False also when the event brings no damage info, so the checks below reach info only when it
    // holds a value.
    const bool particles = !lowGore() && info;
    for (const DamageEffect& effect : effects) {
        // A hit that takes no health shows particles only with m_PlayWhenImmortal set. The sound
        // lies outside this condition: it is tried for each effect, whatever the damage type and
        // even with gore toned down.
        if (particles && Covers(effect.damageType, info->type) && (info->damageAmount > 0 || m_PlayWhenImmortal))
            ShowParticles(effect, *info);
        PlaySound(effect);
    }
}

void DamageEffects::ShowParticles(const DamageEffect& effect, const DamageInfo& info) {
    // The order matters: ShowPartParticles uses the particles system without checking it. When it
    // returns true, the part's particle has replaced the general one.
    if (!m_ParticlesSystem || ShowPartParticles(info)) return;
    const auto& particle = isAlive() ? effect.damageParticle : effect.deadParticle;
    if (!particle) return;
    // A normal shorter than about 0.00001 (its square is below 1e-10) gives no direction to look
    // along, so the particle faces the way the object does.
    const Engine::Vector3 direction =
        Engine::Vectors::SqrMagnitude(info.normal) < 1e-10f ? transform().forward() : info.normal;
    PooledParticleParameters parameters;
    parameters.color = color;
    Engine::Vector3 scale;
    // The scale is written only when the effect has one of its own; otherwise the default in the
    // parameters stands.
    if (effect.HasDamageParticleScale(scale)) parameters.scale = scale;
    m_ParticlesSystem->ShowParticle(particle, info.hitPosition, LookingAlong(direction), parameters);
}

bool DamageEffects::ShowPartParticles(const DamageInfo& info) {
    // A living body shows the first particle of the part hit; a dead one every particle of it, then its death.
    const bool alive = isAlive();
    for (const PartDamageEffect& partEffect : partEffects) {
        // The check for an empty part comes first because a hit may carry no part either, and two
        // empty references would compare as equal.
        if (!partEffect.part || partEffect.part.get() != info.part.get() || !Covers(partEffect.damageType, info.type))
            continue;
        PooledParticleParameters parameters;
        parameters.color = color;
        m_ParticlesSystem->ShowParticle(partEffect.particleSystem, info.hitPosition, LookingAlong(info.normal),
                                        parameters);
        // Returning false for a dead body, even after showing particles, lets ShowParticles go on
        // to the death particle.
        if (alive) return true;
    }
    return false;
}

void DamageEffects::PlaySound(const DamageEffect& effect) {
    const Sound& sound = isAlive() ? effect.damageSound : effect.deadSound;
    if (!m_SoundsManager || !sound) return;
    if (effect.isPlayingSoundOnce())
        m_SoundsManager->PlayEffectOnce(transform().position(), sound, 0);
    else
        m_SoundsManager->PlayEffect(transform().position(), sound, 0, false, false, 1);
}

void PlayerDamageEffects::Describe(Engine::Type<PlayerDamageEffects>& type) {
    type.Name("Kelvo::PlayerDamageEffects").Base<DamageEffects>().Field("stunSound", &PlayerDamageEffects::m_StunSound);
}

// The controller is looked up once and kept over later enables. Subscribing here and leaving in
// OnDisable keeps one subscription per enabled period.
void PlayerDamageEffects::OnEnable() {
    if (!m_PlayerController) m_PlayerController = GetComponent<PlayerController>();
    if (!m_PlayerController) {
        Log::Error(
            "a PlayerDamageEffects script can't find a PlayerController component. Some effects might not "
            "work ({})",
            gameObject().name());
        return;
    }
    m_PlayerController->Stunned.Add(this, &PlayerDamageEffects::OnStunned);
}

void PlayerDamageEffects::OnDisable() {
    if (m_PlayerController) m_PlayerController->Stunned.Remove(this, &PlayerDamageEffects::OnStunned);
    // Once unsubscribed, no event would report the end of the stun, so the sound is stopped by
    // hand.
    OnStunned(false);
}

void PlayerDamageEffects::OnStunned(bool stunned) {
    if (!m_SoundsManager || !m_StunSound) return;
    if (stunned)
        m_SoundsManager->PlayEffectOnce(transform().position(), m_StunSound, 0);
    else
        m_SoundsManager->Stop(m_StunSound);
}

void ZombieDamageEffects::Describe(Engine::Type<ZombieDamageEffects>& type) {
    type.Name("Kelvo::ZombieDamageEffects")
        .Base<DamageEffects>()
        .Field("m_ZombieEffects", &ZombieDamageEffects::m_ZombieEffects);
}

// Both may be empty. Without a skin no element effects are shown; without a ragdoll a headshot
// plays at the hit point.
void ZombieDamageEffects::SetupWith(Ref<ZombieSkin> skin, Ref<Ragdoll> ragdoll) {
    m_Skin = std::move(skin);
    m_Ragdoll = std::move(ragdoll);
}

void ZombieDamageEffects::Awake() {
    // The base must run first, since it finds the m_DestroyableObject that the second handler is
    // added to.
    DamageEffects::Awake();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &ZombieDamageEffects::OnDamageReceived);
}

void ZombieDamageEffects::OnDestroy() {
    DamageEffects::OnDestroy();
    // The base OnDestroy removes its own handler but leaves m_DestroyableObject set, so it can
    // still be used here.
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &ZombieDamageEffects::OnDamageReceived);
}

void ZombieDamageEffects::OnDamageReceived(const std::optional<DamageInfo>& info) {
    // The Show methods below use the particles system and the zombie effects without checking
    // them, so they must be reached only through this handler.
    if (!info || !m_ParticlesSystem || !m_ZombieEffects) return;
    // A headshot shows only on the hit that leaves the zombie dead. It does not rule out what
    // follows: a killing critical to the head shows both effects.
    if (info->headshot && !isAlive()) ShowHeadshot(*info);
    if (info->type == DamageInfo::Critical) ShowCritical(*info);
    // A plain hit carries no element, so there is no element effect to show for it.
    if (info->type == DamageInfo::Common && info->elementType != ElementType::None && m_Skin &&
        info->elementType == m_Skin->elementType()) {
        // Reached only when the hit's element equals the skin's own. A critical hit never gets
        // here, as the type must be Common.
        if (isAlive())
            ShowElementHit(*info, info->elementType);
        else
            ShowElementKill(*info, info->elementType);
    }
}

void ZombieDamageEffects::ShowHeadshot(const DamageInfo& info) {
    // The unlimited range means that any limb with a collider will do. The effect then sits at
    // that limb's bone instead of the exact hit point, and falls back to the hit point when no
    // limb is found.
    Ref<Limb> limb =
        m_Ragdoll ? m_Ragdoll->GetNearestLimb(info.hitPosition, std::numeric_limits<float>::max()) : Ref<Limb>();
    const Engine::Vector3 at = limb && limb->bone ? limb->bone->position() : info.hitPosition;
    const auto& effect = m_ZombieEffects->headshotHitEffect;
    PlayFromPlayer(info, effect.sound, at);
    if (effect.particle) m_ParticlesSystem->ShowParticle(effect.particle, at, kNoTurn);
}

void ZombieDamageEffects::ShowCritical(const DamageInfo& info) {
    const auto& effect = m_ZombieEffects->criticalHitEffect;
    PlayFromPlayer(info, effect.sound, info.hitPosition);
    if (effect.particle) m_ParticlesSystem->ShowParticle(effect.particle, info.hitPosition, LookingAlong(info.normal));
}

void ZombieDamageEffects::ShowElementHit(const DamageInfo& info, ElementType element) {
    const auto* effect = m_ZombieEffects->TryGetHitEffect(element);
    if (!effect) {
        Log::Warning("Could not find hit element effect matching element: {}", static_cast<int>(element));
        return;
    }
    Engine::Vector3 at;
    // No position means no splash: the stored hitPosition is not used in its place.
    if (!info.TryGetCurrentHitPosition(at)) return;
    // With a unit normal pointing straight up, a wound at height 1 gets its splash at 1.15.
    m_ParticlesSystem->ShowParticle(effect->particle, at + info.normal * kElementHitLift, LookingAlong(info.normal),
                                    ElementLook(element));
}

void ZombieDamageEffects::ShowElementKill(const DamageInfo& info, ElementType element) {
    const auto* effect = m_ZombieEffects->TryGetKillEffect(element);
    if (!effect) {
        Log::Warning("Could not find kill element effect matching element: {}", static_cast<int>(element));
        return;
    }
    PlayFromPlayer(info, effect->sound, info.hitPosition);
    // The particle bursts from the middle of the body, while the sound above comes from the hit
    // point. m_DestroyableObject is set here because the handler is subscribed through it.
    m_ParticlesSystem->ShowParticle(effect->particle, m_DestroyableObject->GetCenterPosition(),
                                    LookingAlong(info.normal), ElementLook(element));
}

PooledParticleParameters ZombieDamageEffects::ElementLook(ElementType element) const {
    // Low gore keeps the kinetic splash, in a colour that does not read as blood.
    PooledParticleParameters parameters;
    // Unlike the base class, which drops its particles in low gore, element effects still play and
    // only the kinetic one is recoloured. Otherwise the parameters keep their defaults.
    if (lowGore() && element == ElementType::Kinetic) {
        parameters.color = KelvoColors::orangeRecommended();
        parameters.changeStartColor = true;
    }
    return parameters;
}

// Limits only the sound to hits by the player; the callers show their particles whatever the
// source.
void ZombieDamageEffects::PlayFromPlayer(const DamageInfo& info, const Sound& sound, Engine::Vector3 position) {
    if (sound && m_SoundsManager && info.IsFrom<PlayerController>())
        m_SoundsManager->PlayEffect(position, sound, 0, false, false, 1);
}

}  // namespace Kelvo
