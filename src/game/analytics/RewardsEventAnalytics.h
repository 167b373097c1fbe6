#pragma once
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/RewardsAnalyticsData.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class SessionAnalytics;

namespace RewardsEventAnalytics {

/// Turns every rewards payload into "rewards_gained" events of at most twenty rewards each, to the payload's sites.
class Reporter : public AnalyticsBase {
public:
    static constexpr size_t kRewardsPerEvent = 20;

    Reporter(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
             Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

    void RewardsAnalyticsEvent(RewardsAnalyticsData& payload);

private:
    Engine::Ref<SessionAnalytics> m_Session;
    AnalyticSites m_CustomEventSites = AnalyticSites::Firebase;
};

}  // namespace RewardsEventAnalytics

}  // namespace Kelvo
