/*
 * Registers the overlay's settings component, whose fields and accessors are in the header.
 */
#include "framework/core/performance/GuiFpsDisplay.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GuiFpsDisplay);

}  // namespace Tarnwick::Core
