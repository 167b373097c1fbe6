#include "game/menu/tasks/TasksScreen.h"

#include <typeindex>

#include "engine/scene/GameObject.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/tasks/daily/DailyTasksTabGui.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(TasksScreen);

void TasksScreen::Describe(Engine::Type<TasksScreen>& type) {
    type.Name("Kelvo::TasksScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_DailyTasksTab", &TasksScreen::m_DailyTasksTab);
}

void TasksScreen::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule);
    m_Menu = std::move(menu.value);
}

void TasksScreen::Initialize() {
    GUIScreen::Initialize();
    if (m_DailyTasksTab) m_DailyTasksTab->Refresh();
}

void TasksScreen::OnBack() {
    GUIScreen::OnBack();
    ShowGameModes(*m_GuiModule, m_Menu.get());
}

void TasksScreen::ShowGameModes(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu) {
    ShowScreenOf(guiModule, menu, "Kelvo::GameModesScreen");
}

bool TasksScreen::Open(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu) {
    return ShowScreenOf(guiModule, menu, "Kelvo::TasksScreen");
}

bool TasksScreen::ShowScreenOf(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu,
                               const char* className) {
    const auto* type = Engine::Types::Find(className);
    if (!menu || !type) return false;
    const auto& windows = menu->transform();
    for (size_t i = 0; i < windows.childCount(); ++i) {
        const auto screen = windows.GetChild(i).gameObject().GetComponent<Tarnwick::Core::GUIScreen>();
        if (!screen) continue;
        const Tarnwick::Core::GUIScreen& window = *screen;
        if (std::type_index(typeid(window)) != type->id) continue;
        guiModule.ShowScreen(screen);
        return true;
    }
    return false;
}

}  // namespace Kelvo
