#include "game/model/records/competition/EventsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Live events: no event joined.
namespace Kelvo::Local {

namespace {

Engine::Json StartingEvents(const EndpointCall&) {
    RegularEvents::EventsDataRaw record;
    return RecordJson(record);
}

const StoredSection eventsSection("events", StartingEvents);

}  // namespace

}  // namespace Kelvo::Local
