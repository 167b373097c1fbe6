/*
 * Fills a pooled grid with the ranks of the player's bracket and refills it when new data arrives
 * while the dialog is shown. Initialize is the single path for this: it picks the loading or the
 * rewards look, takes a snapshot of the ranks, finds the player's own and hands the grid callbacks
 * that build rows by index. Board and mode data events lead back to it, so it has to stay
 * repeatable. The subscriptions and the close handler are each guarded by a flag.
 */
#include "game/modes/arena/gui/ArenaRanksDialogOf.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaRankRewardRecordGui.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                                     Engine::Optional<Engine::Ref<TManager>> manager,
                                                     Engine::Optional<Engine::Ref<TCache>> leaderboards) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
    m_Leaderboards = std::move(leaderboards.value);
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag flips on the first pass, so a repeated call does not add the close handler twice,
    // and OnDestroy removes it only if it was added.
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &ArenaRanksDialogOf::OnCloseClicked);
}

// Which branch is compiled depends on whether a const manager offers isArenaDataLoading().
// Renaming that method or dropping its const would still compile but make this return false, and
// the dialog would stop waiting for a reload.
template <class TManager, class TCache>
bool ArenaRanksDialogOf<TManager, TCache>::modeDataLoading() const {
    // The daily arena reloads its day in the background; the holiday arena's data has no such reload.
    if constexpr (requires(const TManager& manager) { manager.isArenaDataLoading(); })
        return m_Manager && m_Manager->isArenaDataLoading();
    return false;
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::ShowLoading(bool loading) {
    if (m_LoadingPart) m_LoadingPart->SetActive(loading);
    if (m_RewardsPart) m_RewardsPart->SetActive(!loading);
    if (m_WaitingGui) m_WaitingGui->Initialize(loading);
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::Initialize() {
    GUIDialog::Initialize();
    if (m_TitleText && m_Manager && localization) m_TitleText->SetText(Title());
    // A missing manager counts as loading, so past the early return below m_Manager can be used
    // unchecked.
    const bool loading = !m_Manager || modeDataLoading();
    ShowLoading(loading);
    // The old rows go before m_Data changes, since rows are addressed by their index in it.
    if (m_RecordsPooledGrid) m_RecordsPooledGrid->MakeEmpty();
    if (loading || !m_RecordsPooledGrid) return;
    // The player's rank comes from the bracket's board as it is stored now; without it no rank is the player's.
    m_Data = m_Manager->ranks();
    m_CurrentRank = ArenaRank::FirstCurrent(m_Data);
    m_RecordsPooledGrid->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// A bad index, an empty rank entry, no pool or a failed rent gives an empty reference, so a grid
// slot can come back without a row.
template <class TManager, class TCache>
Engine::Ref<Engine::GameObject> ArenaRanksDialogOf<TManager, TCache>::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Data[static_cast<size_t>(index)] || !m_Pool)
        return {};
    auto record = m_Pool->Rent<ArenaRankRewardRecordGui>(&m_RecordsPooledGrid->transform());
    if (!record) return {};
    record->Initialize(*m_Data[static_cast<size_t>(index)], m_CurrentRank.get());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // Rows go back under the type GetItem rents them with; the two must change together.
    if (m_Pool) m_Pool->ReturnItem<ArenaRankRewardRecordGui>(item);
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (std::exchange(m_Subscribed, true)) return;
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &ArenaRanksDialogOf::OnBoardUpdated);
    if (m_Manager) m_Manager->data()->DataLoaded.Add(this, &ArenaRanksDialogOf::OnModeDataLoaded);
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::DisconnectEvents() {
    if (std::exchange(m_Subscribed, false)) {
        if (m_Leaderboards) m_Leaderboards->DataUpdated.RemoveAll(this);
        if (m_Manager) m_Manager->data()->DataLoaded.RemoveAll(this);
    }
    GUIDialog::DisconnectEvents();
}

// The id is compared with the bracket number written in decimal: with bracketIndex() 3 only the id
// "3" refreshes the dialog, and updates of other boards are passed over.
template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::OnBoardUpdated(const std::string& id) {
    if (m_Manager && id == std::to_string(m_Manager->bracketIndex()) && gameObject().activeInHierarchy()) Initialize();
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::OnModeDataLoaded() {
    if (gameObject().activeInHierarchy()) Initialize();
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::OnDisable() {
    if (m_RecordsPooledGrid) m_RecordsPooledGrid->MakeEmpty();
    GUIDialog::OnDisable();
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// The template's bodies live in this file, so each arena kind needs its instantiation here; a
// further manager must offer ranks(), bracketIndex() and data() with a DataLoaded event.
template class ArenaRanksDialogOf<ArenaManager, ArenaLeaderBoardClientCache>;
template class ArenaRanksDialogOf<HolidayArena::HolidayArenaManager, HolidayArenaLeaderBoardClientCache>;

}  // namespace Kelvo
