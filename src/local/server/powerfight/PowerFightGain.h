#pragma once
#include <cstdint>

namespace Kelvo::Local {

struct EndpointCall;

/// The power the player's heroes of a fight's theme have gained, as the server knows their power: each hero's power
/// counted so far is kept beside the player's record with the fight it belongs to. A hero still locked counts from
/// nothing, so unlocking one gains its whole power, as the game counts it.
class PowerFightGain {
public:
    /// Counts from the theme heroes' power as it stands, unless the fight is being counted already.
    static void Begin(EndpointCall& call, int64_t fight);
    /// The gain since the last count; the heroes' power is counted from then on.
    static int64_t Take(EndpointCall& call, int64_t fight);
};

}  // namespace Kelvo::Local
