/*
 * Follows the streak kept in the analytics data and tries to fire on each change that lands
 * exactly on the configured value.
 */
#include "game/liveops/offers/triggers/WinLoseStreakReachedOfferTrigger.h"

#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/model/data/core/AnalyticsData.h"

namespace Kelvo {

WinLoseStreakReachedOfferTrigger::WinLoseStreakReachedOfferTrigger(Engine::Ref<KelvoAnalyticsManager> analytics,
                                                                   Engine::Ref<PlayerDetailManager> playerDetail,
                                                                   const OfferTriggerInfo& info)
    : OfferTriggerBase(std::move(playerDetail), info), m_Analytics(std::move(analytics)), m_Streak(IntParameter(info)) {
    if (m_Analytics && m_Analytics->data())
        m_Analytics->data()->winLoseStreakChanged.Add(this, &WinLoseStreakReachedOfferTrigger::OnStreakChanged);
}

WinLoseStreakReachedOfferTrigger::~WinLoseStreakReachedOfferTrigger() { Dispose(); }

void WinLoseStreakReachedOfferTrigger::Dispose() {
    if (m_Analytics && m_Analytics->data()) m_Analytics->data()->winLoseStreakChanged.RemoveAll(this);
}

// The flag goes unused, since the sign of the streak value already tells wins from losses.
void WinLoseStreakReachedOfferTrigger::OnStreakChanged(bool) {
    // This is equality, not a threshold: with a value of -3, the change to -3 fires, while those
    // to -2 or -4 do not.
    if (m_Analytics->data()->winLoseStreakValue() == m_Streak) TryExecute();
}

}  // namespace Kelvo
