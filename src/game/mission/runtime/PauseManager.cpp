/*
 * Holds the mission's pause state and passes its changes to the time scaler and to PauseChanged
 * listeners. Returning to the application, by resume or by focus, starts a check that waits for
 * the screen state machine to be idle and then pauses if a fight is on show. One cancellation
 * source stands for the pending check, so a newer check replaces an older one.
 */
#include "game/mission/runtime/PauseManager.h"

#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/TimeScaler.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/ads/GamePlayAdsManager.h"
#include "game/start/missionend/GameController.h"

namespace Kelvo {

KELVO_REGISTER(PauseManager);

void PauseManager::Construct(Engine::Ref<TimeScaler> timeScaleManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                             Engine::Ref<GameController> gameController,
                             Engine::Ref<AdvertisementManager> advertisementManager,
                             Engine::Ref<GamePlayAdsManager> gamePlayAdsManager) {
    m_TimeScaleManager = std::move(timeScaleManager);
    m_GuiModule = std::move(guiModule);
    m_GameController = std::move(gameController);
    m_AdvertisementManager = std::move(advertisementManager);
    m_GamePlayAdsManager = std::move(gamePlayAdsManager);
}

void PauseManager::SetPause(bool pause) {
    // Repeated calls with the same value stop here, so the time scaler and listeners see only real
    // changes.
    if (pause == m_Paused) return;
    m_Paused = pause;
    if (pause)
        m_TimeScaleManager->SetPaused();
    else
        m_TimeScaleManager->UnPause();
    PauseChanged.Raise(m_Paused);
}

void PauseManager::OnApplicationPause(bool paused) {
    if (!paused) StartResumeCheck();
}

void PauseManager::OnApplicationFocus(bool focused) {
    if (focused) StartResumeCheck();
}

void PauseManager::StartResumeCheck() {
    if (!isActiveAndEnabled()) return;
    // One return can bring both the resume and the focus callback; the second cancels the first
    // one's wait, leaving a single check to decide.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.emplace();
    PauseWhenBack(m_CancellationTokenSource->Token()).Forget();
}

Engine::Task<> PauseManager::PauseWhenBack(Engine::CancellationToken token) {
    try {
        // The current screen is read only after this wait, because during a transition it may not
        // be the one the player ends up on.
        co_await Engine::Wait::Until([this] { return m_GuiModule->isScreenStateMachineInIdleState(); }, token);
    } catch (const Engine::TaskCanceled&) {
        // A newer check has taken over; it alone decides.
        co_return;
    }
    // Reached only by the check that was not cancelled, so the source dropped here is its own.
    m_CancellationTokenSource.reset();
    if (ShouldPauseOnReturn()) SetPause(true);
}

bool PauseManager::ShouldPauseOnReturn() const {
    // A versus match goes on in real time, so coming back does not pause it.
    const auto hud = m_GuiModule->currentScreen().As<Hud>();
    // The hud is null when another kind of screen is showing, and then no pause follows.
    return m_GameController->isMissionRunning() && !m_Paused && hud && hud->isPausable() &&
           !m_AdvertisementManager->isWatchingAd() && !m_GamePlayAdsManager->isReviveAdWatching();
}

void PauseManager::OnDestroy() {
    // The wait's condition reads this object, so it must not outlive it.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
    GameManager::OnDestroy();
}

}  // namespace Kelvo
