#pragma once
#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/model/wallet/CurrencyType.h"

namespace Tarnwick::Core {
class GuiWindowShownEvent;
}

namespace Kelvo {

/// Fires when the find-currency dialog opens short of titan intel; the offer waits for that dialog to close.
class NotEnoughIntelOfferTrigger : public EventOfferTrigger<Tarnwick::Core::GuiWindowShownEvent> {
public:
    static constexpr const char* kId = "NotEnoughIntel";
    NotEnoughIntelOfferTrigger(Tarnwick::Core::EventAggregator* aggregator,
                               Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info,
                               CurrencyType currency = CurrencyType::Intel);

    /// The shown window is the find-currency dialog, asked to find this currency.
    static bool IsFindCurrencyFor(const Tarnwick::Core::GuiWindowShownEvent& event, CurrencyType currency);

private:
    void OnEvent(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& event) override;

    CurrencyType m_Currency;
};

}  // namespace Kelvo
