#pragma once
#include "game/analytics/game/AnalyticsSource.h"

namespace Kelvo {

/// Heroes unlocked and grown: nanobots, skills, tiers, item upgrades and skill points bought.
class RosterAnalytics : public AnalyticsSource {
public:
    RosterAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager);
};

}  // namespace Kelvo
