/*
 * Shows one bracket's leaderboard at a time for either arena kind, with buttons to the
 * neighbouring brackets and the player's own row pinned below the list. m_Index picks the bracket
 * and m_Players holds its rows, where null means still loading and an empty list means loaded
 * without players. Opening, turning a page and a reload of the mode's data lead to Initialize,
 * which draws what is known and asks the cache; the rows arrive through OnDataUpdated, at once or
 * later. SetLook then brings the whole dialog in line with that state.
 */
#include "game/modes/arena/gui/ArenaLeaderBoardDialogOf.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardDialog.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/HolidayArenaLeaderBoardDialog.h"
#include "game/modes/arena/gui/HolidayArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaLeaderBoardDialog);
KELVO_REGISTER(HolidayArenaLeaderBoardDialog);

using Tarnwick::Core::NumberFormatting;

void ArenaLeaderBoardDialog::Describe(Engine::Type<ArenaLeaderBoardDialog>& type) {
    type.Name("Kelvo::ArenaLeaderBoardDialog");
    DescribeFields(type);
}

void HolidayArenaLeaderBoardDialog::Describe(Engine::Type<HolidayArenaLeaderBoardDialog>& type) {
    type.Name("Kelvo::HolidayArenaLeaderBoardDialog");
    DescribeFields(type);
}

// Dependencies that were not supplied stay null. Without the cache no rows are ever requested, and
// without the pool GetItem yields no rows.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool, Engine::Optional<Engine::Ref<TManager>> manager,
    Engine::Optional<Engine::Ref<TCache>> leaderboards) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
    m_Leaderboards = std::move(leaderboards.value);
}

// Entry 1 of the bracket's level numbers is the lower bound and entry 0 the upper. Bounds of 21
// and 40 give the range text with both numbers; a lower bound of 61 with an upper one of 0 gives
// the open text with 61 alone. The manager and localization must exist, which both callers make
// sure of.
template <class TManager, class TCache, class TRecord>
std::string ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::LevelsText(int32_t index, const char* range,
                                                                            const char* open) const {
    const auto& data = *m_Manager->data();
    const int32_t lowest = data.GetLevelNumberLeaderBoards(index, 1);
    const int32_t highest = data.GetLevelNumberLeaderBoards(index, 0);
    if (highest < lowest) return localization->LocalizeFormat(open, {NumberFormatting::Format(lowest)});
    return localization->LocalizeFormat(range, {NumberFormatting::Format(lowest), NumberFormatting::Format(highest)});
}

// Without a manager or a definition the count is 0, which makes every page index out of range and
// so hides both page buttons.
template <class TManager, class TCache, class TRecord>
int32_t ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::bracketCount() const {
    const auto& definition = m_Manager ? m_Manager->data()->definition() : nullptr;
    return definition ? static_cast<int32_t>(definition->brackets.size()) : 0;
}

// The check for the manager's method is made at compile time, so a manager without it still
// compiles and simply never counts as loading.
template <class TManager, class TCache, class TRecord>
bool ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::modeDataLoading() const {
    // The daily arena reloads its day in the background; the holiday arena's data has no such reload.
    if constexpr (requires(const TManager& manager) { manager.isArenaDataLoading(); })
        return m_Manager && m_Manager->isArenaDataLoading();
    return false;
}

// The event can arrive while the dialog is not on screen, and then nothing is drawn. Otherwise
// Initialize makes the request that it held back while the mode's data was loading.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::OnModeDataLoaded() {
    if (gameObject().activeInHierarchy()) Initialize();
}

// Each opening starts on the player's own bracket, whatever page was left open last. The index is
// set before the base shows the dialog, so that drawing started from there already uses it.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::Show() {
    if (m_Manager) m_Index = m_Manager->bracketIndex();
    GUIDialog::Show();
}

// The index is set ahead of the guard and thus on every call, while the button handlers are added
// on the first call only.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_Manager) m_Index = m_Manager->bracketIndex();
    if (std::exchange(m_Connected, true)) return;
    if (m_LeftButton) m_LeftButton->onClick.Add(this, &ArenaLeaderBoardDialogOf::OnLeftClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ArenaLeaderBoardDialogOf::OnCloseClicked);
    if (m_RightButton) m_RightButton->onClick.Add(this, &ArenaLeaderBoardDialogOf::OnRightClicked);
}

