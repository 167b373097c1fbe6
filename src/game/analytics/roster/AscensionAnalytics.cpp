/*
 * Reports hero ascensions and the exchange of spare hero cards for catalysts. An ascension comes
 * in as an event about the hero and produces two reports, the upgrade and then the catalyst cards
 * spent; an exchange comes in as a buffered command and produces one. The reports reuse the same
 * m_EventName and m_Parameters, so each is filled and sent before the next begins.
 */
#include "game/analytics/roster/AscensionAnalytics.h"

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

AscensionAnalytics::AscensionAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                       Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session,
                                       Engine::Ref<HeroManager> heroes)
    : AnalyticsBase(analyticsManager),
      m_PlayerManager(std::move(playerManager)),
      m_SessionAnalytics(std::move(session)),
      m_Heroes(std::move(heroes)) {
    Hear<HeroAscendedEvent>(events, [this](const HeroAscendedEvent& event) {
        // The handler dereferences the hero without a further test, so an event without one is
        // dropped here.
        if (event.hero()) OnHeroAscended(event);
    });
    using Exchange = Server::ExchangeHeroCardsForCatalystCommand;
    Hear<Tarnwick::Core::CommandAdded<Exchange>>(events, [this](const Tarnwick::Core::CommandAdded<Exchange>& added) {
        if (added.command()) OnHeroCardExchangedToCatalyst(*added.command());
    });
}

void AscensionAnalytics::OnHeroAscended(const HeroAscendedEvent& event) {
    Hero& hero = *event.hero();
    const AscensionItem& ascension = hero.ascension();
    // Read once and used in both reports, so the upgrade and the spending name the same level.
    const int32_t level = ascension.level();
    // The price as it reads after the ascension: the cards of the next level, or of the highest one at the top.
    const std::string currencyId = "Catalyst-" + std::to_string(level) + "-" +
                                   Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(hero.damageType()));
    // The spending report overwrites the event name and parameters, so the upgrade must be sent
    // first. For level 3 the currency id starts with "Catalyst-3-" and ends with the name of the
    // hero's damage type.
    ReportUpgradeInfo(level, hero.heroId(), hero.totalPower());
    ReportAscensionSpending(currencyId, ascension.cardPrice());
}

void AscensionAnalytics::OnHeroCardExchangedToCatalyst(const Server::ExchangeHeroCardsForCatalystCommand& command) {
    const auto hero = m_Heroes ? m_Heroes->GetHero(command.convertedHero) : nullptr;
    // The command carries only the hero's id, so the catalyst is found through the hero's
    // ascension. If the hero or its catalyst is absent, the event still goes out with an empty
    // catalyst_id, while both amounts come from the command itself.
    const auto catalyst = hero ? hero->ascension().convertedCatalyst() : nullptr;
    m_EventName = "catalyst_converted";
    m_Parameters.Clear();
    m_Parameters.Set("hero_id", command.convertedHero);
    m_Parameters.Set("amount", command.cardAmount);
    m_Parameters.Set("catalyst_id", catalyst ? catalyst->id() : std::string());
    m_Parameters.Set("catalyst_amount", command.catalystAmount);
    ReportEvent();
}

void AscensionAnalytics::ReportUpgradeInfo(int32_t ascensionLevel, const std::string& heroId, int32_t heroPower) {
    m_EventName = "hero_ascencion_upgraded";
    m_Parameters.Clear();
    m_Parameters.Set("hero_id", heroId);
    m_Parameters.Set("ascencion_level", ascensionLevel);
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("hero_power", heroPower);
    ReportEvent();
}

void AscensionAnalytics::ReportAscensionSpending(const std::string& currencyType, int32_t amount) {
    m_EventName = "currency_outflow";
    // The keys of this event are added after the common ones, which are built from the session
    // reporter. The upgrade report takes no session and starts from a cleared set instead.
    StartWithCommonKeys(m_SessionAnalytics);
    m_Parameters.Set("sink", "hero_ascencion");
    m_Parameters.Set("currency_id", currencyType);
    m_Parameters.Set("amount", amount);
    ReportEvent();
}

}  // namespace Kelvo
