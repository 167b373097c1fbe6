/*
 * Registers the component type, whose whole definition stands in the header.
 */
#include "game/menu/widgets/GUIHotFixiOSResolution.h"

namespace Kelvo {

KELVO_REGISTER(GUIHotFixiOSResolution);

}  // namespace Kelvo
