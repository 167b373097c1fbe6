#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/states/StateMachineState.h"

namespace Tarnwick::Core {

class GUIModule;
class GUIScreen;
class GUIDialog;

/// The resting state of both GUI state machines.
class IdleState : public StateMachineState {
public:
    void Reset() override {}
    std::string ToString() const { return "[IdleState]"; }
};

/// A screen transition: hides the screen being left and shows the new one in the same frame, and ends in the first
/// frame in which neither is busy.
class ShowingScreenState : public StateMachineState {
public:
    void Setup(GUIModule& guiModule, Engine::Ref<GUIScreen> currentScreen, Engine::Ref<GUIScreen> newScreen,
               Engine::Ref<StateMachineState> switchState);
    void Enter() override;
    void DoUpdate() override;
    void Exit() override;
    void FastForward() override;
    void ReTranslate() override;
    void Reset() override;
    std::string ToString() const;
    Engine::Ref<GUIScreen> newScreen() const;

private:
    Engine::Weak<GUIModule> m_GuiModule;
    Engine::Weak<GUIScreen> m_CurrentScreen;
    Engine::Weak<GUIScreen> m_NewScreen;
};

/// A change of the dialog stack: hides, adds, and re-sorts which dialogs draw, then ends in the first frame in
/// which none of the dialogs it shows or hides is busy. The dialogs covered by it stop drawing when it ends.
class SwitchMoreDialogsState : public StateMachineState {
public:
    using Dialogs = std::vector<Engine::Weak<GUIDialog>>;

    void Setup(GUIModule& guiModule, const Dialogs& toShow, const Dialogs& toHide,
               Engine::Ref<StateMachineState> switchState);
    void Enter() override;
    void DoUpdate() override;
    void Exit() override;
    void FastForward() override;
    void ReTranslate() override;
    void Reset() override;
    std::string ToString() const { return "[SwitchMoreDialogsState]"; }

private:
    void HideLeavingDialogs(Dialogs& stack);
    void ShowArrivingDialogs(Dialogs& stack, std::vector<const void*>& arrived);
    void SortRendering(Dialogs& stack, const std::vector<const void*>& arrived);
    bool anyBusy() const;
    static Dialogs Living(const Dialogs& dialogs);

    Engine::Weak<GUIModule> m_GuiModule;
    Dialogs m_DialogsToShow;
    Dialogs m_DialogsToHide;
    Dialogs m_DialogsToStopRendering;
};

}  // namespace Tarnwick::Core
