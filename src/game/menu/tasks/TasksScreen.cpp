/*
 * Runs a screen of three tabs, where each way in picks a tab and then has the GUI module show the
 * screen, in most cases after an awaited download has succeeded. The notification manager's lit
 * kinds drive both the tab chosen on opening and the badges on the tab buttons, which are
 * refreshed by its event while the screen is connected. A tab change passes through OpenTab, which
 * waits for that tab's own assets before the base class switches. Static helpers find a screen
 * among the menu's windows by class name, so a caller needs no reference to it.
 */
#include "game/menu/tasks/TasksScreen.h"

#include <typeindex>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/tasks/DailyTaskGuiNotification.h"
#include "game/menu/tasks/TasksTopButton.h"
#include "game/menu/tasks/daily/DailyTasksTabGui.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(TasksScreen);

void TasksScreen::Describe(Engine::Type<TasksScreen>& type) {
    type.Name("Kelvo::TasksScreen")
        .Base<Tarnwick::Core::GUIScreenWithTabs>()
        .Field("m_Title", &TasksScreen::m_Title)
        .Field("m_CalendarNotification", &TasksScreen::m_CalendarNotification)
        .Field("m_DailyTasksNotification", &TasksScreen::m_DailyTasksNotification)
        .Field("m_OperationsNotification", &TasksScreen::m_OperationsNotification);
    DescribeTabs(type);
}

