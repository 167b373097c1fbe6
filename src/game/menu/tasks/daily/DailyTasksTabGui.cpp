/*
 * Lists the daily tasks with the main task in a record of its own, keeps them current, and answers
 * taps by claiming a finished task or opening the place where an open one is played. Events from
 * DailyTasks lead either to a full rebuild (Refresh) or to a redraw in place (UpdateRecords);
 * while dialogs are visible the request is parked in m_Pending and Update carries it out later.
 * The grid pulls its records through GetItem, which reads m_Data, so that list has to be replaced
 * before the grid or its records are drawn. Taps from the main record and the grid records meet in
 * OnTap.
 */
#include "game/menu/tasks/daily/DailyTasksTabGui.h"

#include <algorithm>
#include "framework/config/ConfigurationsModule.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/NotAvailableNotice.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/menu/tasks/daily/DailyTaskRecordGui.h"
#include "game/menu/tasks/daily/MainDailyTaskRecordGui.h"
#include "game/menu/tasks/operations/ObjectivesGuiManager.h"
#include "game/menu/tutorial/chain/GuiTutorialClaimDailyTasks.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/dailytasks/kinds/DailyTaskCampaignWins.h"
#include "game/model/dailytasks/kinds/DailyTaskFeatureKinds.h"
#include "game/model/dailytasks/kinds/DailyTaskHeroUpgrades.h"
#include "game/model/dailytasks/kinds/DailyTaskLogin.h"
#include "game/model/dailytasks/kinds/DailyTaskWatchAd.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/social/alliances/dialogs/NotInAllianceDialog.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyTasksTabGui);

void DailyTasksTabGui::Describe(Engine::Type<DailyTasksTabGui>& type) {
    type.Name("Kelvo::DailyTasksTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_MainRecord", &DailyTasksTabGui::m_MainRecord)
        .Field("m_PooledGrid", &DailyTasksTabGui::m_PooledGrid)
        .Field("m_ResetIn", &DailyTasksTabGui::m_ResetIn)
        .Field("m_LeftSide", &DailyTasksTabGui::m_LeftSide)
        .Field("m_RightSide", &DailyTasksTabGui::m_RightSide)
        .Field("m_NoTasks", &DailyTasksTabGui::m_NoTasks)
        .Field("m_ScrollRect", &DailyTasksTabGui::m_ScrollRect);
}

// Must run before the tab is enabled, since OnEnable uses m_DailyTasks without a check. The
// optional services may be empty; each use tests for that and falls back to a locked notice, a raw
// text key or doing nothing.
void DailyTasksTabGui::Construct(Engine::Ref<DailyTasks> dailyTasks, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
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
                                 Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcuts) {
    m_Pool = std::move(pool.value);
    m_ShortcutLocationManager = std::move(shortcuts.value);
    m_AdvertisementManager = std::move(ads.value);
    m_ObjectivesGuiManager = std::move(objectivesGuiManager.value);
    m_ClaimTutorial = std::move(claimTutorial.value);
    m_GameModesUnlockManager = std::move(unlocks.value);
    m_AllianceManager = std::move(alliances.value);
    m_CampaignManager = std::move(campaignManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_DailyTasks = std::move(dailyTasks);
    m_GuiModule = std::move(guiModule);
    m_Localization = std::move(localization.value);
    m_Menu = std::move(menu.value);
    // Needs m_Menu to be set already. Just the reference is kept here; the dialog itself is
    // awaited in ClaimAsync when a reward is claimed.
    if (m_Menu) m_RewardDialog = m_Menu->Reference<RewardDialog>();
}

// Progress and claims go through the methods that wait for dialogs, while a change of ad state
// rebuilds the list at once. The closing Refresh picks up whatever changed while the tab was
// disabled and not subscribed.
void DailyTasksTabGui::OnEnable() {
    m_DailyTasks->DailyTasksIncrement.Add(this, &DailyTasksTabGui::UpdateRecordsOnceIdle);
    m_DailyTasks->DailyTaskClaimed.Add(this, &DailyTasksTabGui::RefreshOnceIdle);
    // A watch-ad task is listed only while an ad can show.
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Add(this, &DailyTasksTabGui::Refresh);
    Refresh();
}

void DailyTasksTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    m_DailyTasks->DailyTasksIncrement.RemoveAll(this);
    m_DailyTasks->DailyTaskClaimed.RemoveAll(this);
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.RemoveAll(this);
    // A parked request is dropped, not carried over: the next OnEnable rebuilds everything anyway.
    m_Pending = Pending::None;
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    // A card search that led here ends with the tab, so that no later screen marks the card.
    if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
}

