/*
 * Draws the tier panel for one tier, in one of four states: in progress, short of the member's own
 * contribution, ready to claim, or done. Initialize sets the badge, rewards and button from the
 * state and leaves the bar and the hint to ShowProgress. A tap passes through OnClick to the
 * callback given to Initialize, and the owner then calls Initialize again to show the result. That
 * repeat call needs no BeforeHide in between, which is for taking the panel off the screen.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksTierRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksTierRecordGui);

using Alliances::TaskTierState;
using Tarnwick::Core::NumberFormatting;

// Names the UI references for the engine; the tier and the callback arrive through Initialize.
void AllianceTasksTierRecordGui::Describe(Engine::Type<AllianceTasksTierRecordGui>& type) {
    using R = AllianceTasksTierRecordGui;
    type.Name("Kelvo::AllianceTasksTierRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_BadgeBackground", &R::m_BadgeBackground)
        .Field("m_BadgeNumber", &R::m_BadgeNumber)
        .Field("m_RewardsGroup", &R::m_RewardsGroup)
        .Field("m_Rewards", &R::m_Rewards)
        .Field("m_LeftStar", &R::m_LeftStar)
        .Field("m_Bar", &R::m_Bar)
        .Field("m_ProgressFill", &R::m_ProgressFill)
        .Field("m_ProgressIcon", &R::m_ProgressIcon)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_Hint", &R::m_Hint);
}

// Falls back to the id itself when there is no localization, so a label is still written.
std::string AllianceTasksTierRecordGui::Text(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

void AllianceTasksTierRecordGui::Initialize(Engine::Ref<Alliances::AllianceTasksTier> tier,
                                            std::function<void()> claim) {
    m_Tier = std::move(tier);
    m_Claim = std::move(claim);
    // The tasks screen calls Initialize on each tier change without BeforeHide, so the flag is
    // what keeps the click handler from being added again.
    if (!m_Connected && m_Button) {
        m_Button->onClick.Add(this, &AllianceTasksTierRecordGui::OnClick);
        m_Connected = true;
    }
    // A null tier hides the whole object. The return below must follow, as the rest reads the
    // tier.
    gameObject().SetActive(static_cast<bool>(m_Tier));
    if (!m_Tier) return;
    const TaskTierState state = m_Tier->currentState();
    m_Highlight->gameObject().SetActive(state == TaskTierState::Claim);
    m_Notification->SetActive(state == TaskTierState::Claim);
    m_ProgressIcon->SetActive(state == TaskTierState::Done);
    m_Button->SetInteractable(state == TaskTierState::Claim);
    // Number 1 is the top tier and gets the yellow badge; the other numbers share the azure one.
    m_BadgeBackground->SetSprite(m_Tier->tierNumber() == 1 ? "kelvo-menu-event-tier-yellow"
                                                           : "kelvo-menu-event-tier-azure");
    m_BadgeNumber->SetText(NumberFormatting::Format(m_Tier->tierNumber()));
    m_RewardsGroup->SetAlpha(state == TaskTierState::Done ? 0.5f : 1.0f);
    if (m_Rewards) m_Rewards->Show(m_Tier->rewards());
    ShowProgress();
}

// Expects a tier to be set, which Initialize has checked. The panel is reused, so the states that
// show the bar set its sprite, alpha and fill anew rather than rely on the previous draw.
void AllianceTasksTierRecordGui::ShowProgress() {
    const TaskTierState state = m_Tier->currentState();
    m_LeftStar->SetActive(state == TaskTierState::Progress || state == TaskTierState::LowContribution);
    m_Bar->SetActive(state != TaskTierState::Done);
    // Progress and Claim share the last hint; the other two states have their own.
    m_Hint->SetText(Text(state == TaskTierState::LowContribution ? "ID_ContributionLowCompleteTasksForStars"
                         : state == TaskTierState::Done          ? "ID_AllTiersCompletedGreatJob"
                                                                 : "ID_CompleteAllianceTasksForHigherTier"));
    // There is no default case, so a state added to the enum needs its own here, or the bar keeps
    // the look and text of the state before.
    switch (state) {
        case TaskTierState::Progress:
            m_ProgressFill->SetSprite("kelvo-menu-tasks-progress-yellow");
            m_ProgressFill->SetAlpha(0.5f);
            m_ProgressFill->SetFillAmount(m_Tier->pointsProgress());
            // The points are shown uncapped, with only the alliance's share tinted: 30 of 50 reads
            // 30/ 50.
            m_ProgressText->SetText("<color=#FFCC6A>" + NumberFormatting::Format(m_Tier->actualAlliancePoints()) +
                                    "</color>/ " + NumberFormatting::Format(m_Tier->requiredPoints()));
            break;
        case TaskTierState::LowContribution:
            m_ProgressFill->SetSprite("kelvo-menu-tasks-progress-blue");
            m_ProgressFill->SetAlpha(0.5f);
            // The bar is full whatever is missing, as the shortfall is the member's and is told by
            // the number in the text.
            m_ProgressFill->SetFillAmount(1);
            m_ProgressText->SetText(m_Localization
                                        ? m_Localization->LocalizeFormat("ID_XStarsToClaim", {m_Tier->missingPoints()})
                                        : "ID_XStarsToClaim");
            break;
        case TaskTierState::Claim:
            m_ProgressFill->SetSprite("kelvo-menu-tasks-progress-yellow");
            m_ProgressFill->SetAlpha(1);
            m_ProgressFill->SetFillAmount(1);
            m_ProgressText->SetText(Text("ID_ClaimTierRewards"));
            break;
        case TaskTierState::Done:
            // The bar is hidden in this state, so its sprite, alpha and fill are left as they
            // were.
            m_ProgressText->SetText(Text("ID_AllTiersClaimed"));
            break;
    }
}

void AllianceTasksTierRecordGui::OnClick() {
    // The state is checked at the tap as well as at drawing, since the tier may have changed in
    // between.
    if (!m_Tier || m_Tier->currentState() != TaskTierState::Claim) return;
    // Pressed once: the panel is drawn again once the claim is made.
    m_Button->SetInteractable(false);
    // Called through a copy, because the claim can bring on a new Initialize that overwrites
    // m_Claim during the call.
    if (auto claim = m_Claim) claim();
}

// Also called on destruction, so the references are tested first. The tier itself is kept until
// the next Initialize replaces it.
void AllianceTasksTierRecordGui::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
    if (m_Connected && m_Button) m_Button->onClick.RemoveAll(this);
    m_Connected = false;
    m_Claim = nullptr;
}

}  // namespace Kelvo
