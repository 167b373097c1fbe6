#pragma once
#include <cstdint>

#include "engine/data/Json.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The ad that doubles the soft currency of the day's first spin: the spin leaves its prize on offer, and one
/// "watchcurrencyadreward" of placement "Spin_Double_Reward" pays it once more, never more than that prize.
class SpinDoubleAdReward {
public:
    /// Puts a spin's prize on offer for the ad; 0 withdraws the offer.
    static void Offer(EndpointCall& call, int32_t prize);
    /// The ad's command: pays the offered prize once.
    static int Claim(EndpointCall& call, const Engine::Json& fields);
};

}  // namespace Kelvo::Local
