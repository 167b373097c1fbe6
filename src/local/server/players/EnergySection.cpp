#include "game/model/records/core/EnergyDataRaw.h"
#include "local/server/economy/EnergyDay.h"
#include "local/server/players/PlayerSections.h"

// Energy: a new player starts full. The day's counts of bought packs and watched ads start again at the player's
// local midnight, so that the client, which never resets them itself, sees a new day's buys.
namespace Kelvo::Local {

namespace {

Engine::Json StartingEnergy(const EndpointCall&) {
    EnergyDataRaw record;
    record.amount = 30;
    record.max = 30;
    return RecordJson(record);
}

const AmendedSection<EnergyDataRaw> energySection("energy", StartingEnergy, EnergyDay::ResetCountersOnNewDay);

}  // namespace

}  // namespace Kelvo::Local
