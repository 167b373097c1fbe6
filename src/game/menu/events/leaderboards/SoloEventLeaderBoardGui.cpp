/*
 * Shows a solo event's leaderboard from the client cache. Initialize picks the part for the
 * event's state, subscribes to the cache and the events manager, and asks for the data;
 * OnDataUpdated then copies the rows, lays out the grid and fills the pinned row. The grid calls
 * back into GetItem and FreeItem, which rent records from the pool and return them, so m_Players,
 * m_Count and the event must be set before a layout. OnDisable undoes the subscriptions and clears
 * the state, after which Initialize has to run again.
 */
#include "game/menu/events/leaderboards/SoloEventLeaderBoardGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/leaderboards/EventLeaderboardsPlayerRecordGUI.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/LeaderBoardClientCache.h"

namespace Kelvo {

KELVO_REGISTER(SoloEventLeaderBoardGui);

void SoloEventLeaderBoardGui::Describe(Engine::Type<SoloEventLeaderBoardGui>& type) {
    using G = SoloEventLeaderBoardGui;
    type.Name("Kelvo::SoloEventLeaderBoardGui")
        .Base<Engine::Component>()
        .Field("m_NotStartedPart", &G::m_NotStartedPart)
        .Field("m_StartedPart", &G::m_StartedPart)
        .Field("m_Loading", &G::m_Loading)
        .Field("m_EmptyText", &G::m_EmptyText)
        .Field("m_PooledGrid", &G::m_PooledGrid)
        .Field("m_LocalPlayerRecord", &G::m_LocalPlayerRecord);
}

void SoloEventLeaderBoardGui::Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                                        Engine::Optional<Engine::Ref<LeaderBoardClientCache>> leaderboards,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_EventsManager = std::move(eventsManager);
    m_Leaderboards = std::move(leaderboards.value);
    m_Pool = std::move(pool.value);
}

void SoloEventLeaderBoardGui::Initialize(Engine::Ref<RegularEvents::SoloRegularEvent> event) {
    m_SoloRegularEvent = std::move(event);
    if (!m_SoloRegularEvent || !m_Leaderboards) return;
    const bool coming = m_SoloRegularEvent->currentState() == RegularEvents::State::Coming;
    if (m_NotStartedPart) m_NotStartedPart->SetActive(coming);
    if (m_StartedPart) m_StartedPart->SetActive(!coming);
    // The pinned row is filled before any data is there, without a place and from a created
    // player.
    FillLocalRecord(0, nullptr);
    // Initialize runs again at each state change, so the flag keeps the handlers from being added
    // twice.
    if (!std::exchange(m_ConnectedEvents, true)) {
        m_Leaderboards->DataUpdated.Add(this, &SoloEventLeaderBoardGui::OnDataUpdated);
        m_EventsManager->EventStateChanged.Add(this, &SoloEventLeaderBoardGui::OnEventStateChanged);
    }
    if (coming) return;
    if (m_Loading) m_Loading->SetActive(true);
    if (m_EmptyText) m_EmptyText->SetActive(false);
    m_Players.clear();
    // Makes the next update count as a first fill, whatever number of rows it brings.
    m_ShowsRows = false;
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    // Data already in the cache is shown at once; otherwise the rows come with a later
    // DataUpdated.
    if (m_Leaderboards->GetData(*m_SoloRegularEvent)) OnDataUpdated(m_SoloRegularEvent->eventId());
}

