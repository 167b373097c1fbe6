/*
 * Registers the titan behaviour, whose indicator reference starts out empty.
 */
#include "game/mission/enemies/behaviours/TitanBehaviourArenaLike.h"

namespace Kelvo {

KELVO_REGISTER(TitanBehaviourArenaLike);

}  // namespace Kelvo
