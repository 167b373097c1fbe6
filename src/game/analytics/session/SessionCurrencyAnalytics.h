#pragma once
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class PlayerManager;
class SessionAnalytics;
class Wallet;

/// At every session start, one event with the player's balances of every currency and the running event cycles.
class SessionCurrencyAnalytics : public AnalyticsBase {
public:
    SessionCurrencyAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                             Engine::Ref<Wallet> wallet);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnSessionStarted();
    void SetEventCycles();

    Engine::Ref<SessionAnalytics> m_Session;
    Engine::Ref<Wallet> m_Wallet;
};

}  // namespace Kelvo
