/*
 * Lays out the children in two passes: the first finds the widest child of each column and the
 * tallest of each row, the second walks the cells with a running corner `x`, `y` and centres each
 * child through `PlaceAt`. Both passes must map child `i` to the same column `i % columns` and row
 * `i / columns`.
 */
#include "framework/gui/layout/GUITable.h"

#include <algorithm>

namespace Tarnwick::Core {
using Engine::RectTransform;
using Engine::Ref;

KELVO_REGISTER(GUITable);

void Describe(Engine::EnumType<GUITable::Direction>& type) {
    type.Value("Down", GUITable::Direction::Down).Value("Up", GUITable::Direction::Up);
}

void GUITable::RepositionItems(const std::vector<Ref<RectTransform>>& items) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    const int columns = m_Columns >= 1 ? std::min(m_Columns, count) : 1;
    // Rounded up, so that a partly filled last row counts: 7 children in 3 columns give (7 + 2) /
    // 3 = 3 rows.
    const int rows = m_Columns >= 1 ? (count + m_Columns - 1) / m_Columns : count;
    std::vector<float> widths(static_cast<size_t>(columns), 0.0f);
    std::vector<float> heights(static_cast<size_t>(rows), 0.0f);
    for (int i = 0; i < count; ++i) {
        const Engine::Vector2 size = items[static_cast<size_t>(i)]->size();
        float& width = widths[static_cast<size_t>(i % columns)];
        float& height = heights[static_cast<size_t>(i / columns)];
        width = std::max(width, size.x);
        height = std::max(height, size.y);
    }
    const float sign = m_Direction == Direction::Down ? -1.0f : 1.0f;
    float x = 0;
    float y = 0;
    int k = 0;
    for (int i = 0; i < count; ++i) {
        const float width = widths[static_cast<size_t>(i % columns)];
        const float height = heights[static_cast<size_t>(i / columns)];
        // Column widths 100 and 50 with padding 10 give centres at 50 and 110 + 25 = 135.
        PlaceAt(*items[static_cast<size_t>(i)], {x + width / 2, y + sign * height / 2}, m_Size);
        if (++k < columns) {
            x += width + m_Padding.x;
        } else {
            k = 0;
            x = 0;
            y += sign * (height + m_Padding.y);
        }
    }
}

}  // namespace Tarnwick::Core