// A rebuild overwrites a parked update, because Refresh does all that UpdateRecords does and more.
void DailyTasksTabGui::RefreshOnceIdle() {
    // The list is drawn again behind a dialog (a claim's rewards) only once the dialogs are still.
    if (m_GuiModule->visibleDialogs.empty()) return Refresh();
    m_Pending = Pending::Refresh;
}

void DailyTasksTabGui::UpdateRecordsOnceIdle() {
    if (m_GuiModule->visibleDialogs.empty()) return UpdateRecords();
    // Parks the lighter redraw only if nothing is waiting, so that it cannot replace a rebuild
    // already asked for. A claim followed by an increment behind the same dialog therefore still
    // ends in one Refresh.
    if (m_Pending == Pending::None) m_Pending = Pending::Update;
}

void DailyTasksTabGui::Update() {
    // Parking looks at visibleDialogs, but the release asks isDialogInIdleState(). Refresh and
    // UpdateRecords both clear m_Pending first, so a request runs once and not on every frame.
    if (m_Pending != Pending::None && m_GuiModule->isDialogInIdleState()) {
        if (m_Pending == Pending::Refresh)
            Refresh();
        else
            UpdateRecords();
    }
    DrawCountdown();
}

void DailyTasksTabGui::DrawCountdown() {
    const auto& data = m_DailyTasks->data();
    const int32_t seconds = data ? data->remainingSeconds() : 0;
    // Rewritten when the shown unit changes: every second in the last hour, every minute in the last day.
    const int32_t step = seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1);
    if (!m_ResetIn || step == m_ShownStep) return;
    m_ShownStep = step;
    if (!m_Localization) return m_ResetIn->SetText("ID_TasksResetIn");
    const std::string time = Tarnwick::Core::NumberFormatting::FormatTime(seconds, *m_Localization);
    m_ResetIn->SetText(m_Localization->LocalizeFormat("ID_TasksResetIn", {time}));
    PlaceCountdownSides();
}

// Moves the two sides apart to fit the text, so it has to run after SetText, when preferredWidth()
// measures the new wording. A text 200 wide gives a gap of 114: the left side ends at -114 and the
// right side starts at 114.
void DailyTasksTabGui::PlaceCountdownSides() {
    const float gap = m_ResetIn->preferredWidth() / 2 + 14;
    if (m_LeftSide) m_LeftSide->SetOffsetMax({-gap, m_LeftSide->offsetMax().y});
    if (m_RightSide) m_RightSide->SetOffsetMin({gap, m_RightSide->offsetMin().y});
}

// While the claim tutorial runs, the data supplies a separate list for it. Refresh and
// UpdateRecords both take their tasks from here, so the two cannot disagree on which list is in
// use.
std::vector<Engine::Ref<DailyTask>> DailyTasksTabGui::ListedTasks() const {
    const auto& data = m_DailyTasks->data();
    if (!data) return {};
    const bool tutorial = m_ClaimTutorial && m_ClaimTutorial->isRunning();
    return tutorial ? data->GetTutorialDailyTasks() : data->GetGuiDailyTasks();
}

// Without data or without a main task the record is switched off, and it comes back on as soon as
// a later call finds one.
void DailyTasksTabGui::ShowMainTask() {
    const auto& data = m_DailyTasks->data();
    const auto main = data ? data->mainTask() : nullptr;
    if (!m_MainRecord) return;
    m_MainRecord->gameObject().SetActive(static_cast<bool>(main));
    if (main) m_MainRecord->Initialize(main, [this](Engine::Ref<DailyTask> task) { OnTap(std::move(task)); });
}

