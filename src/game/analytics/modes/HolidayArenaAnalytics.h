#pragma once
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"
#include "game/modes/arena/ArenaMissionBase.h"

namespace Kelvo {

class CreateHolidayArenaGameAction;
class EndHolidayArenaGameAction;
class PlayerManager;
class SessionAnalytics;

/// The holiday arena: the start of a run once the server accepted it, with its theme and heroes, and its end with
/// the waves and the boss damage.
class HolidayArenaAnalytics : public AnalyticsBase {
public:
    HolidayArenaAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                          Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session);

    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnStart(const CreateHolidayArenaGameAction& action);
    void OnEnd(const EndHolidayArenaGameAction& action);
    /// "hero_1_name" and "hero_1_power" for the leader, then the same for each wingman present.
    void GetHeroesAndPowersSeparately(const ArenaMissionBase::Snapshot& mission);
    void SetArenaName(ArenaTheme theme);

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<SessionAnalytics> m_SessionAnalytics;
};

}  // namespace Kelvo
