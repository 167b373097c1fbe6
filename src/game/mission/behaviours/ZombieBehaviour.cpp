/*
 * Registers ZombieBehaviourResources and ZombieBehaviour, whose methods are inline in the header.
 */
#include "game/mission/behaviours/ZombieBehaviour.h"

namespace Kelvo {

KELVO_REGISTER(ZombieBehaviourResources);
KELVO_REGISTER(ZombieBehaviour);

}  // namespace Kelvo
