/*
 * Registers the overlay's type; its behaviour is inline in the header.
 */
#include "game/menu/shell/ChatStateOverlay.h"

namespace Kelvo {

KELVO_REGISTER(ChatStateOverlay);

}  // namespace Kelvo
