#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/core/states/StateMachine.h"
#include "framework/gui/module/GuiStates.h"

namespace Tarnwick::Core {

class GUIScreen;
class GUIDialog;
class GUIOverlay;
class GUIWidget;
class GUIMenu;
class WidgetLook;
class LanguageChangedEvent;

/// Runs the user interface: one current screen, a stack of dialogs of which the top two draw, overlays above
/// everything and the widgets the current screen chooses. Screen and dialog changes are transitions of two state
/// machines that poll the windows' busy flags once a frame. Windows are held weakly: a destroyed one stays listed
/// as a dead entry until a clean-up or `RemoveDestroyedDialog` takes it out.
class GUIModule : public BaseModule {
public:
    static void Describe(Engine::Type<GUIModule>& type) { type.Name("Tarnwick::Core::GUIModule").Base<BaseModule>(); }

    static constexpr int MAX_NUMBER_OF_DIALOGS_ON_SCREEN = 2;
    /// How long, in scaled frame time, a dialog request waits for the dialog machine before it is dropped.
    static constexpr float kDialogRequestPatience = 2.0f;

    GUIModule();

    void Init(ModuleManager& moduleManager) override;
    void DoUpdate() override;

    // Screens.
    void ShowScreen(const Engine::Ref<GUIScreen>& screen);
    void FastForwardShowScreen();
    bool isScreenStateMachineInIdleState() const { return screenStateMachine.IsActive(m_IdleState); }
    Engine::Ref<GUIScreen> currentScreen() const;
    /// The screen on its way in while a screen change runs, else the current one.
    Engine::Ref<GUIScreen> arrivingScreen() const;
    void ScreenDestroy(GUIScreen& guiScreen);

    // Dialogs. The requests wait for the dialog machine, then act (at once when it is idle).
    void ShowDialog(const Engine::Ref<GUIDialog>& dialog);
    void HideDialog(const Engine::Ref<GUIDialog>& dialog);
    void SwitchDialog(const Engine::Ref<GUIDialog>& showDialog, const Engine::Ref<GUIDialog>& hideDialog);
    void HideAllDialogs();
    void HideAndShowDialogs(const std::vector<Engine::Ref<GUIDialog>>& hideDialogs,
                            const std::vector<Engine::Ref<GUIDialog>>& showDialogs);
    void RemoveDestroyedDialog(GUIDialog& dialog);
    void InstantHideDialogs(const std::vector<Engine::Ref<GUIDialog>>& dialogs);
    void AddShownDialog(const Engine::Ref<GUIDialog>& dialog);
    void FastForwardDialogs();
    bool isDialogInIdleState() const { return dialogStateMachine.IsActive(m_IdleState); }

    // Overlays.
    void ShowOverlay(const Engine::Ref<GUIOverlay>& overlay);
    void HideOverlay(const Engine::Ref<GUIOverlay>& overlay);
    void InstantShowOverlay(const Engine::Ref<GUIOverlay>& overlay);
    void InstantHideOverlay(const Engine::Ref<GUIOverlay>& overlay);
    void HideAllOverlays();
    void HideOtherOverlays(const Engine::Ref<GUIOverlay>& overlayToKeepShown);
    int shownOverlaysCount() const { return static_cast<int>(shownOverlays.size()); }
    /// An overlay told to hide is still fading out.
    bool isAnyOverlayHiding() const;

    // Widgets.
    void ShowHideWidgets(const Engine::Ref<WidgetLook>& widgetLook, const Engine::Ref<GUIMenu>& menu);
    void HideWidgets();
    void FastForwardWidgetAnimations();
    void RemoveWidget(GUIWidget& guiWidget);

    void ReinitializeGui();

    StateMachine screenStateMachine;
    StateMachine dialogStateMachine;
    /// Bottom first, top last.
    std::vector<Engine::Weak<GUIDialog>> visibleDialogs;
    std::vector<Engine::Weak<GUIOverlay>> shownOverlays;

private:
    friend class ShowingScreenState;
    friend class SwitchMoreDialogsState;
    using Dialogs = SwitchMoreDialogsState::Dialogs;

    Engine::Task<> WaitForDialogMachine();
    Engine::Task<> ShowDialogWhenIdle(Engine::Weak<GUIDialog> dialog, std::string name);
    Engine::Task<> HideDialogWhenIdle(Engine::Weak<GUIDialog> dialog, std::string name);
    Engine::Task<> SwitchDialogWhenIdle(Engine::Weak<GUIDialog> showDialog, Engine::Weak<GUIDialog> hideDialog,
                                        std::string showName, std::string hideName);
    Engine::Task<> HideAllDialogsWhenIdle();
    Engine::Task<> HideAndShowDialogsWhenIdle(Dialogs hideDialogs, Dialogs showDialogs);
    Engine::Task<> RemoveDestroyedDialogWhenIdle(const void* dialog, std::string name);
    void StartDialogTransition(const Dialogs& toShow, const Dialogs& toHide);
    bool warnIfDialogsBusy(const std::string& warning) const;
    bool isVisible(const void* dialog) const;

    void HandleBackKey();
    void OnLanguageChanged(const Engine::Ref<LanguageChangedEvent>& event);
    void HideOneOverlay(const Engine::Ref<GUIOverlay>& overlay);
    void SetCurrentScreen(const Engine::Ref<GUIScreen>& screen);

    void NoteHiding(const Engine::Ref<GUIOverlay>& overlay);

    std::vector<Engine::Weak<GUIOverlay>> m_HidingOverlays;
    std::vector<Engine::Weak<GUIWidget>> m_InstancedWidgets;
    std::vector<Engine::Weak<GUIWidget>> m_VisibleWidgets;
    Engine::Ref<ShowingScreenState> m_StateShowScreen;
    Engine::Ref<SwitchMoreDialogsState> m_SwitchMoreDialogsState;
    Engine::Ref<IdleState> m_IdleState;
    Engine::Weak<GUIScreen> m_CurrentScreen;
};

}  // namespace Tarnwick::Core
