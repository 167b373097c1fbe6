/*
 * Presents the result held by the manager and hands it to ProcessResult when the player claims or
 * closes. Initialize checks the manager and the result once, then calls the private Show methods
 * and PreloadNames, which use both without checking again and so must not be called from elsewhere
 * without that check. The current tab is filled last. OnClaim and OnClose both test hasResult
 * before processing, and OnDisable clears what Initialize filled.
 */
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightResultDialog.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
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
#include "game/social/alliances/activities/powerfight/gui/PowerFightRankLabel.h"
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightAlliancesTab.h"
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightMembersTab.h"
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightTopMemberRecord.h"
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightTopPositionRecord.h"
#include "game/social/alliances/activities/powerfight/gui/result/PowerFightResultDialogButton.h"
#include "game/social/alliances/model/IAlliancePlayer.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightResultDialog);
KELVO_REGISTER(PowerFightResultDialogButton);

using Tarnwick::Core::NumberFormatting;

void AlliancePowerFightResultDialog::Describe(Engine::Type<AlliancePowerFightResultDialog>& type) {
    using D = AlliancePowerFightResultDialog;
    // The base named here is AllianceActivityDialog, although the class reaches it through
    // PowerFightTabbedDialogOf. The tab buttons and tabs are inherited members, yet they are
    // described here with the dialog's own fields.
    type.Name("Kelvo::AlliancePowerFightResultDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_PositionRecord", &D::m_PositionRecord)
        .Field("m_TopMember", &D::m_TopMember)
        .Field("m_RankIcon", &D::m_RankIcon)
        .Field("m_RankName", &D::m_RankName)
        .Field("m_LowContributionText", &D::m_LowContributionText)
        .Field("m_RewardsTitle", &D::m_RewardsTitle)
        .Field("m_RewardsGroup", &D::m_RewardsGroup)
        .Field("m_Rewards", &D::m_Rewards)
        .Field("m_ClaimButton", &D::m_ClaimButton)
        .Field("m_AlliancesTabButton", &D::m_AlliancesTabButton)
        .Field("m_MembersTabButton", &D::m_MembersTabButton)
        .Field("m_AlliancesTab", &D::m_AlliancesTab)
        .Field("m_MembersTab", &D::m_MembersTab);
}

void AlliancePowerFightResultDialog::Construct(
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames) {
    m_Manager = std::move(manager.value);
    m_PreloadedNameCharactersManager = std::move(preloadedNames.value);
}

void AlliancePowerFightResultDialog::FirstInitialize() {
    // The base connects the tab buttons; the claim button is this dialog's own addition.
    PowerFightTabbedDialogOf::FirstInitialize();
    Wire(m_ClaimButton, [this] { OnClaim(); });
}

void AlliancePowerFightResultDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    const auto result = m_Manager ? m_Manager->data()->resultData() : nullptr;
    if (!result) return;
    // Preloading comes before the first text with a name is set; after it the names would already
    // be on their way to the screen.
    PreloadNames();
    // The rank follows from the alliance's place and the number of alliances. ShowRank asks with
    // the same two values, so the record's look and the rank label agree; a change to one call
    // belongs in the other too.
    const auto rank = result->GetRank(result->yourAlliancePosition(), result->alliancesCount());
    m_PositionRecord->Initialize(result->yourAlliance(), result->yourAlliancePosition(), rank, false);
    ShowTopMember();
    ShowRank();
    ShowContribution();
    m_Rewards->Show(result->rewards());
    ShowCurrentTab();
}

