#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

/// Fires when the locked abyssal stage of the trigger's number is shown without the tickets to open it.
class NotEnoughAbyssalTicketsTrigger : public EventOfferTrigger<AbyssalZoneStageLockedEvent> {
public:
    static constexpr const char* kId = "NotEnoughAbyssalTickets";
    NotEnoughAbyssalTicketsTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                   Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
        : EventOfferTrigger(aggregator, std::move(playerDetail), info), m_Stage(IntParameter(info)) {}

private:
    void OnEvent(const Engine::Ref<AbyssalZoneStageLockedEvent>& event) override {
        if (!event->hasEnoughTickets() && event->stage() == m_Stage) TryExecute();
    }

    int32_t m_Stage = 0;
};

}  // namespace Kelvo
