/*
 * Lists the active hero-assembly operation and the operation packs in a grid of pooled rows.
 * Refresh rebuilds the whole grid, while UpdateRecords fills the rows in place and falls back to
 * Refresh when their layout has changed. Progress and claims take the second way after waiting for
 * dialogs to come to rest; an expired pack or an ended operation takes the first at once. A row's
 * index in the grid is its index in m_Data, so the two must change together.
 */
#include "game/menu/tasks/operations/OperationsTabGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyOperationPackRecordGui.h"
#include "game/menu/tasks/operations/OperationGuiData.h"
#include "game/menu/tasks/operations/OperationPackRecordGui.h"
#include "game/menu/tasks/operations/OperationsInfoDialog.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/data/progression/OperationPacksData.h"

namespace Kelvo {

KELVO_REGISTER(OperationsTabGui);

namespace {

/// The pack of a pack's row; none for the hero-assembly operation's.
Engine::Ref<OperationPack> PackOf(const Engine::Ref<OperationGuiData>& entry) {
    const auto pack = entry.As<OperationPackGuiData>();
    // The cast gives null for an entry of the other kind, and the callers use that null to tell
    // the two kinds of row apart.
    return pack ? pack->data : nullptr;
}

}  // namespace

void OperationsTabGui::Describe(Engine::Type<OperationsTabGui>& type) {
    type.Name("Kelvo::OperationsTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_PooledGrid", &OperationsTabGui::m_PooledGrid)
        .Field("m_InfoButton", &OperationsTabGui::m_InfoButton)
        .Field("m_NoOperations", &OperationsTabGui::m_NoOperations);
}

// The packs manager is required and used without checks later on. The others are optional: without
// the hero-assembly manager the list holds packs only, and without a pool no rows are made.
void OperationsTabGui::Construct(
    Engine::Ref<OperationPacksManager> operationPacksManager,
    Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Pool = std::move(pool.value);
    m_OperationPacksManager = std::move(operationPacksManager);
    m_HeroAssemblyOperationManager = std::move(heroAssemblyOperationManager.value);
    if (menu.value) m_OperationsInfoDialog = menu.value->Reference<OperationsInfoDialog>();
}

void OperationsTabGui::OnEnable() {
    m_Enabled = true;
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &OperationsTabGui::OnInfoClicked);
    Follow(true);
    // Also clears m_UpdateRecordsInProgress. A wait cut short by OnDisable leaves it true, and
    // OnPacksChanged would then ignore every later event.
    Refresh();
}

void OperationsTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    m_Enabled = false;
    if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
    Follow(false);
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

// Adds and removes handlers through one list, so an event added here is also removed on disable.
// The handler matters only when adding, since removal drops all of this tab's handlers from the
// event.
void OperationsTabGui::Follow(bool on) {
    const auto follow = [this, on](Engine::Event<>& event, void (OperationsTabGui::*handler)()) {
        if (on)
            event.Add(this, handler);
        else
            event.RemoveAll(this);
    };
    follow(m_OperationPacksManager->ObjectiveIncremented, &OperationsTabGui::OnPacksChanged);
    follow(m_OperationPacksManager->ObjectiveClaimed, &OperationsTabGui::OnPacksChanged);
    follow(m_OperationPacksManager->OperationClaimed, &OperationsTabGui::OnPacksChanged);
    // Goes straight to Refresh, without waiting for dialogs, because a row has to disappear and
    // not just change.
    follow(m_OperationPacksManager->OperationPackExpired, &OperationsTabGui::Refresh);
    if (!m_HeroAssemblyOperationManager) return;
    follow(m_HeroAssemblyOperationManager->GaugeWasCompleted, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->GaugeRewardWasClaimed, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->GrandRewardWasClaimed, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->OperationWasSeen, &OperationsTabGui::OnPacksChanged);
    follow(m_HeroAssemblyOperationManager->OperationEnded, &OperationsTabGui::Refresh);
}

// An update or info dialog still being awaited checks this flag when it resumes, and goes no
// further.
void OperationsTabGui::OnDestroy() { m_Enabled = false; }

