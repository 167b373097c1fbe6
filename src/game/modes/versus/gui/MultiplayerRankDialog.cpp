#include "game/modes/versus/gui/MultiplayerRankDialog.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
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

using Tarnwick::Core::NumberFormatting;

void MultiplayerRankDialog::Describe(Engine::Type<MultiplayerRankDialog>& type) {
    using D = MultiplayerRankDialog;
    type.Name("Kelvo::MultiplayerRankDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_LoadingPart", &D::m_LoadingPart)
        .Field("m_RewardsPart", &D::m_RewardsPart)
        .Field("m_RecordsPooledGrid", &D::m_RecordsPooledGrid)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void MultiplayerRankDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                      Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                                      Engine::Optional<Engine::Ref<MultiplayerSoloLeaderBoardClientCache>> leaderboards,
                                      Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_Pool = std::move(pool.value);
    m_PlayerVsPlayerManager = std::move(versus.value);
    m_Leaderboards = std::move(leaderboards.value);
    m_RewardParsing = std::move(rewardParsing.value);
}

void MultiplayerRankDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &MultiplayerRankDialog::OnClose);
}

void MultiplayerRankDialog::Initialize() {
    GUIDialog::Initialize();
    ConnectToEventsWhenShowingWindow();
    ShowCountdown(true);
    ShowRanks();
}

void MultiplayerRankDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (std::exchange(m_Subscribed, true)) return;
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &MultiplayerRankDialog::OnDataUpdated);
}

void MultiplayerRankDialog::DisconnectEvents() {
    if (std::exchange(m_Subscribed, false) && m_Leaderboards) m_Leaderboards->DataUpdated.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

std::string MultiplayerRankDialog::ownBracketId() const {
    return std::to_string(m_PlayerVsPlayerManager->data()->soloBracketIndex());
}

void MultiplayerRankDialog::ShowRanks() {
    const auto data = m_PlayerVsPlayerManager ? m_PlayerVsPlayerManager->data() : nullptr;
    const auto bracket = data ? data->GetBracket(data->soloBracketIndex()) : nullptr;
    m_Data = bracket ? bracket->soloRanks() : std::vector<Engine::Ref<MultiplayerRank>>();
    const bool loading = !data || m_PlayerVsPlayerManager->isMultiplayerDataLoading() || !m_Leaderboards;
    const auto board = loading ? nullptr : m_Leaderboards->GetDataFromCache(ownBracketId());
    if (m_LoadingPart) m_LoadingPart->SetActive(!board);
    if (m_RewardsPart) m_RewardsPart->SetActive(static_cast<bool>(board));
    if (m_RecordsPooledGrid) m_RecordsPooledGrid->MakeEmpty();
    if (!board || !m_RecordsPooledGrid) return;
    const auto held = std::find_if(m_Data.begin(), m_Data.end(), [&](const auto& rank) {
        return rank && rank->definition() && rank->definition()->IsCorrectRank(board->count, board->position);
    });
    m_CurrentRank = held == m_Data.end() ? nullptr : *held;
    m_RecordsPooledGrid->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

Engine::Ref<Engine::GameObject> MultiplayerRankDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Data[static_cast<size_t>(index)] || !m_Pool)
        return {};
    auto record = m_Pool->Rent<MultiplayerRankRewardRecordGui>(&m_RecordsPooledGrid->transform());
    if (!record) return {};
    const auto& rank = *m_Data[static_cast<size_t>(index)];
    const auto rewards = m_RewardParsing && rank.data()
                             ? m_RewardParsing->ConvertToGameRewards(&rank.data()->rewards, nullptr, false)
                             : GameRewardParsing::Rewards();
    record->Initialize(rank, m_CurrentRank.get(), rewards, true);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void MultiplayerRankDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    auto record = item ? item->GetComponent<MultiplayerRankRewardRecordGui>() : nullptr;
    if (!record) return;
    record->BeforeHide();
    if (m_Pool) m_Pool->Return(record.As<Engine::Component>());
}

void MultiplayerRankDialog::OnDataUpdated(const std::string& id) {
    if (m_PlayerVsPlayerManager && m_PlayerVsPlayerManager->data() && id == ownBracketId() &&
        gameObject().activeInHierarchy())
        ShowRanks();
}

void MultiplayerRankDialog::Update() { ShowCountdown(false); }

void MultiplayerRankDialog::ShowCountdown(bool forced) {
    const auto data = m_PlayerVsPlayerManager ? m_PlayerVsPlayerManager->data() : nullptr;
    if (!data || !localization || !m_TimeText) return;
    const int64_t seconds = std::max<int64_t>(data->soloLeaderboardRemaining(), 0);
    if (!m_Countdown.Due(seconds, forced)) return;
    m_TimeText->SetText(localization->LocalizeFormat(
        "ID_MultiplayerRankEndsInX", {NumberFormatting::FormatTime(static_cast<int>(seconds), *localization)}));
}

void MultiplayerRankDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void MultiplayerRankDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_RecordsPooledGrid) m_RecordsPooledGrid->MakeEmpty();
}

void MultiplayerRankDialog::OnDestroy() {
    if (std::exchange(m_Connected, false) && m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    DisconnectEvents();
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
