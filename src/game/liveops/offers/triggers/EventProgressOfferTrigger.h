#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/start/server/commands/events/EventCommands.h"

namespace Kelvo {

/// Fires when points a live event's rule awarded take the event's points to the trigger's target: the event's
/// id is the first parameter, the target the second.
class EventProgressOfferTrigger : public EventOfferTrigger<Tarnwick::Core::CommandAdded<AddEventPointsCommand>> {
public:
    static constexpr const char* kId = "ReachedEventProgression";
    /// The points of the event of that id, already counting the awarded ones; none when no event has the id.
    using EventPoints = std::function<std::optional<int32_t>(const std::string& eventId)>;
    EventProgressOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, EventPoints points,
                              Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);

private:
    void OnEvent(const Engine::Ref<Tarnwick::Core::CommandAdded<AddEventPointsCommand>>& added) override;

    EventPoints m_Points;
    std::string m_EventId;
    int32_t m_Target = 0;
};

}  // namespace Kelvo
