/*
 * Supplies the "calendars" section with a default-built record as its starting JSON, the same for
 * every player.
 */
#include "game/model/records/store/CalendarsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Calendars: none running.
namespace Kelvo::Local {

namespace {

Engine::Json StartingCalendars(const EndpointCall&) {
    CalendarsDataRaw record;
    return RecordJson(record);
}

const StoredSection calendarsSection("calendars", StartingCalendars);

}  // namespace

}  // namespace Kelvo::Local
