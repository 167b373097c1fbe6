/*
 * Turns the events of the weapon and the reloading mini game into triggers, flags and clip speeds
 * for the hands, so that the reload and jam clips fit the time the reload has left. Init
 * subscribes to both, and Dispose takes the handlers off again. Abilities run as tasks that wait
 * for the weapon to be up and for their clip to begin and end; a count of started reloads tells
 * them when a reload has taken the hands over. Rope and death first release the left hand from
 * whatever ability held it.
 */
#include "game/mission/player/hands/HandsAnimator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/mission/weapons/view/WeaponModel.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(HandsAnimator);

namespace {

/// Whether a state's full name (its machines, dotted, then its own name) is that short name.
bool IsState(const std::string& fullName, const std::string& name) {
    // The dot in front demands a whole name: "Base.StimPack" is "StimPack", while
    // "Base.UseStimPack" is not.
    return fullName == name || fullName.ends_with("." + name);
}

}  // namespace

void HandsAnimator::Init(const Engine::Ref<PlayerWeapon>& weapon, const Engine::Ref<PlayerController>& controller,
                         const Engine::Ref<ReloadingMiniGame>& miniGame, const Engine::Ref<WeaponModel>& model) {
    // Must come before the fields change, since Dispose takes the handlers off the weapon and mini
    // game stored at that moment. Otherwise the old ones would go on driving these hands.
    Dispose();
    if (!m_Animator) m_Animator = GetComponentInChildren<Engine::SceneAnimator>(true);
    if (m_Animator) {
        m_Animator->SetEnabled(true);
        m_Animator->Bind();
    }
    m_PlayerWeapon = weapon;
    m_FireSetup = weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    m_PlayerController = controller;
    m_MiniGame = miniGame;
    m_WeaponModel = Engine::Weak<WeaponModel>(model.get());
    hideAbilityAnimationPrefab = false;
    if (m_PlayerWeapon) {
        m_PlayerWeapon->ReloadingStarted.Add(this, &HandsAnimator::OnReloadStart);
        m_PlayerWeapon->InstantReloadAction.Add(this, &HandsAnimator::OnInstantReload);
        m_PlayerWeapon->Fired.Add(this, [this](WeaponBase*, Engine::Vector3) { OnFired(); });
    }
    if (m_MiniGame) {
        // The remaining time is read when the reload fails, not here, so the jam fills what is
        // left at that moment.
        m_MiniGame->ReloadFailed.Add(this,
                                     [this](bool pressed) { WeaponJammed(m_MiniGame->remainingSeconds(), pressed); });
        m_MiniGame->SuccessSpeedUpCompleted.Add(this, &HandsAnimator::OnSpeedUpCompleted);
    }
    if (auto* hands = animator()) hands->SetFloat("ReloadSpeedMultiplier", 1);
}

void HandsAnimator::Dispose() {
    if (m_PlayerWeapon) {
        m_PlayerWeapon->ReloadingStarted.RemoveAll(this);
        m_PlayerWeapon->InstantReloadAction.RemoveAll(this);
        m_PlayerWeapon->Fired.RemoveAll(this);
    }
    if (m_MiniGame) {
        m_MiniGame->ReloadFailed.RemoveAll(this);
        m_MiniGame->SuccessSpeedUpCompleted.RemoveAll(this);
    }
}

// None as well when the component exists but holds no animator yet. The tasks ask again after
// their waits instead of keeping the pointer.
Engine::SceneAnimator* HandsAnimator::animator() {
    return m_Animator && m_Animator->animator() ? m_Animator.get() : nullptr;
}

float HandsAnimator::Length(const std::string& clip) {
    auto* hands = animator();
    return hands ? hands->ClipLength(clip) : 0;
}

// Falls back to this object's own transform, so callers get a valid reference even when the model
// lacks that bone.
Engine::Transform& HandsAnimator::Find(const char* name) {
    Engine::Transform* found = Engine::FindDescendant(transform(), name);
    return found ? *found : transform();
}

Engine::Transform* HandsAnimator::weaponModelParent() {
    if (m_WeaponModelParent) return m_WeaponModelParent.get();
    return Engine::FindDescendant(transform(), m_WeaponMount);
}

Engine::Vector3 HandsAnimator::GetLeftHand() {
    Engine::Transform* grab = Engine::FindDescendant(transform(), "_RopeGrabPoint_");
    return grab ? grab->position() : Engine::Vector3(0);
}

