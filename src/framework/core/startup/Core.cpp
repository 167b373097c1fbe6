/*
 * Registers Core through the engine macro; its code is all in the header.
 */
#include "framework/core/startup/Core.h"

namespace Tarnwick::Core {
KELVO_REGISTER(Core);
}
