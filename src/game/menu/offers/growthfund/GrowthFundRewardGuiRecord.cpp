/*
 * Shows one tier of a growth fund in a pooled row and lets the player claim it. Initialize reads
 * the tier's state, takes the matching look from LookOf and sets the widgets, then ShowProgress
 * and ShowRewards fill in the bar and the cards. It can run many times on one row, so cards are
 * returned before new ones are rented and the click listener is added once. A claim hands the
 * rewards to the reward dialog and then claims the tier. BeforeHide releases what the row holds,
 * ready for another tier.
 */
#include "game/menu/offers/growthfund/GrowthFundRewardGuiRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(GrowthFundRewardGuiRecord);

using State = GrowthFundTier::State;
using Tarnwick::Core::NumberFormatting;

namespace {

/// How a tier's row looks in each state.
struct RowLook {
    // Alphas from 0 to 1. LookOf fills them by position and all six have the same type, so the
    // compiler will not notice a changed order.
    float border, text, progress, rewards, rightButton, rightBackground;
    const char* progressText;  // none: the count towards the target
    const char* barSprite;
};

// The bright claim look belongs to PurchasedCompleted alone; the two other completed states halve
// the progress and the right button and say what has to happen first.
RowLook LookOf(State state) {
    switch (state) {
        case State::NotPurchasedCompleted:
            return {0.65f, 1, 0.5f, 1, 0.5f, 1, "ID_BuyToClaim", "kelvo-menu-tasks-progress-yellow"};
        case State::PurchasedCompleted:
            return {0.65f, 1, 1, 1, 1, 1, "ID_ClaimRewards", "kelvo-menu-tasks-progress-yellow"};
        case State::PurchasedCompletedWaitingPrevious:
            return {0.65f, 1, 0.5f, 1, 0.5f, 1, "ID_ClaimPrevious", "kelvo-menu-tasks-progress-yellow"};
        case State::PurchasedClaimed:
            // The null text and sprite are not read for a claimed tier, as Initialize skips
            // ShowProgress in this state.
            return {0.2f, 0.2f, 0.2f, 0.2f, 1, 0, nullptr, nullptr};
        default:
            // A tier still in progress: the right button has alpha 0, and the null text makes
            // ShowProgress write the count.
            return {0.65f, 1, 1, 1, 0, 1, nullptr, "kelvo-menu-tasks-progress-blue"};
    }
}

}  // namespace

void GrowthFundRewardGuiRecord::Describe(Engine::Type<GrowthFundRewardGuiRecord>& type) {
    using R = GrowthFundRewardGuiRecord;
    type.Name("Kelvo::GrowthFundRewardGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_Border", &R::m_Border)
        .Field("m_Text", &R::m_Text)
        .Field("m_ProgressCanvasGroup", &R::m_ProgressCanvasGroup)
        .Field("m_ProgressPart", &R::m_ProgressPart)
        .Field("m_ProgressImage", &R::m_ProgressImage)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_CompletedPart", &R::m_CompletedPart)
        .Field("m_RewardsCanvasGroup", &R::m_RewardsCanvasGroup)
        .Field("m_RewardsParent", &R::m_RewardsParent)
        .Field("m_RightButtonCanvasGroup", &R::m_RightButtonCanvasGroup)
        .Field("m_RightButtonBackground", &R::m_RightButtonBackground);
}

void GrowthFundRewardGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<RewardDialog>> rewardDialog) {
    m_Localization = std::move(localization.value);
    m_Pool = std::move(pool.value);
    m_RewardManagerGui = std::move(rewardManagerGui.value);
    m_GuiModule = std::move(guiModule.value);
    m_RewardDialog = std::move(rewardDialog.value);
}