Engine::Transform& HandsAnimator::GetLeftHandFingerParent() { return Find("Finger_1_3_L"); }

Engine::Transform& HandsAnimator::GetLeftHandParent() { return Find("Arm_L"); }

Engine::Ref<Engine::GameObject> HandsAnimator::leftArm() {
    if (m_LeftArmRenderer) return Engine::Ref<Engine::GameObject>(&m_LeftArmRenderer->gameObject());
    Engine::Transform* arm = Engine::FindDescendant(transform(), "2_lp");
    return arm ? Engine::Ref<Engine::GameObject>(&arm->gameObject()) : Engine::Ref<Engine::GameObject>();
}

// Clears what an earlier reload or jam may have left behind, so that it cannot cut into the
// animation that comes next. The delayed reload end is stopped too, or it would set ReloadEnd
// again in the middle of that animation.
void HandsAnimator::ForceSwitchReset() {
    if (auto* hands = animator()) {
        hands->SetBool("ReloadEnd", false);
        hands->ResetTrigger("Reload");
        hands->ResetTrigger("Jammed");
        hands->ResetTrigger("JammedLong");
    }
    if (m_HasReloadEnd) StopRoutine(m_ReloadEndStarterCoroutine);
    m_HasReloadEnd = false;
}

void HandsAnimator::OnFired() {
    if (auto* hands = animator()) hands->SetTrigger("Fire");
}

void HandsAnimator::OnReloadStart(WeaponFireSetup* setup) {
    // Counted before the animator is checked. PlayAbility and ThrowGrenade remember the count they
    // began with, and a different one tells them that a reload has begun since.
    ++m_ReloadsStarted;
    auto* hands = animator();
    if (!hands) return;
    const float total = setup ? setup->fullReloadTime : (m_FireSetup ? m_FireSetup->fullReloadTime : 1);
    const float shortPair = Length(m_ReloadingStartShortClip) + Length(m_ReloadingEndShortClip);
    // The short clips are taken when the reload is no longer than both together. With short clips
    // of 1 second in total and long ones of 2, a reload of 0.8 plays the short pair at 1.25 times
    // speed, and one of 1.6 the long pair, also at 1.25.
    const bool isShort = total <= shortPair;
    const float pair = isShort ? shortPair : Length(m_ReloadingStartClip) + Length(m_ReloadingEndClip);
    // Ends the looping throw, which would otherwise keep the hands while the weapon reloads.
    hands->SetBool("GrenadeThrowing", false);
    hands->SetTrigger("Reload");
    hands->SetBool("ReloadEnd", false);
    hands->SetBool("ReloadShort", isShort);
    // Never slower than recorded, and at most twenty times faster.
    hands->SetFloat("ReloadSpeedMultiplier", total > 0 ? std::clamp(pair / total, 1.0f, 20.0f) : 20.0f);
}

void HandsAnimator::OnSpeedUpCompleted(bool perfect) {
    auto* hands = animator();
    if (!hands || !m_MiniGame) return;
    const float remaining = m_MiniGame->remainingSeconds();
    // Full names: the reload's states sit in their own machine.
    const std::string state = hands->currentState(0);
    const bool longStart = IsState(state, m_ReloadingStartClip);
    // Once the start clip is over there is nothing to wait for, and the end clip begins at once,
    // the short one if the long would have to hurry past it.
    if (!longStart && !IsState(state, m_ReloadingStartShortClip)) {
        StartReloadEnd(remaining < Length(m_ReloadingEndShortClip));
        return;
    }
    // The unplayed part of the start clip at recorded speed: a clip of 1 second that is 0.4
    // through has 0.6 left.
    const float startLeft = (1 - std::clamp(hands->currentNormalizedTime(0), 0.0f, 1.0f)) *
                            Length(longStart ? m_ReloadingStartClip : m_ReloadingStartShortClip);
    const bool isShort = perfect || remaining < startLeft + Length(m_ReloadingEndShortClip);
    const float end = Length(isShort ? m_ReloadingEndShortClip : m_ReloadingEndClip);
    // The rest of the start and the end clip share the remaining time. With 0.6 and 0.5 seconds of
    // clip and 1 second left, the speed is 1.1, and the end clip is due after about 0.55 seconds.
    const float multiplier = remaining > 0 ? std::clamp((startLeft + end) / remaining, 1.0f, 20.0f) : 20.0f;
    hands->SetFloat("ReloadSpeedMultiplier", multiplier);
    if (m_HasReloadEnd) StopRoutine(m_ReloadEndStarterCoroutine);
    m_ReloadEndStarterCoroutine = StartRoutine(StartReloadEndLater(startLeft / multiplier, isShort));
    m_HasReloadEnd = true;
}

