#pragma once
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/analytics/AnalyticSites.h"
#include "game/analytics/AnalyticValue.h"

namespace Kelvo {

/// The generic analytics events: any feature publishes one of these on the event aggregator, and the relay sends
/// it on with the player's id, the device's system and the time before the feature's own values. The three
/// kinds are separate classes on purpose, since the aggregator also delivers a payload to its bases' listeners.
namespace GeneralEventAnalytics {

/// A named event with its values, in order.
class GeneralAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<GeneralAnalyticsData>& type) {
        type.Name("Kelvo::GeneralEventAnalytics::GeneralAnalyticsData");
    }
    GeneralAnalyticsData() = default;
    explicit GeneralAnalyticsData(std::string eventName, AnalyticPairs eventValues = {},
                                  AnalyticSites sites = AnalyticSites::Firebase)
        : name(std::move(eventName)), eventSites(sites), values(std::move(eventValues)) {}

    std::string name;
    AnalyticSites eventSites = AnalyticSites::Firebase;
    AnalyticPairs values;
};

/// A named event that also carries the current session's id.
class GeneralSessionAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<GeneralSessionAnalyticsData>& type) {
        type.Name("Kelvo::GeneralEventAnalytics::GeneralSessionAnalyticsData");
    }
    GeneralSessionAnalyticsData() = default;
    explicit GeneralSessionAnalyticsData(std::string eventName, AnalyticPairs eventValues = {},
                                         AnalyticSites sites = AnalyticSites::Firebase)
        : name(std::move(eventName)), eventSites(sites), values(std::move(eventValues)) {}

    std::string name;
    AnalyticSites eventSites = AnalyticSites::Firebase;
    AnalyticPairs values;
};

/// A named event whose rewards, as `AnalyticsEventFormating::GetRewardsFormattedData` lists them, go before its
/// values as reward_1 to reward_15.
class GeneralAnalytcisDataWithRewards : public Engine::Object {
public:
    static void Describe(Engine::Type<GeneralAnalytcisDataWithRewards>& type) {
        type.Name("Kelvo::GeneralEventAnalytics::GeneralAnalytcisDataWithRewards");
    }
    GeneralAnalytcisDataWithRewards() = default;
    GeneralAnalytcisDataWithRewards(std::string eventName, AnalyticPairs eventRewards, AnalyticPairs eventValues = {},
                                    AnalyticSites sites = AnalyticSites::Firebase)
        : name(std::move(eventName)),
          eventSites(sites),
          values(std::move(eventValues)),
          rewards(std::move(eventRewards)) {}

    std::string name;
    AnalyticSites eventSites = AnalyticSites::Firebase;
    AnalyticPairs values;
    AnalyticPairs rewards;
};

/// The use of a paid feature: where, at which player level and for how much; it goes to the engine maker's
/// service only.
class GeneralMetaAnalyticsData : public GeneralAnalyticsData {
public:
    static void Describe(Engine::Type<GeneralMetaAnalyticsData>& type) {
        type.Name("Kelvo::GeneralEventAnalytics::GeneralMetaAnalyticsData").Base<GeneralAnalyticsData>();
    }
    GeneralMetaAnalyticsData() : GeneralMetaAnalyticsData(std::string(), 0, 0) {}
    GeneralMetaAnalyticsData(std::string location, int32_t playerLevel, int32_t cost)
        : GeneralAnalyticsData("meta_use",
                               {{"player_level", playerLevel}, {"feature", std::move(location)}, {"amount", cost}},
                               AnalyticSites::Vantor) {}
};

}  // namespace GeneralEventAnalytics

}  // namespace Kelvo
