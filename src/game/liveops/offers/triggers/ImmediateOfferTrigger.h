#pragma once
#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

/// Fired as it is made, whatever the player's level: the offer is available at once.
class ImmediateOfferTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "immediate";
    ImmediateOfferTrigger(Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
        : OfferTriggerBase(std::move(playerDetail), info) {
        SetFired();
    }
};

}  // namespace Kelvo
