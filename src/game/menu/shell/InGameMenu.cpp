#include "game/menu/shell/InGameMenu.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/settings/GameSettingsDialog.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/hud/screens/PauseScreen.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionend/GameController.h"

#include "game/menu/shell/HeroShowcaseLoadingOverlay.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/menu/shell/SeamlessLoadingOverlay.h"
#include "game/menu/tutorial/overlays/TutorialLoadingOverlay.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/modes/versus/gui/MultiplayerLoadingOverlay.h"

namespace Kelvo {

KELVO_REGISTER(InGameMenu);

void InGameMenu::Construct(Engine::Ref<PauseManager> pauseManager,
                           Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                           Engine::Ref<GameController> gameController,
                           Engine::Optional<Engine::Ref<PlayerInput>> playerInput,
                           Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay) {
    m_PlayerInput = std::move(playerInput.value);
    m_SeamlessLoadingOverlay = std::move(seamlessLoadingOverlay.value);
    m_PauseManager = std::move(pauseManager);
    m_EventAggregator = std::move(eventAggregator);
    m_GameController = std::move(gameController);
}

void InGameMenu::Start() {
    GUIMenu::Start();
    // A mission begun straight after another, with no menu between them, finds the last one's end cover still up.
    if (m_GuiModule && m_SeamlessLoadingOverlay && m_SeamlessLoadingOverlay->gameObject().activeInHierarchy())
        m_GuiModule->HideOverlay(m_SeamlessLoadingOverlay.As<Tarnwick::Core::GUIOverlay>());
    if (m_PlayerInput && !m_VirtualButton) m_VirtualButton = VirtualButtonInGame::Create(*m_PlayerInput);
    m_Hud = Reference<Hud>();
    m_PauseScreen = Reference<PauseScreen>();
    // The loading overlays live in the system menu's scene, which lends this scene its container.
    m_LoadingOverlay = Reference<LoadingOverlay>();
    m_HeroShowcaseLoadingOverlay = Reference<HeroShowcaseLoadingOverlay>();
    m_TutorialLoadingOverlay = Reference<TutorialLoadingOverlay>();
    m_MultiplayerLoadingOverlay = Reference<MultiplayerLoadingOverlay>();
    if (m_PauseManager) m_PauseManager->PauseChanged.Add(this, &InGameMenu::OnPauseChanged);
    if (m_GuiModule) {
        m_GuiModule->screenStateMachine.StateChanged.Add(this, &InGameMenu::OnScreenStateChanged);
        m_GuiModule->dialogStateMachine.StateChanged.Add(this, &InGameMenu::OnDialogStateChanged);
    }
    if (!m_EventAggregator) return;
    m_Disposables.Add(m_EventAggregator->Subscribe<MissionStartedEvent>(this, &InGameMenu::OnMissionStarted));
    m_Disposables.Add(m_EventAggregator->Subscribe<MissionEndedEvent>(this, &InGameMenu::OnMissionEnded));
}

void InGameMenu::OnDestroy() {
    if (m_PauseManager) m_PauseManager->PauseChanged.Remove(this, &InGameMenu::OnPauseChanged);
    if (m_GuiModule) {
        m_GuiModule->screenStateMachine.StateChanged.Remove(this, &InGameMenu::OnScreenStateChanged);
        m_GuiModule->dialogStateMachine.StateChanged.Remove(this, &InGameMenu::OnDialogStateChanged);
    }
    m_Disposables.Dispose();
    GUIMenu::OnDestroy();
}

Engine::Task<> InGameMenu::ShowWhenIdle() {
    if (std::exchange(m_ShowPending, true) || !m_GuiModule) co_return;
    while (!m_GuiModule->isScreenStateMachineInIdleState()) co_await Engine::Wait::NextFrame();
    m_ShowPending = false;
    // The end screen may have come meanwhile; neither the HUD nor the pause screen shows over it.
    if (m_GameController && !m_GameController->isMissionRunning()) co_return;
    Engine::Ref<Tarnwick::Core::GUIScreen> screen;
    if (m_WantsPauseScreen && m_PauseScreen)
        screen = m_PauseScreen->Value();
    else if (!m_WantsPauseScreen && m_Hud)
        screen = m_Hud->Value();
    if (screen && m_GuiModule->currentScreen() != screen) m_GuiModule->ShowScreen(screen);
}

void InGameMenu::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    m_WantsPauseScreen = false;
    ShowWhenIdle().Forget();
    HideLoadingOverlays();
}

