/*
 * Holds just the registration of a type defined inline in its header.
 */
#include "game/mission/enemies/ZombieEffectReferences.h"

namespace Kelvo {

KELVO_REGISTER(ZombieEffectReferences);

}  // namespace Kelvo
