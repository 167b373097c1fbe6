/*
 * Builds the cycles for the call's time, adds the month's heroes to them and only then serializes
 * them into the reply.
 */
#include "local/server/events/EventCyclesReply.h"

#include "engine/data/JsonSerializer.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/events/EventCycleHeroes.h"

namespace Kelvo::Local {

void EventCyclesReply::Add(EndpointCall& call) {
    EventCyclesDefinition cycles = EventCalendar::At(call.now);
    EventCycleHeroes::Fill(call, cycles);
    call.reply["eventCycles"] = RecordJson(cycles);
}

}  // namespace Kelvo::Local