// Safe to repeat on a row already in use, which is how the dialog refreshes it. A null tier is
// stored and leaves the widgets as they were.
void GrowthFundRewardGuiRecord::Initialize(Engine::Ref<GrowthFundTier> tier) {
    m_FundTier = std::move(tier);
    if (!m_FundTier) return;
    const State state = m_FundTier->currentState();
    const RowLook look = LookOf(state);
    if (m_Button) {
        m_Button->SetInteractable(state == State::PurchasedCompleted);
        // The completed mark takes the button's place.
        m_Button->gameObject().SetActive(state != State::PurchasedClaimed);
    }
    if (m_Highlight) m_Highlight->SetActive(state == State::PurchasedCompleted);
    const auto& objective = m_FundTier->objective();
    if (m_Text) {
        m_Text->SetText(objective ? objective->description() : std::string());
        m_Text->SetAlpha(look.text);
    }
    if (m_Border) m_Border->SetAlpha(look.border);
    if (m_ProgressPart) m_ProgressPart->SetActive(state != State::PurchasedClaimed);
    if (m_CompletedPart) m_CompletedPart->SetActive(state == State::PurchasedClaimed);
    if (m_ProgressCanvasGroup) m_ProgressCanvasGroup->SetAlpha(look.progress);
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetAlpha(look.rewards);
    if (m_RightButtonCanvasGroup) m_RightButtonCanvasGroup->SetAlpha(look.rightButton);
    if (m_RightButtonBackground) m_RightButtonBackground->SetAlpha(look.rightBackground);
    if (state != State::PurchasedClaimed) ShowProgress();
    ShowRewards();
    // exchange returns the old flag and sets it to true, so only the first call after a BeforeHide
    // adds the listener. Without it each refresh would add another, and one click would claim
    // several times.
    if (m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &GrowthFundRewardGuiRecord::OnClaimClicked);
}

void GrowthFundRewardGuiRecord::ShowProgress() {
    const auto& objective = m_FundTier->objective();
    const RowLook look = LookOf(m_FundTier->currentState());
    const int32_t target = objective ? objective->objective() : 0;
    const int32_t progress = objective ? objective->progress() : 0;
    if (m_ProgressImage) {
        // A target of 0 is reached at once.
        m_ProgressImage->SetFillAmount(
            target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f);
        if (look.barSprite) m_ProgressImage->SetSprite(look.barSprite);
    }
    if (!m_ProgressText) return;
    // A state with its own message shows that in place of the count, or the bare key when there is
    // no localization.
    if (look.progressText) {
        m_ProgressText->SetText(m_Localization ? m_Localization->Localize(look.progressText) : look.progressText);
        return;
    }
    // The count is capped at the target, so 12 of 10 reads 10 / 10, in step with the full bar.
    // With no objective it reads 0 / 0.
    m_ProgressText->SetText("<color=" + KelvoColors::azureString() + ">" +
                            NumberFormatting::Format(std::min(progress, target)) + "</color> / " +
                            NumberFormatting::Format(target));
}

void GrowthFundRewardGuiRecord::ReturnCards() {
    if (m_Pool) m_Pool->ReturnItems(m_Cards);
}

void GrowthFundRewardGuiRecord::ShowRewards() {
    // The cards of the previous call go back first, or a refresh would put a second set beside
    // them.
    ReturnCards();
    // Stored before the checks below, because OnClaimClicked passes on m_Rewards even when no card
    // could be shown.
    m_Rewards = m_FundTier->rewards();
    if (!m_Pool || !m_RewardsParent) return;
    for (const auto& reward : m_Rewards) {
        auto card = m_Pool->Rent<RewardCardGui>(&m_RewardsParent->transform());
        if (!card) return;
        card->Initialize(reward);
        m_Cards.push_back(std::move(card));
    }
    // Widens the parent to fit its cards and keeps its height: 3 rewards give 3 * 170 = 510.
    if (auto rect = m_RewardsParent->GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({kRewardWidth * static_cast<float>(m_Rewards.size()), rect->sizeDelta().y});
}

void GrowthFundRewardGuiRecord::OnClaimClicked() {
    // The state is read afresh, as the button only reflects the state at the last Initialize.
    if (!m_FundTier || m_FundTier->currentState() != State::PurchasedCompleted) return;
    if (m_Button) m_Button->SetInteractable(false);
    // Must come before ClaimLocally: the redraw it causes reaches ShowRewards, which replaces
    // m_Rewards. The reward dialog opens after the manager has its rewards.
    if (m_RewardManagerGui)
        m_RewardManagerGui->SetRewards(m_Rewards,
                                       m_Localization ? m_Localization->Localize("ID_GrowthFundReward") : "");
    if (m_GuiModule && m_RewardDialog) m_GuiModule->ShowDialog(m_RewardDialog.As<Tarnwick::Core::GUIDialog>());
    // Kept while the claim redraws the dialog, which may hand this row another tier.
    const auto tier = m_FundTier;
    tier->ClaimLocally();
}

// Undoes Initialize so that the row can serve another tier. Clearing the flag lets the next
// Initialize connect the button again, and makes a repeated call, as from OnDestroy, skip the
// listener.
void GrowthFundRewardGuiRecord::BeforeHide() {
    ReturnCards();
    m_Rewards.clear();
    if (m_Button && std::exchange(m_ConnectedEvents, false)) m_Button->onClick.RemoveAll(this);
    m_FundTier = nullptr;
}

void GrowthFundRewardGuiRecord::OnDestroy() {
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
