#pragma once
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace Engine {

/// The screen in pixels and the part of it that no notch, rounded corner or system bar covers. A desktop window
/// is safe everywhere; a device (or a test) reports its own safe area with `SetSafeArea`.
class Screen {
public:
    static int width();
    static int height();
    /// x and y of its lower-left corner from the screen's lower-left corner, width and height; the whole screen
    /// unless a safe area was reported.
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area) { s_SafeArea = area; }

private:
    static inline std::optional<Rect> s_SafeArea;
};

}  // namespace Engine
