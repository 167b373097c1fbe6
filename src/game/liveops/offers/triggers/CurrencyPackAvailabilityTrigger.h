#pragma once
#include "framework/gui/windows/GuiWindowEvents.h"
#include "game/liveops/offers/triggers/EventOfferTrigger.h"

namespace Kelvo {

class HeroManager;
class Wallet;

/// Fires when the hero detail dialog opens on a hero whose evolve lacks only bucks, or the item detail dialog on an
/// item whose upgrade lacks only bucks.
class CurrencyPackAvailabilityTrigger : public EventOfferTrigger<Tarnwick::Core::GuiWindowShownEvent> {
public:
    static constexpr const char* kId = "currencyPack";
    CurrencyPackAvailabilityTrigger(Tarnwick::Core::EventAggregator* aggregator, Engine::Ref<HeroManager> heroes,
                                    Engine::Ref<Wallet> wallet, Engine::Ref<PlayerDetailManager> playerDetail,
                                    const OfferTriggerInfo& info);

protected:
    void OnEvent(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& shown) override;
    /// The shown window is a hero's or an item's detail that lacks only bucks.
    bool IsShortOfBucks(const Tarnwick::Core::GuiWindowShownEvent& shown) const;

private:
    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<Wallet> m_Wallet;
};

/// The currency pack's case, and also the find-currency dialog opened short of bucks, after which the offer shows.
class BucksTrackingOfferTrigger : public CurrencyPackAvailabilityTrigger {
public:
    static constexpr const char* kId = "bucksTrackingOffer";
    using CurrencyPackAvailabilityTrigger::CurrencyPackAvailabilityTrigger;

private:
    void OnEvent(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& shown) override;
};

}  // namespace Kelvo
