/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "framework/gui/widgets/CoreAtlasChecker.h"

namespace Tarnwick::Core {

KELVO_REGISTER(CoreAtlasChecker);

}  // namespace Tarnwick::Core