// Events are connected before the cache is asked, so an update that follows the request is not
// missed. Rows that are already cached go through OnDataUpdated as well, which keeps a single path
// for taking rows over.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::Initialize() {
    GUIDialog::Initialize();
    ConnectToEventsWhenShowingWindow();
    SetLook(false);
    // A bracket not cached fresh is asked for here, and its rows come with the cache's update.
    if (!modeDataLoading() && m_Leaderboards && m_Leaderboards->GetData(m_Index, true))
        OnDataUpdated(std::to_string(m_Index));
}

// The flag keeps a repeated call from adding the handlers twice. DataLoaded is followed only for a
// manager that can report its data as loading, the same condition modeDataLoading uses.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (std::exchange(m_Subscribed, true)) return;
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &ArenaLeaderBoardDialogOf::OnDataUpdated);
    if constexpr (requires(const TManager& manager) { manager.isArenaDataLoading(); })
        if (m_Manager) m_Manager->data()->DataLoaded.Add(this, &ArenaLeaderBoardDialogOf::OnModeDataLoaded);
}

// May be called again after the events are already off, as OnDestroy does; the handlers are then
// left alone and only the base runs.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::DisconnectEvents() {
    if (std::exchange(m_Subscribed, false)) {
        if (m_Leaderboards) m_Leaderboards->DataUpdated.RemoveAll(this);
        if (m_Manager) m_Manager->data()->DataLoaded.RemoveAll(this);
    }
    GUIDialog::DisconnectEvents();
}

// The cache names a bracket by its index as text, so with m_Index at 2 only an update for "2" is
// taken; one for a page already left is ignored.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::OnDataUpdated(const std::string& id) {
    if (!m_Leaderboards || id != std::to_string(m_Index)) return;
    // Having no rows yet counts as -1, which no list size can equal, so the first rows always
    // build the grid. Later, 50 rows replaced by 50 only refresh the records, while 50 replaced by
    // 51 rebuild the grid.
    const int64_t before = m_Players ? static_cast<int64_t>(m_Players->size()) : -1;
    m_Players = m_Leaderboards->GetData(m_Index, true);
    // An empty list takes the place of a missing one, since null would keep the loading look on.
    if (!m_Players) m_Players = std::make_shared<typename Rows::element_type>();
    // The pinned row shows on the own bracket alone: reading it on another one would download the own bracket
    // again whenever its freshness has run out.
    m_BottomPlayer = m_Manager && m_Index == m_Manager->bracketIndex() ? m_Leaderboards->GetCurrentPlayer() : nullptr;
    SetLook(static_cast<int64_t>(m_Players->size()) == before);
}

// The range check here is what keeps m_Index valid, because the click handlers change it
// unchecked. With 4 brackets, index 0 asks for page -1 on the left and index 3 for page 4 on the
// right, and both buttons are hidden. They are hidden without rows too, so no page can be turned
// while one is loading.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::SetPageButton(const Engine::Ref<Engine::Button>& button,
                                                                        const Engine::Ref<Engine::Text>& text,
                                                                        int32_t index) {
    const bool shown = m_Players && index >= 0 && index < bracketCount() && localization;
    // Without a page there is no button, rather than a blank plate.
    if (button) {
        button->gameObject().SetActive(shown);
        button->SetInteractable(shown);
    }
    if (text)
        text->SetText(shown ? LevelsText(index, "ID_PlayerLevelsXYButton", "ID_PlayerLevelsXButton") : std::string());
}

// Draws everything from m_Players, m_BottomPlayer and m_Index. The parameter matters only once
// loading is over: true keeps the grid and refreshes its records, false builds it anew.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::SetLook(bool onlyUpdateRecords) {
    const bool loading = !m_Players || modeDataLoading();
    // m_BottomPlayer may still belong to the own bracket after a page was turned, so the index is
    // compared here as well.
    const bool pinned = !loading && m_Manager && m_Index == m_Manager->bracketIndex() && m_BottomPlayer;
    if (m_Title)
        m_Title->SetText(loading || !localization || !m_Manager
                             ? std::string()
                             : LevelsText(m_Index, "ID_PlayerLevelsXY", "ID_PlayerLevelsX"));
    if (m_LoadingImage) m_LoadingImage->SetActive(loading);
    // The list's lower edge is raised by the height of the pinned row, so the row does not cover
    // the last entries, and goes back to 0 when nothing is pinned.
    if (m_ScrollRectTransform) m_ScrollRectTransform->SetOffsetMin({0, pinned ? kPinnedRowHeight : 0.0f});
    if (m_PlayerRecord) {
        if (pinned)
            m_PlayerRecord->Show(*m_BottomPlayer, localization.get(), m_Manager->data()->runningBrackets());
        else
            m_PlayerRecord->Hide();
    }
    SetPageButton(m_LeftButton, m_LeftText, m_Index - 1);
    SetPageButton(m_RightButton, m_RightText, m_Index + 1);
    if (loading) {
        if (m_LeaderBoardPooledGrid) m_LeaderBoardPooledGrid->MakeEmpty();
        if (m_EmptyLeaderBoardText) m_EmptyLeaderBoardText->SetActive(false);
    } else if (onlyUpdateRecords) {
        UpdateLeaderBoardRecords();
    } else {
        InitializeLeaderBoardRecords();
    }
}

