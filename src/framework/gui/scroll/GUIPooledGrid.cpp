/*
 * Supplies the geometry of a pooled list made of equal lines: the content's length, the cell of an
 * index, and the scroll position that brings a line into view. Index / grouped gives the line and
 * index % grouped the place within it, and both scroll directions build on that.
 */
#include "framework/gui/scroll/GUIPooledGrid.h"

#include <algorithm>

namespace Tarnwick::Core {
using Engine::RectTransform;
using Engine::Vector2;

KELVO_REGISTER(GUIPooledGrid);

void GUIPooledGrid::Initialize(int count, PooledItem getter, FreeItem freer) {
    // Emptying comes before the new count and callbacks are stored, and those must be in place
    // when the base Initialize runs.
    MakeEmpty();
    m_NumberOfItems = count;
    m_GetItem = std::move(getter);
    m_FreeItem = std::move(freer);
    GUIPooledLayout::Initialize();
}

void GUIPooledGrid::InitializeSizes() {
    // Rounds up so that a partly filled line gets full length: 7 items at 3 per line give (7 + 2)
    // / 3 = 3 lines.
    const int lines = (m_NumberOfItems + grouped() - 1) / grouped();
    const float line = vertical() ? m_ItemHeight : m_ItemWidth;
    SetContentLength(rectTransform(), vertical(),
                     m_TopLeftOffset + static_cast<float>(lines) * line + m_BottomRightOffset, m_CenterPivot);
}

void GUIPooledGrid::ScrollToIndex(int index) {
    if (!scrollView() || index < 0 || index >= m_NumberOfItems) return;
    const int axis = vertical() ? 1 : 0;
    const float content = rectTransform().rect().size()[axis];
    const float room = content - scrollView()->viewport().rect().size()[axis];
    if (room > 0) {
        const float line = vertical() ? m_ItemHeight : m_ItemWidth;
        const float start =
            std::clamp((m_TopLeftOffset + static_cast<float>(index / grouped()) * line) / room, 0.0f, 1.0f);
        // A vertical list starts at its top, where the normalised position is 1.
        Vector2 position = scrollView()->normalizedPosition();
        position[axis] = vertical() ? 1 - start : start;
        scrollView()->SetNormalizedPosition(position);
    }
    ForceChangePosition();
}

void GUIPooledGrid::SetItemSizeAndPosition(RectTransform& item, int index) { PlaceInLine(item, index, lines()); }

void GUIPooledGrid::PlaceInLine(RectTransform& item, int index, const Lines& lines) {
    const int g = lines.grouped;
    const float line = static_cast<float>(index / g);
    const float at = static_cast<float>(index % g);
    const float f = 1.0f / static_cast<float>(g);
    auto clamp = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    if (lines.vertical) {
        item.SetAnchors({clamp(f * at), 1}, {clamp(f * at + f), 1});
        const float top = -(lines.topLeftOffset + lines.itemHeight * line);
        item.SetOffsetMin({0, top - lines.itemHeight});
        item.SetOffsetMax({0, top});
    } else {
        // Places count from the top down, so place 0 touches the upper edge, where anchors are 1.
        const float high = clamp(f * (static_cast<float>(g) - at));
        item.SetAnchors({0, clamp(high - f)}, {0, high});
        const float left = lines.topLeftOffset + lines.itemWidth * line;
        item.SetOffsetMin({left, 0});
        item.SetOffsetMax({left + lines.itemWidth, 0});
    }
}

void GUIPooledGrid::ForceResizeContent() {
    if (m_NumberOfItems == 0) return;
    const Vector2 before = rectTransform().offsetMin();
    InitializeSizes();
    // Moving both offsets by the same amount keeps the new length. If the lower edge went from
    // -500 to -700, the shift is 200 and both edges rise by 200.
    const Vector2 shift = before - rectTransform().offsetMin();
    const Vector2 along = vertical() ? Vector2(0, shift.y) : Vector2(shift.x, 0);
    rectTransform().SetOffsetMin(rectTransform().offsetMin() + along);
    rectTransform().SetOffsetMax(rectTransform().offsetMax() + along);
    ForceChangePosition();
}

}  // namespace Tarnwick::Core
