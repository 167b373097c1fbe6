#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The sites an analytics event can go to.
enum class AnalyticSites : int32_t { Default = 0, Vantor = 1, Firebase = 4 };

namespace GeneralEventAnalytics {

/// One analytics event of the session: its name, where it goes, and its values as name and text pairs in order.
/// Features publish it on the event aggregator; whatever reports analytics listens there.
// TODO(analytics): the analytics services that send these events on.
class GeneralSessionAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<GeneralSessionAnalyticsData>& type) {
        type.Name("Kelvo::GeneralEventAnalytics::GeneralSessionAnalyticsData");
    }
    GeneralSessionAnalyticsData() = default;
    GeneralSessionAnalyticsData(std::string eventName, std::vector<std::pair<std::string, std::string>> eventValues,
                                AnalyticSites eventSites = AnalyticSites::Default)
        : name(std::move(eventName)), values(std::move(eventValues)), sites(eventSites) {}

    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
    AnalyticSites sites = AnalyticSites::Default;
};

/// One analytics event outside the session's own: its name, where it goes, and its values in order.
class GeneralAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<GeneralAnalyticsData>& type) {
        type.Name("Kelvo::GeneralEventAnalytics::GeneralAnalyticsData");
    }
    GeneralAnalyticsData() = default;
    explicit GeneralAnalyticsData(std::string eventName) : name(std::move(eventName)) {}

    std::string name;
    AnalyticSites eventSites = AnalyticSites::Default;
    std::vector<std::pair<std::string, std::string>> values;
};

}  // namespace GeneralEventAnalytics

}  // namespace Kelvo
