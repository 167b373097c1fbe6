/*
 * Registers both rank look types, the shared base included.
 */
#include "game/modes/arena/ArenaRankVisualDefinition.h"

namespace Kelvo {

KELVO_REGISTER(RankVisualDefinition);
KELVO_REGISTER(ArenaRankVisualDefinition);

}  // namespace Kelvo
