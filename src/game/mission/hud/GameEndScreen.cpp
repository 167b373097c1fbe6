#include "game/mission/hud/GameEndScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/EndController.h"

namespace Kelvo {

KELVO_REGISTER(GameEndScreen);

void GameEndScreen::Describe(Engine::Type<GameEndScreen>& type) {
    type.Name("Kelvo::GameEndScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_BackgroundCanvasGroup", &GameEndScreen::m_BackgroundCanvasGroup)
        .Field("m_SkipButton", &GameEndScreen::m_SkipButton);
}

void GameEndScreen::Construct(Engine::Ref<EndController> endController,
                              Engine::Ref<EffectAndAnimationManager> effectManager) {
    m_EndController = std::move(endController);
    m_EffectManager = std::move(effectManager);
}

void GameEndScreen::ShowScreen(GameFinishState state) {
    m_GameFinishState = state;
    if (m_GuiModule) m_GuiModule->ShowScreen(Engine::Ref<GameEndScreen>(this));
}

void GameEndScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_SkipButton) m_SkipButton->onClick.Add(this, &GameEndScreen::OnSkipButtonClicked);
    if (m_BackgroundCanvasGroup) m_BackgroundCanvasGroup->SetAlpha(0);
}

void GameEndScreen::Show() {
    GUIScreen::Show();
    // The mission keeps the interface's pointer input off unless it is paused; the skip button needs it.
    if (auto* events = Engine::EventSystem::current()) events->SetEnabled(true);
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
    // TODO(menu): the seamless loading overlay covers the swap once the shell has it.
    if (m_EndController) m_EndController->DestroysGameSceneAndLoadsMenuScene();
}

void GameEndScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    if (m_SkipButton) m_SkipButton->onClick.Remove(this, &GameEndScreen::OnSkipButtonClicked);
    DisconnectEvents();
    m_Tween.Kill();
}

}  // namespace Kelvo
