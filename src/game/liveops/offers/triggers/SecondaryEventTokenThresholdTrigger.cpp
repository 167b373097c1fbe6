/*
 * Narrows the token threshold trigger to the secondary event currency and to cycles of one theme,
 * which is read from the first parameter and compared in the IsForRunningCycle override.
 */
#include "game/liveops/offers/triggers/SecondaryEventTokenThresholdTrigger.h"

#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/model/parsing/ConfigParsing.h"

namespace Kelvo {

SecondaryEventTokenThresholdTrigger::SecondaryEventTokenThresholdTrigger(Cycles cycles, Engine::Ref<Wallet> wallet,
                                                                         Engine::Ref<PlayerDetailManager> playerDetail,
                                                                         const OfferTriggerInfo& info)
    : EventTokenThresholdTrigger(std::move(cycles), std::move(wallet), std::move(playerDetail), info,
                                 CurrencyType::SecondaryEventToken),
      m_Theme(ConfigParsing::GetCycleTheme(info.param1, false)) {}

// Missing cycle data, no secondary cycle, an inactive one and one of another theme all give false.
// The pointer tests come first because the later calls go through the cycle.
bool SecondaryEventTokenThresholdTrigger::IsForRunningCycle() const {
    const EventCyclesData* data = cycles();
    const auto cycle = data ? data->secondaryCycle() : nullptr;
    return cycle && cycle->isActive() && cycle->theme() == m_Theme;
}

}  // namespace Kelvo
