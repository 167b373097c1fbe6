#pragma once
#include "engine/data/Json.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The dark zone's end-screen ad: extra bucks for a won mission, as many as the ad's multiplier adds to the most
/// the mission could pay, while the ads are on, below their limit per ladder and within their stages. Gives the
/// command's result code.
int DarkZoneBucksAdReward(EndpointCall& call, const Engine::Json& fields);

}  // namespace Kelvo::Local
