/*
 * Ranks the members of the player's alliance by their points in the event and shows them in a
 * pooled grid, with the player's own row apart. ReadMembers takes the list from the members cache
 * and SortedByPoints orders it; InternalInitialize then lays everything out and subscribes to the
 * cache. An update with the same number of members refills the live rows, and any other update
 * lays the tab out again. EndOfHide empties the grid and unsubscribes.
 */
#include "game/menu/events/leaderboards/AllianceEventMembersTabGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/leaderboards/AllianceEventMemberLeaderBoardRecordGui.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventMembersTabGui);

void AllianceEventMembersTabGui::Describe(Engine::Type<AllianceEventMembersTabGui>& type) {
    using G = AllianceEventMembersTabGui;
    type.Name("Kelvo::AllianceEventMembersTabGui")
        .Base<AllianceEventTabGui>()
        .Field("m_Loading", &G::m_Loading)
        .Field("m_PooledGrid", &G::m_PooledGrid)
        .Field("m_LocalPlayerRecord", &G::m_LocalPlayerRecord);
}

void AllianceEventMembersTabGui::Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                           Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                           Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_MembersCache = std::move(members.value);
    m_Alliances = std::move(alliances.value);
    m_Pool = std::move(pool.value);
}

// No value means that the members are not known and is passed through as it is, so callers can
// tell it from a list with nobody in it.
std::optional<AllianceEventMembersTabGui::Members> AllianceEventMembersTabGui::SortedByPoints(
    std::optional<Members> members, const RegularEvents::AllianceRegularEvent& event) {
    if (!members) return std::nullopt;
    // Null entries have to go before sorting, because the comparison reads each member's points
    // and name.
    std::erase(*members, nullptr);
    const auto points = [&event](const auto& member) {
        return event.MemberPoints(member->id(), member->isCurrentPlayer());
    };
    // More points come first and equal points go by name. Bea with 300, Ann with 300 and Cid with
    // 500 end up as Cid, Ann, Bea.
    std::ranges::sort(*members, [&](const auto& a, const auto& b) {
        const int32_t first = points(a), second = points(b);
        return first != second ? first > second : a->name() < b->name();
    });
    return members;
}

std::optional<AllianceEventMembersTabGui::Members> AllianceEventMembersTabGui::ReadMembers() const {
    // The checks run from left to right, so the alliance's data is read only once the player is
    // known to be in one. Any failed check gives no value.
    if (!m_MembersCache || !m_Alliances || !m_Alliances->isInAlliance() || !allianceEvent()) return std::nullopt;
    return SortedByPoints(m_MembersCache->GetAllianceMembers(m_Alliances->data()->alliance()->id(), false),
                          *allianceEvent());
}

// Also serves as the full rebuild after an update, so each step must bear being repeated on a tab
// that is already filled.
void AllianceEventMembersTabGui::InternalInitialize() {
    // Read before the grid is set up, since GetItem takes its rows from m_Members.
    m_Members = ReadMembers();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    // The loading sign stays on for as long as the members are unknown.
    if (m_Loading) m_Loading->SetActive(!m_Members);
    Engine::Ref<Alliances::IAlliancePlayer> own;
    int32_t ownPosition = 0;
    if (m_Members) {
        if (m_PooledGrid)
            m_PooledGrid->Initialize(
                static_cast<int>(m_Members->size()), [this](int index) { return GetItem(index); },
                [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
        const auto found =
            std::ranges::find_if(*m_Members, [](const auto& member) { return member->isCurrentPlayer(); });
        if (found != m_Members->end()) {
            own = *found;
            // Turns the iterator's distance into a place: the player at index 4 is shown as fifth.
            ownPosition = static_cast<int32_t>(found - m_Members->begin()) + 1;
        }
    }
    if (m_LocalPlayerRecord) {
        // Without the player in the list the own row is hidden rather than left with old contents.
        m_LocalPlayerRecord->gameObject().SetActive(static_cast<bool>(own));
        if (own) m_LocalPlayerRecord->Initialize(ownPosition, own, *allianceEvent());
    }
    // Subscribes even when no members could be read, as the update is what brings them later. The
    // cache is checked first, so the flag is not set without a handler behind it.
    if (m_MembersCache && !std::exchange(m_EventsConnected, true))
        m_MembersCache->MembersUpdated.Add(this, &AllianceEventMembersTabGui::OnMembersUpdated);
}

void AllianceEventMembersTabGui::OnMembersUpdated() {
    auto members = ReadMembers();
    const size_t shown = m_Members ? m_Members->size() : 0;
    // The grid was laid out for a fixed number of rows, so a changed count needs a new layout.
    // With 30 shown, 30 new members are refilled in place, while 29 or an unreadable list go
    // through InternalInitialize.
    if (!members || members->size() != shown) return InternalInitialize();
    m_Members = std::move(members);
    Refill();
}

// Only the records now active are rewritten. Rows rented later read the new list through GetItem.
void AllianceEventMembersTabGui::Refill() {
    if (!m_PooledGrid || !m_Members) return;
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<AllianceEventMemberLeaderBoardRecordGui>())
        if (index >= 0 && index < static_cast<int>(m_Members->size()))
            record->Initialize(index + 1, (*m_Members)[static_cast<size_t>(index)], *allianceEvent());
}

// Called by the grid for a zero-based row, drawn at place index + 1. An index outside the list, a
// missing pool or grid, or a failed rent gives an empty reference.
Engine::Ref<Engine::GameObject> AllianceEventMembersTabGui::GetItem(int index) {
    if (!m_Members || index < 0 || index >= static_cast<int>(m_Members->size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<AllianceEventMemberLeaderBoardRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(index + 1, (*m_Members)[static_cast<size_t>(index)], *allianceEvent());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// Returns the record under the same type that GetItem rented it with.
void AllianceEventMembersTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<AllianceEventMemberLeaderBoardRecordGui>(item);
}

void AllianceEventMembersTabGui::EndOfHide() {
    AllianceEventTabGui::EndOfHide();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_LocalPlayerRecord) m_LocalPlayerRecord->BeforeHide();
    // The exchange resets the flag, so a second hide removes nothing and the next opening
    // subscribes again.
    if (std::exchange(m_EventsConnected, false) && m_MembersCache)
        m_MembersCache->MembersUpdated.Remove(this, &AllianceEventMembersTabGui::OnMembersUpdated);
}

}  // namespace Kelvo
