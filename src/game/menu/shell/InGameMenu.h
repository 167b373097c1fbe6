#pragma once
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class GameController;
class HeroShowcaseLoadingOverlay;
class Hud;
class LoadingOverlay;
class MissionEndedEvent;
class MissionStartedEvent;
class PauseManager;
class PauseScreen;
class PlayerInput;
class SeamlessLoadingOverlay;
class TutorialLoadingOverlay;
class MultiplayerLoadingOverlay;
class VirtualButtonInGame;

/// The window menu of the game scene: it shows the HUD when the mission starts and whenever a pause ends, and the
/// pause screen while the game is paused, as long as the mission runs. The mission's start takes the loading
/// overlays away.
/// The mission takes no touch while a loading cover is up, while the screens change, or under a dialog.
class InGameMenu : public Tarnwick::Core::GUIMenu {
public:
    static void Describe(Engine::Type<InGameMenu>& type) {
        type.Name("Kelvo::InGameMenu").Base<Tarnwick::Core::GUIMenu>();
    }
    void Construct(Engine::Ref<PauseManager> pauseManager, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<GameController> gameController,
                   Engine::Optional<Engine::Ref<PlayerInput>> playerInput = {},
                   Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay = {});
    /// Whether the mission's input is held back (a loading cover, a change of screens or a dialog).
    bool isInputHeld() const;

private:
    void Start() override;
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void HideLoadingOverlays();
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnPauseChanged(bool paused);
    void OnScreenStateChanged();
    void OnDialogStateChanged();
    /// Holds the mission's input back while any cause asks for it, and says which.
    void UpdateInputHold();
    bool isDialogShown() const;
    /// Takes every touch while a loading cover is still active, so that no tap of the loading fires the weapon.
    Engine::Task<> KeepInputDisabled();
    bool isLoadingCoverActive() const;
    /// Shows the screen the game's state asks for once the screens have stopped changing, so that a pause ended
    /// while the pause screen still comes in is not lost.
    Engine::Task<> ShowWhenIdle();

    Engine::Ref<PauseManager> m_PauseManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<GameController> m_GameController;
    Engine::Ref<PlayerInput> m_PlayerInput;
    Engine::Ref<SeamlessLoadingOverlay> m_SeamlessLoadingOverlay;
    Engine::Ref<VirtualButtonInGame> m_VirtualButton;
    Engine::Ref<Tarnwick::Core::GUIReference<Hud>> m_Hud;
    Engine::Ref<Tarnwick::Core::GUIReference<PauseScreen>> m_PauseScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<LoadingOverlay>> m_LoadingOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroShowcaseLoadingOverlay>> m_HeroShowcaseLoadingOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<TutorialLoadingOverlay>> m_TutorialLoadingOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerLoadingOverlay>> m_MultiplayerLoadingOverlay;
    Engine::DisposableBag m_Disposables;
    bool m_WantsPauseScreen = false;
    bool m_ShowPending = false;
    bool m_CoverHeld = false;
};

}  // namespace Kelvo
