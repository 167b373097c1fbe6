#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Campaign missions: nothing played yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingMissions(const EndpointCall&) {
    MissionManagerDataRaw record;
    return RecordJson(record);
}

const StoredSection missionsSection("missions", StartingMissions);

}  // namespace

}  // namespace Kelvo::Local
