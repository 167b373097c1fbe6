#pragma once
#include "engine/tasks/DisposableBag.h"
#include "game/liveops/offers/triggers/LowCurrencyOfferTrigger.h"

namespace Tarnwick::Core {
class EventAggregator;
class GuiWindowShownEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// Fires when the gold balance crosses below the trigger's limit, or when the find-currency dialog opens short of
/// gold; either way the offer waits for that dialog to close.
class GoldOfferTrigger : public LowCurrencyOfferTrigger {
public:
    static constexpr const char* kId = "HardCurrencyBelowThreshold";
    GoldOfferTrigger(Engine::Ref<Wallet> wallet, Tarnwick::Core::EventAggregator* aggregator,
                     Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~GoldOfferTrigger() override { m_Subscriptions.Clear(); }
    void Dispose() override;

private:
    void OnWindowShown(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& event);

    Engine::DisposableBag m_Subscriptions;
};

}  // namespace Kelvo