// The grid is emptied before the check for players, so the text for an empty board never stands
// over old rows. The grid gets its items from GetItem and gives them back through FreeItem.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::InitializeLeaderBoardRecords() {
    if (!m_LeaderBoardPooledGrid) return;
    m_LeaderBoardPooledGrid->MakeEmpty();
    const bool empty = m_Players->empty();
    if (m_EmptyLeaderBoardText) m_EmptyLeaderBoardText->SetActive(empty);
    if (empty) return;
    m_LeaderBoardPooledGrid->Initialize(
        static_cast<int>(m_Players->size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// Writes the new rows into the records that are active now, leaving the grid itself as it is. An
// index beyond the list or a missing row leaves that record unchanged.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::UpdateLeaderBoardRecords() {
    if (!m_LeaderBoardPooledGrid) return;
    for (const auto& [index, record] : m_LeaderBoardPooledGrid->GetActiveRecords<TRecord>())
        if (index < static_cast<int>(m_Players->size()) && (*m_Players)[static_cast<size_t>(index)])
            record->Show(*(*m_Players)[static_cast<size_t>(index)], localization.get(),
                         m_Manager->data()->runningBrackets());
}

// Gives the grid a pooled record under its own transform, already filled. An index out of range, a
// missing row or a missing pool gives an empty reference instead.
template <class TManager, class TCache, class TRecord>
Engine::Ref<Engine::GameObject> ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::GetItem(int index) {
    if (!m_Players || index < 0 || index >= static_cast<int>(m_Players->size()) || !m_Pool) return {};
    const auto& row = (*m_Players)[static_cast<size_t>(index)];
    auto record = row ? m_Pool->Rent<TRecord>(&m_LeaderBoardPooledGrid->transform()) : nullptr;
    if (!record) return {};
    record->Show(*row, localization.get(), m_Manager->data()->runningBrackets());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// The counterpart of GetItem: the record is told that it will be hidden before it goes back to the
// pool, where another user may rent it.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    auto record = item ? item->GetComponent<TRecord>() : nullptr;
    if (!record) return;
    record->BeforeHide();
    if (m_Pool) m_Pool->Return(record.template As<Engine::Component>());
}

// Dropping the rows before Initialize puts the dialog into its loading look, so the old bracket's
// players are not shown as the new one's. It also makes the new rows build the grid from scratch,
// even if both brackets have equally many.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::OnLeftClicked() {
    --m_Index;
    m_Players = {};
    Initialize();
}

template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::OnRightClicked() {
    ++m_Index;
    m_Players = {};
    Initialize();
}

template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// The rows leave the grid when the dialog is disabled, and dropping m_Players makes the next
// showing begin with the loading look instead of old rows.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::OnDisable() {
    GUIDialog::OnDisable();
    if (m_LeaderBoardPooledGrid) m_LeaderBoardPooledGrid->MakeEmpty();
    if (m_PlayerRecord) m_PlayerRecord->BeforeHide();
    m_Players = {};
}

// The loop goes over the addresses of the button members, so no references are copied, and skips
// the buttons that were not set. The cache and the mode's data hold handlers to this dialog too,
// so the events are disconnected here as well.
template <class TManager, class TCache, class TRecord>
void ArenaLeaderBoardDialogOf<TManager, TCache, TRecord>::OnDestroy() {
    if (std::exchange(m_Connected, false))
        for (const auto* button : {&m_LeftButton, &m_CloseButton, &m_RightButton})
            if (*button) (*button)->onClick.RemoveAll(this);
    DisconnectEvents();
    GUIDialog::OnDestroy();
}

// Both kinds share the definitions in this source file, so each combination of manager, cache and
// record type is instantiated here; a new one has to be added to link.
template class ArenaLeaderBoardDialogOf<ArenaManager, ArenaLeaderBoardClientCache, ArenaLeaderBoardPlayerRecordGui>;
template class ArenaLeaderBoardDialogOf<HolidayArena::HolidayArenaManager, HolidayArenaLeaderBoardClientCache,
                                        HolidayArenaLeaderBoardPlayerRecordGui>;

}  // namespace Kelvo