// Without data the method stops before touching anything, so what is on screen stays as it was. It
// is still safe to call again at any time, as the pending request is cleared and the grid emptied
// before it is filled.
void DailyTasksTabGui::Refresh() {
    m_Pending = Pending::None;
    if (!m_DailyTasks->data()) return;
    ShowMainTask();
    m_Data = ListedTasks();
    if (m_PooledGrid) {
        m_PooledGrid->MakeEmpty();
        m_PooledGrid->Initialize(
            static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    }
    if (m_NoTasks) m_NoTasks->gameObject().SetActive(m_Data.empty());
    // Forgets the last step so that DrawCountdown writes the text even if the step has not
    // changed; no remaining time of zero or more can give -1.
    m_ShownStep = -1;
    DrawCountdown();
}

// Keeps the grid and its records and only gives them their tasks again, which avoids the rebuild
// when nothing but counts has changed.
void DailyTasksTabGui::UpdateRecords() {
    m_Pending = Pending::None;
    if (!m_DailyTasks->data()) return;
    ShowMainTask();
    auto tasks = ListedTasks();
    // A different number of tasks means that the grid's indices no longer match the list, so it
    // falls back to a rebuild. Equal sizes are also what keeps the index lookup below within
    // m_Data.
    if (!m_PooledGrid || tasks.size() != m_Data.size()) return Refresh();
    m_Data = std::move(tasks);
    const auto onTap = [this](Engine::Ref<DailyTask> task) { OnTap(std::move(task)); };
    // Only the records active now are redrawn. A record the grid asks for later gets its task
    // through GetItem, which already reads the new m_Data.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<DailyTaskRecordGui>())
        record->Initialize(m_Data[static_cast<size_t>(index)], onTap);
}

// Hands out a pooled record already drawn for its task. An index outside the list, a missing pool
// or a failed rent gives an empty reference, and FreeItem returns records under the same type they
// were rented as.
Engine::Ref<Engine::GameObject> DailyTasksTabGui::GetItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Data.size() || !m_Pool || !m_PooledGrid) return {};
    const auto record = m_Pool->Rent<DailyTaskRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(m_Data[static_cast<size_t>(index)],
                       [this](Engine::Ref<DailyTask> task) { OnTap(std::move(task)); });
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void DailyTasksTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<DailyTaskRecordGui>(item);
}

std::vector<std::string> DailyTasksTabGui::GetDependencies() const {
    return m_MainRecord ? m_MainRecord->GetDependencies() : std::vector<std::string>{};
}

// With no main record there is nothing to fetch, which counts as success.
Engine::Task<bool> DailyTasksTabGui::PreDownloadGuiAssets() {
    if (!m_MainRecord) co_return true;
    co_return co_await m_MainRecord->PreDownloadGuiAssets();
}

void DailyTasksTabGui::Scroll(bool enableScroll) {
    if (!m_ScrollRect) return;
    // Movement is stopped before the scroll is switched, so that the list does not keep gliding
    // from an earlier swipe.
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetEnabled(enableScroll);
}

Engine::Ref<DailyTaskRecordGui> DailyTasksTabGui::GetTaskRecord(int index) const {
    return m_PooledGrid ? m_PooledGrid->GetItemOnIndex<DailyTaskRecordGui>(index) : Engine::Ref<DailyTaskRecordGui>();
}

Engine::Ref<Engine::RectTransform> DailyTasksTabGui::dailyTasksRectTransform() const {
    return Engine::RectTransform::Of(m_PooledGrid ? m_PooledGrid->gameObject() : gameObject());
}

// The state is read at the moment of the tap and not when the record was drawn, so a record that
// has not been redrawn since its task finished still claims it.
void DailyTasksTabGui::OnTap(Engine::Ref<DailyTask> task) {
    if (task->isClaimed()) return;
    if (task->isCompleted())
        ClaimAsync(std::move(task)).Forget();
    else
        GoTo(task);
}

// The task is taken by value so that the coroutine holds its own reference while it waits for the
// dialog; the caller's may be gone by then.
Engine::Task<> DailyTasksTabGui::ClaimAsync(Engine::Ref<DailyTask> task) {
    const auto rewards = task->rewards();
    const auto dialog = m_RewardDialog ? co_await m_RewardDialog->GetValueAsync() : Engine::Ref<RewardDialog>();
    // A second tap while the dialog was on its way finds the task claimed.
    if (task->isClaimed()) co_return;
    // A missing dialog is logged but does not stop the claim, so the player loses the presentation
    // and not the reward.
    if (dialog)
        dialog->ShowOnTop(rewards,
                          m_Localization ? m_Localization->Localize("ID_DailyTaskReward") : "ID_DailyTaskReward");
    else
        Engine::Log::Error("DailyTasks: no reward dialog for the claim of {}", task->taskName());
    // The claim goes to the server in the frame the rewards show, so that a game closed on the reward dialog still
    // has it; the main task's count, raised by it, climbs once the dialog has closed.
    task->Claim();
}

