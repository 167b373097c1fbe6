/*
 * Turns each VIP lock event into an attempt to fire, adding no condition of its own.
 */
#pragma once
#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

/// Fires when the player meets any VIP lock.
class VipLockHitOfferTrigger : public EventOfferTrigger<VipLockEncounteredEvent> {
public:
    static constexpr const char* kId = "VipLock";
    VipLockHitOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, Engine::Ref<PlayerDetailManager> playerDetail,
                           const OfferTriggerInfo& info)
        : EventOfferTrigger(aggregator, std::move(playerDetail), info) {}

private:
    // The event stays unnamed because nothing in it is read: which lock was met makes no
    // difference, and any further limit on firing has to come from TryExecute.
    void OnEvent(const Engine::Ref<VipLockEncounteredEvent>&) override { TryExecute(); }
};

}  // namespace Kelvo
