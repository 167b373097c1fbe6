/*
 * Receives rewards payloads from the event bus and sends each one on as a run of custom events.
 * The fields common to a payload are set once, then each batch swaps only its reward keys in the
 * same m_Parameters. The payload is emptied on the way, and one that arrives without rewards sends
 * nothing.
 */
#include "game/analytics/RewardsEventAnalytics.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/events/EventAggregator.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/session/SessionAnalytics.h"

namespace Kelvo::RewardsEventAnalytics {

Reporter::Reporter(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                   Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager), m_Session(std::move(session)) {
    m_EventName = "rewards_gained";
    // The handler holds a raw this, so the subscription must not outlive the reporter;
    // disposables() takes charge of it.
    disposables().Add(
        events.Subscribe<RewardsAnalyticsData>(this, [this](const Engine::Ref<RewardsAnalyticsData>& payload) {
            // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
            try {
                RewardsAnalyticsEvent(*payload);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "RewardsEventAnalytics");
            }
        }));
}

void Reporter::RewardsAnalyticsEvent(RewardsAnalyticsData& payload) {
    // The last batch of the previous payload is still in here, since the loop removes a batch only
    // when another follows.
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("source", payload.source);
    m_CustomEventSites = payload.eventSites;
    auto& rewards = payload.rewardsData;
    // The list is consumed batch by batch: each event takes the next twenty from its front.
    AnalyticPairs previous;
    // With 45 rewards the passes take 20, 20 and 5, which makes three events.
    while (!rewards.empty()) {
        const auto end = rewards.begin() + static_cast<std::ptrdiff_t>(std::min(rewards.size(), kRewardsPerEvent));
        for (const auto& [key, value] : previous) m_Parameters.Remove(key);
        // This has to be a copy: the erase below destroys the originals, and the next pass still
        // needs their keys to remove them.
        previous.assign(rewards.begin(), end);
        for (const auto& [key, value] : previous) m_Parameters.Add(key, value);
        manager.ReportCustomEvent(m_EventName, m_Parameters, m_CustomEventSites);
        rewards.erase(rewards.begin(), end);
    }
}

}  // namespace Kelvo::RewardsEventAnalytics
