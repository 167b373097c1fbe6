#include "game/modes/raids/gui/RaidResultDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidGui.h"
#include "game/modes/raids/gui/RaidHeroSlotGui.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

KELVO_REGISTER(RaidResultDialog);

void RaidResultDialog::Describe(Engine::Type<RaidResultDialog>& type) {
    using D = RaidResultDialog;
    type.Name("Kelvo::RaidResultDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_WaitingPart", &D::m_WaitingPart)
        .Field("m_ResultPart", &D::m_ResultPart)
        .Field("m_ResultGroup", &D::m_ResultGroup)
        .Field("m_ResultText", &D::m_ResultText)
        .Field("m_Glow", &D::m_Glow)
        .Field("m_Slots", &D::m_Slots)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_EmptyRewards", &D::m_EmptyRewards)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_AdPart", &D::m_AdPart)
        .Field("m_HeroCardAd", &D::m_HeroCardAd)
        .Field("m_HeroCard", &D::m_HeroCard)
        .Field("m_HeroCardAdButton", &D::m_HeroCardAdButton)
        .Field("m_DoubleBucksAd", &D::m_DoubleBucksAd)
        .Field("m_DoubleBucksAmount", &D::m_DoubleBucksAmount)
        .Field("m_DoubleBucksAdButton", &D::m_DoubleBucksAdButton);
}

void RaidResultDialog::Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator) {
    m_RaidManager = std::move(raidManager.value);
    m_GuiPool = std::move(guiPool.value);
    m_EventAggregator = std::move(eventAggregator.value);
}

void RaidResultDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (std::exchange(m_Connected, true)) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RaidResultDialog::OnCloseClicked);
    if (m_HeroCardAdButton) m_HeroCardAdButton->onClick.Add(this, &RaidResultDialog::OnHeroCardAdClicked);
    if (m_DoubleBucksAdButton) m_DoubleBucksAdButton->onClick.Add(this, &RaidResultDialog::OnDoubleBucksAdClicked);
    if (m_RaidManager && m_RaidManager->data())
        m_RaidManager->data()->UpdateRewardsOfFinishedRaid.Add(this, &RaidResultDialog::OnRewardsChanged);
    // The ad buttons follow the ads: the next one is ready a while after the last.
    if (m_RaidManager && m_RaidManager->ads())
        m_RaidManager->ads()->AdStateUpdate.Add(this, &RaidResultDialog::OnRewardsChanged);
    // For the dialog's whole life: the answer often comes while the dialog already waits for it.
    if (m_EventAggregator)
        m_Subscriptions.Add(m_EventAggregator->Subscribe<FinishRaidAction>(this, &RaidResultDialog::OnRaidFinished));
}

void RaidResultDialog::OnRaidFinished(const Engine::Ref<FinishRaidAction>& /*finished*/) {
    if (gameObject().activeInHierarchy()) Initialize();
}

void RaidResultDialog::Initialize() {
    GUIDialog::Initialize();
    InitializeData(!m_RaidManager || m_RaidManager->waitingForDataFromServer);
}

void RaidResultDialog::InitializeData(bool waitingForResponse) {
    if (m_WaitingPart) m_WaitingPart->SetActive(waitingForResponse);
    if (m_ResultPart) m_ResultPart->SetActive(!waitingForResponse);
    if (waitingForResponse) return;
    InitializeSuccessFailure(m_RaidManager->successRaid);
    InitializeHeroes();
    InitializeRewards();
    InitializeAdRewards();
    StartAnimation();
}

void RaidResultDialog::InitializeSuccessFailure(bool isSuccess) {
    if (m_ResultText && localization)
        m_ResultText->SetText(localization->Localize(isSuccess ? "ID_RaidSuccess" : "ID_RaidFailure"));
    if (m_Glow) m_Glow->SetColor(isSuccess ? KelvoColors::azure() : KelvoColors::redDefeat().WithAlpha(0.77f));
}

void RaidResultDialog::InitializeHeroes() {
    const auto raid = m_RaidManager->RaidToShow();
    const auto slots = raid ? raid->heroSlots() : std::vector<Engine::Ref<RaidSlot>>();
    const auto count = static_cast<int32_t>(slots.size());
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (!m_Slots[i]) continue;
        m_Slots[i]->gameObject().SetActive(i < slots.size());
        if (i >= slots.size()) continue;
        m_Slots[i]->Initialize(slots[i], {}, false);
        if (const auto& rect = m_Slots[i]->rectTransform())
            rect->SetAnchoredPosition(
                {RaidGui::SlotOffset(count, static_cast<int32_t>(i) + 1), rect->anchoredPosition().y});
    }
}

