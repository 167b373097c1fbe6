/*
 * Fills a pooled list with the ranks of the player's bracket once that bracket's leaderboard is
 * cached. ShowContent gathers the ranks, finds the one held now and gives the grid two callbacks:
 * GetItem rents and fills a row for an index, FreeItem returns it to the pool. When the board
 * arrives later, OnBoardUpdated runs ShowContent again. The rows read m_Data and m_CurrentRank, so
 * both are set before the grid is initialized.
 */
#include "game/modes/versus/gui/MultiplayerRankDialog.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/leaderboards/MultiplayerSoloLeaderBoardClientCache.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/MultiplayerRankRewardRecordGui.h"
#include "game/modes/versus/ranks/MultiplayerRank.h"
#include "game/modes/versus/ranks/PlayerVsPlayerLeaderBoardBracket.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerRankDialog);

void MultiplayerRankDialog::Describe(Engine::Type<MultiplayerRankDialog>& type) {
    using D = MultiplayerRankDialog;
    type.Name("Kelvo::MultiplayerRankDialog")
        .Base<MultiplayerCountdownDialog>()
        .Field("m_RewardsPart", &D::m_RewardsPart)
        .Field("m_RecordsPooledGrid", &D::m_RecordsPooledGrid);
}

void MultiplayerRankDialog::Construct(Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_RewardParsing = std::move(rewardParsing.value);
}

// The bracket's index as text serves as the leaderboard cache key. The versus data must exist
// here, which is why OnBoardUpdated tests it before calling.
std::string MultiplayerRankDialog::ownBracketId() const { return std::to_string(versusData()->soloBracketIndex()); }

void MultiplayerRankDialog::ShowContent() {
    const auto data = versusData();
    const auto bracket = data ? data->GetBracket(data->soloBracketIndex()) : nullptr;
    m_Data = bracket ? bracket->soloRanks() : std::vector<Engine::Ref<MultiplayerRank>>();
    // While the versus data is loading, the cache is not asked and the board counts as missing,
    // which leaves the loading state on.
    const auto board = isVersusLoading() ? nullptr : m_Leaderboards->GetDataFromCache(ownBracketId());
    ShowLoading(!board, m_RewardsPart.get());
    // Rows of an earlier call are cleared even when there is no board yet, so no outdated ranks
    // stay beside the loading state.
    if (m_RecordsPooledGrid) m_RecordsPooledGrid->MakeEmpty();
    if (!board || !m_RecordsPooledGrid) return;
    // The first rank whose definition accepts the player's position among the board's count is the
    // held one. If none does, m_CurrentRank becomes null.
    const auto held = std::find_if(m_Data.begin(), m_Data.end(), [&](const auto& rank) {
        return rank && rank->definition() && rank->definition()->IsCorrectRank(board->count, board->position);
    });
    m_CurrentRank = held == m_Data.end() ? nullptr : *held;
    m_RecordsPooledGrid->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// An index out of range, a null rank, a missing pool or a failed rent gives an empty reference
// instead of a row.
Engine::Ref<Engine::GameObject> MultiplayerRankDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Data[static_cast<size_t>(index)] || !m_Pool)
        return {};
    auto record = m_Pool->Rent<MultiplayerRankRewardRecordGui>(&m_RecordsPooledGrid->transform());
    if (!record) return {};
    const auto& rank = *m_Data[static_cast<size_t>(index)];
    // Without a parser or rank data the row is still shown, with an empty reward list.
    const auto rewards = m_RewardParsing && rank.data()
                             ? m_RewardParsing->ConvertToGameRewards(&rank.data()->rewards, nullptr, false)
                             : GameRewardParsing::Rewards();
    record->Initialize(rank, m_CurrentRank.get(), rewards, true);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// Has to name the same row type that GetItem rents.
void MultiplayerRankDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<MultiplayerRankRewardRecordGui>(item);
}

// Updates of other brackets' boards are ignored.
void MultiplayerRankDialog::OnBoardUpdated(const std::string& id) {
    if (versusData() && id == ownBracketId()) ShowContent();
}

void MultiplayerRankDialog::OnDisable() {
    MultiplayerCountdownDialog::OnDisable();
    if (m_RecordsPooledGrid) m_RecordsPooledGrid->MakeEmpty();
}

}  // namespace Kelvo
