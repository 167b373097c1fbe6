/*
 * Draws one tier's row from the tier's current state and passes a tap on to the callback it was
 * given. Initialize stores the tier and the callback, connects the button once, sets the look of
 * each part and leaves the bar and its text to ShowProgress. The row does not follow later changes
 * by itself: it has to be initialized again to show them. BeforeHide undoes Initialize, so the
 * same row can then be given another tier.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTaskTierRewardRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTaskTierRewardRecordGui);

using Alliances::TaskTierState;
using Tarnwick::Core::NumberFormatting;

namespace {

// Both highlight colours share an alpha of 0.75, so the two states differ by hue alone.
const Engine::Color kLowContributionHighlight{0.95f, 0.26f, 0.24f, 0.75f};
const Engine::Color kClaimHighlight{0.99f, 0.91f, 0.01f, 0.75f};

}  // namespace

void AllianceTaskTierRewardRecordGui::Describe(Engine::Type<AllianceTaskTierRewardRecordGui>& type) {
    using R = AllianceTaskTierRewardRecordGui;
    // Initialize and ShowProgress use nearly all of these fields without a null check, so they
    // must be filled before a tier is shown; m_Rewards may stay empty.
    type.Name("Kelvo::AllianceTaskTierRewardRecordGui")
        .Base<Engine::Component>()
        .Field("m_Background", &R::m_Background)
        .Field("m_PurpleBackground", &R::m_PurpleBackground)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_Button", &R::m_Button)
        .Field("m_TierBadge", &R::m_TierBadge)
        .Field("m_TierNumber", &R::m_TierNumber)
        .Field("m_TierTick", &R::m_TierTick)
        .Field("m_TierText", &R::m_TierText)
        .Field("m_StarIcon", &R::m_StarIcon)
        .Field("m_ProgressSlider", &R::m_ProgressSlider)
        .Field("m_ProgressBar", &R::m_ProgressBar)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_LowContributionPart", &R::m_LowContributionPart)
        .Field("m_RewardGroup", &R::m_RewardGroup)
        .Field("m_Rewards", &R::m_Rewards);
}

// May be called repeatedly on a shown row. A null tier still replaces the stored tier and
// callback, but leaves the look as it was.
void AllianceTaskTierRewardRecordGui::Initialize(Engine::Ref<Alliances::AllianceTasksTier> tier, Claim claim) {
    m_Tier = std::move(tier);
    m_Claim = std::move(claim);
    if (!m_Tier) return;
    // The flag flips on the first call, so drawing the row again does not add a second handler,
    // which would run OnClick twice for one tap.
    if (!std::exchange(m_Connected, true) && m_Button)
        m_Button->onClick.Add(this, &AllianceTaskTierRewardRecordGui::OnClick);
    const TaskTierState state = m_Tier->currentState();
    const bool done = state == TaskTierState::Done;
    const bool top = m_Tier->tierNumber() == 1;
    m_Highlight->gameObject().SetActive(state == TaskTierState::LowContribution || state == TaskTierState::Claim);
    // The red colour is also set for Progress and Done, where it does not matter because the
    // highlight is inactive.
    m_Highlight->SetColor(state == TaskTierState::Claim ? kClaimHighlight : kLowContributionHighlight);
    m_PurpleBackground->SetActive(state == TaskTierState::Claim);
    m_Button->SetInteractable(state == TaskTierState::Claim);
    // Three levels: 0.3 once claimed, 1 when claimable, 0.5 while the alliance or the member still
    // lacks points.
    m_Background->SetAlpha(done ? 0.3f : state == TaskTierState::Claim ? 1.0f : 0.5f);
    m_TierBadge->SetSprite(top ? "kelvo-menu-event-tier-gold" : "kelvo-menu-event-tier-blue");
    m_TierBadge->SetAlpha(done ? 0.6f : 1.0f);
    m_TierTick->SetActive(done);
    // The number gives way to the tick, so exactly one of the two is active.
    m_TierNumber->gameObject().SetActive(!done);
    m_TierNumber->SetText(NumberFormatting::Format(m_Tier->tierNumber()));
    // Without localization the tier text keeps whatever it held before. The colour goes in as the
    // first argument and the tier number as the second, the order the localized format has to
    // expect.
    if (m_Localization)
        m_TierText->SetText(m_Localization->LocalizeFormat(
            "ID_TierXRewards", {top ? KelvoColors::goldString() : KelvoColors::azureString(),
                                NumberFormatting::Format(m_Tier->tierNumber())}));
    m_TierText->SetAlpha(done ? 0.6f : 1.0f);
    m_LowContributionPart->SetActive(state == TaskTierState::LowContribution);
    // The star goes with the two states whose text counts points; the other two show a plain
    // sentence.
    m_StarIcon->SetActive(state == TaskTierState::Progress || state == TaskTierState::LowContribution);
    ShowProgress();
    m_RewardGroup->SetAlpha(done ? 0.6f : 1.0f);
    if (m_Rewards) m_Rewards->Show(m_Tier->rewards());
}

// Reads the state again instead of taking it from Initialize, and needs m_Tier to be set. Each
// case sets both the slider and the text, so nothing of those remains from an earlier state.
void AllianceTaskTierRewardRecordGui::ShowProgress() {
    const TaskTierState state = m_Tier->currentState();
    // Falls back to the bare id when there is no localization.
    const auto text = [this](const char* id) { return m_Localization ? m_Localization->Localize(id) : id; };
    m_ProgressText->SetAlpha(state == TaskTierState::Done ? 0.6f : 1.0f);
    switch (state) {
        case TaskTierState::Progress:
            // A total of 250 against 1000 fills a quarter of the bar and reads 250/ 1000, with the
            // first number coloured.
            m_ProgressSlider->SetValue(m_Tier->pointsProgress(), false);
            m_ProgressBar->SetSprite("kelvo-menu-tasks-progress-yellow");
            m_ProgressBar->SetAlpha(0.5f);
            m_ProgressText->SetText("<color=#FFCC6A>" + NumberFormatting::Format(m_Tier->actualAlliancePoints()) +
                                    "</color>/ " + NumberFormatting::Format(m_Tier->requiredPoints()));
            break;
        case TaskTierState::LowContribution:
            // The bar is full because the alliance has done its part; the text counts the points
            // the member himself still needs.
            m_ProgressSlider->SetValue(1, false);
            m_ProgressBar->SetSprite("kelvo-menu-tasks-progress-blue");
            m_ProgressBar->SetAlpha(0.5f);
            m_ProgressText->SetText(m_Localization
                                        ? m_Localization->LocalizeFormat("ID_XStarsToClaim", {m_Tier->missingPoints()})
                                        : "ID_XStarsToClaim");
            break;
        case TaskTierState::Claim:
            m_ProgressSlider->SetValue(1, false);
            m_ProgressBar->SetSprite("kelvo-menu-tasks-progress-yellow");
            m_ProgressBar->SetAlpha(1);
            m_ProgressText->SetText(text("ID_ClaimRewards"));
            break;
        case TaskTierState::Done:
            // An empty slider, so the bar's sprite and alpha are left as they were.
            m_ProgressSlider->SetValue(0, false);
            m_ProgressText->SetText(text("ID_BlueRewardsClaimed"));
            break;
    }
}

void AllianceTaskTierRewardRecordGui::OnClick() {
    // The state is checked again at the tap, since the tier may have changed after the row was
    // drawn.
    if (!m_Tier || m_Tier->currentState() != TaskTierState::Claim) return;
    // Turned off before the callback runs, so a second tap cannot claim again; only another
    // Initialize turns it back on.
    m_Button->SetInteractable(false);
    // The callback runs from a local copy, because a claim that leads to BeforeHide empties
    // m_Claim during the call.
    if (auto claim = m_Claim) claim(m_Tier);
}

// Also runs from OnDestroy, so it may come twice or without an Initialize: the flag lets the
// handler be removed once, and the parts are checked for null.
void AllianceTaskTierRewardRecordGui::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
    if (std::exchange(m_Connected, false) && m_Button) m_Button->onClick.RemoveAll(this);
    m_Tier = nullptr;
    m_Claim = nullptr;
}

}  // namespace Kelvo
