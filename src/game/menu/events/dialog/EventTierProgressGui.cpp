/*
 * Shows one tier of a live event with its number, points, progress and rewards, and starts the
 * claim of reached tiers. Initialize is the way in: it picks the tier, decides whether it can be
 * claimed, draws badge, progress and buttons through ShowTier, then chooses the title and alpha of
 * the reward side, which SetRightSide applies. The part listens only to its two buttons, so new
 * points or claims appear when Initialize is called again. OnDisable removes the click handlers
 * that Initialize added.
 */
#include "game/menu/events/dialog/EventTierProgressGui.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/rewards/EventTierRewardsDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/RewardSwitcherGui.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(EventTierProgressGui);

using RegularEvents::State;
using Tarnwick::Core::NumberFormatting;

// The fields registered here are null-checked before use, so a part with some of them unset still
// fills the rest.
void EventTierProgressGui::Describe(Engine::Type<EventTierProgressGui>& type) {
    using G = EventTierProgressGui;
    type.Name("Kelvo::EventTierProgressGui")
        .Base<Engine::Component>()
        .Field("m_TypeTitle", &G::m_TypeTitle)
        .Field("m_TierBadge", &G::m_TierBadge)
        .Field("m_TierNumber", &G::m_TierNumber)
        .Field("m_ProgressSlider", &G::m_ProgressSlider)
        .Field("m_ProgressBar", &G::m_ProgressBar)
        .Field("m_ProgressText", &G::m_ProgressText)
        .Field("m_RewardsButton", &G::m_RewardsButton)
        .Field("m_RewardsButtonIcon", &G::m_RewardsButtonIcon)
        .Field("m_ClaimButton", &G::m_ClaimButton)
        .Field("m_RewardsTitle", &G::m_RewardsTitle)
        .Field("m_RewardsGroup", &G::m_RewardsGroup)
        .Field("m_RewardSwitcher", &G::m_RewardSwitcher);
}

// Localization must be given, as it is used unchecked. Without a GUI module or menu the tier is
// still shown, but the rewards button opens nothing.
void EventTierProgressGui::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_TierRewardsDialog = menu.value->Reference<EventTierRewardsDialog>();
}

void EventTierProgressGui::Initialize(Engine::Ref<RegularEvents::RegularEvent> event) {
    m_Event = std::move(event);
    // Initialize may run many times while the part is enabled, and the flag keeps one click from
    // firing several handlers. This stands before the checks below, so the buttons are connected
    // even when no tier gets drawn.
    if (!m_ConnectedEvents) {
        if (m_RewardsButton) m_RewardsButton->onClick.Add(this, &EventTierProgressGui::OnRewardsClicked);
        if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &EventTierProgressGui::OnClaimClicked);
        m_ConnectedEvents = true;
    }
    const auto alliance = m_Event.As<RegularEvents::AllianceRegularEvent>();
    // An event of neither kind, or one without a tier to show, leaves the earlier texts and
    // buttons as they were.
    if (!m_Event || (!alliance && !m_Event.As<RegularEvents::SoloRegularEvent>())) return;
    const auto tier = alliance ? alliance->allianceTier() : m_Event->tierToShow();
    if (!tier) return;
    const bool low = alliance && alliance->hasLowContribution();
    // Low contribution rules out the claim button even if the alliance's points have made the tier
    // claimable.
    const bool claimable = !low && !tier->isClaimed() && tier->isClaimable();
    // Tier 1 is the top one and has badge sprites of its own.
    const bool top = tier->tierNumber == 1;
    if (m_TypeTitle) m_TypeTitle->SetText(alliance ? m_Localization->Localize("ID_Alliance") : std::string());
    ShowTier(*tier, claimable,
             alliance ? (top ? "kelvo-menu-event-tier-gold" : "kelvo-menu-event-tier-blue")
                      : (top ? "kelvo-menu-event-tier-yellow" : "kelvo-menu-event-tier-azure"));
    if (m_RewardsButtonIcon)
        m_RewardsButtonIcon->SetColor(low ? KelvoColors::redLowContribution() : KelvoColors::azure());
    const bool ended = m_Event->currentState() == State::Ended;
    const float rewardsAlpha = ended ? 0.5f : 1.f;
    // The order matters. A claimable tier comes first and stays at full alpha even after the end:
    // a reached, unclaimed tier 3 of an ended event gets 1, an unreached one 0.5. Tier 1 has no
    // next tier to announce, so it is titled as current until claimed, and claiming dims it even
    // while the event runs.
    if (claimable)
        SetRightSide(*tier, "ID_CurrentTierRewards", 1.f);
    else if (low)
        ShowLowContributionSide(*tier, ended, rewardsAlpha);
    else if (tier->tierNumber == 1)
        SetRightSide(*tier, tier->isClaimed() ? "ID_AllRewardsClaimed" : "ID_CurrentTierRewards",
                     m_Event->currentState() == State::Ended || tier->isClaimed() ? 0.5f : 1.f);
    else
        SetRightSide(*tier, "ID_NextTierRewards", rewardsAlpha);
}

