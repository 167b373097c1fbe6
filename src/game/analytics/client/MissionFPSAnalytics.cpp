/*
 * Builds one "mission_fps" event when its caller says that a mission has ended. It subscribes to
 * nothing: ids and quality are passed in, and only the frame-rate samples come from the counter it
 * holds.
 */
#include "game/analytics/client/MissionFPSAnalytics.h"

#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/performance/FPSCounter.h"
#include "game/analytics/AnalyticsEventFormating.h"

namespace Kelvo {

MissionFPSAnalytics::MissionFPSAnalytics(AnalyticsManager& analyticsManager,
                                         Engine::Ref<Tarnwick::Core::FPSCounter> counter)
    : AnalyticsBase(analyticsManager), m_FpsCounter(std::move(counter)) {
    m_EventName = "mission_fps";
}

void MissionFPSAnalytics::MissionEnd(const std::string& playerId, const AnalyticValue& sessionId,
                                     const std::string& battleId, const std::string& quality,
                                     const std::string& missionId) {
    // The number of sample chunks may differ between missions, so without this a short mission
    // could carry chunks left from a longer one.
    m_Parameters.Clear();
    m_Parameters.Set("player_id", playerId);
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", sessionId);
    m_Parameters.Set("battle_id", battleId);
    m_Parameters.Set("mission_id", missionId);
    m_Parameters.Set("quality", quality);
    // The counter is optional. Without it the event still goes out, just with no samples.
    if (m_FpsCounter) {
        const auto& samples = m_FpsCounter->fpsSamples();
        // The samples are copied into a vector for the formatter, which gives back key and text
        // pairs that become parameters of their own.
        for (const auto& [key, chunk] :
             AnalyticsEventFormating::GetFpsFormattedData(std::vector<int32_t>(samples.begin(), samples.end())))
            m_Parameters.Set(key, chunk);
    }
    ReportEvent();
}

}  // namespace Kelvo
