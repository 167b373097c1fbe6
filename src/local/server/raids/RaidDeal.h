#pragma once
#include <cstdint>
#include <string>

#include "game/model/records/progression/RaidDataRaw.h"

namespace Kelvo {
class HeroesDataRaw;
}

namespace Kelvo::Local {

struct EndpointCall;

/// Deals the raids a player is offered: more of them at higher player and VIP levels, each with one to three hero
/// slots whose restrictions some of the player's own heroes fit, a required power near what those heroes bring,
/// and rewards that grow with the raid's length. Started raids that are not claimed yet are kept, so that no hero
/// is left away on a raid that vanished.
class RaidDeal {
public:
    /// Replaces the raids of `record` that are not under way by a new set rolled from `seed`.
    static void Deal(EndpointCall& call, RaidDataRaw& record, uint32_t seed);
    /// How many raids the player is offered: the base three, one more for each "Levels" entry reached, and the
    /// VIP level's bonus raids.
    static int32_t RaidCount(EndpointCall& call);
};

}  // namespace Kelvo::Local
