/*
 * Declares the reporter for catalyst fusions, which subscribes in its constructor and splits each
 * fusion into separate reports.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class FuseCatalystCommand;
class PlayerManager;

/// A fusion in the catalyst lab: the catalysts it spent and the ones it made.
class CatalystLabAnalytics : public AnalyticsBase {
public:
    CatalystLabAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                         Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    // Calls the three reports below in turn, each with ids and amounts taken from the command.
    void OnCatalystFused(const FuseCatalystCommand& command);
    void CatalystFusionOutflowReport(const std::string& spendCatalyst, int32_t spendAmount);
    void CatalystFuseRewardGainedReport(const std::string& craftedCatalyst, int32_t craftedAmount);
    void CatalystFusionReport(const std::string& craftedCatalyst, int32_t craftedAmount,
                              const std::string& spendCatalyst, int32_t spendAmount);

    // Held by reference, so the event bus must outlive this object; the gained catalyst is
    // published through it.
    Tarnwick::Core::EventAggregator& m_EventAggregator;
    Engine::Ref<PlayerManager> m_PlayerManager;
    // Gives the spending report its common keys.
    Engine::Ref<SessionAnalytics> m_SessionAnalytics;
};

}  // namespace Kelvo
