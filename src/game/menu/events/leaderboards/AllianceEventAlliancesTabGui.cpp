/*
 * Shows an alliance event's ranking from the leaderboard cache in a pooled grid, with the player's
 * own alliance in a separate row. Opening the tab subscribes to the cache and shows the data if it
 * is already there; otherwise the loading sign stays until DataUpdated names this event. ShowData
 * stores the list and then lays out the grid, which calls back into GetItem and FreeItem for its
 * rows. EndOfHide undoes the subscription and the layout.
 */
#include "game/menu/events/leaderboards/AllianceEventAlliancesTabGui.h"

#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/leaderboards/AllianceEventAllianceLeaderBoardRecordGui.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/AllianceEventLeaderBoardClientCache.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventAlliancesTabGui);

void AllianceEventAlliancesTabGui::Describe(Engine::Type<AllianceEventAlliancesTabGui>& type) {
    using G = AllianceEventAlliancesTabGui;
    type.Name("Kelvo::AllianceEventAlliancesTabGui")
        .Base<AllianceEventTabGui>()
        .Field("m_Loading", &G::m_Loading)
        .Field("m_EmptyText", &G::m_EmptyText)
        .Field("m_PooledGrid", &G::m_PooledGrid)
        .Field("m_LocalAllianceRecord", &G::m_LocalAllianceRecord);
}

// Both services are optional. Without the cache the tab never gets past the first check of
// InternalInitialize; without the pool GetItem hands out no rows.
void AllianceEventAlliancesTabGui::Construct(
    Engine::Optional<Engine::Ref<AllianceEventLeaderBoardClientCache>> leaderboards,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Leaderboards = std::move(leaderboards.value);
    m_Pool = std::move(pool.value);
}

void AllianceEventAlliancesTabGui::InternalInitialize() {
    if (!allianceEvent() || !m_Leaderboards) return;
    // The own row appears before any ranking has arrived, built from the cache's data for the
    // current alliance, with 0 for its place.
    FillLocalRecord(0, nullptr);
    // The exchange adds the handler only on the first pass, so opening the tab again without a
    // hide does not subscribe twice.
    if (!std::exchange(m_ConnectedEvents, true))
        m_Leaderboards->DataUpdated.Add(this, &AllianceEventAlliancesTabGui::OnDataUpdated);
    if (m_Loading) m_Loading->SetActive(true);
    if (m_EmptyText) m_EmptyText->SetActive(false);
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    // No list has -1 rows, so the next ShowData lays out the emptied grid anew, even for an empty
    // list.
    m_ShownRecords = -1;
    if (m_Leaderboards->GetEventData(*allianceEvent())) ShowData();
}

void AllianceEventAlliancesTabGui::OnDataUpdated(const std::string& eventId) {
    if (allianceEvent() && eventId == allianceEvent()->eventId()) ShowData();
}

void AllianceEventAlliancesTabGui::ShowData() {
    const auto bracket = m_Leaderboards->GetEventData(*allianceEvent());
    if (!bracket) return;
    if (m_Loading) m_Loading->SetActive(false);
    // The list and the count must be stored before the grid is set up, because GetItem reads both.
    m_Alliances = bracket->items;
    m_Count = bracket->count;
    const auto count = static_cast<int32_t>(m_Alliances.size());
    // With an unchanged row count the live records are refilled in place and the grid is kept. For
    // example, 50 rows after 50 only refresh the records on show, while 51 after 50 rebuild the
    // grid.
    if (m_ShownRecords == count && m_PooledGrid) {
        for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<AllianceEventAllianceLeaderBoardRecordGui>())
            if (index >= 0 && index < count)
                record->Initialize(index + 1, m_Count, m_Alliances[static_cast<size_t>(index)], *allianceEvent());
    } else {
        m_ShownRecords = count;
        if (m_PooledGrid) {
            m_PooledGrid->MakeEmpty();
            if (count > 0)
                m_PooledGrid->Initialize(
                    count, [this](int index) { return GetItem(index); },
                    [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
        }
        if (m_EmptyText) m_EmptyText->SetActive(count == 0);
    }
    FillLocalRecord(bracket->position, bracket->currentItem);
}

// Needs the cache and the event, which the callers have checked. An empty row is replaced by one
// the cache creates for the player's alliance; if that is empty too, the pinned record is hidden.
void AllianceEventAlliancesTabGui::FillLocalRecord(int32_t position, Engine::Ref<EventLeaderBoardAlliance> row) {
    if (!m_LocalAllianceRecord) return;
    if (!row) row = m_Leaderboards->CreateCurrentAllianceData(allianceEvent()->eventId());
    m_LocalAllianceRecord->gameObject().SetActive(static_cast<bool>(row));
    if (row) m_LocalAllianceRecord->Initialize(position, m_Count, row, *allianceEvent());
}

// Grid indices start at 0 and places at 1, so index 0 is drawn as place 1. An index outside the
// list, or a failed rent, gives an empty reference.
Engine::Ref<Engine::GameObject> AllianceEventAlliancesTabGui::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Alliances.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<AllianceEventAllianceLeaderBoardRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(index + 1, m_Count, m_Alliances[static_cast<size_t>(index)], *allianceEvent());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void AllianceEventAlliancesTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<AllianceEventAllianceLeaderBoardRecordGui>(item);
}

void AllianceEventAlliancesTabGui::EndOfHide() {
    AllianceEventTabGui::EndOfHide();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_LocalAllianceRecord) m_LocalAllianceRecord->BeforeHide();
    // Clears the flag along with the handler, so that the next opening subscribes again.
    if (std::exchange(m_ConnectedEvents, false) && m_Leaderboards)
        m_Leaderboards->DataUpdated.Remove(this, &AllianceEventAlliancesTabGui::OnDataUpdated);
    m_ShownRecords = -1;
}

}  // namespace Kelvo
