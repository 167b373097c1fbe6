#pragma once
#include "game/analytics/AnalyticsBase.h"

namespace Tarnwick::Core {
class EventAggregator;
class RequestDoneEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The server's response times, up to ten endpoints an event; an endpoint heard again closes the batch before it.
class ServerRequestsAnalytics : public AnalyticsBase {
public:
    static constexpr size_t kBatchSize = 10;

    ServerRequestsAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }
    /// Sends the batch and starts a new one.
    void ReportEvent() override;

private:
    void OnRequestDone(const Tarnwick::Core::RequestDoneEvent& done);
};

}  // namespace Kelvo
