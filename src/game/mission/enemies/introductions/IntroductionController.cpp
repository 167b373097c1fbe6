/*
 * Runs one introduction from request to end. `StartEffect` keeps the group, slows the zoom and
 * hands over the flight; the effect's state events then bring up the card, the prompt and the
 * countdown. `FinishIntroduction`, called from outside or by the countdown, sends the camera home,
 * and the effect's stop event records the group as introduced and lifts the camera lock.
 * `m_EffectStartTriggered` stays set from the request to that stop, and the finishing, countdown
 * and mission-end paths do nothing without it.
 */
#include "game/mission/enemies/introductions/IntroductionController.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/mission/camera/FovZoomer.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/hud/screens/IntroductionScreen.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/states/WeaponState.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

using AnimState = EnemyIntroductionEffect::AnimState;

void IntroductionController::Describe(Engine::Type<IntroductionController>& type) {
    type.Name("Kelvo::IntroductionController")
        .Base<Tarnwick::Core::GameManager>()
        .Field("m_IntroductionEffect", &IntroductionController::m_IntroductionEffect);
}

void IntroductionController::Construct(
    Engine::Optional<Engine::Ref<EffectAndAnimationManager>> effectManager,
    Engine::Optional<Engine::Ref<EnemyInGameIntroductionManager>> introductionManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<PlayerController>> playerController,
    Engine::Optional<Engine::Ref<ReloadingMiniGame>> reloadingMiniGame,
    Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
    Engine::Optional<Engine::Ref<IntroductionScreen>> introductionScreen) {
    m_EffectManager = std::move(effectManager.value);
    m_IntroductionManager = std::move(introductionManager.value);
    m_GuiModule = std::move(guiModule.value);
    m_PlayerController = std::move(playerController.value);
    m_ReloadingMiniGame = std::move(reloadingMiniGame.value);
    m_ScreenCache = std::move(screenCache.value);
    m_IntroductionScreen = std::move(introductionScreen.value);
}

Engine::Task<> IntroductionController::InitAsync() {
    co_await GameManager::InitAsync();
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &IntroductionController::OnMissionEnded));
}

void IntroductionController::Dispose() {
    if (m_IntroductionEffect) {
        m_IntroductionEffect->StateChanged.Remove(this, &IntroductionController::OnEffectStateChanged);
        m_IntroductionEffect->EffectStopped.Remove(this, &IntroductionController::OnEffectStopped);
    }
    GameManager::Dispose();
}

Engine::Ref<GameCamera> IntroductionController::gameCamera() const {
    return m_PlayerController ? m_PlayerController->gameCamera() : Engine::Ref<GameCamera>();
}

// A skippable group can be ended while the camera is still flying; the others must wait for the
// swing. Either way the screen state machine has to be idle, so a card still opening refuses the
// request.
bool IntroductionController::canBeFinished() const {
    if (!m_EffectStartTriggered || !m_IntroductionSettings || !m_IntroductionEffect) return false;
    if (m_GuiModule && !m_GuiModule->isScreenStateMachineInIdleState()) return false;
    const bool skippable = m_IntroductionSettings->tapToSkip && m_IntroductionManager &&
                           m_IntroductionManager->CanBeSkipped(*m_IntroductionSettings);
    return skippable || m_IntroductionEffect->state() == AnimState::Swinging;
}

void IntroductionController::FinishIntroduction() {
    if (!canBeFinished()) return;
    m_IntroductionEffect->FinishIntroduction();
    IntroductionCompleted.Raise();
}

void IntroductionController::StartEffect(Engine::Ref<IntroductionSettings> settings,
                                         EnemyIntroductionEffect::BoundsProvider bounds,
                                         EnemyIntroductionEffect::SoundProvider sound) {
    // Without an effect or a group nothing is touched, so the caller gets no events and no card.
    if (!m_IntroductionEffect || !settings) return;
    m_IntroductionSettings = std::move(settings);
    m_EffectStartTriggered = true;
    // Negative means disarmed: this drops a countdown left by an earlier introduction until the
    // new flight reaches its swing.
    m_TimeToAutoContinue = -1;
    // `cameraStoppingDistance` arrives as a factor on the computed framing distance, not as a
    // length: 2 asks for twice the distance, as far as the room behind the camera allows.
    m_IntroductionEffect->SetParameters(std::move(bounds), std::move(sound),
                                        m_IntroductionSettings->cameraStoppingDistance);
    // Subscribed before the effect is queued or started, because `StartPlaying` raises Flying at
    // once and the card is shown on that event.
    m_IntroductionEffect->StateChanged.Add(this, &IntroductionController::OnEffectStateChanged);
    m_IntroductionEffect->EffectStopped.Add(this, &IntroductionController::OnEffectStopped);
    if (auto camera = gameCamera()) {
        camera->LockEffects(false);
        // Read before the clamp below replaces the speeds; x holds the inward speed and y the
        // outward one, the order in which `GiveBackZoom` passes them back.
        if (const auto& zoomer = camera->zoomer()) m_ZoomSpeedBefore = {zoomer->speedIn(), zoomer->speedOut()};
        camera->SetClampZoomSpeed(-1.5f, 1.5f);
        camera->SetFOVOffset(0, 0, false);
        camera->LockEffects(true);
    }
    if (m_EffectManager)
        m_EffectManager->QueueEffect(m_IntroductionEffect.As<IInGameEffect>());
    else
        m_IntroductionEffect->StartPlaying();
}

