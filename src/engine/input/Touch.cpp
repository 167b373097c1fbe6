/*
 * Fills the engine's type description with the values of TouchPhase.
 */
#include "engine/input/Touch.h"

#include "engine/core/Type.h"

namespace Engine {

void Describe(EnumType<TouchPhase>& type) {
    KELVO_ENUM_VALUES(type, TouchPhase, Began, Moved, Stationary, Ended, Canceled);
}

}  // namespace Engine
