/*
 * Registers the shoot-off part and the component listing such parts.
 */
#include "game/mission/enemies/EnemyDestroyableBodyPart.h"

namespace Kelvo {

KELVO_REGISTER(EnemyDestroyableBodyPart);
KELVO_REGISTER(ZombieDestroyableBodyPartManager);

}  // namespace Kelvo
