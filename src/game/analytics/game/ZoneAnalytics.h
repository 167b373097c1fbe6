#pragma once
#include "game/analytics/game/AnalyticsSource.h"

namespace Kelvo {

class DarkZoneManager;

/// Quick wins of the campaign and the daily operations, and the dark zone's store restocks, store purchases and
/// bought refreshes.
class ZoneAnalytics : public AnalyticsSource {
public:
    ZoneAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                  Engine::Ref<DarkZoneManager> darkZone);

    /// How a quick win of a daily operation names the campaign mission it is not: every field "null".
    static std::string NoCampaignMission();

private:
    void ListenToQuickWins();
    void ListenToDarkZone();

    Engine::Ref<DarkZoneManager> m_DarkZone;
};

}  // namespace Kelvo