// Fixes the row order. With an active hero-assembly operation and two packs, index 0 is the
// assembly row and indices 1 and 2 are the packs.
std::vector<Engine::Ref<OperationGuiData>> OperationsTabGui::CurrentEntries() const {
    std::vector<Engine::Ref<OperationGuiData>> entries;
    const auto& assembly = m_HeroAssemblyOperationManager ? m_HeroAssemblyOperationManager->data() : nullptr;
    if (assembly && assembly->isActive()) entries.push_back(Engine::New<HeroAssemblyOperationPackGuiData>());
    if (const auto& data = m_OperationPacksManager->data())
        for (auto& pack : data->GetOperations()) entries.push_back(Engine::New<OperationPackGuiData>(std::move(pack)));
    return entries;
}

void OperationsTabGui::Refresh() {
    // Calls off an update that is still waiting: the rebuild below already shows the current
    // state.
    m_UpdateRecordsInProgress = false;
    // Must come before the grid is initialised, because GetItem reads this list by index. FreeItem
    // does not read it, so old rows can still be returned after the change.
    m_Data = CurrentEntries();
    if (m_NoOperations) m_NoOperations->gameObject().SetActive(m_Data.empty());
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    m_PooledGrid->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

void OperationsTabGui::UpdateRecords() {
    m_UpdateRecordsInProgress = false;
    auto entries = CurrentEntries();
    // A pack that ended or began, or the hero-assembly operation's end, changes the rows: the list starts again.
    const bool sameRows =
        std::ranges::equal(entries, m_Data, [](const auto& a, const auto& b) { return !PackOf(a) == !PackOf(b); });
    // The comparison covers the number of rows and the kind of each, not which pack a row holds.
    // One pack replaced by another counts as the same, which is enough because each active row is
    // given its new pack below; three rows against two, or an assembly row against a pack row,
    // rebuild the grid.
    if (!m_PooledGrid || !sameRows) return Refresh();
    // The loops below look up packs in m_Data by row index, so the new list has to be in place
    // first.
    m_Data = std::move(entries);
    // Only rows the grid holds as active are filled again. Those it asks for later go through
    // GetItem, which reads the new list.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<OperationPackRecordGui>())
        if (const auto pack = PackOf(m_Data[static_cast<size_t>(index)])) record->Initialize(pack);
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<HeroAssemblyOperationPackRecordGui>())
        record->Initialize();
}

// Returns an empty reference for an index outside the list, without a pool, or when the pool has
// no record to give.
Engine::Ref<Engine::GameObject> OperationsTabGui::GetItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Data.size() || !m_Pool) return {};
    Engine::Transform* parent = &m_PooledGrid->transform();
    if (const auto pack = PackOf(m_Data[static_cast<size_t>(index)])) {
        const auto record = m_Pool->Rent<OperationPackRecordGui>(parent);
        if (!record) return {};
        record->Initialize(pack);
        return Engine::Ref<Engine::GameObject>(&record->gameObject());
    }
    const auto record = m_Pool->Rent<HeroAssemblyOperationPackRecordGui>(parent);
    if (!record) return {};
    record->Initialize();
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void OperationsTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // Names both record types that GetItem can rent; a new kind of row has to be added here as
    // well.
    if (m_Pool) m_Pool->ReturnItem<OperationPackRecordGui, HeroAssemblyOperationPackRecordGui>(item);
}

void OperationsTabGui::OnPacksChanged() {
    // Events that arrive while an update waits are dropped. Nothing is lost by it, because
    // UpdateRecords reads the managers' state when it runs, not when the event came.
    if (!m_UpdateRecordsInProgress) UpdateRecordsAsync().Forget();
}

Engine::Task<> OperationsTabGui::UpdateRecordsAsync() {
    m_UpdateRecordsInProgress = true;
    // A claim's reward dialog opens first: the records follow once it stands still.
    while (m_Enabled && m_UpdateRecordsInProgress && m_GuiModule && !m_GuiModule->isDialogInIdleState())
        co_await Engine::Wait::NextFrame();
    // Checked again because things may have changed during the wait: the tab may have been
    // disabled, or a Refresh may have cleared the flag and done the work. UpdateRecords clears the
    // flag itself.
    if (m_Enabled && m_UpdateRecordsInProgress) UpdateRecords();
}

void OperationsTabGui::OnInfoClicked() { ShowInfoAsync().Forget(); }

Engine::Task<> OperationsTabGui::ShowInfoAsync() {
    if (!m_OperationsInfoDialog || !m_GuiModule) co_return;
    const auto dialog = co_await m_OperationsInfoDialog->GetValueAsync();
    // The player may have left the tab while the dialog was awaited, and then it is not shown.
    if (dialog && m_Enabled) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