void SoloEventLeaderBoardGui::OnDataUpdated(const std::string& eventId) {
    // The signal carries an event id, and updates for other events are ignored.
    if (!m_SoloRegularEvent || eventId != m_SoloRegularEvent->eventId()) return;
    const auto bracket = m_Leaderboards->GetData(*m_SoloRegularEvent);
    if (!bracket) return;
    if (m_Loading) m_Loading->SetActive(false);
    // No size equals -1, so a first fill takes the full layout even with 0 rows, which is what
    // turns the empty text on. Going from 50 rows to 50 only refills the records.
    const int32_t previous = m_ShowsRows ? static_cast<int32_t>(m_Players.size()) : -1;
    m_Players = bracket->items;
    // The clamp to 0 keeps a negative limit from becoming a huge size_t. With a limit of 100, 130
    // rows are cut to 100, while m_Count keeps the bracket's own count for the ranks.
    const auto limit = static_cast<size_t>(std::max(0, m_Leaderboards->maxLeaderBoardPlayers()));
    if (m_Players.size() > limit) m_Players.resize(limit);
    m_Count = bracket->count;
    LayOut(previous);
    // The player's row may have been cut off by the limit; FillLocalRecord then creates one, and
    // the place still comes from the bracket.
    auto own = std::find_if(m_Players.begin(), m_Players.end(), [](const auto& row) { return row->isCurrentItem; });
    // A player without points stands on no place, whatever the server answered.
    FillLocalRecord(m_SoloRegularEvent->hasParticipated() ? bracket->position : 0,
                    own == m_Players.end() ? nullptr : *own);
}

void SoloEventLeaderBoardGui::LayOut(int32_t previousCount) {
    m_ShowsRows = true;
    // With the same number of rows the grid is kept and its active records are rewritten; records
    // rented later read the new m_Players through GetItem.
    if (previousCount == static_cast<int32_t>(m_Players.size())) return RefillRecords();
    if (m_PooledGrid) {
        m_PooledGrid->MakeEmpty();
        if (!m_Players.empty())
            m_PooledGrid->Initialize(
                static_cast<int>(m_Players.size()), [this](int index) { return GetItem(index); },
                [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    }
    if (m_EmptyText) m_EmptyText->SetActive(m_Players.empty());
}

void SoloEventLeaderBoardGui::RefillRecords() {
    if (!m_PooledGrid) return;
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<EventLeaderboardsPlayerRecordGUI>())
        if (index >= 0 && index < static_cast<int>(m_Players.size()))
            record->Initialize(index + 1, m_Count, m_Players[static_cast<size_t>(index)], *m_SoloRegularEvent);
}

void SoloEventLeaderBoardGui::FillLocalRecord(int32_t position, Engine::Ref<EventLeaderBoardPlayer> row) {
    if (!m_LocalPlayerRecord || !m_SoloRegularEvent) return;
    if (!row) {
        const double now = m_SoloRegularEvent->currentServerTime();
        // The event's server time is cut to a whole number: 1700.9 is passed as 1700.
        row = m_Leaderboards->CreateCurrentPlayer(m_SoloRegularEvent->eventId(), static_cast<int64_t>(std::trunc(now)));
        row->isCurrentItem = true;
    }
    m_LocalPlayerRecord->Initialize(position, m_Count, std::move(row), *m_SoloRegularEvent);
}

Engine::Ref<Engine::GameObject> SoloEventLeaderBoardGui::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Players.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<EventLeaderboardsPlayerRecordGUI>(&m_PooledGrid->transform());
    if (!record) return {};
    // Grid indices start at 0 and places at 1, so index 0 is shown as place 1.
    record->Initialize(index + 1, m_Count, m_Players[static_cast<size_t>(index)], *m_SoloRegularEvent);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void SoloEventLeaderBoardGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<EventLeaderboardsPlayerRecordGUI>(item);
}

// The event is passed by value, so Initialize can move it back into the same field. The rerun
// swaps the parts when the event starts.
void SoloEventLeaderBoardGui::OnEventStateChanged() { Initialize(m_SoloRegularEvent); }

void SoloEventLeaderBoardGui::OnDisable() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_LocalPlayerRecord) m_LocalPlayerRecord->BeforeHide();
    // The flag is false if Initialize never subscribed, and then there is nothing to remove.
    if (std::exchange(m_ConnectedEvents, false)) {
        if (m_Leaderboards) m_Leaderboards->DataUpdated.Remove(this, &SoloEventLeaderBoardGui::OnDataUpdated);
        m_EventsManager->EventStateChanged.Remove(this, &SoloEventLeaderBoardGui::OnEventStateChanged);
    }
    m_Players.clear();
    m_ShowsRows = false;
    m_SoloRegularEvent = {};
    m_Count = 0;
}

}  // namespace Kelvo
