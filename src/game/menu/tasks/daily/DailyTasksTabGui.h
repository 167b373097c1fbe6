#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUITab.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GuiPool;
class GUIPooledGrid;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AdvertisementManager;
class CampaignManager;
class GameModesUnlockManager;
class ShortcutLocationManager;
class ConfirmDialog;
class DailyTask;
class DailyTaskRecordGui;
class DailyTasks;
class GuiTutorialClaimDailyTasks;
class MainDailyTaskRecordGui;
class ObjectivesGuiManager;
class RewardDialog;

/// The daily tasks on the tasks screen: the main task above the day's tasks, the time until the server deals new
/// ones, and the claims. A claim shows its rewards in the reward dialog, which grants them on the device, and
/// tells the server; a task in progress leads to where it is played.
class DailyTasksTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<DailyTasksTabGui>& type);
    void Construct(Engine::Ref<DailyTasks> dailyTasks, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<GuiTutorialClaimDailyTasks>> claimTutorial,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<ObjectivesGuiManager>> objectivesGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcuts = {});

    /// Lists the tasks anew and fills the list with them, the main task above.
    void Refresh();
    /// Draws the records in view again when as many tasks are listed as before, else fills the list anew.
    void UpdateRecords();

    /// What the claiming tutorial needs: the list held still, a record's claim button, and the records drawn
    /// again once the tutorial's made-up task is to give way to the player's own.
    void Scroll(bool enableScroll);
    Engine::Ref<DailyTaskRecordGui> GetTaskRecord(int index) const;
    /// The list's rectangle, where the tutorial points while no record is in view.
    Engine::Ref<Engine::RectTransform> dailyTasksRectTransform() const;
    void TutorialInitialize() { Refresh(); }
    /// The main task's hero picture.
    std::vector<std::string> GetDependencies() const;
    Engine::Task<bool> PreDownloadGuiAssets();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Draws the records again at once, or, while a dialog is up, once the dialogs stand still.
    void RefreshOnceIdle();
    void UpdateRecordsOnceIdle();
    /// The tasks the list shows: the tutorial's made-up task while it teaches claiming, else the day's.
    std::vector<Engine::Ref<DailyTask>> ListedTasks() const;
    void ShowMainTask();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    void OnTap(Engine::Ref<DailyTask> task);
    Engine::Task<> ClaimAsync(Engine::Ref<DailyTask> task);
    /// Leads to where the task is played; a task only claimed there does nothing.
    void GoTo(const Engine::Ref<DailyTask>& task);
    void ShowCampaign(bool hard);
    /// The mode's screen, or why the mode is still locked.
    template <class ModeButton>
    void ShowMode();
    void ShowModeLocked(GameModesGui::GameMode mode);
    void ShowPowerFight();
    void ShowScreen(std::string_view className);
    void ShowShop(const std::string& tab);
    void DrawCountdown();
    void PlaceCountdownSides();

    Engine::Ref<MainDailyTaskRecordGui> m_MainRecord;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Text> m_ResetIn;
    /// The lines left and right of the countdown, which end a little short of its text.
    Engine::Ref<Engine::RectTransform> m_LeftSide;
    Engine::Ref<Engine::RectTransform> m_RightSide;
    Engine::Ref<Engine::Text> m_NoTasks;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;

    Engine::Ref<DailyTasks> m_DailyTasks;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<ObjectivesGuiManager> m_ObjectivesGuiManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<GuiTutorialClaimDailyTasks> m_ClaimTutorial;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    /// The tasks listed, in the list's order.
    std::vector<Engine::Ref<DailyTask>> m_Data;
    /// The countdown's value last written, in its unit; -1 forces the next.
    int32_t m_ShownStep = -1;
    /// What waits for the dialogs to stand still: a fresh list, or the records in view drawn again.
    enum class Pending { None, Update, Refresh };
    Pending m_Pending = Pending::None;
};

}  // namespace Kelvo
