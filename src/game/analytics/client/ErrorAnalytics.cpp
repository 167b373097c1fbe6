/*
 * Sends an "error_pop_up" event for each ServerError published on the bus. The constructor puts
 * the complete set of keys into m_Parameters, and the handler overwrites the changing ones in
 * place before reporting.
 */
#include "game/analytics/client/ErrorAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/errors/ServerError.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/session/SessionAnalytics.h"

namespace Kelvo {

ErrorAnalytics::ErrorAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                               Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager), m_Session(std::move(session)) {
    m_EventName = "error_pop_up";
    // The empty texts hold the places of values that are known only once an error arrives.
    m_Parameters.Set("player_id", std::string());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("error_message", std::string());
    // The handler uses this, so its subscription is handed to disposables() rather than left to
    // itself.
    disposables().Add(events.Subscribe<Tarnwick::Core::ServerError>(
        this, [this](const Engine::Ref<Tarnwick::Core::ServerError>& error) {
            // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
            try {
                OnServerError(*error);
            } catch (const std::exception& failure) {
                Engine::Log::Exception(failure, "ErrorAnalytics");
            }
        }));
}

// Nothing is cleared between errors, and only "os" is meant to carry over from the constructor. A
// new key that varies by error must be set here too, or it would repeat the value of the error
// before.
void ErrorAnalytics::OnServerError(const Tarnwick::Core::ServerError& error) {
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("error_message", error.error());
    ReportEvent();
}

}  // namespace Kelvo