Engine::Task<> HandsAnimator::StartReloadEndLater(float seconds, bool isShort) {
    co_await Engine::Wait::Seconds(seconds);
    // Cleared before the end clip starts, so the flag stands only for a routine that is still
    // waiting and can be stopped.
    m_HasReloadEnd = false;
    StartReloadEnd(isShort);
}

void HandsAnimator::StartReloadEnd(bool isShort) {
    auto* hands = animator();
    if (!hands) return;
    const float remaining = m_MiniGame ? m_MiniGame->remainingSeconds() : 0;
    const float end = Length(isShort ? m_ReloadingEndShortClip : m_ReloadingEndClip);
    hands->SetBool("ReloadShort", isShort);
    hands->SetBool("ReloadEnd", true);
    // The lower bound is 0 here, so the end clip may also be stretched: 0.5 seconds of clip with 1
    // second left plays at half speed. With no time left, or no mini game, it rushes through at
    // 20.
    hands->SetFloat("ReloadSpeedMultiplier", remaining > 0 ? std::clamp(end / remaining, 0.0f, 20.0f) : 20.0f);
}

void HandsAnimator::OnInstantReload(bool) {
    // Has to come first, because it sets ReloadEnd to false, which the lines below then raise.
    ForceSwitchReset();
    if (auto* hands = animator()) {
        hands->SetBool("ReloadEnd", true);
        hands->SetBool("ReloadShort", true);
        hands->SetFloat("ReloadSpeedMultiplier", 20);
    }
}

void HandsAnimator::WeaponJammed(float jamDuration, bool longJamAnimation) {
    ForceSwitchReset();
    auto* hands = animator();
    if (!hands) return;
    // The floor keeps the division below finite when the reload has no time left.
    const float duration = std::max(jamDuration, 0.01f);
    hands->SetFloat("JamDuration", duration);
    std::string clip = m_JamShortClip;
    if (longJamAnimation) {
        // This only picks the clip whose length is measured. The animator itself is given the
        // trigger and JamDuration, so its states must part at the same 7 seconds for the speed to
        // fit.
        clip = duration < 7 ? m_JamClip : m_JamLongClip;
        hands->SetTrigger("JammedLong");
    } else {
        hands->SetTrigger("Jammed");
    }
    // The fumbling lasts exactly what is left of the reload.
    hands->SetFloat("JamSpeedMultiplier", Length(clip) / duration);
}

// Without an animator the answer is true for both values of inside, so a task waiting to enter or
// leave a state finishes instead of hanging.
bool HandsAnimator::InState(const std::string& name, bool inside) {
    auto* hands = animator();
    return !hands || IsState(hands->currentState(0), name) == inside;
}

// A missing controller counts as up, so an ability does not wait for a weapon that is not there.
// With a controller, the weapon must be aiming or shooting, and its renderer, if it has one, must
// be near.
bool HandsAnimator::WeaponIsUp() {
    auto controller = m_PlayerController ? m_PlayerController->weaponController() : Engine::Ref<WeaponController>();
    if (!controller) return true;
    auto renderer = controller->GetWeaponRenderer();
    const auto& machine = controller->stateMachine();
    const Engine::Ref<WeaponState> state = machine ? machine->actualState() : Engine::Ref<WeaponState>();
    return (!renderer || renderer->IsNear()) && state &&
           (state == controller->aimState || state == controller->shootState);
}

void HandsAnimator::FixLeftHand(bool fixed) {
    if (auto model = m_WeaponModel.Lock()) model->fixLeftHandPos = fixed;
}

