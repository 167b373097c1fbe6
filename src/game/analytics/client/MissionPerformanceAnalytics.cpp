/*
 * Measures a mission by following three scene events and reports it as "mission_performance".
 * Loading started stores a time stamp, initialized turns it into a loading time and switches the
 * frame counter on, and destroyed works out the duration and reports. The members carry the values
 * from one step to the next, so the result depends on the events coming in that order.
 */
#include "game/analytics/client/MissionPerformanceAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/performance/FPSCounter.h"
#include "framework/core/performance/FPSModule.h"
#include "framework/core/scenes/SceneEvents.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/start/launcher/Scenes.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

namespace {

bool IsGameScene(const Tarnwick::Core::SceneEvent& event) {
    return Scenes::NameOf(event.sceneName()) == Scenes::gameScene;
}

}  // namespace

MissionPerformanceAnalytics::MissionPerformanceAnalytics(AnalyticsManager& analyticsManager,
                                                         Tarnwick::Core::EventAggregator& events,
                                                         Engine::Ref<Tarnwick::Core::FPSModule> fpsModule,
                                                         Engine::Ref<PerformanceManager> performance)
    : AnalyticsBase(analyticsManager), m_PerformanceManager(std::move(performance)) {
    m_EventName = "mission_performance";
    // Gives the loading time a starting point even if no loading event for the game scene has been
    // heard yet.
    m_StartMissionLoadingTime = Engine::Time::realtimeSinceStartup();
    // If there is no FPS module the counter stays empty, and the three frame-rate values are
    // reported as -1.
    if (fpsModule) m_FPSCounter = fpsModule->GetCounter<Tarnwick::Core::FPSCounter>();
    m_Parameters.Set("mission", "Unknown");
    m_Parameters.Set("mission_loading_time", 0.0f);
    m_Parameters.Set("mission_duration", 0.0f);
    m_Parameters.Set("fps_avg", -1);
    m_Parameters.Set("fps_min", -1);
    m_Parameters.Set("fps_max", -1);
    m_Parameters.Set("quality", QualityName());
    Listen<Tarnwick::Core::SceneLoadingStartedEvent>(events, &MissionPerformanceAnalytics::OnLoadingStarted);
    Listen<Tarnwick::Core::SceneInitializedEvent>(events, &MissionPerformanceAnalytics::OnInitialized);
    Listen<Tarnwick::Core::SceneDestroyedEvent>(events, &MissionPerformanceAnalytics::OnDestroyed);
}

// T only selects which event to subscribe to. The handlers take the common SceneEvent, so T has to
// convert to it.
template <class T>
void MissionPerformanceAnalytics::Listen(
    Tarnwick::Core::EventAggregator& events,
    void (MissionPerformanceAnalytics::*handler)(const Tarnwick::Core::SceneEvent&)) {
    disposables().Add(events.Subscribe<T>(this, [this, handler](const Engine::Ref<T>& event) {
        // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
        try {
            (this->*handler)(*event);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "MissionPerformanceAnalytics");
        }
    }));
}

// Gives the quality's enum name as text, or an empty string when there is no performance manager.
std::string MissionPerformanceAnalytics::QualityName() const {
    if (!m_PerformanceManager) return {};
    return Engine::TypeOf<Quality>().EnumName(static_cast<int64_t>(m_PerformanceManager->quality()));
}

void MissionPerformanceAnalytics::OnLoadingStarted(const Tarnwick::Core::SceneEvent& event) {
    if (IsGameScene(event)) m_StartMissionLoadingTime = Engine::Time::realtimeSinceStartup();
}

void MissionPerformanceAnalytics::OnInitialized(const Tarnwick::Core::SceneEvent& event) {
    m_SceneName = std::string(Scenes::NameOf(event.sceneName()));
    // Kept in a member because OnDestroyed needs it twice, as a reported value and to take the
    // loading phase out of the duration.
    m_MissionLoadTime = Engine::Time::realtimeSinceStartup() - m_StartMissionLoadingTime;
    if (m_FPSCounter) m_FPSCounter->SetActive(true);
}

void MissionPerformanceAnalytics::OnDestroyed(const Tarnwick::Core::SceneEvent& event) {
    if (!IsGameScene(event)) return;
    // Leaves the time since the scene was initialized. Loading started at 100 s and initialized at
    // 108 s give a loading time of 8; destroyed at 168 s gives 168 - 100 - 8 = 60.
    const double duration = Engine::Time::realtimeSinceStartup() - m_StartMissionLoadingTime - m_MissionLoadTime;
    // Every key set in the constructor is overwritten from here on, so no Clear is needed and
    // nothing remains from the previous mission.
    m_Parameters.Set("mission", m_SceneName);
    m_Parameters.Set("mission_loading_time", static_cast<float>(m_MissionLoadTime));
    m_Parameters.Set("mission_duration", static_cast<float>(duration));
    m_Parameters.Set("fps_avg", m_FPSCounter ? m_FPSCounter->averageFPS() : -1);
    m_Parameters.Set("fps_min", m_FPSCounter ? m_FPSCounter->minimumFPS() : -1);
    m_Parameters.Set("fps_max", m_FPSCounter ? m_FPSCounter->maximumFPS() : -1);
    // Read again at the end, so a quality changed during the mission is reported with its final
    // value.
    m_Parameters.Set("quality", QualityName());
    ReportEvent();
}

}  // namespace Kelvo
