#pragma once
#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

/// A trigger kind whose events the game does not raise yet: its offer waits.
// TODO(offers): the live event's hero pack, the item-capsule and catalyst kinds and the live events' tiers, each from
// the events of its feature.
class DormantOfferTrigger : public OfferTriggerBase {
public:
    DormantOfferTrigger(Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
        : OfferTriggerBase(std::move(playerDetail), info) {}
};

}  // namespace Kelvo
