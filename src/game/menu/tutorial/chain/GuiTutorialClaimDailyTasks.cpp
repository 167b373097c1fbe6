/*
 * Leads the player from wherever the step starts to the daily tab and through one claim, as a
 * coroutine of stages guarded by isRunning(). The window references fetched in Construct are
 * resolved with WindowOf when a stage needs them. The claim is recognised by the reward dialog
 * becoming active, not by a callback from the record.
 */
#include "game/menu/tutorial/chain/GuiTutorialClaimDailyTasks.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/footer/FooterWidget.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/menu/tasks/daily/DailyTaskRecordGui.h"
#include "game/menu/tasks/daily/DailyTasksTabGui.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialClaimDailyTasks);

void GuiTutorialClaimDailyTasks::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (!menu.value) return;
    m_TasksScreen = menu.value->Reference<TasksScreen>();
    m_EndScreen = menu.value->Reference<CampaignEndScreen>();
    m_RewardDialog = menu.value->Reference<RewardDialog>();
}

std::string GuiTutorialClaimDailyTasks::m_Id() const { return TutorialData::TUTORIAL_GUI_CLAIM_DAILY_TASKS_MISSION_ID; }

// Handed over with the step's end, so the grant depends on EndTutorial being reached, not on the
// tap on the record.
std::string GuiTutorialClaimDailyTasks::m_RewardId() const { return tutorialManager()->dailyTaskRewardId(); }

bool GuiTutorialClaimDailyTasks::RewardDialogActive() const {
    const auto dialog = WindowOf(m_RewardDialog);
    return dialog && dialog->gameObject().activeInHierarchy();
}

Engine::Task<> GuiTutorialClaimDailyTasks::Script() {
    co_await UntilScreenSet();
    // A step that starts away from the end screen goes straight to the wait for the game modes.
    if (isRunning() && CurrentScreenIs<CampaignEndScreen>()) co_await LeaveEndScreenAsync(WindowOf(m_EndScreen));
    if (isRunning()) co_await UntilGameModesActive();
    if (isRunning()) co_await UnlockFooterButtonAsync(FooterWidget::kTasksIndex, false);
    if (isRunning()) co_await ClaimDailyTasksAsync();
    if (skipped()) m_Overlays->InstantHideAll();
    EndTutorial();
}

Engine::Task<> GuiTutorialClaimDailyTasks::ClaimDailyTasksAsync() {
    const auto screen = WindowOf(m_TasksScreen);
    co_await Until([this, screen] { return screen && CurrentScreenIs<TasksScreen>() && !CurrentScreenBusy(); });
    const auto tab = screen ? screen->dailyTasksTab() : Engine::Ref<DailyTasksTabGui>();
    // Leaving here comes before Scroll(false), so the closing Scroll(true) has nothing to undo.
    if (!tab || !isRunning()) co_return;
    tab->Scroll(false);
    const auto record = tab->GetTaskRecord(0);
    if (record) record->TutorialDisableRewards();
    // Without a record at index 0 the pointer frames the tab's task area instead.
    m_Overlays->PointAt(record ? record->claimRectTransform() : tab->dailyTasksRectTransform());
    co_await Until([this] { return RewardDialogActive(); });
    m_Overlays->HidePointer();
    // The dialog is looked up afresh on each test, so the wait also ends if its window is gone.
    co_await While([this] {
        const auto dialog = WindowOf(m_RewardDialog);
        return dialog && dialog->isBusy();
    });
    tab->Scroll(true);
}

}  // namespace Kelvo