void RaidResultDialog::InitializeRewards() {
    m_Rewards.clear();
    for (const auto& reward : m_RaidManager->raidRewards)
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    if (m_EmptyRewards) m_EmptyRewards->SetActive(m_Rewards.empty());
    if (!m_RewardGrid) return;
    m_RewardGrid->MakeEmpty();
    FillRewardCells<RewardCardGui>(
        *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
        [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
}

Engine::Ref<GameReward> RaidResultDialog::DoublableBucks() const {
    const auto& data = m_RaidManager->data();
    if (!m_RaidManager->successRaid || !data || !data->canShowDoubleBucksAd() ||
        !data->CanWatchAdForBucks(m_RaidManager->raidToShow))
        return nullptr;
    for (const auto& reward : m_RaidManager->raidRewards)
        if (reward.As<GameRewardSoft>() && reward->amount() > 0) return reward;
    return nullptr;
}

void RaidResultDialog::InitializeAdRewards() {
    const auto& ads = m_RaidManager->ads();
    const bool adReady = ads && ads->isAdAvailable();
    const auto& offered = m_RaidManager->raidWatchAdReward;
    const bool heroCard = adReady && m_RaidManager->successRaid && offered;
    if (m_HeroCardAd) m_HeroCardAd->SetActive(heroCard);
    if (heroCard && m_HeroCard) m_HeroCard->Initialize(offered);
    const auto bucks = adReady ? DoublableBucks() : nullptr;
    if (m_DoubleBucksAd) m_DoubleBucksAd->SetActive(bucks != nullptr);
    if (bucks && m_DoubleBucksAmount) m_DoubleBucksAmount->SetText("+" + NumberFormatting::Format(bucks->amount()));
    if (m_AdPart) m_AdPart->SetActive(heroCard || bucks);
}

void RaidResultDialog::OnRewardsChanged() {
    if (!gameObject().activeInHierarchy() || !m_RaidManager || m_RaidManager->waitingForDataFromServer) return;
    InitializeRewards();
    InitializeAdRewards();
}

void RaidResultDialog::OnHeroCardAdClicked() {
    if (m_RaidManager && m_RaidManager->data())
        m_RaidManager->data()->WatchAdForReward(m_RaidManager->raidWatchAdReward);
}

void RaidResultDialog::OnDoubleBucksAdClicked() {
    if (m_RaidManager && m_RaidManager->data()) m_RaidManager->data()->WatchAdForReward(DoublableBucks());
}

void RaidResultDialog::StartAnimation() {
    StopAnimations();
    if (!m_ResultGroup) {
        m_RaidManager->ClaimRaidRewards();
        return;
    }
    m_ResultGroup->SetAlpha(0);
    m_ResultGroup->SetInteractable(false);
    const Engine::Ref<RaidManager> raids = m_RaidManager;
    const Engine::Ref<Engine::CanvasGroup> group = m_ResultGroup;
    // The rewards are the player's once they have been shown.
    m_TweenList.push_back(
        Engine::UiTweens::Fade(*m_ResultGroup, 1, kRevealSeconds).SetUpdate(true).OnComplete([raids, group] {
            raids->ClaimRaidRewards();
            if (group) group->SetInteractable(true);
        }));
}

void RaidResultDialog::StopAnimations() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    if (m_ResultGroup) {
        m_ResultGroup->SetAlpha(1);
        m_ResultGroup->SetInteractable(true);
    }
}

void RaidResultDialog::OnCloseClicked() {
    if (m_RaidManager) m_RaidManager->ClaimRaidRewards();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void RaidResultDialog::OnDisable() {
    StopAnimations();
    if (m_RaidManager && !m_RaidManager->waitingForDataFromServer) m_RaidManager->ClaimRaidRewards();
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    GUIDialog::OnDisable();
}

void RaidResultDialog::OnDestroy() {
    m_Subscriptions.Clear();
    if (std::exchange(m_Connected, false)) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_HeroCardAdButton) m_HeroCardAdButton->onClick.RemoveAll(this);
        if (m_DoubleBucksAdButton) m_DoubleBucksAdButton->onClick.RemoveAll(this);
        if (m_RaidManager && m_RaidManager->data()) m_RaidManager->data()->UpdateRewardsOfFinishedRaid.RemoveAll(this);
        if (m_RaidManager && m_RaidManager->ads()) m_RaidManager->ads()->AdStateUpdate.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
