#pragma once
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/analytics/AnalyticValue.h"

namespace Kelvo::CommonAnalytics {

/// A plain named event for the mobile SDK with the player's id, the system and the time before its values. An
/// "item_upgraded" one also tells the first item on the device to reach level 2.
class CommonAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<CommonAnalyticsData>& type) {
        type.Name("Kelvo::CommonAnalytics::CommonAnalyticsData");
    }
    CommonAnalyticsData() = default;
    CommonAnalyticsData(std::string eventName, AnalyticPairs eventValues)
        : name(std::move(eventName)), values(std::move(eventValues)) {}

    std::string name;
    AnalyticPairs values;
};

}  // namespace Kelvo::CommonAnalytics