void InGameMenu::HideLoadingOverlays() {
    if (!m_GuiModule) return;
    if (auto loading = m_LoadingOverlay->Value()) m_GuiModule->InstantHideOverlay(loading);
    // The team's showcase fades out over the first frames of the mission, which take no touch meanwhile.
    if (auto showcase = m_HeroShowcaseLoadingOverlay->Value(); showcase && showcase->isOverlayShown()) {
        m_GuiModule->HideOverlay(showcase);
        KeepInputDisabled().Forget();
    }
    if (auto tutorial = m_TutorialLoadingOverlay->Value()) m_GuiModule->InstantHideOverlay(tutorial);
    if (auto versus = m_MultiplayerLoadingOverlay->Value(); versus && versus->isOverlayShown())
        m_GuiModule->HideOverlay(versus);
}

bool InGameMenu::isLoadingCoverActive() const {
    if (!m_GuiModule) return false;
    for (const auto& shown : m_GuiModule->shownOverlays) {
        auto overlay = shown.Lock();
        if (!overlay || !overlay->gameObject().activeInHierarchy()) continue;
        if (overlay.As<LoadingOverlay>() || overlay.As<HeroShowcaseLoadingOverlay>() ||
            overlay.As<TutorialLoadingOverlay>())
            return true;
    }
    return false;
}

bool InGameMenu::isInputHeld() const { return m_VirtualButton && m_VirtualButton->isEnabled; }

Engine::Task<> InGameMenu::KeepInputDisabled() {
    if (!m_VirtualButton) co_return;
    Engine::Weak<InGameMenu> self(this);
    while (true) {
        auto menu = self.Lock();
        if (!menu) co_return;
        if (!menu->isLoadingCoverActive()) break;
        menu->m_CoverHeld = true;
        menu->UpdateInputHold();
        menu.Reset();
        co_await Engine::Wait::NextFrame();
    }
    if (auto menu = self.Lock()) {
        menu->m_CoverHeld = false;
        menu->UpdateInputHold();
    }
}

bool InGameMenu::isDialogShown() const {
    // A dialog over the mission takes the taps; the game settings are the one dialog to play under.
    for (const auto& visible : m_GuiModule->visibleDialogs) {
        const auto dialog = visible.Lock();
        if (!dialog || !dialog.As<GameSettingsDialog>()) return true;
    }
    return false;
}

void InGameMenu::UpdateInputHold() {
    if (!m_VirtualButton) return;
    // Each cause holds the input on its own: a dialog that closes while the screens still change releases nothing.
    std::string why;
    if (m_CoverHeld)
        why = "the mission holds its input back under a loading cover";
    else if (m_GuiModule && !m_GuiModule->isScreenStateMachineInIdleState())
        why = "the mission holds its input back while the screens change";
    else if (m_GuiModule && isDialogShown())
        why = "the mission holds its input back under a dialog";
    m_VirtualButton->isEnabled = !why.empty();
    m_VirtualButton->reason = std::move(why);
}

// A tap while one screen gives way to another lands on neither: it must not fire the weapon either.
void InGameMenu::OnScreenStateChanged() { UpdateInputHold(); }

void InGameMenu::OnDialogStateChanged() { UpdateInputHold(); }

void InGameMenu::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& /*ended*/) {
    if (!m_GuiModule) return;
    m_GuiModule->HideAllOverlays();
    // An error whose request still waits stays up: the mission's end reply queues behind that request.
    m_GuiModule->HideAndShowDialogs(DialogCache::UnimportantShownDialogues(*m_GuiModule), {});
}

void InGameMenu::OnPauseChanged(bool paused) {
    if (m_GameController && !m_GameController->isMissionRunning()) {
        Engine::Log::Info("InGameMenu Will not show {} because game has been finished",
                          paused ? "Pause Screen" : "HUD");
        return;
    }
    m_WantsPauseScreen = paused;
    ShowWhenIdle().Forget();
}

}  // namespace Kelvo
