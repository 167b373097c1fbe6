#include "local/server/events/EventBoard.h"

#include <algorithm>

#include "game/model/ranks/RankDefinition.h"

namespace Kelvo::Local {

double EventBoard::Elapsed(const RegularEvents::EventDefinitionDataRaw& event, int64_t now) {
    const auto length = static_cast<double>(std::max<int64_t>(1, event.endTimestamp - event.startTimestamp));
    return std::clamp(static_cast<double>(now - event.startTimestamp) / length, 0.0, 1.0);
}

EventBoard EventBoard::Build(EndpointCall& call, const RegularEvents::EventDefinitionDataRaw& event) {
    EventBoard board;
    // The keenest rivals finish a little past the highest tier; most stay in the lower ones.
    const double top = event.tiers.empty() ? 1000.0 : static_cast<double>(event.tiers.back()->points) * 1.2;
    board.m_Board.AddRivals({"event/" + event.id, "e", 40, 90, top, Elapsed(event, call.now)});
    // The event's id is the server's own, never the form's.
    board.m_Board.AddPlayers(call, "events", "$.regularEvents.\"" + event.id + "\".p");
    board.m_Board.Sort();
    return board;
}

const RankRaw* EventBoard::BandOf(const RegularEvents::EventDefinitionDataRaw& event, int64_t size, int32_t position) {
    Engine::Ref<RankDefinition> previous;
    for (const auto& band : event.rankDefinitions) {
        previous = RankDefinition::GetDefinition(*band, previous.get());
        if (previous->IsCorrectRank(size, position)) return band.get();
    }
    return event.rankDefinitions.empty() ? nullptr : event.rankDefinitions.back().get();
}

}  // namespace Kelvo::Local
