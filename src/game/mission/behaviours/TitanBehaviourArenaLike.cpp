/*
 * Registers TitanBehaviourArenaLike through KELVO_REGISTER and defines nothing else.
 */
#include "game/mission/behaviours/TitanBehaviourArenaLike.h"

namespace Kelvo {

KELVO_REGISTER(TitanBehaviourArenaLike);

}  // namespace Kelvo
