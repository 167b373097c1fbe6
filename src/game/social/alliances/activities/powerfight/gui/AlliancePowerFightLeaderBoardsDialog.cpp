#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightLeaderBoardsDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightCache.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRewardsDialog.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceLeaderBoardRecordGui.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardMembersTab.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardTopButton.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightRankLabel.h"
// Complete, as the members tab is injected where the dialog describes it.
#include "game/social/alliances/members/AlliancePlayersCache.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightLeaderBoardsDialog);
KELVO_REGISTER(PowerFightLeaderBoardTopButton);

namespace {
/// How long the tab buttons take to change their look.
constexpr float kTabDuration = 0.2f;
}  // namespace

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
        .Field("m_GroupText", &D::m_GroupText)
        .Field("m_GroupLoading", &D::m_GroupLoading)
        .Field("m_EmptyText", &D::m_EmptyText)
        .Field("m_Grid", &D::m_Grid)
        .Field("m_Pinned", &D::m_Pinned)
        .Field("m_LeftButton", &D::m_LeftButton)
        .Field("m_LeftText", &D::m_LeftText)
        .Field("m_RightButton", &D::m_RightButton)
        .Field("m_RightText", &D::m_RightText)
        .Field("m_AlliancesTabButton", &D::m_AlliancesTabButton)
        .Field("m_MembersTabButton", &D::m_MembersTabButton)
        .Field("m_AlliancesTab", &D::m_AlliancesTab)
        .Field("m_MembersTab", &D::m_MembersTab);
}

void AlliancePowerFightLeaderBoardsDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
    m_Cache = std::move(cache.value);
    if (menu.value) m_RankRewardsDialog = menu.value->Reference<AlliancePowerFightRewardsDialog>();
}

void AlliancePowerFightLeaderBoardsDialog::FirstInitialize() {
    AllianceActivityDialog::FirstInitialize();
    m_RankRewardsButton->onClick.Add(this, &AlliancePowerFightLeaderBoardsDialog::OnRankRewards);
    m_LeftButton->onClick.Add(this, [this] { Step(-1); });
    m_RightButton->onClick.Add(this, [this] { Step(1); });
    const auto open = [this](int32_t index) { ShowTab(index, kTabDuration); };
    if (m_AlliancesTabButton) m_AlliancesTabButton->FirstInitialize(kAlliancesTab, open);
    if (m_MembersTabButton) m_MembersTabButton->FirstInitialize(kMembersTab, open);
    // The group browsed stays from one showing to the next; it starts at the player's own.
    if (m_Manager) m_ShownGroup = m_Manager->data()->currentGroupNumber();
}

void AlliancePowerFightLeaderBoardsDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    if (!m_Manager || !m_Manager->data()->hasDefinition() || m_Manager->data()->groups().empty()) return;
    m_ShownGroup = std::clamp(m_ShownGroup, 0, m_Manager->data()->maxGroup());
    ShowRank();
    ShowGroup();
    ShowTab(m_Tab, 0);
}

void AlliancePowerFightLeaderBoardsDialog::ShowTab(int32_t index, float duration) {
    m_Tab = index;
    const bool alliances = index == kAlliancesTab;
    if (m_AlliancesTabButton) {
        m_AlliancesTabButton->Initialize(duration > 0, alliances, duration);
        m_AlliancesTabButton->SetInteractable(!alliances);
    }
    if (m_MembersTabButton) {
        m_MembersTabButton->Initialize(duration > 0, !alliances, duration);
        m_MembersTabButton->SetInteractable(alliances);
    }
    if (m_AlliancesTab) m_AlliancesTab->SetActive(alliances);
    if (m_MembersTab) m_MembersTab->Show(!alliances);
}

void AlliancePowerFightLeaderBoardsDialog::ShowRank() {
    const auto& data = *m_Manager->data();
    const auto group = data.currentGroup();
    const auto bracket = m_Cache ? m_Cache->GetGroup(data.currentGroupNumber()) : nullptr;
    m_Loading->SetActive(!bracket);
    m_RankPart->SetActive(static_cast<bool>(bracket));
    if (m_Rewards) m_Rewards->Clear();
    if (!bracket || !group) return;
    const auto rank = group->GetRankFromPosition(bracket->position);
    if (!rank) return;
    PowerFightRankLabel::Show(*m_RankIcon, *m_RankName, rank.get(), localization.get());
    const auto top = group->topRank();
    if (localization)
        m_RewardsTitle->SetText(localization->Localize(top && top->rankIndex() == rank->rankIndex()
                                                           ? "ID_AllianceCurrentRankRewards"
                                                           : "ID_AllianceNextRankRewards"));
    if (const auto next = group->GetNextRankOrCurrentRank(*rank); next && m_Rewards) m_Rewards->Show(next->rewards());
}

