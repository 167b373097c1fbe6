#include "local/server/economy/EnergyDay.h"

#include "game/model/records/core/EnergyDataRaw.h"
#include "local/server/players/PlayerClock.h"

namespace Kelvo::Local {

namespace {

// Where the local day of the counts is kept; it is no section of the player data.
constexpr const char* kDayKey = "energyBuysDay";

}  // namespace

bool EnergyDay::ResetCountersOnNewDay(EndpointCall& call, EnergyDataRaw& energy) {
    if (!PlayerClock::StartsNewDay(call, kDayKey)) return false;
    // The first day of a player has nothing to start again.
    if (energy.buysDoneCount == 0 && energy.adWatchedCount == 0) return false;
    energy.buysDoneCount = 0;
    energy.adWatchedCount = 0;
    return true;
}

}  // namespace Kelvo::Local
