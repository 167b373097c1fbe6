/*
 * Forwards the generic payloads from the event aggregator to AnalyticsManager::ReportCustomEvent.
 * The subscriptions only pick the arguments; Send builds the event in one shared buffer, in the
 * order base values, rewards, own values. The sites come from the payload, not from useForSites().
 */
#include "game/analytics/GeneralEventsRelay.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/events/EventAggregator.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/session/SessionAnalytics.h"

namespace Kelvo::GeneralEventAnalytics {

Relay::Relay(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
             Engine::Ref<SessionAnalytics> session)
    : AnalyticsBase(analyticsManager), m_Session(std::move(session)) {
    // Also receives GeneralMetaAnalyticsData through its base: level 7 and cost 50 give "meta_use"
    // with player_level 7, the feature and amount 50 after the three base values, for Vantor only.
    disposables().Add(
        events.Subscribe<GeneralAnalyticsData>(this, [this](const Engine::Ref<GeneralAnalyticsData>& data) {
            Send(false, data->name, {}, data->values, data->eventSites);
        }));
    disposables().Add(events.Subscribe<GeneralSessionAnalyticsData>(
        this, [this](const Engine::Ref<GeneralSessionAnalyticsData>& data) {
            Send(true, data->name, {}, data->values, data->eventSites);
        }));
    disposables().Add(events.Subscribe<GeneralAnalytcisDataWithRewards>(
        this, [this](const Engine::Ref<GeneralAnalytcisDataWithRewards>& data) {
            Send(false, data->name, data->rewards, data->values, data->eventSites);
        }));
}

// Empties the buffer first, so it has to run before anything else is added. The session id is read
// anew for each event, since the session can change while the relay lives.
void Relay::SetBase(bool withSession) {
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    // Before the first session the id is none, which the SDK leaves out.
    if (withSession) m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
}

void Relay::Send(bool withSession, const std::string& name, const AnalyticPairs& rewards, const AnalyticPairs& values,
                 AnalyticSites sites) {
    // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
    try {
        SetBase(withSession);
        m_EventName = name;
        // The list is empty for the kinds without rewards. An exception here or in Add skips
        // ReportCustomEvent, so no half-filled event goes out.
        FillParametersWithRewards(rewards);
        for (const auto& [key, value] : values) m_Parameters.Add(key, value);
        manager.ReportCustomEvent(m_EventName, m_Parameters, sites);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "GeneralEventAnalytics");
    }
}

}  // namespace Kelvo::GeneralEventAnalytics
