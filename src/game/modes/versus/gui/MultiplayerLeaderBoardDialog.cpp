/*
 * Shows one bracket's leaderboard at a time and lets the player step to the neighbouring brackets.
 * m_BracketIndex selects the page: it starts at the player's own bracket, the two page buttons
 * move it by one, and ShowContent redraws the page from the leaderboard cache. The grid rents its
 * rows through GetItem and gives them back through FreeItem, with m_Data as the list behind them.
 * An update of the shown bracket rewrites the rows in place if their number is unchanged and
 * otherwise goes through ShowContent.
 */
#include "game/modes/versus/gui/MultiplayerLeaderBoardDialog.h"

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
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/modes/leaderboards/MultiplayerSoloLeaderBoardClientCache.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/MultiplayerSoloLeaderBoardRecord.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerLeaderBoardDialog);

using Tarnwick::Core::NumberFormatting;

void MultiplayerLeaderBoardDialog::Describe(Engine::Type<MultiplayerLeaderBoardDialog>& type) {
    using D = MultiplayerLeaderBoardDialog;
    type.Name("Kelvo::MultiplayerLeaderBoardDialog")
        .Base<MultiplayerCountdownDialog>()
        .Field("m_LeaderboardsPart", &D::m_LeaderboardsPart)
        .Field("m_LevelsText", &D::m_LevelsText)
        .Field("m_ScrollRectTransform", &D::m_ScrollRectTransform)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_EmptyLeaderBoardText", &D::m_EmptyLeaderBoardText)
        .Field("m_PlayerRecord", &D::m_PlayerRecord)
        .Field("m_PreviousButton", &D::m_PreviousButton)
        .Field("m_PreviousLevelsText", &D::m_PreviousLevelsText)
        .Field("m_NextButton", &D::m_NextButton)
        .Field("m_NextLevelsText", &D::m_NextLevelsText);
}

void MultiplayerLeaderBoardDialog::FirstInitialize() {
    MultiplayerCountdownDialog::FirstInitialize();
    // This stands before the connection guard, so a repeated call returns to the player's bracket
    // again but adds no second handlers. Without versus data the index keeps its value.
    if (const auto data = versusData()) m_BracketIndex = data->soloBracketIndex();
    if (std::exchange(m_Connected, true)) return;
    if (m_PreviousButton) m_PreviousButton->onClick.Add(this, &MultiplayerLeaderBoardDialog::OnPrevious);
    if (m_NextButton) m_NextButton->onClick.Add(this, &MultiplayerLeaderBoardDialog::OnNext);
}

void MultiplayerLeaderBoardDialog::ShowContent() {
    const auto data = versusData();
    bool loading = isVersusLoading();
    // The cache is keyed by the index as text, so bracket 2 is looked up as "2". A bracket the
    // cache does not hold counts as loading too. The code relies on isVersusLoading() being true
    // as long as the versus data or m_Leaderboards is absent, since both are used unchecked once
    // it is false.
    const auto bracket = loading ? nullptr : m_Leaderboards->GetDataFromCache(std::to_string(m_BracketIndex));
    loading = loading || !bracket;
    m_Data = bracket ? bracket->items : std::vector<Engine::Ref<MultiplayerLeaderBoardPlayer>>();
    ShowLoading(loading, m_LeaderboardsPart.get());
    // The grid is emptied even when the new bracket is still loading, so the former bracket's rows
    // do not stay behind.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    // This comes before the loading return so that the heading and the page buttons follow the
    // index even while its rows are awaited.
    ShowLevels();
    if (loading) return;
    m_PlayersCount = bracket->count;
    const bool own = m_BracketIndex == data->soloBracketIndex();
    // In the player's own bracket the list's lower edge is raised by the height of the pinned row;
    // in the others the list takes that room back.
    if (m_ScrollRectTransform) m_ScrollRectTransform->SetOffsetMin({0, own ? kPinnedRowHeight : 0.0f});
    if (m_PlayerRecord) {
        m_PlayerRecord->gameObject().SetActive(own);
        if (own)
            m_PlayerRecord->Initialize(*m_Leaderboards->GetCurrentPlayer(), m_BracketIndex, m_PlayersCount,
                                       bracket->position);
    }
    FillGrid();
}

// The index must lie inside bracketLevels() and the versus data must exist, as nothing is checked
// here; both callers test this first. The bracket's first and last level fill the two places of
// the localized text.
std::string MultiplayerLeaderBoardDialog::LevelsText(const char* id, int32_t index) const {
    const auto& levels = versusData()->bracketLevels();
    const auto& [first, last] = levels[static_cast<size_t>(index)];
    return localization
               ? localization->LocalizeFormat(id, {NumberFormatting::Format(first), NumberFormatting::Format(last)})
               : std::string();
}

