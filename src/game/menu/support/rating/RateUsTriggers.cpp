/*
 * Turns four kinds of player progress into calls of TriggeredRateUs: an unlocked hero, a level up,
 * a successful in-app purchase and a claimed event tier. Construct of each trigger subscribes to
 * its source; the first three also read their threshold there, once, so a changed table takes
 * effect only in a newly made trigger. Their handlers compare for equality, which keeps later
 * progress from firing again, while showWidget compares with >= and stays true beyond the
 * threshold. Dispose ends the subscriptions.
 */
#include "game/menu/support/rating/RateUsTriggers.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/InterfaceSignalEvents.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/events/EventCommands.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(RateUsTrigger);
KELVO_REGISTER(RateUsHeroCountTrigger);
KELVO_REGISTER(RateUsLevelTrigger);
KELVO_REGISTER(RateUsInappBoughtTrigger);
KELVO_REGISTER(RateUsClaimEventTierTrigger);

// Floors before the cast, so 3.9 gives 3 and -0.5 gives -1, where the cast alone would give 0. A
// null configurations, a missing table and a missing row all end in 0.
int32_t RateUsTrigger::Threshold(Tarnwick::Core::ConfigurationsModule* configurations, int row) {
    const auto table =
        configurations ? configurations->GetConfig<PlayerConstants>("PlayerConstants") : Engine::Ref<PlayerConstants>();
    const auto found = table ? table->GetRow(static_cast<PlayerConstants::Ids>(row)) : nullptr;
    return found ? static_cast<int32_t>(std::floor(found->value())) : 0;
}

void RateUsHeroCountTrigger::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                       Engine::Ref<HeroManager> heroManager,
                                       Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_HeroManager = std::move(heroManager);
    m_Threshold = Threshold(configurations.get(), static_cast<int>(PlayerConstants::Ids::rateUsHeroCount));
    disposables.Add(eventAggregator->Subscribe<HeroUnlockedEvent>(this, &RateUsHeroCountTrigger::OnHeroUnlocked));
}

int32_t RateUsHeroCountTrigger::OwnedHeroes() const {
    int32_t owned = 0;
    for (const auto& hero : m_HeroManager->visibleHeroes())
        if (!hero->isLockedHero()) ++owned;
    return owned;
}

// The event itself is not read; the total of unlocked heroes decides. With a threshold of 5, the
// unlock that makes 5 fires and the one that makes 6 does not.
void RateUsHeroCountTrigger::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>&) {
    const int32_t owned = OwnedHeroes();
    if (owned != m_Threshold) return;
    Engine::Log::Info("RateUsTrigger Amount of heroes {} config value {}", owned, m_Threshold);
    Triggered();
}

void RateUsLevelTrigger::Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_Threshold = Threshold(configurations.get(), static_cast<int>(PlayerConstants::Ids::rateusDialogRank));
    // Without player data at this moment no handler is added, though showWidget still reads the
    // data afresh on each call.
    if (const auto& data = m_PlayerDetailManager->data()) data->LevelUp.Add(this, &RateUsLevelTrigger::OnLevelUp);
}

bool RateUsLevelTrigger::showWidget() const {
    const auto& data = m_PlayerDetailManager->data();
    return data && data->levelNumber() >= m_Threshold;
}

void RateUsLevelTrigger::OnLevelUp(int32_t level) {
    if (level != m_Threshold) return;
    Engine::Log::Info("RateUsTrigger Level {} config value {}", level, m_Threshold);
    Triggered();
}

void RateUsLevelTrigger::Dispose() {
    RateUsTrigger::Dispose();
    // LevelUp is subscribed directly on the player data and not through the disposables bag, so
    // clearing the bag in the base class leaves the handler in place; it has to be removed here by
    // hand.
    if (const auto& data = m_PlayerDetailManager->data()) data->LevelUp.Remove(this, &RateUsLevelTrigger::OnLevelUp);
}

void RateUsInappBoughtTrigger::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                         Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                         Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics) {
    m_Analytics = std::move(analytics.value);
    m_Threshold = Threshold(configurations.get(), static_cast<int>(PlayerConstants::Ids::rateUsInApPCount));
    disposables.Add(
        eventAggregator->Subscribe<AfterThankYouForPurchaseEvent>(this, &RateUsInappBoughtTrigger::OnPurchase));
}

int32_t RateUsInappBoughtTrigger::Purchases() const {
    const auto data = m_Analytics ? m_Analytics->data() : Engine::Ref<AnalyticsData>();
    return data ? data->purchasesCount() : 0;
}

void RateUsInappBoughtTrigger::OnPurchase(const Engine::Ref<AfterThankYouForPurchaseEvent>& event) {
    const auto& action = event->purchaseAction;
    // Failed purchases and those that are not in-app leave before the count is read, so they
    // cannot fire even when the count stands at the threshold.
    if (!action || !action->isSuccess() || !action->isInApp()) return;
    const int32_t purchases = Purchases();
    // typeid looks through a reference to a polymorphic object to its runtime class, so the log
    // names the concrete purchase.
    const IInApplicationPurchaseAction& bought = *action;
    Engine::Log::Info("RateUsTrigger Type: {}\nPurchase number: {}\nConfig value for trigger: {}",
                      Engine::Types::Of(typeid(bought)).name, purchases, m_Threshold);
    if (purchases == m_Threshold) Triggered();
}

// Has no threshold and keeps the base showWidget, so this trigger can raise the event but never
// asks for the widget.
void RateUsClaimEventTierTrigger::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    disposables.Add(eventAggregator->Subscribe<Tarnwick::Core::CommandAdded<ClaimEventTierCommand>>(
        this, &RateUsClaimEventTierTrigger::OnTierClaimed));
}

void RateUsClaimEventTierTrigger::OnTierClaimed(
    const Engine::Ref<Tarnwick::Core::CommandAdded<ClaimEventTierCommand>>& added) {
    if (!added->command() || !added->command()->isReachingHighestTier) return;
    Engine::Log::Info("RateUsTrigger Event tier reaching highest tier");
    Triggered();
}

}  // namespace Kelvo
