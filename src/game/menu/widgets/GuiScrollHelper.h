#pragma once

namespace Kelvo {

/// Scroll offsets that bring a place of a list into view.
class GuiScrollHelper {
public:
    /// The offset that centres `offset` in a view of height `view` over content of height `content`, kept within
    /// the content; 0 when the content is no taller than the view, which then needs no scrolling.
    static float GetYSimple(float offset, float content, float view);
    /// The offset that centres the fraction `progress` of the content on the screen, shifted by the content's pivot.
    static float GetY(float progress, float content, float screen, float contentPivot);
};

}  // namespace Kelvo
