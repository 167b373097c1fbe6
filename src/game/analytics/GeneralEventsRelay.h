#pragma once
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/GeneralEventAnalytics.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo::GeneralEventAnalytics {

/// Sends the generic payloads on, each to the sites it names, after the player's id, the device's system and the
/// time (and the session's id for a session payload). A value under a key the event holds already drops it.
class Relay : public AnalyticsBase {
public:
    Relay(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void SetBase(bool withSession);
    void Send(const std::string& name, const AnalyticPairs& rewards, const AnalyticPairs& values, AnalyticSites sites);
};

}  // namespace Kelvo::GeneralEventAnalytics
