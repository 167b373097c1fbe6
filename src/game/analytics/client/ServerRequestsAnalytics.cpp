/*
 * Gathers the durations of finished server requests into one "request_times" event, keyed by the
 * id of the server action. The constructor subscribes to the bus, OnRequestDone fills
 * m_Parameters, and ReportEvent empties it again after sending.
 */
#include "game/analytics/client/ServerRequestsAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/module/ServerRequest.h"

namespace Kelvo {

ServerRequestsAnalytics::ServerRequestsAnalytics(AnalyticsManager& analyticsManager,
                                                 Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager) {
    m_EventName = "request_times";
    disposables().Add(events.Subscribe<Tarnwick::Core::RequestDoneEvent>(
        this, [this](const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done) {
            // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
            try {
                OnRequestDone(*done);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "ServerRequestsAnalytics");
            }
        }));
}

void ServerRequestsAnalytics::ReportEvent() {
    AnalyticsBase::ReportEvent();
    // Cleared after the base call, which still needs the batch; the size test in OnRequestDone
    // then counts from zero.
    m_Parameters.Clear();
}

void ServerRequestsAnalytics::OnRequestDone(const Tarnwick::Core::RequestDoneEvent& done) {
    if (!done.request || !done.request->serverAction()) return;
    const std::string id = done.request->serverAction()->id();
    // One id holds one duration, so for A, B, A the first two go out together and the second A
    // starts a new batch.
    if (m_Parameters.Contains(id)) ReportEvent();
    m_Parameters.Set(id, done.requestDuration);
    if (m_Parameters.size() >= kBatchSize) ReportEvent();
}

}  // namespace Kelvo