void AlliancePowerFightLeaderBoardsDialog::ShowGroup() {
    const auto& data = *m_Manager->data();
    const auto group = data.GetGroup(m_ShownGroup);
    m_GroupText->SetText(group ? group->groupName() : std::string());
    const auto bracket = m_Cache ? m_Cache->GetGroup(m_ShownGroup) : nullptr;
    const bool loading = !bracket || m_Manager->dataLoading();
    m_GroupLoading->SetActive(loading);
    ShowStepButtons();
    if (loading) {
        m_Rows.Clear(m_Pool.get());
        m_EmptyText->SetActive(false);
        m_Pinned->gameObject().SetActive(false);
        return;
    }
    m_EmptyText->SetActive(bracket->items.empty());
    m_Rows.Show(bracket->items, m_Pool.get(), *m_Grid,
                [group](int32_t position) { return group ? group->GetRankFromPosition(position) : nullptr; });
    ShowPinned(bracket->items, bracket->position);
}

void AlliancePowerFightLeaderBoardsDialog::ShowPinned(
    const std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& alliances, int32_t position) {
    const auto& data = *m_Manager->data();
    const bool own = m_ShownGroup == data.currentGroupNumber();
    m_Pinned->gameObject().SetActive(own);
    if (!own) return;
    const auto group = data.GetGroup(m_ShownGroup);
    const auto listed = std::ranges::find_if(alliances, [](const auto& row) { return row->isCurrentItem; });
    if (listed != alliances.end()) {
        const auto place = static_cast<int32_t>(listed - alliances.begin()) + 1;
        m_Pinned->Initialize(place, *listed, group ? group->GetRankFromPosition(place) : nullptr);
    } else if (const auto row = m_Cache ? m_Cache->CreateCurrentAllianceData() : nullptr) {
        m_Pinned->Initialize(position, row, group ? group->GetRankFromPosition(position) : nullptr);
    }
}

void AlliancePowerFightLeaderBoardsDialog::ShowStepButtons() {
    const auto& data = *m_Manager->data();
    const bool left = m_ShownGroup >= 1;
    const bool right = m_ShownGroup < data.maxGroup();
    m_LeftButton->SetInteractable(left);
    m_RightButton->SetInteractable(right);
    const auto name = [&](int32_t group) {
        const auto found = data.GetGroup(group);
        return found ? found->groupName() : std::string();
    };
    m_LeftText->SetText(left ? name(m_ShownGroup - 1) : std::string());
    m_RightText->SetText(right ? name(m_ShownGroup + 1) : std::string());
}

void AlliancePowerFightLeaderBoardsDialog::Step(int32_t by) {
    if (!m_Manager) return;
    m_ShownGroup = std::clamp(m_ShownGroup + by, 0, std::max(m_Manager->data()->maxGroup(), 0));
    ShowGroup();
}

void AlliancePowerFightLeaderBoardsDialog::OnDataUpdated(const std::string& id) {
    if (!m_Manager) return;
    if (id == Alliances::AlliancePowerFightCache::IdOf(m_Manager->data()->currentGroupNumber())) ShowRank();
    if (id == Alliances::AlliancePowerFightCache::IdOf(m_ShownGroup)) ShowGroup();
}

void AlliancePowerFightLeaderBoardsDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (m_Cache) m_Cache->DataUpdated.Add(this, &AlliancePowerFightLeaderBoardsDialog::OnDataUpdated);
    if (m_Manager)
        m_LoadingSubscription = m_Manager->isDataLoading().Subscribe([this](const bool&) {
            if (m_Manager->data()->hasDefinition()) ShowGroup();
        });
    m_Connected = true;
}

void AlliancePowerFightLeaderBoardsDialog::DisconnectEvents() {
    if (std::exchange(m_Connected, false) && m_Cache) m_Cache->DataUpdated.RemoveAll(this);
    m_LoadingSubscription.Dispose();
    AllianceActivityDialog::DisconnectEvents();
}

void AlliancePowerFightLeaderBoardsDialog::OnRankRewards() {
    if (const auto dialog = m_RankRewardsDialog ? m_RankRewardsDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AlliancePowerFightLeaderBoardsDialog::OnDisable() {
    // Each showing opens on the alliances.
    m_Tab = kAlliancesTab;
    if (m_MembersTab) m_MembersTab->Show(false);
    m_Rows.Clear(m_Pool.get());
    if (m_Pinned) m_Pinned->BeforeHide();
    if (m_Rewards) m_Rewards->Clear();
    AllianceActivityDialog::OnDisable();
}

void AlliancePowerFightLeaderBoardsDialog::OnDestroy() {
    for (const auto& button : {m_RankRewardsButton, m_LeftButton, m_RightButton})
        if (button) button->onClick.RemoveAll(this);
    AllianceActivityDialog::OnDestroy();
}

}  // namespace Kelvo
