#pragma once
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/CommonAnalyticsData.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo::CommonAnalytics {

/// Sends the plain payloads on to the mobile SDK after the player's id, the system and the time. The first item
/// on the device to reach level 2 also gives "Upgrade_item_to_level_2", once.
class Relay : public AnalyticsBase {
public:
    static constexpr const char* kFirstLevelTwoKey = "Upgrade_item_to_level_2";

    Relay(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void Send(const CommonAnalyticsData& data);
    void ReportFirstLevelTwo(const AnalyticPairs& values);
};

}  // namespace Kelvo::CommonAnalytics
