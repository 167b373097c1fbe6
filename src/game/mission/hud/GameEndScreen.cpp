#include "game/mission/hud/GameEndScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/shell/SeamlessLoadingOverlay.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/EndController.h"

namespace Kelvo {

KELVO_REGISTER(GameEndScreen);

void GameEndScreen::Describe(Engine::Type<GameEndScreen>& type) {
    type.Name("Kelvo::GameEndScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_ArenaCanvasGroup", &GameEndScreen::m_ArenaCanvasGroup)
        .Field("m_BackgroundCanvasGroup", &GameEndScreen::m_BackgroundCanvasGroup)
        .Field("m_SkipButton", &GameEndScreen::m_SkipButton);
}

void GameEndScreen::Construct(Engine::Ref<EndController> endController,
                              Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                              Engine::Ref<EffectAndAnimationManager> effectManager,
                              Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay) {
    m_EndController = std::move(endController);
    m_MissionManager = std::move(missionManager.value);
    m_EffectManager = std::move(effectManager);
    m_SeamlessLoadingOverlay = std::move(seamlessLoadingOverlay.value);
}

void GameEndScreen::ShowScreen(GameFinishState state) {
    m_GameFinishState = state;
    if (m_GuiModule) m_GuiModule->ShowScreen(Engine::Ref<GameEndScreen>(this));
}

void GameEndScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_SkipButton) m_SkipButton->onClick.Add(this, &GameEndScreen::OnSkipButtonClicked);
    for (const auto& group : {m_ArenaCanvasGroup, m_BackgroundCanvasGroup})
        if (group) group->SetAlpha(0);
}

bool GameEndScreen::ShowsArenaPanel() const {
    if (m_GameFinishState != GameFinishState::Win || !m_MissionManager) return false;
    const auto mission = m_MissionManager->selectedMission();
    const auto* arena = dynamic_cast<const IArenaMission*>(mission.get());
    return arena && arena->reachedWave() < arena->maxWave();
}

void GameEndScreen::Show() {
    GUIScreen::Show();
    // The mission keeps the interface's pointer input off unless it is paused; the skip button needs it.
    if (auto* events = Engine::EventSystem::current()) events->SetEnabled(true);
    if (ShowsArenaPanel() && m_ArenaCanvasGroup) {
        m_ArenaTween.Kill();
        m_ArenaTween = Engine::UiTweens::Fade(*m_ArenaCanvasGroup, 1, kArenaFadeSeconds).SetUpdate(true);
    }
}

void GameEndScreen::ConnectEvents() {
    if (m_EventsConnected || !m_EndController) return;
    m_EndController->FadeInSeamlessLoading.Add(this, &GameEndScreen::StartFade);
    m_EventsConnected = true;
}

void GameEndScreen::DisconnectEvents() {
    if (m_EventsConnected && m_EndController)
        m_EndController->FadeInSeamlessLoading.Remove(this, &GameEndScreen::StartFade);
    m_EventsConnected = false;
}

void GameEndScreen::OnSkipButtonClicked() {
    if (m_EndController) m_EndController->SkipRequested();
}

void GameEndScreen::StartFade() {
    if (std::exchange(m_Fading, true)) return;
    if (!m_BackgroundCanvasGroup) return LeaveForMenu();
    m_Tween =
        Engine::UiTweens::Fade(*m_BackgroundCanvasGroup, 1, kBackgroundFadeSeconds).SetUpdate(true).OnComplete([this] {
            LeaveForMenu();
        });
}

void GameEndScreen::LeaveForMenu() {
    Engine::Log::Info("GameEndScreen seamless loading in \"Game End Screen\" shown");
    if (m_EndController && m_EffectManager) m_EndController->StopGameEndEffects(m_EffectManager);
    if (m_GuiModule && m_SeamlessLoadingOverlay)
        m_GuiModule->ShowOverlay(m_SeamlessLoadingOverlay.As<Tarnwick::Core::GUIOverlay>());
    SwapScenesOnceCovered().Forget();
}

Engine::Task<> GameEndScreen::SwapScenesOnceCovered() {
    while (m_SeamlessLoadingOverlay && m_SeamlessLoadingOverlay->isBusy()) co_await Engine::Wait::NextFrame();
    Engine::Log::Info("GameEndScreen seamless loading in \"Seamless Loading Overlay\" shown");
    if (m_EndController) m_EndController->DestroysGameSceneAndLoadsMenuScene();
}

void GameEndScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    if (m_SkipButton) m_SkipButton->onClick.Remove(this, &GameEndScreen::OnSkipButtonClicked);
    DisconnectEvents();
    m_Tween.Kill();
    m_ArenaTween.Kill();
}

}  // namespace Kelvo
