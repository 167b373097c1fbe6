/*
 * Passes on the grand reward of a hero assembly once its claim has succeeded: the handler formats
 * the rewards and publishes them on the event bus under the source "hero_assembly_operation".
 */
#include "game/analytics/roster/HeroAssemblyAnalytics.h"

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/start/server/claims/ClaimActions.h"

namespace Kelvo {

HeroAssemblyAnalytics::HeroAssemblyAnalytics(AnalyticsManager& analyticsManager,
                                             Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager), m_EventAggregator(events) {
    Hear<ClaimHeroAssemblyGrandRewardAction>(events, [this](const ClaimHeroAssemblyGrandRewardAction& action) {
        if (action.isSuccess()) OnHeroAssemblyGrandRewardClaimed(action);
    });
}

void HeroAssemblyAnalytics::OnHeroAssemblyGrandRewardClaimed(const ClaimHeroAssemblyGrandRewardAction& action) {
    // A successful claim may still carry no rewards object; nothing is published then, as the list
    // is dereferenced below.
    if (!action.rewards) return;
    m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
        "hero_assembly_operation", AnalyticsEventFormating::GetRewardsFormattedData(*action.rewards)));
}

}  // namespace Kelvo
