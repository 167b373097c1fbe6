#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyTasksTabGui;

/// The tasks screen of the footer: the day's tasks and their claims. The back key returns to the game modes.
class TasksScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<TasksScreen>& type);
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void OnBack() override;
    /// Shows the game-modes screen of the menu, where every mode the day's tasks count is played.
    static void ShowGameModes(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu);
    /// Shows the tasks screen of the menu; false when the menu has none.
    static bool Open(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu);
    /// Shows the screen of that class among the menu's windows; false when there is none.
    static bool ShowScreenOf(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu,
                             const char* className);

protected:
    void Initialize() override;

private:
    Engine::Ref<DailyTasksTabGui> m_DailyTasksTab;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
};

}  // namespace Kelvo
