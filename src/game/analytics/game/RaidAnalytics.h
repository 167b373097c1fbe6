#pragma once
#include <string>
#include <vector>

#include "game/analytics/game/AnalyticsSource.h"

namespace Kelvo {

class AnalyticsData;
class Hero;
class HeroManager;
class Raid;
class RaidManager;

/// Raids started, motivated heroes, refreshed lists and finished raids with their rewards.
class RaidAnalytics : public AnalyticsSource {
public:
    RaidAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                  Engine::Ref<RaidManager> raids, Engine::Ref<HeroManager> heroes, Engine::Ref<AnalyticsData> data);

    /// The team's power over the power asked for, within 0 and 1; 1 when no power is asked for.
    static float Chance(int32_t heroesPower, int32_t requiredPower);

private:
    Engine::Ref<Raid> FindRaid(const std::string& raidId) const;
    std::vector<Engine::Ref<Hero>> Heroes(const std::vector<std::string>& heroIds) const;
    void OnRaidStarted(const std::string& raidId, const std::vector<std::string>& heroIds, double expectedLength);
    void OnRaidFinished(const std::string& raidId, const std::vector<std::string>& heroIds, int32_t expectedLength,
                        int32_t length, bool rushed, int32_t cost);

    Engine::Ref<RaidManager> m_Raids;
    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<AnalyticsData> m_Data;
};

}  // namespace Kelvo
