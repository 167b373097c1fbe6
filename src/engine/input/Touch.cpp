#include "engine/input/Touch.h"

#include "engine/core/Type.h"

namespace Engine {

void Describe(EnumType<TouchPhase>& type) {
    type.Value("Began", TouchPhase::Began)
        .Value("Moved", TouchPhase::Moved)
        .Value("Stationary", TouchPhase::Stationary)
        .Value("Ended", TouchPhase::Ended)
        .Value("Canceled", TouchPhase::Canceled);
}

}  // namespace Engine
