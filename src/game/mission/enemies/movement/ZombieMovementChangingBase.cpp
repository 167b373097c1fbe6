/*
 * Registers three movement types whose behaviour comes entirely from their base classes.
 */
#include "game/mission/enemies/movement/ZombieMovementChangingBase.h"

namespace Kelvo {

KELVO_REGISTER(ZombieMovementChangingBase);
KELVO_REGISTER(ZombieMovementCharger);
KELVO_REGISTER(ZombieMovementLanding);

}  // namespace Kelvo
