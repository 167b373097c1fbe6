/*
 * Shows one group's board at a time, with the group number in m_ShownGroup steering everything
 * drawn. Show connects the events and fills the tab; a step, a board update or a change of the
 * loading state leads back through Initialize, which bounds the group and redraws the whole tab.
 * ShowList takes the board from the cache and hands the player's own alliance to ShowPinned. That
 * leaves m_Pins and m_OwnPlace for Update, which switches the pinned row each frame.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardAlliancesTab.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightCache.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceLeaderBoardRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightLeaderBoardAlliancesTab);

void PowerFightLeaderBoardAlliancesTab::Describe(Engine::Type<PowerFightLeaderBoardAlliancesTab>& type) {
    using T = PowerFightLeaderBoardAlliancesTab;
    type.Name("Kelvo::PowerFightLeaderBoardAlliancesTab")
        .Base<Engine::Component>()
        .Field("m_GroupText", &T::m_GroupText)
        .Field("m_Loading", &T::m_Loading)
        .Field("m_EmptyText", &T::m_EmptyText)
        .Field("m_Grid", &T::m_Grid)
        .Field("m_Pinned", &T::m_Pinned)
        .Field("m_LeftButton", &T::m_LeftButton)
        .Field("m_LeftIcon", &T::m_LeftIcon)
        .Field("m_LeftText", &T::m_LeftText)
        .Field("m_RightButton", &T::m_RightButton)
        .Field("m_RightIcon", &T::m_RightIcon)
        .Field("m_RightText", &T::m_RightText);
}

void PowerFightLeaderBoardAlliancesTab::Construct(
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Manager = std::move(manager.value);
    m_Cache = std::move(cache.value);
    m_Pool = std::move(pool.value);
}

void PowerFightLeaderBoardAlliancesTab::Show(bool shown) {
    gameObject().SetActive(shown);
    if (!shown) {
        // Hiding gives the rows back to the pool and stops the events, so no update draws into a
        // hidden tab. The group number is kept for the next showing.
        m_Rows.Clear(m_Pool.get());
        if (m_Pinned) m_Pinned->BeforeHide();
        Disconnect();
        return;
    }
    // A negative group marks a tab that has not chosen one yet. The arrows are hooked up in the
    // same step, so later showings do not add their handlers again and one click stays one step.
    if (m_ShownGroup < 0 && m_Manager) {
        m_LeftButton->onClick.Add(this, [this] { Step(-1); });
        m_RightButton->onClick.Add(this, [this] { Step(1); });
        m_ShownGroup = m_Manager->data()->currentGroupNumber();
    }
    Connect();
    Initialize();
}

void PowerFightLeaderBoardAlliancesTab::Connect() {
    // The flag makes a second call do nothing, so showing a tab that already shows does not
    // subscribe twice.
    if (std::exchange(m_Connected, true)) return;
    if (m_Cache) m_Cache->DataUpdated.Add(this, &PowerFightLeaderBoardAlliancesTab::OnDataUpdated);
    if (m_Manager) m_LoadingSubscription = m_Manager->isDataLoading().Subscribe([this](const bool&) { Initialize(); });
}

void PowerFightLeaderBoardAlliancesTab::Disconnect() {
    // The flag is cleared as it is read, so OnDestroy can call this again after the tab was
    // hidden.
    if (std::exchange(m_Connected, false) && m_Cache) m_Cache->DataUpdated.RemoveAll(this);
    m_LoadingSubscription.Dispose();
}

void PowerFightLeaderBoardAlliancesTab::Initialize() {
    // Until the fight has a definition and groups, the tab is left as it is.
    if (!m_Manager || !m_Manager->data()->hasDefinition() || m_Manager->data()->groups().empty()) return;
    // The bound is read anew on each redraw, as the data may have changed since: group 5 with a
    // highest group of 3 becomes 3.
    m_ShownGroup = std::clamp(m_ShownGroup, 0, m_Manager->data()->maxGroup());
    ShowList();
}

void PowerFightLeaderBoardAlliancesTab::ShowList() {
    const auto& data = *m_Manager->data();
    const auto group = data.GetGroup(m_ShownGroup);
    m_GroupText->SetText(group ? group->groupName() : std::string());
    const auto bracket = m_Cache ? m_Cache->GetGroup(m_ShownGroup) : nullptr;
    // Either a missing board or fight data still loading counts as loading. The return below
    // therefore also guards each later use of the board.
    const bool loading = !bracket || m_Manager->dataLoading();
    m_Loading->SetActive(loading);
    ShowStepButtons();
    // Cleared before the loading return. Otherwise Update would go on with the former board's
    // place and could switch the pinned row back on while loading.
    m_Pins = false;
    m_OwnPlace.reset();
    if (loading) {
        m_Rows.Clear(m_Pool.get());
        m_EmptyText->SetActive(false);
        m_Pinned->gameObject().SetActive(false);
        return;
    }
    m_EmptyText->SetActive(bracket->items.empty());
    // The rank follows from the place alone. Without a group the row gets no rank and keeps its
    // look.
    m_Rows.Show(bracket->items, m_Pool.get(), *m_Grid, [group](auto& row, int32_t position, const auto& alliance) {
        row.Initialize(position, alliance, group ? group->GetRankFromPosition(position) : nullptr);
    });
    ShowPinned(bracket->items, bracket->position);
}

void PowerFightLeaderBoardAlliancesTab::ShowPinned(
    const std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& alliances, int32_t position) {
    const auto& data = *m_Manager->data();
    // Only the player's own group has a pinned row; on other groups it is hidden and m_OwnPlace
    // stays empty.
    m_Pins = m_ShownGroup == data.currentGroupNumber();
    m_Pinned->gameObject().SetActive(m_Pins);
    if (!m_Pins) return;
    const auto group = data.GetGroup(m_ShownGroup);
    const auto listed = std::ranges::find_if(alliances, [](const auto& row) { return row->isCurrentItem; });
    if (listed != alliances.end()) {
        // The index counts from 0 and the place from 1: the third alliance has index 2 and is
        // pinned as place 3. The place comes from the list here, not from the board's position, so
        // it agrees with the list's own row.
        m_OwnPlace = static_cast<size_t>(listed - alliances.begin());
        const auto place = static_cast<int32_t>(*m_OwnPlace) + 1;
        m_Pinned->Initialize(place, *listed, group ? group->GetRankFromPosition(place) : nullptr);
    } else if (const auto row = m_Cache ? m_Cache->CreateCurrentAllianceData() : nullptr) {
        // The own alliance is not in the list, so its row is made by the cache and placed by the
        // board's position. m_OwnPlace stays empty, which makes Update leave the pinned row
        // showing.
        m_Pinned->Initialize(position, row, group ? group->GetRankFromPosition(position) : nullptr);
    }
}

void PowerFightLeaderBoardAlliancesTab::Update() {
    // Without a listed own row there is nothing to follow, and what ShowPinned set stands.
    if (!m_Pins || !m_OwnPlace || !m_Pinned || !m_Grid) return;
    m_Rows.FollowPinned(*m_Pinned, m_OwnPlace, *m_Grid);
}

void PowerFightLeaderBoardAlliancesTab::ShowStepButtons() {
    const auto& data = *m_Manager->data();
    // With a highest group of 3, group 0 has only the right arrow, naming group 1, and group 3
    // only the left, naming group 2. An arrow that leads nowhere loses its icon and name too.
    const bool left = m_ShownGroup >= 1;
    const bool right = m_ShownGroup < data.maxGroup();
    const auto name = [&](int32_t group) {
        const auto found = data.GetGroup(group);
        return found ? found->groupName() : std::string();
    };
    m_LeftButton->SetInteractable(left);
    if (m_LeftIcon) m_LeftIcon->SetActive(left);
    m_LeftText->SetText(left ? name(m_ShownGroup - 1) : std::string());
    m_RightButton->SetInteractable(right);
    if (m_RightIcon) m_RightIcon->SetActive(right);
    m_RightText->SetText(right ? name(m_ShownGroup + 1) : std::string());
}

void PowerFightLeaderBoardAlliancesTab::Step(int32_t by) {
    if (!m_Manager) return;
    // std::clamp needs an upper bound not below the lower, hence the max with 0. A step past
    // either end stays put: from group 0, -1 gives 0 again.
    m_ShownGroup = std::clamp(m_ShownGroup + by, 0, std::max(m_Manager->data()->maxGroup(), 0));
    Initialize();
}

// Updates of other groups' boards are ignored; ShowList reads those from the cache when they are
// stepped to.
void PowerFightLeaderBoardAlliancesTab::OnDataUpdated(const std::string& id) {
    // The rows redraw in place when the board keeps its length.
    if (m_Manager && id == Alliances::AlliancePowerFightCache::IdOf(m_ShownGroup)) Initialize();
}

void PowerFightLeaderBoardAlliancesTab::OnDestroy() {
    Disconnect();
    // The arrows' handlers outlast hiding, so they are removed here and not in Disconnect.
    for (const auto& button : {m_LeftButton, m_RightButton})
        if (button) button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
