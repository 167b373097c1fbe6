#pragma once
#include <cstdint>

namespace Kelvo::Local {

struct EndpointCall;

/// The restocks a player makes of the stores in one local day, for gold or after an ad, counted together: the VIP
/// level allows a number of them across every store, as the game's stores registry reckons it.
class StoreRestocks {
public:
    static int32_t DoneToday(EndpointCall& call);
    /// Whether the VIP allowance leaves a restock for gold today.
    static bool Allowed(EndpointCall& call);
    /// Counts one restock of any store.
    static void Count(EndpointCall& call);
};

}  // namespace Kelvo::Local
