#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Versus: not played yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingVersus(const EndpointCall&) {
    PVP::PlayerVsPlayerDataRaw record;
    return RecordJson(record);
}

const StoredSection versusDataSection("versusData", StartingVersus);

}  // namespace

}  // namespace Kelvo::Local
