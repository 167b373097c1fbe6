/*
 * Registers the component, whose drag handler is deliberately empty.
 */
#include "framework/gui/widgets/GUISwipeSurface.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUISwipeSurface);

}  // namespace Tarnwick::Core
