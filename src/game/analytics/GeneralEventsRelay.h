#pragma once
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/GeneralEventAnalytics.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {
class SessionAnalytics;
}

namespace Kelvo::GeneralEventAnalytics {

/// Sends the generic payloads on, each to the sites it names, after the player's id, the device's system and the
/// time (and the session's id for a session payload). A value under a key the event holds already drops it.
class Relay : public AnalyticsBase {
public:
    Relay(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
          Engine::Ref<SessionAnalytics> session);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void SetBase(bool withSession);
    void Send(bool withSession, const std::string& name, const AnalyticPairs& rewards, const AnalyticPairs& values,
              AnalyticSites sites);

    Engine::Ref<SessionAnalytics> m_Session;
};

}  // namespace Kelvo::GeneralEventAnalytics
