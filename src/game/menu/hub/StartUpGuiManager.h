#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWin.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinHard.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class GameLauncher;
class GameModesUnlockManager;
class PrimaryEventCycleDialog;
class SecondaryEventCycleDialog;
class TutorialManager;

/// The dialogs waiting for the player when the menu opens, shown together in one transition: the event cycles not
/// presented yet, once the player has seen the events' unlock. Nothing shows before the tutorials are done; a menu
/// that opens before the player data waits for it.
// TODO(menu): the start-up offer, the start-up calendar and the important inbox message join the chain, in that
// order, after the event cycles; until then their managers show them themselves.
class StartUpGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<StartUpGuiManager>& type) {
        type.Name("Kelvo::StartUpGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial = {});
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The cycle dialogs due now, primary first; none until the events' unlock has been seen.
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> DueCycleDialogs() const;

private:
    Engine::Task<> ShowStartUpDialogs();
    bool TutorialHoldsDialogs() const;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<MenuTutorialQuickWin> m_QuickWinTutorial;
    Engine::Ref<MenuTutorialQuickWinHard> m_QuickWinHardTutorial;
    Engine::Ref<GameLauncher> m_GameLauncher;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Tarnwick::Core::GUIReference<PrimaryEventCycleDialog>> m_PrimaryEventCycleDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<SecondaryEventCycleDialog>> m_SecondaryEventCycleDialog;
    bool m_Disposed = false;
};

}  // namespace Kelvo
