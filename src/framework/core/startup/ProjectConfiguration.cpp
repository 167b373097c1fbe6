/*
 * Registers ProjectConfiguration through the engine macro; the class itself is in the header.
 */
#include "framework/core/startup/ProjectConfiguration.h"

namespace Tarnwick::Core {
KELVO_REGISTER(ProjectConfiguration);
}
