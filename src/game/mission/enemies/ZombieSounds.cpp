/*
 * Turns events in an enemy's life into sounds played through the injected sounds manager. A timed
 * routine growls, a frame counter paces footfalls and the health event drives hit and death
 * sounds; growl and step sounds come from the enemy's type, the others from fields. Growls, death
 * cries and most hits share one audio source moved to the enemy first, while steps and piercing
 * hits play at a bare position. Two smaller components do the same for flight, from the animator's
 * event and speed, and for throw clips, from named clip events. Without a manager from Construct
 * they stay silent.
 */
#include "game/mission/enemies/ZombieSounds.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSounds);
KELVO_REGISTER(JetPackerSoundController);
KELVO_REGISTER(ThrowAnimationSoundController);

void ZombieSounds::Describe(Engine::Type<ZombieSounds>& type) {
    type.Name("Kelvo::ZombieSounds")
        .Base<Engine::Component>()
        .Field("regularHitSound", &ZombieSounds::m_RegularHitSound)
        .Field("aoeHitSound", &ZombieSounds::m_AoeHitSound)
        .Field("headshotHitSound", &ZombieSounds::m_HeadshotHitSound)
        .Field("criticalHitSound", &ZombieSounds::m_CriticalHitSound)
        .Field("piercingHitSound", &ZombieSounds::m_PiercingHitSound)
        .Field("dead", &ZombieSounds::m_Dead)
        .Field("deadHeadShot", &ZombieSounds::m_DeadHeadShot)
        .Field("growlInterval", &ZombieSounds::m_Sound)
        .Field("playSteps", &ZombieSounds::playSteps);
}

void ZombieSounds::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_SoundsManager = std::move(soundsManager);
}

// Awake and OnDestroy pair the health subscription, so it outlasts disabling and enabling; the
// growl routine is started by OnEnable instead.
void ZombieSounds::Awake() {
    m_Zombie = GetComponent<Zombie>();
    if (auto health = GetComponent<DestroyableObject>())
        health->HealthChanged.Add(this, &ZombieSounds::OnHealthChanged);
}

void ZombieSounds::OnDestroy() {
    if (auto health = GetComponent<DestroyableObject>())
        health->HealthChanged.Remove(this, &ZombieSounds::OnHealthChanged);
}

// Counters restart with each enabling, so a reused enemy carries no part of a stride over from
// before.
void ZombieSounds::OnEnable() {
    m_FrameCount = 0;
    m_Step = 0;
    StartRoutine(Growl());
}

void ZombieSounds::OnDisable() { m_AudioSource->Stop(); }

Engine::Task<> ZombieSounds::Growl() {
    // The kind is known once the life has begun.
    co_await Engine::Wait::Seconds(0.5);
    // A type without a spawn sound ends the routine here, so its random sound is never played as a
    // growl either.
    if (!m_Zombie || !m_Zombie->zombieType() || !m_Zombie->zombieType()->spawnSound) co_return;
    PlayHere(m_Zombie->zombieType()->spawnSound, 0);
    for (;;) {
        // The pause is drawn anew for each growl between the two ends of m_Sound, 3 and 5 seconds
        // unless the data sets others.
        co_await Engine::Wait::Seconds(Engine::Random::Shared().Range(m_Sound.x, m_Sound.y));
        // Checked after the wait because the enemy may have died or lost its type meanwhile; the
        // routine then ends for good until the next OnEnable.
        if (!m_Zombie->isAlive() || !m_Zombie->zombieType()) co_return;
        PlayHere(m_Zombie->zombieType()->randomSound, 0);
    }
}

void ZombieSounds::Update() {
    // The counter must advance before the other checks; the work below runs on one frame in five.
    if (++m_FrameCount % 5 != 0 || !m_Zombie || !m_Zombie->isAlive()) return;
    auto movement = m_Zombie->movement();
    if (!movement || !m_Zombie->zombieType()) return;
    // Speed times this frame's time times 3 is added on each counted frame. At speed 2 and 0.02
    // seconds that is 0.12, so the ninth counted frame reaches 1.08 and sounds a step.
    m_Step += glm::length(movement->velocity()) * Engine::Time::deltaTime() * 3;
    if (m_Step > 1 && playSteps) {
        // Drops the whole steps and keeps the fraction, 1.08 becoming 0.08. While playSteps is off
        // the sum keeps growing, and this makes it one footfall, not a burst, when it is turned on
        // again.
        m_Step -= std::floor(m_Step);
        ForcePlaySteps();
    }
}

void ZombieSounds::ForcePlaySteps() {
    if (!m_SoundsManager || !m_Zombie || !m_Zombie->zombieType() || !m_Zombie->zombieType()->stepSound) return;
    m_SoundsManager->PlayEffectOnce(transform().position(), m_Zombie->zombieType()->stepSound, 0);
}

// Moves the shared source to where the enemy is now before playing, as nothing else here keeps it
// in place. An unset sound is skipped, so callers pass fields without checking them.
void ZombieSounds::PlayHere(const Sound& sound, int layer) {
    if (!m_SoundsManager || !sound) return;
    m_AudioSource->SetPosition(transform().position());
    m_SoundsManager->PlayEffectOnce(m_AudioSource, sound, layer);
}

// The order is the priority: a critical headshot gives the critical sound, and a headshot within
// an area hit gives the headshot sound. The chosen sound may be unset, which PlayHere accepts.
const ZombieSounds::Sound& ZombieSounds::HitSound(const DamageInfo& damage) const {
    if (damage.type == DamageInfo::Critical) return m_CriticalHitSound;
    if (damage.headshot) return m_HeadshotHitSound;
    if (damage.isAOE) return m_AoeHitSound;
    return m_RegularHitSound;
}

