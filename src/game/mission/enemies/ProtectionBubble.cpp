/*
 * Registers the bubble component, whose behaviour is defined inline in its header.
 */
#include "game/mission/enemies/ProtectionBubble.h"

namespace Kelvo {

KELVO_REGISTER(ProtectionBubble);

}  // namespace Kelvo
