#pragma once
#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the held mouse, finger 0) as seen in this frame. Positions are pixels, origin bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
