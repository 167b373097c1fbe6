#pragma once
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Tarnwick::Core {
class EventAggregator;
class ServerError;
}  // namespace Tarnwick::Core

namespace Kelvo {

class SessionAnalytics;

/// Every server error shown to the player, by its translation id.
class ErrorAnalytics : public AnalyticsBase {
public:
    ErrorAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                   Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnServerError(const Tarnwick::Core::ServerError& error);

    Engine::Ref<SessionAnalytics> m_Session;
};

}  // namespace Kelvo
