/*
 * Registers the eating support, whose whole behaviour, a flag, is in the header.
 */
#include "game/mission/enemies/animation/EatingAnimationSupport.h"

namespace Kelvo {

KELVO_REGISTER(EatingAnimationSupport);

}  // namespace Kelvo
