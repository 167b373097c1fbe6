/*
 * Registers the two riot behaviours, which so far run entirely on the base behaviour.
 */
#include "game/mission/enemies/behaviours/EliteRiotBehaviour.h"

namespace Kelvo {

KELVO_REGISTER(EliteRiotBehaviour);
KELVO_REGISTER(EliteRiotBossBehaviour);

}  // namespace Kelvo
