/*
 * Joins the two things the way back to the menu waits for, the server's answer for the finished
 * mission and a menu scene, which may come in either order. Each handler sets its own flag and
 * calls `CheckBothArrived`, which acts once both are set. `WaitForEndGameServerResponse` opens a
 * new round by clearing the flags, and starts a separate wait for the end effects that ends in
 * `FadeInSeamlessLoading`; the flags play no part in that wait.
 */
#include "game/start/missionend/EndController.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/core/scenes/SceneEvents.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

using Engine::Log;

KELVO_REGISTER(EndController);

void EndController::Construct(Engine::Ref<MissionManager> missionManager, Engine::Ref<PlayerManager> playerManager) {
    m_MissionManager = std::move(missionManager);
    m_PlayerManager = std::move(playerManager);
}

Engine::Task<> EndController::InitAsync() {
    disposables().Add(
        eventAggregator().Subscribe<MissionEndedOnServerEvent>(this, &EndController::OnMissionEndCompletedOnServer));
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::SceneInitializedEvent>(this, &EndController::OnSceneLoadedEvent));
    return GameManager::InitAsync();
}

void EndController::WaitForEndGameServerResponse(Engine::Ref<EffectAndAnimationManager> effectManager) {
    // `GameController::EndGame` gets here before it publishes `MissionEndedEvent`, so an answer to
    // that event cannot be wiped by this reset.
    m_ServerResponded = false;
    m_MenuLoaded = false;
    CheckGameEndEffects(std::move(effectManager)).Forget();
}

Engine::Task<> EndController::CheckGameEndEffects(Engine::Ref<EffectAndAnimationManager> effectManager) {
    // `EndGame` queues its effects after this call, in the same frame. Without the wait
    // `activeEffect()` could still be null and the fade would come before the first effect.
    co_await Engine::Wait::NextFrame();
    // Another mission may replace the game scene, and its effects with it, before they end: then there is
    // nothing left to fade over.
    while (effectManager) {
        auto active = effectManager->activeEffect();
        if (!active) break;
        auto fadable = active.As<IFadableInGameEffect>();
        // Only the last effect may be cut short: while the count is 2 the active one is waited out
        // in full, and at 1 a fadable one holds the fade just until it is ready or stops playing.
        if (effectManager->effectCount() == 1 && fadable) {
            while (fadable && fadable->isPlaying() && !fadable->isReadyToFade()) co_await Engine::Wait::NextFrame();
            break;
        }
        co_await effectManager->WaitForActiveEffectAsync();
    }
    if (!effectManager) co_return;
    FadeInSeamlessLoading.Raise();
}

void EndController::StopGameEndEffects(const Engine::Ref<EffectAndAnimationManager>& effectManager) {
    effectManager->StopAndCancelAllEffects();
}

void EndController::DestroysGameSceneAndLoadsMenuScene() { LoadMenuScene().Forget(); }

Engine::Task<> EndController::LoadMenuScene() {
    Log::Info("EndController Start menu scene loading");
    co_await m_MissionManager->DestroyGameSceneAndLoadMenuScene();
}

void EndController::OnMissionEndCompletedOnServer(const Engine::Ref<MissionEndedOnServerEvent>& args) {
    if (args->mission != m_MissionManager->selectedMission()) return;
    // Stored before `CheckBothArrived`, which reads it within this same call when the menu was
    // there first.
    m_ShowEndScreen = args->showEndScreen;
    m_ServerResponded = true;
    Log::Info("EndController Response from server came");
    CheckBothArrived();
}

void EndController::OnSceneLoadedEvent(const Engine::Ref<Tarnwick::Core::SceneInitializedEvent>& e) {
    if (e->sceneName() != "kelvoMenuScene" && e->sceneName() != "kelvoMenuSceneOffline") return;
    m_MenuLoaded = true;
    Log::Info("EndController Menu scene loaded");
    CheckBothArrived();
}

void EndController::CheckBothArrived() {
    if (!m_MenuLoaded || !m_ServerResponded) return;
    // The check fires once: left set, a later menu load (the switch to the offline menu) would publish the end
    // again and restart the refresh loop that offline mode has just stopped.
    m_MenuLoaded = false;
    m_ServerResponded = false;
    // The data check restarts even when no end screen is to be shown.
    m_PlayerManager->StartNewDataCheck();
    if (m_ShowEndScreen)
        eventAggregator().Publish(Engine::New<EndGameProcessedEvent>(m_MissionManager->selectedMission()));
}

}  // namespace Kelvo
