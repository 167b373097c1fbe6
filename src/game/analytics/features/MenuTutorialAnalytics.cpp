/*
 * Forwards tutorial state changes from the bus as "tutorial_step" events. The publisher of the
 * payload supplies name and status; OnTutorialStateChanged copies them unchanged into freshly
 * cleared parameters and sends them, keeping no state about which tutorial is running.
 */
#include "game/analytics/features/MenuTutorialAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"

namespace Kelvo::MenuTutorialAnalytics {

Reporter::Reporter(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager) {
    disposables().Add(
        events.Subscribe<TutorialAnalyticsData>(this, [this](const Engine::Ref<TutorialAnalyticsData>& payload) {
            // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
            try {
                OnTutorialStateChanged(*payload);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "MenuTutorialAnalytics");
            }
        }));
}

void Reporter::OnTutorialStateChanged(const TutorialAnalyticsData& payload) {
    m_EventName = "tutorial_step";
    // Start and end arrive as separate payloads through this one method; clearing makes each event
    // carry just its own two keys.
    m_Parameters.Clear();
    m_Parameters.Set("tutorial_type", payload.name);
    m_Parameters.Set("tutorial_status", payload.status);
    ReportEvent();
}

}  // namespace Kelvo::MenuTutorialAnalytics