// Only the notification manager is required. The others may come in empty, and the methods below
// test each of them before use, mostly by skipping the part that needs it.
void TasksScreen::Construct(Engine::Ref<GuiNotificationManager> guiNotification,
                            Engine::Optional<Engine::Ref<CalendarsManager>> calendarsManager,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                            Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager,
                            Engine::Optional<Engine::Ref<Kelvo::DailyTasks>> dailyTasks,
                            Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_DailyTasks = std::move(dailyTasks.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_HeroAssemblyOperationManager = std::move(heroAssemblyOperationManager.value);
    m_GuiNotification = std::move(guiNotification);
    m_CalendarsManager = std::move(calendarsManager.value);
    m_AssetsLoader = std::move(assetsLoader.value);
    m_Menu = std::move(menu.value);
}

// The ids stand in the order of the Tab enum. The result is a reference, so an index outside 0 to
// 2 gets a static empty string rather than a temporary.
const std::string& TasksScreen::TitleTextId(int index) {
    static const std::array<std::string, kTabCount> ids{"ID_Calendars", "ID_DailyTasks", "ID_Operations"};
    static const std::string none;
    return index >= 0 && index < kTabCount ? ids[static_cast<size_t>(index)] : none;
}

// With fewer than two tabs there is nothing at index 1, so callers have to handle null, as those
// here do.
Engine::Ref<DailyTasksTabGui> TasksScreen::dailyTasksTab() const {
    return m_Tabs.size() > DailyTasks ? m_Tabs[DailyTasks].As<DailyTasksTabGui>() : nullptr;
}

bool TasksScreen::IsLit(const std::type_info& kind) const {
    return m_GuiNotification && m_GuiNotification->HasNotification(&kind);
}

// The first lit kind wins: with the calendar and the operations both lit, the calendars open. When
// none is lit the index is left alone, so the screen keeps the tab it had.
void TasksScreen::SetTabAccordingToNotifications() {
    if (IsLit(typeid(DailyTaskGuiNotification)))
        SetTabIndex(DailyTasks);
    else if (IsLit(typeid(CalendarGuiNotification)))
        SetTabIndex(Calendars);
    else if (IsLit(typeid(HeroAssemblyOperationGuiNotification)) || IsLit(typeid(OperationsGuiNotification)))
        SetTabIndex(Operations);
}

// The tab is chosen before the screen is shown because Initialize takes the title from the current
// index.
void TasksScreen::ShowTasksScreen() {
    SetTabAccordingToNotifications();
    m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

Engine::Task<> TasksScreen::ShowTasksScreenAfterDownload() {
    // When the download returns false, neither the tab nor the visible screen changes.
    if (co_await PreDownloadGuiAssets()) ShowTasksScreen();
}

Engine::Task<> TasksScreen::ShowFromFooterAfterDownload() {
    // During the tutorials the badges are ignored and only the main task's assets are fetched,
    // which keeps the wait short. Without a tutorial manager the tutorials count as complete.
    if (m_TutorialManager && !m_TutorialManager->allTutorialsComplete()) {
        if (co_await PreDownloadTutorialGuiAssets()) ShowDailyTasks();
        co_return;
    }
    co_await ShowTasksScreenAfterDownload();
}

Engine::Task<> TasksScreen::ShowDailyTasksAfterDownload() {
    if (co_await PreDownloadGuiAssets()) ShowDailyTasks();
}

// A screen that is already active is not shown again: Initialize runs directly to apply the new
// index, and also resets the title and the badges.
void TasksScreen::ShowFromTab(int index) {
    SetTabIndex(index);
    if (gameObject().activeInHierarchy())
        Initialize();
    else
        m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

// Fetches the assets of all three tabs in one request, so the player is asked at most once on the
// way in. Without a loader there is nothing to wait for and the answer is true.
Engine::Task<bool> TasksScreen::PreDownloadGuiAssets() {
    if (!m_AssetsLoader) co_return true;
    std::vector<std::string> keys;
    // This assignment replaces the whole list, so it has to come before the calls that append to
    // it.
    if (m_CalendarsManager) keys = m_CalendarsManager->GetDependencies();
    const auto add = [&keys](std::vector<std::string> more) { keys.insert(keys.end(), more.begin(), more.end()); };
    add(MainTaskDependencies());
    if (m_HeroAssemblyOperationManager) add(m_HeroAssemblyOperationManager->GetDependencies());
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "tasks screen (calendar, daily tasks, operation packs)";
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(std::move(keys), args);
}

std::vector<std::string> TasksScreen::MainTaskDependencies() const {
    // The main task's record knows its hero, also the one it shows when the task gives no hero card.
    if (const auto tab = dailyTasksTab()) return tab->GetDependencies();
    // Without the tab the model's own list stands in; with neither, the list is empty.
    return m_DailyTasks ? m_DailyTasks->GetMainTaskDependencies() : std::vector<std::string>{};
}

Engine::Task<bool> TasksScreen::PreDownloadTutorialGuiAssets() {
    if (!m_AssetsLoader || !m_DailyTasks) co_return true;
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "tasks screen - daily tasks - tutorial";
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(MainTaskDependencies(), args);
}

// The button's animation is only requested here; Update plays it once the screen is no longer
// busy.
void TasksScreen::Show() {
    GUIScreenWithTabs::Show();
    m_AfterShowUp = true;
}

void TasksScreen::Initialize() {
    GUIScreenWithTabs::Initialize();
    // A fade still running from an earlier tab change could overwrite the title set next, so it is
    // stopped first.
    m_TitleFade.Stop();
    SetTitle(currentIndex());
    // Null stands for every kind, so all three badges are brought up to date.
    UpdateNotifications(nullptr);
}

void TasksScreen::SetTitle(int index) {
    if (m_Title) m_TitleFade.Set(*m_Title, localization.get(), TitleTextId(index));
}

// A tab change fades the title over m_Duration, while SetTitle puts it up at once for a screen
// that is just being set up.
void TasksScreen::ShowTab(int index) {
    GUIScreenWithTabs::ShowTab(index);
    m_TitleFade.FadeTo(m_Title, m_Duration, localization.get(), TitleTextId(index));
}

// The override returns void, so the download runs detached: the tab may change some frames later,
// or not at all.
void TasksScreen::OpenTab(int index) { OpenTabAfterDownload(index).Forget(); }

// The index matches at most one of the three cases, so one download at most is awaited. A missing
// manager or tab leaves `ready` true and the tab opens straight away.
Engine::Task<> TasksScreen::OpenTabAfterDownload(int index) {
    bool ready = true;
    if (index == Calendars && m_CalendarsManager) ready = co_await m_CalendarsManager->PreDownloadGuiAssets();
    if (index == DailyTasks)
        if (const auto tab = dailyTasksTab()) ready = co_await tab->PreDownloadGuiAssets();
    if (index == Operations && m_HeroAssemblyOperationManager)
        ready = co_await m_HeroAssemblyOperationManager->PreDownloadGuiAssets();
    // The screen may have been destroyed during the wait, so this is checked after it. The base
    // version is called because this class's own OpenTab would start the download over again.
    if (ready && !destroyed()) GUIScreenWithTabs::OpenTab(index);
}

// Refreshes only the badge that the changed kind belongs to, or all of them for null. The kind
// merely selects the badge; whether it is lit is asked of the manager again.
void TasksScreen::UpdateNotifications(Engine::Ref<GuiNotification> location) {
    const GuiNotification* kind = location.get();
    // The null test comes first because typeid on a dereferenced null pointer of a polymorphic
    // type throws. The match is on the exact type, so a class derived from a kind does not count
    // as that kind.
    const auto is = [kind](const std::type_info& type) { return !kind || typeid(*kind) == type; };
    if (m_CalendarNotification && is(typeid(CalendarGuiNotification)))
        m_CalendarNotification->SetActive(IsLit(typeid(CalendarGuiNotification)));
    if (m_DailyTasksNotification && is(typeid(DailyTaskGuiNotification)))
        m_DailyTasksNotification->SetActive(IsLit(typeid(DailyTaskGuiNotification)));
    // Two kinds share this badge, so a change in either one looks at both: if the hero assembly
    // goes out while the operations are still lit, the badge stays on.
    if (m_OperationsNotification &&
        (is(typeid(OperationsGuiNotification)) || is(typeid(HeroAssemblyOperationGuiNotification))))
        m_OperationsNotification->SetActive(IsLit(typeid(HeroAssemblyOperationGuiNotification)) ||
                                            IsLit(typeid(OperationsGuiNotification)));
}

void TasksScreen::Update() {
    if (!m_AfterShowUp || isBusy()) return;
    // Cleared before the index is checked, so each Show leads to one attempt at most, even when no
    // button fits the index.
    m_AfterShowUp = false;
    const int index = currentIndex();
    if (index < 0 || index >= static_cast<int>(m_TabButtons.size())) return;
    if (const auto button = m_TabButtons[static_cast<size_t>(index)].As<TasksTopButton>())
        button->AnimateShow(m_Duration);
}

void TasksScreen::ConnectEvents() {
    GUIScreenWithTabs::ConnectEvents();
    m_GuiNotification->UpdateNotification.Add(this, &TasksScreen::UpdateNotifications);
    m_Connected = true;
}

void TasksScreen::DisconnectEvents() {
    // The exchange makes a second call harmless to the subscription, which matters because
    // OnDestroy disconnects again on a screen that may already be disconnected.
    if (std::exchange(m_Connected, false) && m_GuiNotification)
        m_GuiNotification->UpdateNotification.Remove(this, &TasksScreen::UpdateNotifications);
    GUIScreenWithTabs::DisconnectEvents();
}

// The fade and the event both refer to this screen, so they are let go before the base class tears
// it down.
void TasksScreen::OnDestroy() {
    m_TitleFade.Stop();
    DisconnectEvents();
    GUIScreenWithTabs::OnDestroy();
}

void TasksScreen::OnBack() {
    GUIScreenWithTabs::OnBack();
    ShowGameModes(*m_GuiModule, m_Menu.get());
}

void TasksScreen::ShowGameModes(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu) {
    ShowScreenOf(guiModule, menu, "Kelvo::GameModesScreen");
}

bool TasksScreen::Open(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu) {
    return ShowScreenOf(guiModule, menu, "Kelvo::TasksScreen");
}

// True means that a matching screen was found, not that it is visible: the tasks screen still
// waits for its download and stays hidden if that fails.
bool TasksScreen::ShowScreenOf(Tarnwick::Core::GUIModule& guiModule, const Tarnwick::Core::GUIMenu* menu,
                               const char* className) {
    const auto* type = Engine::Types::Find(className);
    if (!menu || !type) return false;
    const auto& windows = menu->transform();
    for (size_t i = 0; i < windows.childCount(); ++i) {
        const auto screen = windows.GetChild(i).gameObject().GetComponent<Tarnwick::Core::GUIScreen>();
        if (!screen) continue;
        const Tarnwick::Core::GUIScreen& window = *screen;
        // Compares the window's dynamic type exactly, so a screen derived from the wanted class is
        // passed over.
        if (std::type_index(typeid(window)) != type->id) continue;
        if (const auto tasks = screen.As<TasksScreen>())
            tasks->ShowTasksScreenAfterDownload().Forget();
        else
            guiModule.ShowScreen(screen);
        return true;
    }
    return false;
}

}  // namespace Kelvo
