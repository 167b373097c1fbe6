/*
 * Adds a second way to fire to the low currency trigger: besides the balance, which the base class
 * handles for hard currency, it listens for shown windows and tries the offer when the
 * find-currency dialog opens for that currency.
 */
#include "game/liveops/offers/triggers/GoldOfferTrigger.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/windows/GuiWindowEvents.h"
#include "game/liveops/offers/triggers/NotEnoughIntelOfferTrigger.h"

namespace Kelvo {

GoldOfferTrigger::GoldOfferTrigger(Engine::Ref<Wallet> wallet, Tarnwick::Core::EventAggregator* aggregator,
                                   Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
    : LowCurrencyOfferTrigger(std::move(wallet), std::move(playerDetail), info, CurrencyType::Hard) {
    // Ended with this trigger, which the bag's disposal makes sure of.
    if (aggregator)
        m_Subscriptions.Add(aggregator->Subscribe<Tarnwick::Core::GuiWindowShownEvent>(
            [this](const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& event) { OnWindowShown(event); }));
}

void GoldOfferTrigger::Dispose() {
    // Both sources have to end: the base class's own, then the window subscription, whose handler
    // captures this trigger.
    LowCurrencyOfferTrigger::Dispose();
    m_Subscriptions.Clear();
}

void GoldOfferTrigger::OnWindowShown(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& event) {
    if (!NotEnoughIntelOfferTrigger::IsFindCurrencyFor(*event, CurrencyType::Hard)) return;
    ShowAfter("Kelvo::FindCurrencyDialog");
    TryExecute();
}

}  // namespace Kelvo
