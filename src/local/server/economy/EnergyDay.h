#pragma once
#include "local/server/ServerEndpoints.h"

namespace Kelvo {
class EnergyDataRaw;
}

namespace Kelvo::Local {

/// The day of the player's energy packs and ads: their counts start again at the player's local midnight.
class EnergyDay {
public:
    /// Zeroes the day's counts of bought packs and watched ads once the player's local midnight has passed since
    /// they were last started; true when it did, and the caller stores the record.
    static bool ResetCountersOnNewDay(EndpointCall& call, EnergyDataRaw& energy);
};

}  // namespace Kelvo::Local
