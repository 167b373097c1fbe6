#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUIScreenWithTabs.h"
#include "game/menu/widgets/TabTitleFade.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class AssetsLoader;
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CalendarsManager;
class DailyTasks;
class TutorialManager;
class HeroAssemblyOperationManager;
class DailyTasksTabGui;
class GuiNotification;
class GuiNotificationManager;

/// The tasks screen of the footer: the login calendars, the day's tasks and the operations, a tab each, with the
/// tab's title above and a badge on each tab button. It opens on the tab whose badge is lit first; the back key
/// returns to the game modes.
class TasksScreen : public Tarnwick::Core::GUIScreenWithTabs {
public:
    enum Tab : int { Calendars = 0, DailyTasks = 1, Operations = 2, kTabCount = 3 };

    static void Describe(Engine::Type<TasksScreen>& type);
    void Construct(Engine::Ref<GuiNotificationManager> guiNotification,
                   Engine::Optional<Engine::Ref<CalendarsManager>> calendarsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager = {},
                   Engine::Optional<Engine::Ref<Kelvo::DailyTasks>> dailyTasks = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {});

    /// Shows the screen on the tab the badges choose.
    void ShowTasksScreen();
    void ShowDailyTasks() { ShowFromTab(DailyTasks); }
    void ShowOperations() { ShowFromTab(Operations); }
    /// Shows the screen once its pictures are on the device; nothing when the player declines the download.
    Engine::Task<> ShowTasksScreenAfterDownload();
    /// The footer's way in: while the tutorials run, the daily tasks once the main task's picture is there;
    /// afterwards the whole screen on the tab the badges choose.
    Engine::Task<> ShowFromFooterAfterDownload();
    /// The daily tasks once the screen's pictures are on the device.
    Engine::Task<> ShowDailyTasksAfterDownload();
    Engine::Task<bool> PreDownloadGuiAssets();
    /// What the daily-task tutorials need: the main task's picture alone.
    Engine::Task<bool> PreDownloadTutorialGuiAssets();
    Engine::Ref<DailyTasksTabGui> dailyTasksTab() const;
    static const std::string& TitleTextId(int index);

    void ShowTab(int index) override;
    void OpenTab(int index) override;
    void OnBack() override;

    /// Shows the game-modes screen of the menu, where every mode the day's tasks count is played.
    static void ShowGameModes(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu);
    /// Shows the tasks screen of the menu; false when the menu has none.
    static bool Open(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu);
    /// Shows the screen of that class among the menu's windows; false when there is none.
    static bool ShowScreenOf(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu,
                             const char* className);

protected:
    void Show() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void Update() override;

private:
    /// The main daily task's hero picture.
    std::vector<std::string> MainTaskDependencies() const;
    void ShowFromTab(int index);
    void SetTabAccordingToNotifications();
    void UpdateNotifications(Engine::Ref<GuiNotification> location);
    void SetTitle(int index);
    Engine::Task<> OpenTabAfterDownload(int index);
    bool IsLit(const std::type_info& kind) const;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_CalendarNotification;
    Engine::Ref<Engine::GameObject> m_DailyTasksNotification;
    Engine::Ref<Engine::GameObject> m_OperationsNotification;
    bool m_AfterShowUp = false;

    Engine::Ref<GuiNotificationManager> m_GuiNotification;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<Kelvo::DailyTasks> m_DailyTasks;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    TabTitleFade m_TitleFade;
    bool m_Connected = false;
};

}  // namespace Kelvo
