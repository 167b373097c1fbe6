#include "game/model/records/store/MysteriousCalendarDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The mysterious calendar: on its first day.
namespace Kelvo::Local {

namespace {

Engine::Json StartingMysteriousCalendar(const EndpointCall&) {
    MysteriousCalendar::MysteriousCalendarDataRaw record;
    return RecordJson(record);
}

const StoredSection mysteriousCalendarDataSection("mysteriousCalendarData", StartingMysteriousCalendar);

}  // namespace

}  // namespace Kelvo::Local
