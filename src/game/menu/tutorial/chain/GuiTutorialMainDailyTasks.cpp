/*
 * Closes what the claim left open, brings the player to the daily tab and holds the guide's line
 * there until a tap. Control runs through the coroutine stages of Script, while DoUpdate watches
 * the raw touches on the side. The two meet in m_CheckingClick, which turns the watch on, and
 * m_Clicked, which DoUpdate sets and the last stage waits for.
 */
#include "game/menu/tutorial/chain/GuiTutorialMainDailyTasks.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/footer/FooterWidget.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/menu/tasks/daily/DailyTasksTabGui.h"
#include "game/model/data/core/TutorialData.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialMainDailyTasks);

namespace {

constexpr Engine::Vector2 kTasksTextPosition{0.5f, 0.87f};

}  // namespace

void GuiTutorialMainDailyTasks::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (!menu.value) return;
    m_TasksScreen = menu.value->Reference<TasksScreen>();
    m_FooterWidget = menu.value->Reference<FooterWidget>();
    m_RewardDialog = menu.value->Reference<RewardDialog>();
}

std::string GuiTutorialMainDailyTasks::m_Id() const { return TutorialData::TUTORIAL_GUI_MAIN_DAILY_TASKS_MISSION_ID; }

// Latches the end of a touch, so the waiting coroutine still sees it when it next tests the flag.
// Just the first touch counts: a second finger lifted while the first stays down sets nothing.
void GuiTutorialMainDailyTasks::DoUpdate() {
    if (!m_CheckingClick) return;
    const auto touches = Engine::InputSystem::touches();
    if (!touches.empty() && touches.front().phase == Engine::TouchPhase::Ended) m_Clicked = true;
}

Engine::Task<> GuiTutorialMainDailyTasks::Script() {
    // Started in the claim's own raise, the step first lets the screen that holds the reward dialog be named.
    co_await Engine::Wait::Until([this] { return static_cast<bool>(m_GuiModule->currentScreen()); });
    if (isRunning()) co_await CloseRewardDialogAsync();
    // Asked after the dialogs are dealt with; a player already on the tasks screen needs no footer
    // pointer and goes straight to the next stage.
    if (isRunning() && CurrentScreenIs<GameModesScreen>()) co_await GetToDailyTasksScreenAsync();
    if (isRunning()) co_await DailyTasksScreenAsync();
    if (skipped()) m_Overlays->InstantHideAll();
    EndTutorial();
}

Engine::Task<> GuiTutorialMainDailyTasks::CloseRewardDialogAsync() {
    const auto reward = WindowOf(m_RewardDialog);
    // Activity is tested first, so a dialog that is missing or already closed ends the wait
    // without being asked for its state.
    co_await While([reward] { return IsActive(reward) && (reward->isBusy() || reward->animating()); });
    // The level-up is handled before the pointer goes to the reward dialog's close button.
    if (isRunning() && IsActive(WindowOf(m_PlayerLevelUpDialog))) co_await CloseLevelUpAsync();
    // With no reward dialog open, as when the step starts later than the claim, there is nothing
    // to close.
    if (!IsActive(reward)) co_return;
    m_Overlays->PointAt(reward->closeButtonRectTransform, false);
    // Busy is read as the dialog having begun to close, so the pointer goes at once instead of
    // after the animation.
    co_await Until([reward] { return reward->isBusy(); });
    m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialMainDailyTasks::CloseLevelUpAsync() {
    const auto levelUp = WindowOf(m_PlayerLevelUpDialog);
    co_await While([levelUp] { return IsActive(levelUp) && (levelUp->isBusy() || levelUp->animatingLevelUp()); });
    m_Overlays->PointAt(levelUp->continueButtonRectTransform(), false);
    co_await Until([levelUp] { return levelUp->isBusy(); });
}

Engine::Task<> GuiTutorialMainDailyTasks::GetToDailyTasksScreenAsync() {
    const auto footer = WindowOf(m_FooterWidget);
    if (!footer) co_return;
    m_Overlays->PointAt(footer->ButtonRectTransform(FooterWidget::kTasksIndex));
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialMainDailyTasks::DailyTasksScreenAsync() {
    const auto screen = WindowOf(m_TasksScreen);
    co_await Until([this] { return CurrentScreenIs<TasksScreen>() && !CurrentScreenBusy(); });
    if (const auto tab = screen ? screen->dailyTasksTab() : Engine::Ref<DailyTasksTabGui>();
        tab && isRunning() && IsActive(screen)) {
        tab->TutorialInitialize();
        tab->Scroll(true);
    }
    // The blocker takes every touch, so that the tap that ends the line presses nothing below it.
    m_Overlays->ShowBlocker();
    m_Overlays->Say(kTasksTextPosition, "ID_DailyTasksAreYourMainSource");
    // Taps that end while the text is still busy are not counted, because the watch starts after
    // this wait.
    co_await While([this] { return m_Overlays->textBusy(); });
    m_CheckingClick = true;
    // Cleared with no await since the watch was turned on, so the wait below begins from a fresh
    // state.
    m_Clicked = false;
    co_await Until([this] { return m_Clicked; });
    m_Overlays->HideBlocker();
    m_Overlays->HideText();
    // Lets the text finish leaving before the script goes on to end the step.
    co_await While([this] { return m_Overlays->textBusy(); });
}

}  // namespace Kelvo
