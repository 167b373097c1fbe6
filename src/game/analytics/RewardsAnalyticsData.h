#pragma once
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/analytics/AnalyticSites.h"
#include "game/analytics/AnalyticValue.h"

namespace Kelvo::RewardsEventAnalytics {

/// Rewards a player has just received and what gave them, reported as "rewards_gained" twenty rewards an event.
/// The reporter consumes `rewardsData`: read nothing of it after publishing.
class RewardsAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<RewardsAnalyticsData>& type) {
        type.Name("Kelvo::RewardsEventAnalytics::RewardsAnalyticsData");
    }
    RewardsAnalyticsData() = default;
    RewardsAnalyticsData(std::string rewardsSource, AnalyticPairs rewards,
                         AnalyticSites sites = AnalyticSites::Firebase)
        : source(std::move(rewardsSource)), eventSites(sites), rewardsData(std::move(rewards)) {}

    std::string source;
    AnalyticSites eventSites = AnalyticSites::Firebase;
    AnalyticPairs rewardsData;
};

}  // namespace Kelvo::RewardsEventAnalytics
