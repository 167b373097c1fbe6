#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

/// Fires at the first win of the campaign mission of the trigger's id on normal difficulty; the offer waits for
/// the campaign screen.
class StarterPackAvailabilityTrigger : public EventOfferTrigger<MissionEndedOnServerEvent> {
public:
    static constexpr const char* kId = "starterPack";
    StarterPackAvailabilityTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                   Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
        : EventOfferTrigger(aggregator, std::move(playerDetail), info), m_MissionId(IntParameter(info)) {}

private:
    void OnEvent(const Engine::Ref<MissionEndedOnServerEvent>& event) override;

    int32_t m_MissionId = 0;
};

}  // namespace Kelvo
