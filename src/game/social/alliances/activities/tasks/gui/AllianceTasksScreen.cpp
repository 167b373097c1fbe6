/*
 * Runs the alliance tasks screen: a reset countdown, a tier panel and a grid of pooled task slots.
 * Initialize draws all three from the manager's data, and Update keeps the countdown going. Claims
 * go from a slot or the panel through this screen to the task or the manager; the events hooked up
 * in ConnectEvents then bring the change back through UpdateRecords and SetTier, which redraw from
 * the data. m_Records and m_Entries run in parallel, one record per entry, and OnDisable gives the
 * records back to the pool.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/tasks/operations/ObjectivesGuiManager.h"
#include "game/model/objectives/Objective.h"
#include "game/model/rewards/GameReward.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksContributionDialog.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksInfoDialog.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksObjectiveGuiRecord.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksTierRecordGui.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksTierRewardDialog.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksScreen);

using Tarnwick::Core::NumberFormatting;

// Names the UI references for the engine; the manager, the shortcuts and the dialogs come through
// Construct instead.
void AllianceTasksScreen::Describe(Engine::Type<AllianceTasksScreen>& type) {
    using S = AllianceTasksScreen;
    type.Name("Kelvo::AllianceTasksScreen")
        .Base<AllianceActivityScreen>()
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_RewardsButton", &S::m_RewardsButton)
        .Field("m_ContributionButton", &S::m_ContributionButton)
        .Field("m_TierPanel", &S::m_TierPanel)
        .Field("m_Grid", &S::m_Grid);
}

void AllianceTasksScreen::Construct(Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> manager,
                                    Engine::Optional<Engine::Ref<ObjectivesGuiManager>> shortcuts,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Manager = std::move(manager.value);
    m_Shortcuts = std::move(shortcuts.value);
    const auto& guiMenu = menu.value;
    // Without a menu the three dialog references stay unset, while the manager and the shortcuts
    // are already stored.
    if (!guiMenu) return;
    m_InfoDialog = guiMenu->Reference<AllianceTasksInfoDialog>();
    m_TierRewardDialog = guiMenu->Reference<AllianceTasksTierRewardDialog>();
    m_ContributionDialog = guiMenu->Reference<AllianceTasksContributionDialog>();
}

// At most one empty entry is added, however many slots are free: 3 tasks in 5 slots give 4
// entries, the last one null, while 5 tasks in 5 slots give 5 and no null. A null entry makes its
// record show the countdown to more tasks. Tasks beyond the slot count are kept, not cut off.
std::vector<Engine::Ref<Objective>> AllianceTasksScreen::RecordEntries(const std::vector<Engine::Ref<Objective>>& tasks,
                                                                       int32_t slots) {
    std::vector<Engine::Ref<Objective>> entries = tasks;
    if (static_cast<int32_t>(entries.size()) < slots) entries.push_back(nullptr);
    return entries;
}

void AllianceTasksScreen::FirstInitialize() {
    AllianceActivityScreen::FirstInitialize();
    OpensOnClick(m_InfoButton, m_InfoDialog);
    OpensOnClick(m_RewardsButton, m_TierRewardDialog);
    OpensOnClick(m_ContributionButton, m_ContributionDialog);
}

// Also serves as the full rebuild when UpdateRecords finds a different number of slots, so it has
// to cope with being run while the screen is already showing.
void AllianceTasksScreen::Initialize() {
    AllianceActivityScreen::Initialize();
    if (!m_Manager || !m_Manager->data()) return;
    // Forced, so that a number left in m_ShownTime from an earlier showing does not suppress the
    // first text.
    UpdateTime(true);
    SetTier();
    ShowRecords();
    if (!m_Manager->data()->wasCycleSeen()) m_Manager->SetCycleSeen();
    const auto unlocks = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (unlocks && !unlocks->allianceTasksInfoShown()) {
        // The flag is set before the dialog opens, so a later Initialize does not open it again.
        unlocks->allianceTasksInfoShown(true);
        Open(m_InfoDialog);
    }
}

void AllianceTasksScreen::Update() { UpdateTime(false); }

void AllianceTasksScreen::UpdateTime(bool forced) {
    if (!m_Manager || !m_TimeText || !localization) return;
    const int seconds = std::max(m_Manager->data()->remainingSeconds(), 0);
    // The text changes only when this number does: with a unit of 3600 seconds, 7300 seconds give
    // 2, and the next change comes below 7200. Remaining time under zero was already raised to 0,
    // and the max keeps the divisor at 1 or more.
    const int shown = seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1);
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    m_TimeText->SetText(
        localization->LocalizeFormat("ID_ResetsInX", {NumberFormatting::FormatTime(seconds, *localization)}));
}

// Falls back to the top tier when no tier is in play. If that is missing too, the panel receives
// null and hides itself. The claim callback is handed out only past the manager check, which is
// why ClaimTiers can use m_Manager directly.
void AllianceTasksScreen::SetTier() {
    if (!m_TierPanel || !m_Manager) return;
    auto tier = m_Manager->data()->actualTier();
    if (!tier) tier = m_Manager->data()->topTier();
    m_TierPanel->Initialize(tier, [this] { ClaimTiers(); });
}

// Returns the old records before renting new ones, so repeated calls do not stack rows in the
// grid.
void AllianceTasksScreen::ShowRecords() {
    ClearRecords();
    const auto& data = *m_Manager->data();
    m_Entries = RecordEntries(data.visibleTasks(), data.numberOfVisibleTasks());
    if (!m_Pool) return;
    for (const auto& entry : m_Entries) {
        auto record = m_Pool->Rent<AllianceTasksObjectiveGuiRecord>(&m_Grid->transform());
        // When the pool yields no record the list stays shorter than m_Entries; the next
        // UpdateRecords sees the mismatch and rebuilds everything.
        if (!record) return;
        record->Initialize(
            entry, m_Manager->data(), [this](const auto& task) { ClaimTask(task); },
            [this](const auto& task) { GoTo(task); });
        m_Records.push_back(std::move(record));
    }
}

// Redraws in place where it can. With 4 slots and 4 tasks, losing one task gives 3 tasks and an
// empty entry, still 4, so the rows stay. Losing another gives 2 and an empty entry, which is 3,
// so Initialize rebuilds the grid and the tier panel with it.
void AllianceTasksScreen::UpdateRecords() {
    const auto& data = *m_Manager->data();
    auto entries = RecordEntries(data.visibleTasks(), data.numberOfVisibleTasks());
    // The same number of slots keeps the rows and draws the new entries into them.
    if (m_Records.empty() || entries.size() != m_Records.size()) return Initialize();
    // A claim's stars move the alliance's total.
    SetTier();
    m_Entries = std::move(entries);
    for (size_t i = 0; i < m_Records.size(); ++i) {
        // BeforeHide comes first to drop the old task's rewards, callbacks and blink scale;
        // Initialize then hooks the button up again.
        m_Records[i]->BeforeHide();
        m_Records[i]->Initialize(
            m_Entries[i], m_Manager->data(), [this](const auto& task) { ClaimTask(task); },
            [this](const auto& task) { GoTo(task); });
    }
}

void AllianceTasksScreen::ClearRecords() {
    // Records are rented only when there is a pool, so without one there is nothing to give back.
    if (m_Pool) m_Pool->ReturnItems(m_Records);
    m_Entries.clear();
}

// The state check drops a claim for a task that is no longer claimable. The reference passed in is
// the record's own member, which a redraw replaces, so the rewards are taken before Claim and the
// objective is not read after it.
void AllianceTasksScreen::ClaimTask(const Engine::Ref<Objective>& objective) {
    if (objective->state() != Objective::State::Claimable) return;
    auto rewards = objective->rewards();
    objective->Claim();
    ShowRewards(std::move(rewards), "ID_ObjectiveReward");
}

void AllianceTasksScreen::ClaimTiers() { ShowRewards(m_Manager->ClaimTiers(), "ID_Rewards"); }

void AllianceTasksScreen::GoTo(const Engine::Ref<Objective>& objective) {
    // A task leads where the same kind of task does anywhere else, and a locked mode says why.
    if (m_Shortcuts) m_Shortcuts->ObjectiveShortcutClick(objective);
}

void AllianceTasksScreen::ConnectEvents() {
    AllianceActivityScreen::ConnectEvents();
    if (!m_Manager || !m_Manager->data()) return;
    // A change of the visible tasks and a claimed task both end in the same redraw, which reads
    // the data afresh and so gives the same result if both arrive for one claim.
    m_Manager->data()->VisibleTasksChange.Add(this, &AllianceTasksScreen::UpdateRecords);
    m_Manager->ObjectiveClaimed.Add(this, &AllianceTasksScreen::UpdateRecords);
    m_Manager->TierClaimed.Add(this, &AllianceTasksScreen::OnTierClaimed);
    // Covers data changes that come without a claim, such as a tier that moves on while the screen
    // is open.
    m_DataSubscription = m_Manager->data()->Subscribe([this](Alliances::AllianceTasksData&) { SetTier(); });
}

void AllianceTasksScreen::DisconnectEvents() {
    if (m_Manager && m_Manager->data()) {
        m_Manager->data()->VisibleTasksChange.RemoveAll(this);
        m_Manager->ObjectiveClaimed.RemoveAll(this);
        m_Manager->TierClaimed.RemoveAll(this);
    }
    // Disposed outside the check above, so the callback that captures this screen is dropped even
    // when the manager or its data is gone.
    m_DataSubscription.Dispose();
    AllianceActivityScreen::DisconnectEvents();
}

// The records and the panel let go of their click handlers and callbacks here, before the base
// class finishes its own shutdown.
void AllianceTasksScreen::OnDisable() {
    ClearRecords();
    if (m_TierPanel) m_TierPanel->BeforeHide();
    AllianceActivityScreen::OnDisable();
}

}  // namespace Kelvo