// Every name the dialog may show, the alliances' with their tags in brackets, is drawn at once rather than letter by
// letter as the tabs come up.
void AlliancePowerFightResultDialog::PreloadNames() const {
    if (!m_PreloadedNameCharactersManager) return;
    const auto& result = *m_Manager->data()->resultData();
    // The first entry puts the space and both brackets in the list whatever the names themselves
    // contain.
    std::vector<std::string> names{" []"};
    if (result.yourAlliance()) names.push_back(result.yourAlliance()->nameWithTag());
    // The player's alliance may come up here a second time, after being added above; the list goes
    // to Preload with such duplicates. Null entries are skipped.
    for (const auto& alliance : result.alliances())
        if (alliance) names.push_back(alliance->nameWithTag());
    for (const auto& member : result.members())
        if (member) names.push_back(member->name());
    m_PreloadedNameCharactersManager->Preload(names);
}

// Nothing is sorted here: the first member counts as the top one, so the result has to list its
// members with the most points first. With no members the whole record is hidden.
void AlliancePowerFightResultDialog::ShowTopMember() {
    const auto& members = m_Manager->data()->resultData()->members();
    m_TopMember->gameObject().SetActive(!members.empty());
    if (!members.empty()) m_TopMember->Initialize(*members.front());
}

void AlliancePowerFightResultDialog::ShowRank() {
    const auto& result = m_Manager->data()->resultData();
    const auto rank = result->GetRank(result->yourAlliancePosition(), result->alliancesCount());
    PowerFightRankLabel::Show(*m_RankIcon, *m_RankName, rank.get(), localization.get());
}

// One flag settles the lower part of the dialog. With enough contribution the rewards are at full
// opacity and the claim button replaces the close button; otherwise the warning shows, the rewards
// are at half opacity and only the close button is active. Exactly one of the two buttons is on
// after this, so changing one line alone could leave the player with both or neither.
void AlliancePowerFightResultDialog::ShowContribution() {
    const bool enough = m_Manager->data()->resultData()->enoughContribution();
    m_LowContributionText->gameObject().SetActive(!enough);
    // Only the wording depends on the localization; colour, opacity and buttons are set without it
    // as well. The warning's text is written even while it is hidden.
    if (localization) {
        m_LowContributionText->SetText(localization->LocalizeFormat(
            "ID_ExcludedFromRewardsForLowContribution", {NumberFormatting::Format(m_Manager->requiredContribution())}));
        m_RewardsTitle->SetText(localization->Localize(enough ? "ID_RewardsToBeClaimed" : "ID_MissedRewards"));
    }
    m_RewardsTitle->SetColor(enough ? KelvoColors::azure() : KelvoColors::redLowContribution());
    m_RewardsGroup->SetAlpha(enough ? 1.0f : 0.5f);
    m_ClaimButton->gameObject().SetActive(enough);
    closeButton()->gameObject().SetActive(!enough);
}

void AlliancePowerFightResultDialog::OnClaim() {
    const auto result = m_Manager ? m_Manager->data()->resultData() : nullptr;
    // A claim needs a result that the data still reports as pending, so a second tap does nothing
    // once hasResult has turned false.
    if (!result || !m_Manager->data()->hasResult()) return;
    // The rewards are passed on from the local result before ProcessResult is called, so showing
    // them does not depend on what the data holds afterwards.
    SwitchToRewards(result->rewards(), "ID_PowerFightRewards");
    m_Manager->data()->ProcessResult(true);
}

void AlliancePowerFightResultDialog::OnClose() {
    // Here false stands for leaving without a claim, where OnClaim passes true. After a claim this
    // is skipped if hasResult is no longer true, so closing does not process the same result
    // again.
    if (m_Manager && m_Manager->data()->hasResult()) m_Manager->data()->ProcessResult(false);
    AllianceActivityDialog::OnClose();
}

// The dialog's own widgets are cleared first, then the base returns to the alliances tab and
// empties both tabs. The checks let this run even if Initialize stopped early for want of a
// result.
void AlliancePowerFightResultDialog::OnDisable() {
    if (m_PositionRecord) m_PositionRecord->BeforeHide();
    if (m_Rewards) m_Rewards->Clear();
    PowerFightTabbedDialogOf::OnDisable();
}

}  // namespace Kelvo
