#include "game/modes/campaign/endscreen/CampaignQuickPlayEndScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/hub/Menu.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

KELVO_REGISTER(CampaignQuickPlayEndScreen);

void CampaignQuickPlayEndScreen::Describe(Engine::Type<CampaignQuickPlayEndScreen>& type) {
    type.Name("Kelvo::CampaignQuickPlayEndScreen")
        .Base<CampaignEndScreenBase>()
        .Field("m_PossibleRewardsCanvasGroup", &CampaignQuickPlayEndScreen::m_PossibleRewardsCanvasGroup)
        .Field("m_PooledGrid", &CampaignQuickPlayEndScreen::m_PooledGrid)
        .Field("m_OneButtonPart", &CampaignQuickPlayEndScreen::m_OneButtonPart)
        .Field("m_OtherButtonPart", &CampaignQuickPlayEndScreen::m_OtherButtonPart);
}

void CampaignQuickPlayEndScreen::FirstInitialize() {
    CampaignEndScreenBase::FirstInitialize();
    if (m_ButtonsConnected) return;
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &CampaignQuickPlayEndScreen::OnContinueClicked);
    // TODO(campaign): the ad button and the three quick-play buttons of the bar join here with the quick-play
    // buttons and the campaign's quick play itself.
    m_ButtonsConnected = true;
    lifeTimeDisposables().Add(
        m_EventAggregator->Subscribe<CampaignQuickPlayEvent>(this, &CampaignQuickPlayEndScreen::OnQuickPlay));
}

void CampaignQuickPlayEndScreen::Initialize() {
    CampaignEndScreenBase::Initialize();
    m_ReadyForStart = false;
    if (!LoadPlayedMission("CampaignQuickPlayEndScreen: no campaign mission has been quick-played")) return;
    m_WinAnimation = true;
    m_StopMenuSoundForResult = true;
    ShowHeader(WorldName(), m_CurrentCampaign->missionName(), true, m_Difficulty == Difficulty::Hard);

    m_Rewards.clear();
    for (const auto& reward : m_CampaignManager->lastCampaignRewards())
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(static_cast<int>(m_Rewards.size()));
    FillPossibleRewards();
    InitializeBottomBar();
    HideForPresentation();
    m_ReadyForStart = true;
}

Engine::Ref<Engine::GameObject> CampaignQuickPlayEndScreen::RentTile(int index) {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_GuiPool || !m_RewardPooledGrid) return {};
    auto tile = m_GuiPool->Rent<EndRewardGUI>(&m_RewardPooledGrid->transform());
    if (!tile) return {};
    tile->Initialize(m_Rewards[static_cast<size_t>(index)], false);
    return Engine::Ref<Engine::GameObject>(&tile->gameObject());
}

void CampaignQuickPlayEndScreen::ReleaseTile(const Engine::Ref<Engine::GameObject>& item) {
    if (auto tile = item ? item->GetComponent<EndRewardGUI>() : nullptr) {
        tile->BeforeHide();
        if (m_GuiPool) m_GuiPool->Return(tile.As<Engine::Component>());
    }
}

void CampaignQuickPlayEndScreen::FillPossibleRewards() {
    m_PossibleRewards =
        m_Difficulty == Difficulty::Hard ? m_CurrentCampaign->hardRewards() : m_CurrentCampaign->rewards();
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    m_PooledGrid->Initialize(
        static_cast<int>(m_PossibleRewards.size()),
        [this](int index) -> Engine::Ref<Engine::GameObject> {
            if (index < 0 || index >= static_cast<int>(m_PossibleRewards.size()) || !m_GuiPool) return {};
            auto card = m_GuiPool->Rent<RewardCardGui>(nullptr);
            if (!card) return {};
            // Each card also shows how much of it the wins just brought.
            card->Initialize(m_PossibleRewards[static_cast<size_t>(index)], &m_Rewards);
            return Engine::Ref<Engine::GameObject>(&card->gameObject());
        },
        [this](const Engine::Ref<Engine::GameObject>& item) {
            if (auto card = item ? item->GetComponent<RewardCardGui>() : nullptr) {
                card->BeforeHide();
                if (m_GuiPool) m_GuiPool->Return(card.As<Engine::Component>());
            }
        });
}

void CampaignQuickPlayEndScreen::InitializeBottomBar() {
    if (!m_CurrentCampaign) return;
    const bool noPlaysLeft = ShowHardPlaysLeft();
    if (m_OneButtonPart) m_OneButtonPart->SetActive(noPlaysLeft);
    if (m_OtherButtonPart) m_OtherButtonPart->SetActive(!noPlaysLeft);
}

void CampaignQuickPlayEndScreen::HideForPresentation() {
    CampaignEndScreenBase::HideForPresentation();
    if (m_PossibleRewardsCanvasGroup) m_PossibleRewardsCanvasGroup->SetAlpha(0);
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i)
        if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i)) tile->HideEverythingForAnimation();
}

void CampaignQuickPlayEndScreen::Present() {
    const float d = m_Dur;
    m_IsAnimating = true;
    // Every star of the mission lights, and the playing menu sound gives way to the victory.
    PlayStars(true, m_StarCount, true);
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    int tiles = 0;
    if (m_RewardPooledGrid)
        for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i)
            if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i))
                tile->AnimateReward(d, TileDelay(tiles++, d), 0);
    After(RewardsEnd(tiles, d), [this] {
        if (m_CampaignManager) m_CampaignManager->ClaimLastCampaignRewardsLocal();
        if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        m_IsAnimating = false;
    });
    FadeIn(m_PossibleRewardsCanvasGroup, kHeroesAt, kHeroesFade);
}

void CampaignQuickPlayEndScreen::StopPresentation() {
    CampaignEndScreenBase::StopPresentation();
    m_IsAnimating = false;
    if (m_PossibleRewardsCanvasGroup) m_PossibleRewardsCanvasGroup->SetAlpha(1);
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(true);
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i)
        if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i)) tile->BeforeHide();
}

void CampaignQuickPlayEndScreen::OnQuickPlay(const Engine::Ref<CampaignQuickPlayEvent>& /*event*/) {
    if (!gameObject().activeInHierarchy()) return;
    StopPresentation();
    Initialize();
}

void CampaignQuickPlayEndScreen::OnContinueClicked() {
    if (m_CampaignManager) m_CampaignManager->ClaimLastCampaignRewardsLocal();
    // TODO(shortcuts): a running card search reopens the place it started from instead of the map.
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::CampaignScreen");
    if (m_EventAggregator)
        m_EventAggregator->Publish(Engine::New<QuickPlayEndContinueClickedEvent>(Engine::Ref<Engine::Object>(this)));
}

void CampaignQuickPlayEndScreen::TutorialClickContinue() {
    if (m_ContinueButton) m_ContinueButton->onClick.Raise();
}

void CampaignQuickPlayEndScreen::OnDisable() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    CampaignEndScreenBase::OnDisable();
}

void CampaignQuickPlayEndScreen::OnDestroy() {
    CampaignEndScreenBase::OnDestroy();
    if (!m_ButtonsConnected) return;
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &CampaignQuickPlayEndScreen::OnContinueClicked);
}

}  // namespace Kelvo
