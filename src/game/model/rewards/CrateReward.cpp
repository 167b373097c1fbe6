/*
 * Registers the crate reward type, whose members are defined in its header.
 */
#include "game/model/rewards/CrateReward.h"

KELVO_REGISTER(Kelvo::CrateReward);
