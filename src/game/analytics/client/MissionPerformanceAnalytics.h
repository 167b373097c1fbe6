#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Tarnwick::Core {
class EventAggregator;
class FPSCounter;
class FPSModule;
class SceneEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PerformanceManager;

/// A mission's loading time, its length and its frame rates, sent when the game scene goes. The times run on the
/// real clock, so a pause inside a mission counts towards its length.
class MissionPerformanceAnalytics : public AnalyticsBase {
public:
    MissionPerformanceAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                Engine::Ref<Tarnwick::Core::FPSModule> fpsModule,
                                Engine::Ref<PerformanceManager> performance);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    template <class T>
    void Listen(Tarnwick::Core::EventAggregator& events,
                void (MissionPerformanceAnalytics::*handler)(const Tarnwick::Core::SceneEvent&));
    void OnLoadingStarted(const Tarnwick::Core::SceneEvent& event);
    void OnInitialized(const Tarnwick::Core::SceneEvent& event);
    void OnDestroyed(const Tarnwick::Core::SceneEvent& event);
    std::string QualityName() const;

    Engine::Ref<Tarnwick::Core::FPSCounter> m_FPSCounter;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    std::string m_SceneName;
    double m_StartMissionLoadingTime = 0;
    double m_MissionLoadTime = 0;
};

}  // namespace Kelvo
