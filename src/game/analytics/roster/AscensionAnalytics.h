/*
 * Declares the reporter for hero ascensions and card exchanges, which is driven by its event
 * subscriptions: outside code constructs it, and the private handlers do the rest.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class HeroAscendedEvent;
class HeroManager;
class PlayerManager;

namespace Server {
class ExchangeHeroCardsForCatalystCommand;
}

/// A hero's ascension with the catalyst cards it cost, and spare hero cards turned into catalysts.
class AscensionAnalytics : public AnalyticsBase {
public:
    AscensionAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                       Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session,
                       Engine::Ref<HeroManager> heroes);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    // Expects an event whose hero is set; the subscription checks that before calling.
    void OnHeroAscended(const HeroAscendedEvent& event);
    void OnHeroCardExchangedToCatalyst(const Server::ExchangeHeroCardsForCatalystCommand& command);
    void ReportUpgradeInfo(int32_t ascensionLevel, const std::string& heroId, int32_t heroPower);
    void ReportAscensionSpending(const std::string& currencyType, int32_t amount);

    Engine::Ref<PlayerManager> m_PlayerManager;
    // Handed to StartWithCommonKeys when the spending event is built.
    Engine::Ref<SessionAnalytics> m_SessionAnalytics;
    // Resolves the hero id of an exchange command. It may be null, which leaves the catalyst id
    // empty.
    Engine::Ref<HeroManager> m_Heroes;
};

}  // namespace Kelvo
