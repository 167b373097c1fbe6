/*
 * Fills a pooled grid with an event's rank rewards and keeps the player's own band marked.
 * Initialize takes the event's ranks and works out the current one before it lays the grid out,
 * because GetItem, which fills the rows, reads both. When a leaderboard cache reports new data for
 * this event, OnDataUpdated works the rank out again and refills the rows that are active; rows
 * rented later get it from GetItem.
 */
#include "game/menu/events/rewards/EventRankRewardsDialog.h"

#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventStanding.h"
#include "game/menu/events/rewards/EventRankRewardRecordGui.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/AllianceEventLeaderBoardClientCache.h"
#include "game/modes/leaderboards/LeaderBoardClientCache.h"

namespace Kelvo {

KELVO_REGISTER(EventRankRewardsDialog);

void EventRankRewardsDialog::Describe(Engine::Type<EventRankRewardsDialog>& type) {
    type.Name("Kelvo::EventRankRewardsDialog").Base<EventListDialogBase>();
}

// The type of the event picks the title: whatever is not a SoloRegularEvent gets the alliance
// text.
std::string EventRankRewardsDialog::Title(const RegularEvents::RegularEvent& event) const {
    const bool solo = dynamic_cast<const RegularEvents::SoloRegularEvent*>(&event) != nullptr;
    return m_Localization->Localize(solo ? "ID_EventPlayerRankRewards" : "ID_AllianceRankRewards");
}

void EventRankRewardsDialog::Initialize() {
    EventListDialogBase::Initialize();
    m_Data.clear();
    m_CurrentRank = {};
    // Rows and rank are already emptied here, so a header that fails leaves no stale bands:
    // GetItem then refuses every index.
    if (!FillHeader("ID_EventRankRewardsDescription")) return;
    m_Data = m_RegularEvent->ranks();
    SetCurrentRank();
    LayOut(static_cast<int>(m_Data.size()));
}

void EventRankRewardsDialog::SetCurrentRank() {
    const EventStanding standing =
        EventStanding::Of(*m_RegularEvent, m_Leaderboards.get(), m_AllianceLeaderboards.get());
    // A position or a count of 0 means no standing, and the rank becomes null, so no band is the
    // player's. Position 3 among 500 asks for GetRank(500, 3): the count goes first.
    m_CurrentRank = standing.position != 0 && standing.count != 0
                        ? m_RegularEvent->GetRank(standing.count, standing.position)
                        : nullptr;
}

void EventRankRewardsDialog::ConnectEvents() {
    EventListDialogBase::ConnectEvents();
    // The flag makes a repeated call harmless; without it the handlers would be added a second
    // time.
    if (std::exchange(m_Connected, true)) return;
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &EventRankRewardsDialog::OnDataUpdated);
    if (m_AllianceLeaderboards) m_AllianceLeaderboards->DataUpdated.Add(this, &EventRankRewardsDialog::OnDataUpdated);
}

void EventRankRewardsDialog::DisconnectEvents() {
    // Runs against the order of ConnectEvents: the own handlers go first, the base's after them.
    // The flag skips the removal when nothing was connected.
    if (std::exchange(m_Connected, false)) {
        if (m_Leaderboards) m_Leaderboards->DataUpdated.Remove(this, &EventRankRewardsDialog::OnDataUpdated);
        if (m_AllianceLeaderboards)
            m_AllianceLeaderboards->DataUpdated.Remove(this, &EventRankRewardsDialog::OnDataUpdated);
    }
    EventListDialogBase::DisconnectEvents();
}

void EventRankRewardsDialog::OnDataUpdated(const std::string& id) {
    // Replies about other events are dropped, as are those that come while there is no event or
    // grid to refresh.
    if (!m_RegularEvent || id != m_RegularEvent->eventId() || !m_PooledGrid) return;
    SetCurrentRank();
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<EventRankRewardRecordGui>())
        if (index >= 0 && index < static_cast<int>(m_Data.size()))
            record->Initialize(*m_Data[static_cast<size_t>(index)], *m_RegularEvent, m_CurrentRank.get());
}

Engine::Ref<Engine::GameObject> EventRankRewardsDialog::GetItem(int index) {
    // With 5 ranks the indexes 0 to 4 pass; any other gives an empty reference instead of a read
    // past the list.
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<EventRankRewardRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(*m_Data[static_cast<size_t>(index)], *m_RegularEvent, m_CurrentRank.get());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void EventRankRewardsDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<EventRankRewardRecordGui>(item);
}

}  // namespace Kelvo
