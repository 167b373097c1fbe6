#pragma once
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/TutorialAnalyticsData.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo::MenuTutorialAnalytics {

/// Each start and end of a menu tutorial, as "tutorial_step".
class Reporter : public AnalyticsBase {
public:
    Reporter(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnTutorialStateChanged(const TutorialAnalyticsData& payload);
};

}  // namespace Kelvo::MenuTutorialAnalytics
