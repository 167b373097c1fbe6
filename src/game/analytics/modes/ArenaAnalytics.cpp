/*
 * Turns the server's answers to arena actions into analytics events. The constructor registers
 * handlers that let only successful create and end actions through to OnStart and OnEnd, and it
 * gives the base class the event names and action types for the arena shop. Both methods fill the
 * shared m_Parameters, set m_EventName and call ReportEvent last, so the order inside them
 * matters.
 */
#include "game/analytics/modes/ArenaAnalytics.h"

#include <utility>

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/missions/ArenaGameActions.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

ArenaAnalytics::ArenaAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                               Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session,
                               Engine::Ref<ArenaManager> arenaManager)
    : ShopAnalytics(
          analyticsManager, std::move(playerManager), std::move(session),
          {"arena_shop_purchase", "arena_tokens_spent", nullptr, "arena_shop_restock", "arena_tokens_spent", false}),
      m_ArenaManager(std::move(arenaManager)) {
    Hear<CreateArenaGameAction>(events, [this](const CreateArenaGameAction& action) {
        if (action.isSuccess()) OnStart(action);
    });
    Hear<EndArenaGameAction>(events, [this](const EndArenaGameAction& action) {
        if (action.isSuccess()) OnEnd(action);
    });
    HearShop<BuyArenaStoreItemCommand, RestockArenaStoreAction, RestockArenaStoreWithAdAction>(events);
}

std::vector<Engine::Ref<Hero>> ArenaAnalytics::GetSquad(const ArenaMissionBase::Snapshot& mission) {
    return {mission.leader, mission.wingMan1, mission.wingMan2};
}

// The leader is passed a second time beside the list, so the formatter can tell him from the
// wingmen.
void ArenaAnalytics::SetSquad(const ArenaMissionBase::Snapshot& mission) {
    m_Parameters.Set("squad", AnalyticsEventFormating::GetRepeatStructureFormat(GetSquad(mission), mission.leader));
}

// The key is set even without a manager or arena data; the value is then an empty string.
void ArenaAnalytics::SetArenaId() {
    const auto data = m_ArenaManager ? m_ArenaManager->data() : nullptr;
    m_Parameters.Set("arena_id", data ? data->arenaId() : std::string());
}

// Mission, squad and attempts come from the snapshots the action carries, while the arena id is
// read from the manager at the moment of reporting.
void ArenaAnalytics::OnStart(const CreateArenaGameAction& action) {
    StartWithCommonKeys(m_SessionAnalytics);
    m_Parameters.Set("mission_id",
                     AnalyticsEventFormating::GetArenaMissionID(action.missionSnapshot, action.dataSnapshot));
    SetSquad(action.missionSnapshot);
    m_Parameters.Set("arena_tickets_spent", action.attemptCost);
    SetArenaId();
    m_Parameters.Set("attempt_in_arena", action.dataSnapshot.attempts);
    m_Parameters.Set("arena_rules", AnalyticsEventFormating::GetArenaRule(action.missionSnapshot));
    m_EventName = "arena_mission_start";
    ReportEvent();
}

void ArenaAnalytics::OnEnd(const EndArenaGameAction& action) {
    StartWithCommonKeys(m_SessionAnalytics);
    SetSquad(action.missionSnapshot);
    // A successful action may still have no result here; the event then goes out without reward
    // parameters instead of being dropped.
    if (const auto& result = action.serverResult())
        FillParametersWithRewards(AnalyticsEventFormating::GetRewardsFormattedData(result->rewards));
    m_Parameters.Set("checkpoint", action.dataSnapshot.startWave);
    m_Parameters.Set("max_checkpoint", action.dataSnapshot.maxWave);
    // The wave comes from the run's own statistics, unlike the two checkpoints above, which come
    // from the data snapshot.
    m_Parameters.Set("wave_achieved", action.arenaGameStats.waveReached);
    SetArenaId();
    m_EventName = "arena_mission_end";
    ReportEvent();
}

}  // namespace Kelvo
