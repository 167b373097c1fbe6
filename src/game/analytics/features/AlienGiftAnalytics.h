#pragma once
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class ClaimAlienGiftAction;
class OpenAlienGiftAction;
class PlayerManager;

/// The visitors' gifts: each opening with its kind, price and rewards, and each claim.
class AlienGiftAnalytics : public AnalyticsBase {
public:
    AlienGiftAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                       Engine::Ref<PlayerManager> playerManager);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnAlienGiftOpened(const OpenAlienGiftAction& action);
    void OnAlienEventRewardsGained(const OpenAlienGiftAction& action);
    void OnGiftClaimed(const ClaimAlienGiftAction& action);

    Tarnwick::Core::EventAggregator& m_EventAggregator;
    Engine::Ref<PlayerManager> m_PlayerManager;
};

}  // namespace Kelvo
