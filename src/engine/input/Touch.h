#pragma once
#include "engine/core/Math.h"

namespace Engine {

template <class E>
class EnumType;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };
void Describe(EnumType<TouchPhase>& type);

/// One finger (or the held mouse, finger 0) as seen in this frame. Positions are pixels, origin bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
