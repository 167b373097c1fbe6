#include "game/model/records/core/NanoBotsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Nanobots: none held at first.
namespace Kelvo::Local {

namespace {

Engine::Json StartingNanoBots(const EndpointCall&) {
    NanoBotsDataRaw record;
    return RecordJson(record);
}

const StoredSection nanoBotsSection("nanoBots", StartingNanoBots);

}  // namespace

}  // namespace Kelvo::Local
