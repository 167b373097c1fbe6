/*
 * Fills one row of the tier list from a tier and its event. Initialize works out whether the tier
 * is claimed, whether it is the top one and whether its reward is held back for low contribution,
 * and the look of the row follows from these. ShowProgress writes the bar and its text, and the
 * reward cards stay until BeforeHide gives them back. Widgets that are not set are skipped.
 */
#include "game/menu/events/rewards/EventTierRewardRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(EventTierRewardRecordGui);

using Tarnwick::Core::NumberFormatting;

void EventTierRewardRecordGui::Describe(Engine::Type<EventTierRewardRecordGui>& type) {
    using R = EventTierRewardRecordGui;
    type.Name("Kelvo::EventTierRewardRecordGui")
        .Base<Engine::Component>()
        .Field("m_Background", &R::m_Background)
        .Field("m_LowContributionHighlight", &R::m_LowContributionHighlight)
        .Field("m_TierBadge", &R::m_TierBadge)
        .Field("m_TierNumber", &R::m_TierNumber)
        .Field("m_TierTick", &R::m_TierTick)
        .Field("m_TierText", &R::m_TierText)
        .Field("m_ProgressSlider", &R::m_ProgressSlider)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_LowContributionPart", &R::m_LowContributionPart)
        .Field("m_RewardGroup", &R::m_RewardGroup)
        .Field("m_Rewards", &R::m_Rewards);
}

void EventTierRewardRecordGui::Initialize(const RegularEvents::EventTier& tier,
                                          const RegularEvents::RegularEvent& event) {
    // Null for an event that is not an alliance's, which also makes low false below.
    const auto* alliance = dynamic_cast<const RegularEvents::AllianceRegularEvent*>(&event);
    // Only a reached tier is withheld from a member below the threshold.
    const bool low = alliance && alliance->hasLowContribution() && tier.progress() >= 1.f;
    const bool claimed = tier.isClaimed();
    const float fade = claimed ? 0.6f : 1.f;
    const bool top = tier.tierNumber == 1;
    // The background is half as strong as the rest of the row: 0.5 for an open tier, 0.3 for a
    // claimed one.
    if (m_Background) m_Background->SetAlpha(fade * 0.5f);
    if (m_LowContributionHighlight) m_LowContributionHighlight->SetActive(low);
    if (m_LowContributionPart) m_LowContributionPart->SetActive(low);
    if (m_TierBadge) {
        m_TierBadge->SetSprite(top ? "kelvo-menu-event-tier-gold" : "kelvo-menu-event-tier-blue");
        m_TierBadge->SetAlpha(fade);
    }
    if (m_TierTick) m_TierTick->SetActive(claimed);
    if (m_TierNumber) {
        // The number and the tick take turns: a claimed tier shows the tick and hides the number.
        m_TierNumber->gameObject().SetActive(!claimed);
        m_TierNumber->SetText(NumberFormatting::Format(tier.tierNumber));
    }
    if (m_TierText) {
        m_TierText->SetText(m_Localization->LocalizeFormat(
            "ID_TierXRewards",
            {top ? KelvoColors::goldString() : KelvoColors::azureString(), NumberFormatting::Format(tier.tierNumber)}));
        m_TierText->SetAlpha(fade);
    }
    // The pointer is read only when low is true, which needs an alliance event. With a threshold
    // of 500 and 380 points the member still lacks 120; a remaining of 0 means nothing is held
    // back.
    ShowProgress(tier, fade, low ? alliance->eventsPointThreshold() - alliance->playersPoints() : 0);
    if (m_RewardGroup) m_RewardGroup->SetAlpha(fade);
    if (m_Rewards) m_Rewards->Show(tier.rewards);
}

void EventTierRewardRecordGui::ShowProgress(const RegularEvents::EventTier& tier, float fade, int32_t remaining) {
    const bool claimed = tier.isClaimed();
    // A claimed tier shows an empty bar, not a full one.
    if (m_ProgressSlider) m_ProgressSlider->SetValue(claimed ? 0.f : tier.progress(), false);
    if (!m_ProgressText) return;
    // The order decides which text wins: a claimed tier says so even if points are missing, then
    // comes the shortage, then the plain count. A shortage of 1 has its own singular text; 120
    // goes through the text with a number.
    if (claimed)
        m_ProgressText->SetText(m_Localization->Localize("ID_RewardsClaimed"));
    else if (remaining > 0)
        m_ProgressText->SetText(remaining == 1 ? m_Localization->Localize("ID_OnePointToClaim")
                                               : m_Localization->LocalizeFormat("ID_XPointsToClaim",
                                                                                {NumberFormatting::Format(remaining)}));
    else
        m_ProgressText->SetText("<color=#3FFFFC>" + NumberFormatting::Format(tier.pointsTowards()) + "</color>/ " +
                                NumberFormatting::Format(tier.eventPoints));
    m_ProgressText->SetAlpha(fade);
}

// Gives the row's reward cards back to their pool. The other widgets keep their content, since the
// next Initialize writes them again.
void EventTierRewardRecordGui::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
}

}  // namespace Kelvo
