#pragma once
#include "game/liveops/offers/triggers/HeroCardsCollectedOfferTrigger.h"

namespace Kelvo {

/// Fires when the count of the trigger's item card rises to its target, as the hero cards' kind does.
class ItemCardsCollectedTrigger : public HeroCardsCollectedOfferTrigger {
public:
    static constexpr const char* kId = "ReachedCardRequirement";
    using HeroCardsCollectedOfferTrigger::HeroCardsCollectedOfferTrigger;
};

}  // namespace Kelvo
