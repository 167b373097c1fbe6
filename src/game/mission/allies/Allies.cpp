/*
 * Applies KELVO_REGISTER to the allied soldier and vehicle component types.
 */
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyVehicle.h"

namespace Kelvo {

KELVO_REGISTER(AllyCharacter);
KELVO_REGISTER(AllyVehicle);

}  // namespace Kelvo
