#include "game/analytics/GeneralEventsRelay.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/events/EventAggregator.h"
#include "game/analytics/AnalyticsManager.h"

namespace Kelvo::GeneralEventAnalytics {

namespace {

constexpr size_t kMaxRewards = 15;

/// reward12 gives reward_12: the first run of letters followed by digits, split by "_".
std::string RewardKeyFormat(const std::string& key) {
    size_t at = 0;
    while (at < key.size()) {
        size_t letters = at;
        while (letters < key.size() && std::isalpha(static_cast<unsigned char>(key[letters]))) ++letters;
        size_t digits = letters;
        while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
        if (letters > at && digits > letters)
            return key.substr(at, letters - at) + "_" + key.substr(letters, digits - letters);
        at = letters > at ? letters : at + 1;
    }
    return "_";
}

}  // namespace

Relay::Relay(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager) {
    disposables().Add(
        events.Subscribe<GeneralAnalyticsData>(this, [this](const Engine::Ref<GeneralAnalyticsData>& data) {
            SetBase(false);
            Send(data->name, {}, data->values, data->eventSites);
        }));
    disposables().Add(events.Subscribe<GeneralSessionAnalyticsData>(
        this, [this](const Engine::Ref<GeneralSessionAnalyticsData>& data) {
            SetBase(true);
            Send(data->name, {}, data->values, data->eventSites);
        }));
    disposables().Add(events.Subscribe<GeneralAnalytcisDataWithRewards>(
        this, [this](const Engine::Ref<GeneralAnalytcisDataWithRewards>& data) {
            SetBase(false);
            Send(data->name, data->rewards, data->values, data->eventSites);
        }));
}

void Relay::SetBase(bool withSession) {
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    // TODO(analytics): the session reporter's id; none until it exists, which the SDK leaves out.
    if (withSession) m_Parameters.Set("session_id", AnalyticValue());
}

void Relay::Send(const std::string& name, const AnalyticPairs& rewards, const AnalyticPairs& values,
                 AnalyticSites sites) {
    // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
    try {
        m_EventName = name;
        for (size_t index = 0; index < rewards.size() && index < kMaxRewards; ++index) {
            const std::string text = rewards[index].second.Text();
            m_Parameters.Set(RewardKeyFormat(rewards[index].first),
                             text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string());
        }
        if (rewards.size() > kMaxRewards)
            Engine::Log::Warning("Analytics Couldn't fit rewards to {}: rewards amount = {}/15", name, rewards.size());
        for (const auto& [key, value] : values) m_Parameters.Add(key, value);
        manager.ReportCustomEvent(m_EventName, m_Parameters, sites);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "GeneralEventAnalytics");
    }
}

}  // namespace Kelvo::GeneralEventAnalytics
