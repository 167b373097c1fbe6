#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

class KelvoAnalyticsManager;

/// Fires when the player's streak reaches the trigger's value: n wins in a row count n, n losses in a row -n.
class WinLoseStreakReachedOfferTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "LoseStreak";
    WinLoseStreakReachedOfferTrigger(Engine::Ref<KelvoAnalyticsManager> analytics,
                                     Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~WinLoseStreakReachedOfferTrigger() override;
    void Dispose() override;

private:
    void OnStreakChanged(bool won);

    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    int32_t m_Streak = 0;
};

}  // namespace Kelvo
