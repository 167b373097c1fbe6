#include "game/model/records/core/EnergyDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Energy: a new player starts full.
namespace Kelvo::Local {

namespace {

Engine::Json StartingEnergy(const EndpointCall&) {
    EnergyDataRaw record;
    record.amount = 30;
    record.max = 30;
    return RecordJson(record);
}

const StoredSection energySection("energy", StartingEnergy);

}  // namespace

}  // namespace Kelvo::Local
