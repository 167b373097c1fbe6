/*
 * Shows the power fight's leaderboards in tabs, with a part for the rank the alliance's place
 * gives and the rewards tied to it. The group and its ranks come from the manager's data, the
 * place from the cache's bracket for the current group number. Until that bracket is there a
 * loading sign stands in for the rank part, and the cache's update event draws the part again.
 * Events are connected and disconnected in pairs, and the reward cards are cleared when the dialog
 * is disabled.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightLeaderBoardsDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightCache.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRewardsDialog.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardAlliancesTab.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardMembersTab.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardTopButton.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightRankLabel.h"
// Complete, as the tabs are injected where the dialog describes them.
#include "game/social/alliances/members/AlliancePlayersCache.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightLeaderBoardsDialog);
KELVO_REGISTER(PowerFightLeaderBoardTopButton);

void AlliancePowerFightLeaderBoardsDialog::Describe(Engine::Type<AlliancePowerFightLeaderBoardsDialog>& type) {
    using D = AlliancePowerFightLeaderBoardsDialog;
    type.Name("Kelvo::AlliancePowerFightLeaderBoardsDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_Loading", &D::m_Loading)
        .Field("m_RankPart", &D::m_RankPart)
        .Field("m_RankIcon", &D::m_RankIcon)
        .Field("m_RankName", &D::m_RankName)
        .Field("m_RewardsTitle", &D::m_RewardsTitle)
        .Field("m_Rewards", &D::m_Rewards)
        .Field("m_RankRewardsButton", &D::m_RankRewardsButton)
        .Field("m_AlliancesTabButton", &D::m_AlliancesTabButton)
        .Field("m_MembersTabButton", &D::m_MembersTabButton)
        .Field("m_AlliancesTab", &D::m_AlliancesTab)
        .Field("m_MembersTab", &D::m_MembersTab);
}

// Each dependency may be absent: without a cache the rank part stays on loading, and without a
// menu the rank rewards button does nothing. Only a reference to the rewards dialog is kept here;
// its value is asked for at the tap.
void AlliancePowerFightLeaderBoardsDialog::Construct(
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Manager = std::move(manager.value);
    m_Cache = std::move(cache.value);
    if (menu.value) m_RankRewardsDialog = menu.value->Reference<AlliancePowerFightRewardsDialog>();
}

void AlliancePowerFightLeaderBoardsDialog::FirstInitialize() {
    PowerFightTabbedDialogOf::FirstInitialize();
    Wire(m_RankRewardsButton, [this] { OnRankRewards(); });
}

void AlliancePowerFightLeaderBoardsDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    // ShowRank dereferences the manager without a check, so this has to return before it. With no
    // definition or no groups, neither the tab nor the rank is drawn.
    if (!m_Manager || !m_Manager->data()->hasDefinition() || m_Manager->data()->groups().empty()) return;
    ShowCurrentTab();
    ShowRank();
}

void AlliancePowerFightLeaderBoardsDialog::ShowRank() {
    const auto& data = *m_Manager->data();
    const auto group = data.currentGroup();
    const auto bracket = m_Cache ? m_Cache->GetGroup(data.currentGroupNumber()) : nullptr;
    m_Loading->SetActive(!bracket);
    m_RankPart->SetActive(static_cast<bool>(bracket));
    // Cleared ahead of the early returns below, so that no cards of an earlier rank remain when
    // there is no bracket, group or rank.
    if (m_Rewards) m_Rewards->Clear();
    if (!bracket || !group) return;
    const auto rank = group->GetRankFromPosition(bracket->position);
    // A place no rank takes leaves the rank part empty, not showing an earlier rank.
    PowerFightRankLabel::Show(*m_RankIcon, *m_RankName, rank.get(), localization.get());
    if (!rank) return m_RewardsTitle->SetText("");
    // The ranks are compared by index, not by reference. If the top rank has index 0, an alliance
    // at index 0 reads the title for its current rank's rewards and one at index 2 the title for
    // the next rank's. No top rank at all also gives the next-rank title.
    const auto top = group->topRank();
    if (localization)
        m_RewardsTitle->SetText(localization->Localize(top && top->rankIndex() == rank->rankIndex()
                                                           ? "ID_AllianceCurrentRankRewards"
                                                           : "ID_AllianceNextRankRewards"));
    // The cards come from a separate lookup, not from the comparison above, so a change to either
    // has to keep title and cards in agreement.
    if (const auto next = group->GetNextRankOrCurrentRank(*rank); next && m_Rewards) m_Rewards->Show(next->rewards());
}

void AlliancePowerFightLeaderBoardsDialog::OnDataUpdated(const std::string& id) {
    if (!m_Manager) return;
    // The cache reports updates by id, and those for other ids are ignored. The id is worked out
    // at each event, so it follows the current group number if that changes while the dialog is
    // open.
    if (id == Alliances::AlliancePowerFightCache::IdOf(m_Manager->data()->currentGroupNumber())) ShowRank();
}

void AlliancePowerFightLeaderBoardsDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (m_Cache) m_Cache->DataUpdated.Add(this, &AlliancePowerFightLeaderBoardsDialog::OnDataUpdated);
    m_Connected = true;
}

void AlliancePowerFightLeaderBoardsDialog::DisconnectEvents() {
    // The exchange resets the flag as it reads it, so a repeated call, or one without a connect
    // before it, leaves the cache's event alone. The base class is still told each time, after
    // this dialog's own handler is gone.
    if (std::exchange(m_Connected, false) && m_Cache) m_Cache->DataUpdated.RemoveAll(this);
    AllianceActivityDialog::DisconnectEvents();
}

void AlliancePowerFightLeaderBoardsDialog::OnRankRewards() {
    // An unset reference and one without a value both end here with no dialog shown.
    if (const auto dialog = m_RankRewardsDialog ? m_RankRewardsDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AlliancePowerFightLeaderBoardsDialog::OnDisable() {
    if (m_Rewards) m_Rewards->Clear();
    PowerFightTabbedDialogOf::OnDisable();
}

}  // namespace Kelvo
