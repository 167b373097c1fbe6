#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The hero assembly operation: none running.
namespace Kelvo::Local {

namespace {

Engine::Json StartingHeroAssembly(const EndpointCall&) {
    HeroAssemblyOperationDataRaw record;
    return RecordJson(record);
}

const StoredSection heroAssemblyDataSection("heroAssemblyData", StartingHeroAssembly);

}  // namespace

}  // namespace Kelvo::Local
