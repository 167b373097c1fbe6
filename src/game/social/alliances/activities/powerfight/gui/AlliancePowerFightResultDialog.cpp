/*
 * Presents a finished power fight from the result held in the manager's data, and hands that
 * result on as claimed or unclaimed. Initialize checks that a result exists and then fills the
 * place, rank, contribution state, rewards and both tabs; the Show helpers rely on that check.
 * Claiming and closing both lead to ProcessResult, with true or false, and claiming then goes
 * through OnClose as well. OnDisable releases the rows and reward cards and resets the tab for the
 * next showing.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightResultDialog.h"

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
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"
#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceLeaderBoardRecordGui.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardTopButton.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightRankLabel.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightResultDialog);

using Tarnwick::Core::NumberFormatting;

namespace {
/// How long the tab buttons take to change their look.
constexpr float kTabDuration = 0.2f;
}  // namespace

void AlliancePowerFightResultDialog::Describe(Engine::Type<AlliancePowerFightResultDialog>& type) {
    using D = AlliancePowerFightResultDialog;
    type.Name("Kelvo::AlliancePowerFightResultDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_PositionRecord", &D::m_PositionRecord)
        .Field("m_TopMember", &D::m_TopMember)
        .Field("m_TopMemberText", &D::m_TopMemberText)
        .Field("m_RankIcon", &D::m_RankIcon)
        .Field("m_RankName", &D::m_RankName)
        .Field("m_LowContributionText", &D::m_LowContributionText)
        .Field("m_RewardsTitle", &D::m_RewardsTitle)
        .Field("m_RewardsGroup", &D::m_RewardsGroup)
        .Field("m_Rewards", &D::m_Rewards)
        .Field("m_AlliancesGrid", &D::m_AlliancesGrid)
        .Field("m_EmptyText", &D::m_EmptyText)
        .Field("m_ClaimButton", &D::m_ClaimButton)
        .Field("m_AlliancesTabButton", &D::m_AlliancesTabButton)
        .Field("m_MembersTabButton", &D::m_MembersTabButton)
        .Field("m_AlliancesTab", &D::m_AlliancesTab)
        .Field("m_MembersTab", &D::m_MembersTab)
        .Field("m_MembersGrid", &D::m_MembersGrid)
        .Field("m_MembersPinned", &D::m_MembersPinned)
        .Field("m_MembersLoading", &D::m_MembersLoading)
        .Field("m_MembersEmpty", &D::m_MembersEmpty);
}

void AlliancePowerFightResultDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
}

void AlliancePowerFightResultDialog::FirstInitialize() {
    AllianceActivityDialog::FirstInitialize();
    // Added once per dialog instance, not on each showing, and taken off again in OnDestroy.
    m_ClaimButton->onClick.Add(this, &AlliancePowerFightResultDialog::OnClaim);
    // A tap changes tabs with the 0.2 duration, while Initialize opens the tab with 0 and so
    // without a transition.
    const auto open = [this](int32_t index) { ShowTab(index, kTabDuration); };
    m_AlliancesTabButton->FirstInitialize(kAlliancesTab, open);
    m_MembersTabButton->FirstInitialize(kMembersTab, open);
}

void AlliancePowerFightResultDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    const auto result = m_Manager ? m_Manager->data()->resultData() : nullptr;
    // Nothing below can be filled without a result, and the helpers called from here dereference
    // it unchecked.
    if (!result) return;
    const auto rank = result->GetRank(result->yourAlliancePosition(), result->alliancesCount());
    if (result->yourAlliance())
        m_PositionRecord->Initialize(result->yourAlliancePosition(), result->yourAlliance(), rank);
    const bool hasMembers = !result->members().empty();
    m_TopMember->SetActive(hasMembers);
    if (hasMembers) {
        // The first entry is taken as the top member, so the list has to arrive with the most
        // points first; the emptiness check guards front().
        const auto& top = result->members().front();
        m_TopMemberText->SetText(top->name() + "  " + NumberFormatting::Format(top->rawPowerFightPoints()));
    }
    ShowRank();
    ShowContribution();
    m_Rewards->Show(result->rewards());
    m_EmptyText->SetActive(result->alliances().empty());
    // The callback holds its own reference to the result, and works out a rank for each position
    // from the same alliance count as the player's own rank.
    m_Rows.Show(result->alliances(), m_Pool.get(), *m_AlliancesGrid,
                [result](int32_t position) { return result->GetRank(position, result->alliancesCount()); });
    ShowMembers();
    // Reopens m_Tab rather than a fixed tab, so another Initialize during the same showing keeps
    // the member's choice.
    ShowTab(m_Tab, 0);
}

void AlliancePowerFightResultDialog::ShowMembers() {
    // Needs a manager and a result; Initialize has checked both before calling.
    const auto& members = m_Manager->data()->resultData()->members();
    // The points each member had handed in when the fight ended, whenever they were last seen.
    m_Members.Fill(members, m_Pool.get(), *m_MembersGrid, *m_MembersPinned, *m_MembersLoading,
                   [](PowerFightMemberLeaderBoardRecordGui& row, int32_t position, const auto& member) {
                       row.Initialize(position, member, true);
                   });
    m_MembersEmpty->SetActive(members.empty());
}

void AlliancePowerFightResultDialog::ShowTab(int32_t index, float duration) {
    m_Tab = index;
    const bool alliances = index == kAlliancesTab;
    // A duration above 0 also sets the first argument: 0.2 passes true, 0 passes false.
    m_AlliancesTabButton->Initialize(duration > 0, alliances, duration);
    // The button of the open tab is disabled, so it cannot be tapped again, and the other one is
    // enabled. For index 0 the alliances button is off and the members button on.
    m_AlliancesTabButton->SetInteractable(!alliances);
    m_MembersTabButton->Initialize(duration > 0, !alliances, duration);
    m_MembersTabButton->SetInteractable(alliances);
    m_AlliancesTab->SetActive(alliances);
    m_MembersTab->SetActive(!alliances);
}

void AlliancePowerFightResultDialog::Update() {
    // The pinned row needs following just while the members tab is switched on.
    if (m_MembersTab && m_MembersTab->activeSelf()) m_Members.FollowPinned(*m_MembersPinned, *m_MembersGrid);
}

void AlliancePowerFightResultDialog::ShowRank() {
    const auto& result = m_Manager->data()->resultData();
    const auto rank = result->GetRank(result->yourAlliancePosition(), result->alliancesCount());
    // Rank and localization are passed as plain pointers, and the rank is not checked for null
    // here.
    PowerFightRankLabel::Show(*m_RankIcon, *m_RankName, rank.get(), localization.get());
}

void AlliancePowerFightResultDialog::ShowContribution() {
    // One flag drives the whole state: with enough contribution the rewards are opaque and can be
    // claimed, otherwise they are at half opacity under the missed-rewards title.
    const bool enough = m_Manager->data()->resultData()->enoughContribution();
    m_LowContributionText->gameObject().SetActive(!enough);
    // Without localization the texts stay as they are, but colour, opacity and buttons below are
    // still set.
    if (localization) {
        m_LowContributionText->SetText(localization->LocalizeFormat(
            "ID_ExcludedFromRewardsForLowContribution", {NumberFormatting::Format(m_Manager->requiredContribution())}));
        m_RewardsTitle->SetText(localization->Localize(enough ? "ID_RewardsToBeClaimed" : "ID_MissedRewards"));
    }
    m_RewardsTitle->SetColor(enough ? KelvoColors::azure() : KelvoColors::redLowContribution());
    m_RewardsGroup->SetAlpha(enough ? 1.0f : 0.5f);
    // Exactly one of the two buttons is active: claim with enough contribution, close without it.
    m_ClaimButton->gameObject().SetActive(enough);
    closeButton()->gameObject().SetActive(!enough);
}

void AlliancePowerFightResultDialog::OnClaim() {
    // This reference keeps the result at hand for ShowRewards, which runs after it has been
    // processed and the dialog closed.
    const auto result = m_Manager ? m_Manager->data()->resultData() : nullptr;
    if (!result || !m_Manager->data()->hasResult()) return;
    // Must come before OnClose, which passes false for a result that is still pending and would
    // mark it unclaimed.
    m_Manager->data()->ProcessResult(true);
    OnClose();
    ShowRewards(result->rewards(), "ID_PowerFightRewards");
}

void AlliancePowerFightResultDialog::OnClose() {
    // Closing without a claim still processes the result. The hasResult check keeps a result
    // already consumed by OnClaim from being processed a second time.
    if (m_Manager && m_Manager->data()->hasResult()) m_Manager->data()->ProcessResult(false);
    AllianceActivityDialog::OnClose();
}

void AlliancePowerFightResultDialog::OnDisable() {
    // Rows of both boards go back to the pool; the pinned row is a field of the dialog and is told
    // to hide separately.
    m_Rows.Clear(m_Pool.get());
    m_Members.Clear(m_Pool.get());
    if (m_MembersPinned) m_MembersPinned->BeforeHide();
    // Each showing opens on the alliances.
    m_Tab = kAlliancesTab;
    if (m_Rewards) m_Rewards->Clear();
    AllianceActivityDialog::OnDisable();
}

void AlliancePowerFightResultDialog::OnDestroy() {
    // Pairs with the Add in FirstInitialize; the button may be null at this point.
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
    AllianceActivityDialog::OnDestroy();
}

}  // namespace Kelvo
