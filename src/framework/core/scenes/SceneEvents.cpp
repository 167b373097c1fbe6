/*
 * Hands the scene events' base class to the registration macro.
 */
#include "framework/core/scenes/SceneEvents.h"

namespace Tarnwick::Core {
KELVO_REGISTER(SceneEvent);
}
