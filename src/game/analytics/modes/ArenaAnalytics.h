#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/analytics/stores/ShopAnalytics.h"
#include "game/modes/arena/ArenaMissionBase.h"

namespace Kelvo {

class ArenaManager;
class CreateArenaGameAction;
class EndArenaGameAction;
class Hero;

/// The arena: the start of a run once the server accepted it, its end with the wave reached and the rewards, and
/// the arena shop's purchases and restocks.
class ArenaAnalytics : public ShopAnalytics {
public:
    ArenaAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                   Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session,
                   Engine::Ref<ArenaManager> arenaManager);

    /// The leader, wingman 1 and wingman 2, in this order; an absent wingman as none.
    static std::vector<Engine::Ref<Hero>> GetSquad(const ArenaMissionBase::Snapshot& mission);

private:
    void OnStart(const CreateArenaGameAction& action);
    void OnEnd(const EndArenaGameAction& action);
    void SetSquad(const ArenaMissionBase::Snapshot& mission);
    void SetArenaId();

    Engine::Ref<ArenaManager> m_ArenaManager;
};

}  // namespace Kelvo