void IntroductionController::OnEffectStateChanged(AnimState /*from*/, AnimState to) {
    // The countdown begins on arrival, so the length of the flight doesn't shorten the reading
    // time. A negative `autoSkipTime` leaves it disarmed.
    if (to == AnimState::Swinging) m_TimeToAutoContinue = m_IntroductionSettings->autoSkipTime;
    if (to == AnimState::Flying) ShowCard();
    const bool skippable = m_IntroductionSettings->tapToSkip && m_IntroductionManager &&
                           m_IntroductionManager->CanBeSkipped(*m_IntroductionSettings);
    // A skippable card prompts already during the flight, just after `ShowCard` has presented it;
    // any other card gets its prompt at the swing, when `canBeFinished` starts to allow it.
    if (m_IntroductionScreen && (to == AnimState::Swinging || skippable)) m_IntroductionScreen->ShowTapToContinue();
    // Done as the return begins rather than at the stop, so the zoom can change back while the
    // camera is flying home.
    if (to == AnimState::Returning) GiveBackZoom();
}

void IntroductionController::ShowCard() {
    if (m_ScreenCache) {
        m_ScreenCache->introductionGroup = m_IntroductionSettings;
        m_ScreenCache->introductionDelay = 1;
    }
    if (!m_IntroductionScreen) return;
    // A screen change still under way is hurried along before the card is presented.
    if (m_GuiModule && !m_GuiModule->isScreenStateMachineInIdleState()) m_GuiModule->FastForwardShowScreen();
    m_IntroductionScreen->Present(m_IntroductionSettings);
}

void IntroductionController::GiveBackZoom() {
    auto camera = gameCamera();
    if (!camera) return;
    camera->LockEffects(false);
    // The view goes back to the zoom the weapon's current state holds, a sniper's scope included.
    const auto weapon = m_PlayerController ? m_PlayerController->weaponController() : Engine::Ref<WeaponController>();
    const auto machine = weapon ? weapon->stateMachine() : Engine::Ref<WeaponStateMachine>();
    const auto state = machine ? machine->actualState() : Engine::Ref<WeaponState>();
    // With no weapon, state machine or current state, both offsets fall back to 0, the plain view.
    camera->SetFOVOffset(state ? state->zoomOffset : 0, state ? state->forceZoomOffset : 0, false);
    camera->SetClampZoomSpeed(m_ZoomSpeedBefore.x, m_ZoomSpeedBefore.y);
    // Locked again for the flight home; `OnEffectEnded` lifts the lock once the effect has
    // stopped.
    camera->LockEffects(true);
}

void IntroductionController::DoUpdate() {
    if (!m_EffectStartTriggered || m_TimeToAutoContinue < 0) return;
    // Unscaled, since game time is slowed to a stop during the introduction. With an
    // `autoSkipTime` of 2 and frames of 0.5 seconds, the fourth update reaches 0 and the fifth
    // goes below it and finishes.
    m_TimeToAutoContinue -= Engine::Time::unscaledDeltaTime();
    // Falling below zero also disarms the countdown, so this is tried once; if the group may not
    // be skipped, the card stays until `FinishIntroduction` is called from elsewhere.
    if (m_TimeToAutoContinue < 0 && m_IntroductionManager &&
        m_IntroductionManager->CanBeSkipped(*m_IntroductionSettings))
        FinishIntroduction();
}

void IntroductionController::OnEffectStopped() {
    // `StartEffect` subscribes anew for each introduction, so the handlers come off here to keep
    // the next one from being handled twice.
    m_IntroductionEffect->StateChanged.Remove(this, &IntroductionController::OnEffectStateChanged);
    m_IntroductionEffect->EffectStopped.Remove(this, &IntroductionController::OnEffectStopped);
    // The stop event also comes when the mission's end cuts the flight short, so such an
    // introduction counts as made too.
    if (m_IntroductionManager && m_IntroductionSettings)
        m_IntroductionManager->MarkAsIntroduced(*m_IntroductionSettings);
    OnEffectEnded();
    m_EffectStartTriggered = false;
}

void IntroductionController::OnEffectEnded() {
    if (auto camera = gameCamera()) camera->LockEffects(false);
}

void IntroductionController::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& /*ended*/) {
    if (!m_EffectStartTriggered || !m_IntroductionEffect || !m_IntroductionEffect->isPlaying()) return;
    // Stopped outright instead of through `FinishIntroduction`: there is no flight home and
    // `IntroductionCompleted` isn't raised, but `OnEffectStopped` still cleans up.
    if (m_EffectManager)
        m_EffectManager->StopAndCancelEffect(m_IntroductionEffect.As<IInGameEffect>());
    else
        m_IntroductionEffect->StopPlaying();
}

}  // namespace Kelvo
