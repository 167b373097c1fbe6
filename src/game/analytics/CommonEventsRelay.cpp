/*
 * Turns each CommonAnalyticsData published on the event aggregator into one event: Send fills the
 * shared name and parameters, then ReportEvent sends them. For "item_upgraded" it also passes the
 * values to ReportFirstLevelTwo, which keeps a flag in the preferences. The subscription captures
 * this, so it must not outlive the relay.
 */
#include "game/analytics/CommonEventsRelay.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "framework/core/events/EventAggregator.h"
#include "game/analytics/AnalyticsManager.h"

namespace Kelvo::CommonAnalytics {

Relay::Relay(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager) {
    disposables().Add(events.Subscribe<CommonAnalyticsData>(this, [this](const Engine::Ref<CommonAnalyticsData>& data) {
        // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
        try {
            Send(*data);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "CommonAnalytics");
        }
    }));
}

void Relay::Send(const CommonAnalyticsData& data) {
    // The buffer is reused from event to event; without Clear the previous payload's values would
    // go along with this one.
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_EventName = data.name;
    for (const auto& [key, value] : data.values) m_Parameters.Add(key, value);
    ReportEvent();
    if (data.name == "item_upgraded") ReportFirstLevelTwo(data.values);
}

void Relay::ReportFirstLevelTwo(const AnalyticPairs& values) {
    std::optional<std::string> itemId;
    int32_t level = -1;
    // Only an int32 level counts. Any other type leaves -1, and the check below returns; level 2
    // with a text item id passes it, level 3 does not.
    for (const auto& [key, value] : values) {
        if (key == "item_id") itemId = value.isText() ? std::optional(value.Text()) : std::nullopt;
        if (const auto* number = std::get_if<int32_t>(&value.storage()); key == "level" && number) level = *number;
    }
    auto& preferences = Engine::Preferences::Shared();
    if (level != 2 || !itemId || preferences.GetInt(kFirstLevelTwoKey) == 1) return;
    AnalyticParameters parameters;
    parameters.Set("item_id", *itemId);
    manager.ReportCustomEvent(kFirstLevelTwoKey, parameters, AnalyticSites::Firebase);
    // Stored after the report, so an exception on the way leaves the flag unset and a later
    // upgrade tries again.
    preferences.SetInt(kFirstLevelTwoKey, 1);
    preferences.Save();
}

}  // namespace Kelvo::CommonAnalytics
