/*
 * Runs the weapon's aimed modes: a steady pose, a sniper scope and a zoom with an optional toggle
 * and time limit. The first two tighten the spread, set the camera's zoom speeds, drop out on a
 * reload and wait for an ammo report before starting again. The steady pose locks the state
 * machine while it runs, whereas the scope is driven by that machine and reads its running state
 * from it. Handlers are registered with `this` on weapon, setup and machine events, so they have
 * to be taken off again when the effect is destroyed.
 */
#include "game/mission/weapons/effects/WeaponZoomEffects.h"

#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/states/WeaponState.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

KELVO_REGISTER(WeaponEffectBase);
KELVO_REGISTER(WeaponZoomEffect);
KELVO_REGISTER(WeaponSniperZoomEffect);
KELVO_REGISTER(WeaponDoubleTapZoomEffect);

namespace {
/// How fast the view narrows and widens when a zoom starts.
constexpr float kZoomInSpeed = -1.5f;
constexpr float kZoomOutSpeed = 6;

Engine::Ref<PlayerWeapon> WeaponOf(const Engine::Ref<WeaponController>& controller) {
    return controller ? controller->playerWeapon() : Engine::Ref<PlayerWeapon>();
}

Engine::Ref<WeaponFireSetup> SetupOf(const Engine::Ref<WeaponController>& controller) {
    auto weapon = WeaponOf(controller);
    return weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
}

void ZoomSpeeds(const Engine::Ref<GameCamera>& camera) {
    if (!camera) return;
    camera->SetClampZoomSpeed(kZoomInSpeed, kZoomOutSpeed);
    camera->SetDelayZoomSpeed(kZoomInSpeed, kZoomOutSpeed);
}
}  // namespace

void WeaponZoomEffect::Describe(Engine::Type<WeaponZoomEffect>& type) {
    type.Name("Kelvo::WeaponZoomEffect")
        .Base<WeaponEffectBase>()
        .Owned("doubleTapShoot", &WeaponZoomEffect::doubleTapShoot)
        .Field("positionRecoilCoeficient", &WeaponZoomEffect::m_PositionRecoilCoeficient);
}

void WeaponZoomEffect::Initialize(Engine::Ref<WeaponController> controller) {
    WeaponEffectBase::Initialize(std::move(controller));
    // Gives the saved recoil a real value from the beginning, because `EndEffect` writes it back
    // even if no zoom has started yet.
    if (auto weapon = WeaponOf(m_WeaponController)) m_UnchangedMotionPositionRecoil = weapon->motionPositionRecoil;
    // `StartEffect` dereferences this state and switches to it, so one has to exist even when none
    // was configured.
    if (!doubleTapShoot) doubleTapShoot = Engine::New<WeaponState>();
}

void WeaponZoomEffect::StartEffect() {
    auto weapon = WeaponOf(m_WeaponController);
    if (!weapon || weapon->isReloading()) return;
    WeaponEffectBase::StartEffect();
    if (m_WeaponController->shootState) doubleTapShoot->setup = m_WeaponController->shootState->setup;
    // Read again at each start, since the weapon's recoil may have changed since `Initialize`. It
    // must be saved before scaling: with a coefficient of 0.5, a component of 0.2 becomes 0.1 and
    // `EndEffect` puts 0.2 back.
    m_UnchangedMotionPositionRecoil = weapon->motionPositionRecoil;
    weapon->motionPositionRecoil = m_UnchangedMotionPositionRecoil * m_PositionRecoilCoeficient;
    if (auto machine = m_WeaponController->stateMachine()) {
        machine->Switch(doubleTapShoot);
        // The controller's own requests are ignored while zoomed; the switch above still completes.
        machine->Disable();
    }
    ZoomSpeeds(m_GameCamera);
    // Removing first keeps a single subscription when the effect is started repeatedly, so one
    // reload is handled once.
    weapon->ReloadingStarted.Remove(this, &WeaponZoomEffect::OnReloadingStarted);
    weapon->ReloadingStarted.Add(this, &WeaponZoomEffect::OnReloadingStarted);
    if (auto setup = weapon->fireSetup()) setup->accuracyAngle = setup->zoomedAccuracyAngle;
}