void MultiplayerLeaderBoardDialog::ShowLevels() {
    const auto data = versusData();
    const int32_t brackets = data ? static_cast<int32_t>(data->bracketLevels().size()) : 0;
    // An index the versus day no longer has (fewer brackets since) names no levels.
    const bool known = m_BracketIndex >= 0 && m_BracketIndex < brackets;
    // Without versus data known is false, so data is not dereferenced. A lone bracket gets an
    // empty heading, as there is nothing to tell it from.
    if (m_LevelsText)
        m_LevelsText->SetText(!known || data->isSingleBracket() ? std::string()
                                                                : LevelsText("ID_TeamLevelsXY", m_BracketIndex));
    SetPageButton(m_PreviousButton.get(), m_PreviousLevelsText.get(), m_BracketIndex - 1);
    SetPageButton(m_NextButton.get(), m_NextLevelsText.get(), m_BracketIndex + 1);
}

// Sets up one side's button and label for the bracket it would lead to. With three brackets and
// page 0, the previous side asks for -1 and is hidden, while the next side asks for 1 and is
// shown.
void MultiplayerLeaderBoardDialog::SetPageButton(Engine::Button* button, Engine::Text* text, int32_t index) {
    const auto data = versusData();
    const bool exists = data && index >= 0 && index < static_cast<int32_t>(data->bracketLevels().size());
    // A side without a bracket shows no button at all, as with the one bracket of a new season.
    if (button) {
        button->SetInteractable(exists);
        button->gameObject().SetActive(exists);
    }
    if (text) text->SetText(exists ? LevelsText("ID_ButtonTeamLevelsXY", index) : std::string());
}

void MultiplayerLeaderBoardDialog::FillGrid() {
    // The notice and the rows exclude each other: an empty list returns below, with the grid
    // already emptied by ShowContent.
    if (m_EmptyLeaderBoardText) m_EmptyLeaderBoardText->SetActive(m_Data.empty());
    if (!m_PooledGrid || m_Data.empty()) return;
    m_PooledGrid->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

Engine::Ref<Engine::GameObject> MultiplayerLeaderBoardDialog::GetItem(int index) {
    // A bad index, an empty entry or a missing pool gives an empty reference instead of a row.
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Data[static_cast<size_t>(index)] || !m_Pool)
        return {};
    auto record = m_Pool->Rent<MultiplayerSoloLeaderBoardRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    // Positions count from 1, so the row at index 0 is given position 1.
    record->Initialize(*m_Data[static_cast<size_t>(index)], m_BracketIndex, m_PlayersCount, index + 1);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void MultiplayerLeaderBoardDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<MultiplayerSoloLeaderBoardRecord>(item);
}

void MultiplayerLeaderBoardDialog::OnBoardUpdated(const std::string& id) {
    // The id is the cache key, so updates of brackets other than the shown one are dropped here.
    if (!m_Leaderboards || id != std::to_string(m_BracketIndex)) return;
    const auto bracket = m_Leaderboards->GetDataFromCache(id);
    // The same number of rows is redrawn in place, without refilling the list.
    if (!bracket || bracket->items.size() != m_Data.size() || !m_PooledGrid) return ShowContent();
    // The list and the count are replaced before the loop because the loop reads them, and so does
    // GetItem for rows the grid asks for later.
    m_Data = bracket->items;
    m_PlayersCount = bracket->count;
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<MultiplayerSoloLeaderBoardRecord>())
        if (index >= 0 && index < static_cast<int>(m_Data.size()) && m_Data[static_cast<size_t>(index)])
            record->Initialize(*m_Data[static_cast<size_t>(index)], m_BracketIndex, m_PlayersCount, index + 1);
}

// Neither step clamps the index; the limit is kept by SetPageButton, which leaves a button active
// only if there is a bracket on its side.
void MultiplayerLeaderBoardDialog::OnPrevious() {
    --m_BracketIndex;
    ShowContent();
}

void MultiplayerLeaderBoardDialog::OnNext() {
    ++m_BracketIndex;
    ShowContent();
}

void MultiplayerLeaderBoardDialog::OnDisable() {
    MultiplayerCountdownDialog::OnDisable();
    // Hiding the dialog gives the rented rows back to the pool.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_PlayerRecord) m_PlayerRecord->BeforeHide();
}

void MultiplayerLeaderBoardDialog::OnDestroy() {
    if (std::exchange(m_Connected, false))
        for (const auto* button : {&m_PreviousButton, &m_NextButton})
            if (*button) (*button)->onClick.RemoveAll(this);
    MultiplayerCountdownDialog::OnDestroy();
}

}  // namespace Kelvo