void ZombieSounds::OnHealthChanged(const std::optional<DamageInfo>& damage) {
    // A health change without damage details, such as one that is no hit, makes no sound.
    if (!damage) return;
    const bool area = damage->isAOE;
    // The player's own shots: an ally's or a hazard's hit is heard only when it is an area hit.
    const bool fromPlayer = damage->damageFrom.As<PlayerController>() && damage->weapon;
    // At most one hit sound per enemy and frame, so several pellets or overlapping hits landing
    // together are heard once. The frame is recorded even if the chosen sound is unset.
    if (damage->damageAmount > 0 && m_LastHitSoundFrame != Engine::Time::frameCount() && (fromPlayer || area)) {
        m_LastHitSoundFrame = Engine::Time::frameCount();
        if (damage->nrOfDamages >= 2 && m_PiercingHitSound && m_SoundsManager)
            m_SoundsManager->PlayEffectOnce(damage->hitPosition, m_PiercingHitSound, 1);
        else
            PlayHere(HitSound(*damage), 1);
    }
    auto health = GetComponent<DestroyableObject>();
    // Death is judged after the hit sound and outside its conditions, so a kill by a hazard or an
    // ally still gets a death cry.
    if (!health || health->isAlive()) return;
    if (m_SoundsManager && m_Zombie && m_Zombie->zombieType() && m_Zombie->zombieType()->randomSound)
        m_SoundsManager->Stop(m_Zombie->zombieType()->randomSound);
    // The headshot cry needs the player's own weapon; a headshot from anyone else falls back to
    // the ordinary one.
    PlayHere(damage->headshot && fromPlayer ? m_DeadHeadShot : m_Dead, 1);
}

void JetPackerSoundController::Describe(Engine::Type<JetPackerSoundController>& type) {
    type.Name("Kelvo::JetPackerSoundController")
        .Base<Engine::Component>()
        .Field("flySound", &JetPackerSoundController::m_FlySound)
        .Field("moveSound", &JetPackerSoundController::m_MoveSound);
}

void JetPackerSoundController::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_SoundsManager = std::move(soundsManager);
}

void JetPackerSoundController::Awake() {
    m_JetPackerAnimator = GetComponent<JetPackerAnimator>();
    if (m_JetPackerAnimator) m_JetPackerAnimator->FlyingChanged.Add(this, &JetPackerSoundController::OnFlyingChanged);
}

void JetPackerSoundController::OnDestroy() {
    if (m_JetPackerAnimator)
        m_JetPackerAnimator->FlyingChanged.Remove(this, &JetPackerSoundController::OnFlyingChanged);
}

void JetPackerSoundController::Play(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound) {
    if (!m_SoundsManager || !sound) return;
    m_AudioSource->SetPosition(transform().position());
    m_SoundsManager->PlayEffectOnce(m_AudioSource, sound, 0);
}

void JetPackerSoundController::OnFlyingChanged(bool flying) {
    if (flying) Play(m_FlySound);
}

// Watches for the change from standing to moving, so the move sound starts once per departure and
// not on each frame. A speed of exactly 0.1 changes nothing.
void JetPackerSoundController::Update() {
    auto owner = m_JetPackerAnimator ? m_JetPackerAnimator->owner() : nullptr;
    const auto& movement = owner ? owner->movement() : nullptr;
    const float speed = movement ? glm::length(movement->velocity()) : 0.f;
    if (speed > 0.1f && m_IsStopped) {
        m_IsStopped = false;
        // The moving state is set even on the ground, so taking off while already moving plays no
        // move sound until the enemy has stopped and set off again. The animator is not null here,
        // since without it the speed is 0.
        if (m_JetPackerAnimator->isFlying()) Play(m_MoveSound);
    } else if (speed < 0.1f && !m_IsStopped) {
        m_IsStopped = true;
    }
}

void ThrowAnimationSoundController::Describe(Engine::Type<ThrowAnimationSoundController>& type) {
    type.Name("Kelvo::ThrowAnimationSoundController")
        .Base<Engine::Component>()
        .Field("throwAnimation", &ThrowAnimationSoundController::m_ThrowAnimation)
        .Field("stretchSound", &ThrowAnimationSoundController::m_StretchSound)
        .Field("groundHitSound", &ThrowAnimationSoundController::m_GroundHitSound)
        .Field("rockPullSound", &ThrowAnimationSoundController::m_RockPullSound)
        .Field("throwSound", &ThrowAnimationSoundController::m_ThrowSound)
        .Method("PlaySound", &ThrowAnimationSoundController::PlaySound);
}

void ThrowAnimationSoundController::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_SoundsManager = std::move(soundsManager);
}

// Returns a pointer to the field so that an unknown name, null, differs from a known name whose
// sound is unset, a pointer to an empty reference. PlaySound tests for both.
const Engine::Ref<Tarnwick::Core::SoundEntryBase>* ThrowAnimationSoundController::SoundNamed(
    std::string_view name) const {
    if (name == "Throw_Stretch") return &m_StretchSound;
    if (name == "Throw_GroundHit") return &m_GroundHitSound;
    if (name == "Throw_Ripping") return &m_RockPullSound;
    if (name == "Throw_Throw") return &m_ThrowSound;
    return nullptr;
}

void ThrowAnimationSoundController::PlaySound(std::string_view audioName) {
    const auto* sound = SoundNamed(audioName);
    if (!sound || !*sound || !m_SoundsManager) return;
    // Without throw support or a contact point, the sound comes from the component's own position.
    const auto at = m_ThrowAnimation ? m_ThrowAnimation->projectileContactPoint() : Engine::Ref<Engine::Transform>();
    m_SoundsManager->PlayEffectOnce(at ? at->position() : transform().position(), *sound, 0);
}

}  // namespace Kelvo
