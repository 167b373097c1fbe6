#pragma once
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace Engine {

/// The screen in pixels and the part of it that no notch, rounded corner or system bar covers. A desktop window
/// is safe everywhere; a device (or a test) reports its own safe area with `SetSafeArea`, or the insets its bars
/// take from each edge with `SetSafeInsets`, which keep their size as the window's size changes.
class Screen {
public:
    static int width();
    static int height();
    /// x and y of its lower-left corner from the screen's lower-left corner, width and height; the whole screen
    /// unless a safe area or insets were reported. Insets wider than the screen leave an empty area at its centre.
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area) { s_SafeArea = area; }
    /// Pixels covered from the left, bottom, right and top edges; all zero for none.
    static void SetSafeInsets(const Vector4& insets) { s_SafeInsets = insets; }
    /// Left, bottom, right and top, in screen pixels.
    static const Vector4& safeInsets() { return s_SafeInsets; }

private:
    static inline std::optional<Rect> s_SafeArea;
    static inline Vector4 s_SafeInsets{0};
};

}  // namespace Engine
