/*
 * Registers the spawn data component, whose assignment currently does nothing.
 */
#include "game/mission/enemies/behaviours/SpawnDataAssigner.h"

namespace Kelvo {

KELVO_REGISTER(SpawnDataAssigner);

}  // namespace Kelvo
