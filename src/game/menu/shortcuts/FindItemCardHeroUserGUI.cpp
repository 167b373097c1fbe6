/*
 * Registers the type of the hero button whose code is in the header.
 */
#include "game/menu/shortcuts/FindItemCardHeroUserGUI.h"

namespace Kelvo {

KELVO_REGISTER(FindItemCardHeroUserGUI);

}  // namespace Kelvo
