/*
 * Checks each shown window for the find-currency dialog and fires when the currency that dialog
 * lacks is the one given at construction, which is intel by default.
 */
#include "game/liveops/offers/triggers/NotEnoughIntelOfferTrigger.h"

#include "framework/gui/windows/GuiWindowEvents.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

namespace Kelvo {

NotEnoughIntelOfferTrigger::NotEnoughIntelOfferTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                       Engine::Ref<PlayerDetailManager> playerDetail,
                                                       const OfferTriggerInfo& info, CurrencyType currency)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info), m_Currency(currency) {}

bool NotEnoughIntelOfferTrigger::IsFindCurrencyFor(const Tarnwick::Core::GuiWindowShownEvent& event,
                                                   CurrencyType currency) {
    // Any other window gives an empty reference here, so the missing currency is read only from a
    // real FindCurrencyDialog, and OnEvent leaves both the window setting and the fired state
    // untouched.
    const auto dialog = event.window.As<FindCurrencyDialog>();
    return dialog && dialog->missingCurrency() == currency;
}

void NotEnoughIntelOfferTrigger::OnEvent(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& event) {
    if (!IsFindCurrencyFor(*event, m_Currency)) return;
    ShowAfter("Kelvo::FindCurrencyDialog");
    TryExecute();
}

}  // namespace Kelvo
