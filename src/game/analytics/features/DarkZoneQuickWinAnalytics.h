#pragma once
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class QuickWinDarkZoneCommand;

/// A dark-zone mission won with a ticket instead of played.
class DarkZoneQuickWinAnalytics : public AnalyticsBase {
public:
    DarkZoneQuickWinAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnEvent(const QuickWinDarkZoneCommand& command);
};

}  // namespace Kelvo
