#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Tarnwick::Core {
class FPSCounter;
}

namespace Kelvo {

/// The recent frame-rate samples of a mission that ended, in chunks under a hundred characters.
class MissionFPSAnalytics : public AnalyticsBase {
public:
    MissionFPSAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<Tarnwick::Core::FPSCounter> counter);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

    void MissionEnd(const std::string& playerId, const AnalyticValue& sessionId, const std::string& battleId,
                    const std::string& quality, const std::string& missionId);

private:
    Engine::Ref<Tarnwick::Core::FPSCounter> m_FpsCounter;
};

}  // namespace Kelvo