// Sets the trigger, then waits in three steps: weapon up, state entered, state left. A reload ends
// each wait early, and the cleanup after them still runs, so neither the pinned hand nor the
// offset flag stays behind.
Engine::Task<> HandsAnimator::PlayAbility(std::string trigger, std::string state, bool pinLeftHand,
                                          bool keepHandsInPlace) {
    if (!animator()) co_return;
    ForceSwitchReset();
    if (keepHandsInPlace) animationNotRequiresHandsOffset = true;
    animator()->SetTrigger(trigger);
    // A reload takes the hands over, perhaps before the clip has even begun: the clip is then over too.
    const uint32_t reloads = m_ReloadsStarted;
    co_await Engine::Wait::Until([this, reloads] { return WeaponIsUp() || m_ReloadsStarted != reloads; });
    if (pinLeftHand) FixLeftHand(true);
    // Entering has to be seen before leaving is awaited: until the clip begins, the hands are
    // outside the state and the next wait would end at once.
    co_await Engine::Wait::Until([this, state, reloads] { return InState(state) || m_ReloadsStarted != reloads; });
    co_await Engine::Wait::Until(
        [this, state, reloads] { return InState(state, false) || m_ReloadsStarted != reloads; });
    // A clip the reload cut off before it began must not start once the reload is over.
    if (m_ReloadsStarted != reloads)
        if (auto* hands = animator()) hands->ResetTrigger(trigger);
    if (pinLeftHand) FixLeftHand(false);
    if (keepHandsInPlace) animationNotRequiresHandsOffset = false;
    abilityIsReadyToStart = false;
}

Engine::Task<> HandsAnimator::ForceWave() { return PlayAbility("ForceWave", "ForceWave", true, false); }

// The trigger and the state it leads to may bear different names, and the waits in PlayAbility
// need the state's.
Engine::Task<> HandsAnimator::UseMobilePhone() { return PlayAbility("UseMobilePhone", "MobilePhone", true, false); }

Engine::Task<> HandsAnimator::UseStimPack() { return PlayAbility("UseStimPack", "StimPack", false, true); }

Engine::Task<> HandsAnimator::ThrowGrenade(int32_t loops) {
    if (!animator()) co_return;
    ForceSwitchReset();
    animator()->SetTrigger("GrenadeThrow");
    animator()->SetBool("GrenadeThrowing", true);
    const uint32_t reloads = m_ReloadsStarted;
    co_await Engine::Wait::Until([this, reloads] { return InState("GrenadeThrow") || m_ReloadsStarted != reloads; });
    // The state loops while the bool holds: one cycle per grenade, the first already under way.
    const float cycle = animator() ? m_Animator->currentStateLength(0) : 0;
    // For three grenades and a cycle of 1.2 seconds this waits 2.4, so the flag falls during the
    // third cycle. A single grenade needs no wait.
    if (loops > 1 && m_ReloadsStarted == reloads) co_await Engine::Wait::Seconds(cycle * static_cast<float>(loops - 1));
    if (auto* hands = animator()) hands->SetBool("GrenadeThrowing", false);
    abilityIsReadyToStart = false;
    animationNotRequiresHandsOffset = false;
}

// Shared by rope and death. The ability's prefab stays hidden until the next Init shows it again.
void HandsAnimator::ReleaseLeftHand() {
    hideAbilityAnimationPrefab = true;
    abilityIsReadyToStart = false;
    animationNotRequiresHandsOffset = false;
    FixLeftHand(false);
}

void HandsAnimator::RopeGrabAndHold() {
    ReleaseLeftHand();
    ForceSwitchReset();
    if (auto* hands = animator()) {
        // The hold is raised before the trigger, so it is already true when the grab begins.
        hands->SetBool("RopeHold", true);
        hands->SetTrigger("RopeGrab");
    }
}

void HandsAnimator::StartDeathAnimation() {
    // From here on, shots, reload starts and jams no longer reach the hands, so none of them can
    // set a trigger over the death animation.
    Dispose();
    ReleaseLeftHand();
    if (auto* hands = animator()) hands->SetTrigger("Death");
}

// Dispose removes the handlers but keeps the weapon, so this and the two methods below can still
// ask it for sounds afterwards.
void HandsAnimator::MagOut() {
    if (m_PlayerWeapon) m_PlayerWeapon->PlayReloadSound(PlayerWeapon::ReloadMoment::MagOut);
}

void HandsAnimator::MagIn() {
    if (m_PlayerWeapon) m_PlayerWeapon->PlayReloadSound(PlayerWeapon::ReloadMoment::MagIn);
}

void HandsAnimator::Bolt() {
    if (m_PlayerWeapon) m_PlayerWeapon->PlayReloadSound(PlayerWeapon::ReloadMoment::Bolt);
}

}  // namespace Kelvo