void WeaponZoomEffect::EndEffect() {
    WeaponEffectBase::EndEffect();
    auto weapon = WeaponOf(m_WeaponController);
    if (!weapon) return;
    weapon->ReloadingStarted.Remove(this, &WeaponZoomEffect::OnReloadingStarted);
    // Undoes the lock from `StartEffect`; without it the machine would go on ignoring the
    // controller's requests after the zoom.
    if (auto machine = m_WeaponController->stateMachine()) machine->Enable();
    if (auto setup = weapon->fireSetup()) setup->accuracyAngle = setup->baseAccuracyAngle;
    weapon->motionPositionRecoil = m_UnchangedMotionPositionRecoil;
}

void WeaponZoomEffect::OnReloadingStarted(WeaponFireSetup* /*setup*/) {
    // Saved before `EndEffect` ends the zoom, because `OnAmmoChanged` needs to know whether there
    // was a zoom to bring back.
    m_RunningBeforeReload = effectRunning();
    EndEffect();
    StopWaitingForAmmo();
    m_WaitedSetup = SetupOf(m_WeaponController);
    if (m_WaitedSetup) m_WaitedSetup->AmmoChanged.Add(this, &WeaponZoomEffect::OnAmmoChanged);
}

void WeaponZoomEffect::OnAmmoChanged(int32_t current, int32_t /*max*/) {
    // The wait covers one report only. A report of 0 rounds ends it without restoring the zoom,
    // and a later refill then does not start it either. `StartEffect` still refuses if the weapon
    // counts as reloading at this moment.
    StopWaitingForAmmo();
    if (current > 0 && m_RunningBeforeReload) StartEffect();
}

void WeaponZoomEffect::StopWaitingForAmmo() {
    // Uses the remembered setup rather than looking it up again, so the handler comes off the
    // object it was added to even if the weapon's setup has been replaced since.
    if (m_WaitedSetup) m_WaitedSetup->AmmoChanged.Remove(this, &WeaponZoomEffect::OnAmmoChanged);
    m_WaitedSetup = nullptr;
}

void WeaponZoomEffect::OnDestroy() {
    StopWaitingForAmmo();
    if (auto weapon = WeaponOf(m_WeaponController))
        weapon->ReloadingStarted.Remove(this, &WeaponZoomEffect::OnReloadingStarted);
}

void WeaponSniperZoomEffect::Construct(Engine::Ref<GameCamera> gameCamera,
                                       Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_GameCamera = std::move(gameCamera);
    m_EventAggregator = std::move(eventAggregator);
}

// Derived from the machine's actual state instead of a stored flag, so the scope also counts as
// running when something other than `StartEffect` entered a state that shows it. A missing
// controller, machine or state means not running.
bool WeaponSniperZoomEffect::effectRunning() const {
    const auto machine = m_WeaponController ? m_WeaponController->stateMachine() : Engine::Ref<WeaponStateMachine>();
    const auto& actual = machine ? machine->actualState() : Engine::Ref<WeaponState>();
    return actual && actual->scopeSettings.showSniperScopeOnTarget;
}

void WeaponSniperZoomEffect::Initialize(Engine::Ref<WeaponController> controller) {
    WeaponEffectBase::Initialize(std::move(controller));
    if (auto weapon = WeaponOf(m_WeaponController))
        weapon->ReloadingStarted.Add(this, &WeaponSniperZoomEffect::OnReloadingStarted);
    if (auto machine = m_WeaponController ? m_WeaponController->stateMachine() : Engine::Ref<WeaponStateMachine>())
        machine->StateChanged.Add(this, &WeaponSniperZoomEffect::OnStateChanged);
    // Drops an earlier subscription so that a repeated call does not leave two. `Construct` must
    // have supplied the aggregator by now, or the mission's end will not close the scope.
    m_MissionEndHandle.Dispose();
    if (m_EventAggregator)
        m_MissionEndHandle =
            m_EventAggregator->Subscribe<MissionEndedEvent>(this, &WeaponSniperZoomEffect::OnMissionEnded);
}

void WeaponSniperZoomEffect::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& /*ended*/) {
    m_MissionEndHandle.Dispose();
    EndEffect();
}

void WeaponSniperZoomEffect::OnStateChanged() {
    const bool running = effectRunning();
    // Reports only real changes: moving between two states that both show the scope, or both hide
    // it, passes silently.
    if (running != m_EffectRunning) EffectStateChange(running);
}