// The first match wins, so the order counts: the hard campaign is tested before the plain one, and
// a task matching both kinds would open the hard one. A kind that is not listed falls through and
// the tap does nothing.
void DailyTasksTabGui::GoTo(const Engine::Ref<DailyTask>& task) {
    if (const auto ad = task.As<DailyTaskWatchAd>()) return ad->StartWatchingAd();
    if (task.Is<DailyTaskWinHardCampaign>()) return ShowCampaign(true);
    if (task.Is<DailyTaskWinCampaign>()) return ShowCampaign(false);
    if (task.Is<DailyTaskUpgradeItem>() || task.Is<DailyTaskUpgradeHeroSkill>())
        return ShowScreen("Kelvo::HeroSelectScreen");
    if (task.Is<DailyTaskFinishRaid>()) return ShowMode<RaidsGameModeButton>();
    if (task.Is<DailyTaskWinDailyOps>()) return ShowMode<DailyOpsGameModeButton>();
    if (task.Is<DailyTaskWinDarkZone>()) return ShowMode<DarkZoneGameModeButton>();
    if (task.Is<DailyTaskArenaProgress>()) return ShowMode<ArenaGameModeButton>();
    if (task.Is<DailyTaskPlayerVsPlayer>()) return ShowMode<MultiplayerGameModeButton>();
    if (task.Is<DailyTaskPowerFight>()) return ShowPowerFight();
    if (task.Is<DailyTaskOpenCrate>()) return ShowShop("crates");
    if (task.Is<DailyTaskSpinWheel>()) return ShowShop("freespin");
    if (task.Is<DailyTaskAlienGift>()) return ShowShop("aliengift");
    // The login, the main task and a task that counts on the server alone are only claimed here.
}

template <class ModeButton>
void DailyTasksTabGui::ShowMode() {
    // Each mode button type carries its own lock test as a member pointer, plus its mode and its
    // screen name, so a further mode needs just a button type and a line in GoTo. With no unlock
    // manager the mode counts as locked.
    if (!m_GameModesUnlockManager || (m_GameModesUnlockManager.get()->*ModeButton::kLocked)())
        return ShowModeLocked(ModeButton::kMode);
    ShowScreen(ModeButton::kScreen);
}

void DailyTasksTabGui::ShowModeLocked(GameModesGui::GameMode mode) {
    if (m_ObjectivesGuiManager) m_ObjectivesGuiManager->ShowModeLocked(mode);
}

// Two conditions are checked in turn: the alliance feature must be unlocked, then the player must
// be in an alliance. A missing alliance manager is treated as not being in one, which leads to the
// explaining dialog, if the menu can supply it.
void DailyTasksTabGui::ShowPowerFight() {
    if (!m_GameModesUnlockManager || m_GameModesUnlockManager->isAllianceLocked())
        return ShowModeLocked(GameModesGui::GameMode::Alliance);
    if (m_AllianceManager && m_AllianceManager->isInAlliance()) return ShowScreen("Kelvo::AlliancePowerFightScreen");
    const auto reference = m_Menu ? m_Menu->Reference<NotInAllianceDialog>() : nullptr;
    if (const auto dialog = reference ? reference->Value() : nullptr)
        dialog->ShowDialog(m_Localization ? m_Localization->Localize("ID_NotInAlliancePowerFightText")
                                          : "ID_NotInAlliancePowerFightText");
}

// Named screens can be opened only through the game's own Menu type; with any other menu, or none,
// the player gets the not-available notice instead of a tap without an answer.
void DailyTasksTabGui::ShowScreen(std::string_view className) {
    if (const auto menu = m_Menu.As<Menu>()) return menu->ShowScreenNamed(className);
    ShowNotAvailableYet(m_ConfirmDialog.get(), m_Localization.get());
}

void DailyTasksTabGui::ShowShop(const std::string& tab) {
    if (const auto menu = m_Menu.As<Menu>()) return menu->ShowShopFor(tab);
    ShowNotAvailableYet(m_ConfirmDialog.get(), m_Localization.get());
}

void DailyTasksTabGui::ShowCampaign(bool hard) {
    // The hard campaign says why it is locked rather than opening on a difficulty the player cannot play.
    if (hard && (!m_GameModesUnlockManager || m_GameModesUnlockManager->isHardModeLocked()))
        return ShowModeLocked(GameModesGui::GameMode::HardMode);
    const auto wanted = hard ? CampaignManager::Difficulty::Hard : CampaignManager::Difficulty::Normal;
    // The difficulty is set before the screen is opened, and only when it differs from the current
    // one. Without a campaign manager the screen is still opened, on whatever difficulty it has.
    if (m_CampaignManager && m_CampaignManager->difficulty() != wanted) m_CampaignManager->SetDifficulty(wanted);
    TasksScreen::ShowScreenOf(*m_GuiModule, m_Menu.get(), "Kelvo::CampaignScreen");
}

}  // namespace Kelvo