void EventTierProgressGui::ShowTier(const RegularEvents::EventTier& tier, bool claimable,
                                    const std::string& badgeSprite) {
    if (m_TierBadge) m_TierBadge->SetSprite(badgeSprite);
    if (m_TierNumber) m_TierNumber->SetText(NumberFormatting::Format(tier.tierNumber));
    if (m_ProgressBar)
        m_ProgressBar->SetSprite(claimable ? "kelvo-menu-event-progress-bar-gold"
                                           : "kelvo-menu-event-progress-bar-azure");
    if (m_ProgressSlider) m_ProgressSlider->SetValue(tier.progress(), false);
    if (m_ProgressText) {
        // The color tag keeps the required points white, so the color set below reaches only the
        // points gained, as in the 300 of "300 / 500".
        m_ProgressText->SetText(NumberFormatting::Format(tier.pointsTowards()) + " <color=#FFFFFF>/ " +
                                NumberFormatting::Format(tier.eventPoints) + "</color>");
        // This asks the tier itself, not the claimable argument, so a low contributor on a
        // claimable tier sees white points above an azure bar.
        m_ProgressText->SetColor(tier.isClaimable() ? Engine::Color{1, 1, 1, 1} : KelvoColors::azure());
    }
    if (m_ClaimButton) m_ClaimButton->gameObject().SetActive(claimable);
    if (m_RewardsButton) m_RewardsButton->gameObject().SetActive(!claimable);
}

void EventTierProgressGui::ShowLowContributionSide(const RegularEvents::EventTier& tier, bool ended, float alpha) {
    // A member below the threshold who saw the alliance pass the top tier has missed its rewards.
    if (tier.tierNumber == 1 && ended && tier.isClaimable())
        SetRightSide(tier, "ID_MissedRewards", alpha, KelvoColors::redLowContribution());
    else
        SetRightSide(tier, tier.tierNumber == 1 ? "ID_CurrentTierRewards" : "ID_NextTierRewards", alpha);
}

// The title label is reused between fills, so its color is set each time; otherwise the red of
// missed rewards would stay on the next title.
void EventTierProgressGui::SetRightSide(const RegularEvents::EventTier& tier, const std::string& titleId, float alpha,
                                        Engine::Color color) {
    if (m_RewardsTitle) {
        m_RewardsTitle->SetText(m_Localization->Localize(titleId));
        m_RewardsTitle->SetColor(color);
    }
    if (m_RewardsGroup) m_RewardsGroup->SetAlpha(alpha);
    if (m_RewardSwitcher) m_RewardSwitcher->Initialize(tier.rewards, false);
}

void EventTierProgressGui::OnRewardsClicked() {
    if (!m_GuiModule || !m_TierRewardsDialog) return;
    if (auto dialog = m_TierRewardsDialog->Value()) m_GuiModule->ShowDialog(dialog);
}

// Claims all claimable tiers, not just the one on show. Nothing is redrawn here; EventDialog has
// an OnTiersClaimed handler that refills the dialog.
void EventTierProgressGui::OnClaimClicked() {
    // The event books the claims with the server; the events' reward presenter shows what they paid.
    if (m_Event) m_Event->ClaimAllClaimableTiers();
}

// Resetting the flag lets the next Initialize connect the buttons again; a second call in a row
// finds it false and does nothing.
void EventTierProgressGui::OnDisable() {
    if (!std::exchange(m_ConnectedEvents, false)) return;
    if (m_RewardsButton) m_RewardsButton->onClick.RemoveAll(this);
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
