/*
 * Registers the indicator component; its description and behaviour are in the header.
 */
#include "game/mission/hud/DestroyableObjectSecondaryIndicator.h"

namespace Kelvo {

KELVO_REGISTER(DestroyableObjectSecondaryIndicator);

}  // namespace Kelvo