void WeaponSniperZoomEffect::StartEffect() {
    if (effectRunning() || !m_WeaponController) return;
    // The base `StartEffect` is not called here; the state switch itself makes `effectRunning`
    // true, and `OnStateChanged` passes the change on.
    if (auto machine = m_WeaponController->stateMachine()) machine->ForceSwitch(m_WeaponController->aimState);
    ZoomSpeeds(m_GameCamera);
    if (auto setup = SetupOf(m_WeaponController)) setup->accuracyAngle = setup->zoomedAccuracyAngle;
}

void WeaponSniperZoomEffect::EndEffect() {
    // A running scope implies a controller, which is why it is used unchecked below.
    if (!effectRunning()) return;
    if (auto machine = m_WeaponController->stateMachine()) machine->ForceSwitch(m_WeaponController->walkState);
    if (auto setup = SetupOf(m_WeaponController)) setup->accuracyAngle = setup->baseAccuracyAngle;
}

void WeaponSniperZoomEffect::OnReloadingStarted(WeaponFireSetup* /*setup*/) {
    // A reload begun outside the scope sets up no wait, so its refill does not raise the rifle.
    if (!effectRunning()) return;
    if (m_WaitedSetup) m_WaitedSetup->AmmoChanged.Remove(this, &WeaponSniperZoomEffect::OnAmmoChanged);
    m_WaitedSetup = SetupOf(m_WeaponController);
    if (m_WaitedSetup) m_WaitedSetup->AmmoChanged.Add(this, &WeaponSniperZoomEffect::OnAmmoChanged);
    EndEffect();
}

void WeaponSniperZoomEffect::OnAmmoChanged(int32_t current, int32_t /*max*/) {
    // Unhooks before restarting, so one reload gives at most one restart; an empty report leaves
    // the scope down.
    if (m_WaitedSetup) m_WaitedSetup->AmmoChanged.Remove(this, &WeaponSniperZoomEffect::OnAmmoChanged);
    m_WaitedSetup = nullptr;
    if (current > 0) StartEffect();
}

void WeaponSniperZoomEffect::OnDestroy() {
    m_MissionEndHandle.Dispose();
    if (m_WaitedSetup) m_WaitedSetup->AmmoChanged.Remove(this, &WeaponSniperZoomEffect::OnAmmoChanged);
    if (auto weapon = WeaponOf(m_WeaponController))
        weapon->ReloadingStarted.Remove(this, &WeaponSniperZoomEffect::OnReloadingStarted);
    if (auto machine = m_WeaponController ? m_WeaponController->stateMachine() : Engine::Ref<WeaponStateMachine>())
        machine->StateChanged.Remove(this, &WeaponSniperZoomEffect::OnStateChanged);
}

void WeaponDoubleTapZoomEffect::StartEffect() {
    WeaponEffectBase::StartEffect();
    // Every start refills the countdown. With the default duration of -1 it begins below zero, and
    // the duration check in `Step` is what keeps that from ending the zoom.
    m_TimeLeft = effectDuration();
}

// Passes the unscaled step, so a duration is measured in real seconds even in slow motion.
void WeaponDoubleTapZoomEffect::Update() { Step(Engine::Time::unscaledDeltaTime(), Engine::Time::timeScale()); }

void WeaponDoubleTapZoomEffect::Step(float unscaledDelta, float timeScale) {
    // While paused, neither taps nor time count, and `m_WasDoubleTap` keeps its value from before
    // the pause.
    if (timeScale == 0) return;
    if (triggeredByDoubleTap() && m_Input) {
        // Acts on the rising edge only: a `doubleTap` that stays true for several frames toggles
        // the zoom once, not on each frame.
        if (m_Input->doubleTap && !m_WasDoubleTap) {
            if (effectRunning())
                EndEffect();
            else
                StartEffect();
        }
        m_WasDoubleTap = m_Input->doubleTap;
    }
    // Slow motion does not stretch the countdown, but a time scale of 0.1 or less freezes it. With
    // 3 seconds left and a step of 0.02, a scale of 0.5 leaves 2.98 and a scale of 0.1 leaves 3.
    m_TimeLeft -= timeScale > 0.1f ? unscaledDelta : 0;
    if (m_TimeLeft <= 0 && effectRunning() && effectDuration() > 0) EndEffect();
}

}  // namespace Kelvo
