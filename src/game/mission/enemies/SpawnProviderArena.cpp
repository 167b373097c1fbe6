/*
 * Registers the arena's spawn provider; the class keeps its members in the header.
 */
#include "game/mission/enemies/SpawnProviderArena.h"

namespace Kelvo {

KELVO_REGISTER(SpawnProviderArena);

}  // namespace Kelvo
