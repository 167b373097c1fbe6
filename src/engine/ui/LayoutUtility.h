#pragma once

namespace Engine {

class RectTransform;

/// The sizes an object asks of a layout, gathered from its components that describe themselves.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    /// Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace Engine
