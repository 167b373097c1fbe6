#pragma once
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class ClaimHeroAssemblyGrandRewardAction;

/// The hero-assembly operation's grand reward, once the server granted it, as rewards gained: it sends nothing
/// itself.
class HeroAssemblyAnalytics : public AnalyticsBase {
public:
    HeroAssemblyAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnHeroAssemblyGrandRewardClaimed(const ClaimHeroAssemblyGrandRewardAction& action);

    Tarnwick::Core::EventAggregator& m_EventAggregator;
};

}  // namespace Kelvo
