/*
 * Lays out a pooled list along one axis from sizes its caller supplies. Initialize stores the
 * callbacks and starts the base class, which calls back into InitializeSizes to walk the entries
 * once and record where each begins; later passes only read those records.
 */
#include "framework/gui/scroll/GUIPooledTable.h"

namespace Tarnwick::Core {
using Engine::RectTransform;
using Engine::Vector2;

KELVO_REGISTER(GUIPooledTable);

void Describe(Engine::EnumType<GUIPooledTable::Direction>& type) {
    type.Value("Down", GUIPooledTable::Direction::Down).Value("Right", GUIPooledTable::Direction::Right);
}

void GUIPooledTable::Initialize(int count, PooledItem getter, FreeItem freer, ItemSize getSize) {
    // Has to come first, because it resets the count and callbacks that the next lines set.
    MakeEmpty();
    m_NumberOfItems = count;
    m_GetItem = std::move(getter);
    m_FreeItem = std::move(freer);
    m_GetSize = std::move(getSize);
    GUIPooledLayout::Initialize();
}

void GUIPooledTable::MakeEmpty() {
    m_ItemsPositions.clear();
    m_ItemsSizes.clear();
    GUIPooledLayout::MakeEmpty();
    m_GetSize = nullptr;
}

void GUIPooledTable::InitializeSizes() {
    m_ItemsPositions.clear();
    m_ItemsSizes.clear();
    const float sign = down() ? -1.0f : 1.0f;
    const float itemPadding = down() ? m_ItemPadding.y : m_ItemPadding.x;
    const float tablePadding = down() ? m_TablePadding.y : m_TablePadding.x;
    float c = sign * tablePadding;
    // Going down with table padding 10, item padding 2 and heights 30 and 50, the entries start at
    // -12 and -46 and c ends at -108. Item padding counts on both sides of an entry, so neighbours
    // lie 4 apart.
    for (int i = 0; i < m_NumberOfItems; ++i) {
        c += sign * itemPadding;
        m_ItemsPositions.push_back(down() ? Vector2(0, c) : Vector2(c, 0));
        const Vector2 size = m_GetSize ? m_GetSize(i) : Vector2(0, 0);
        m_ItemsSizes.push_back(size);
        c += sign * ((down() ? size.y : size.x) + itemPadding);
    }
    c += sign * tablePadding;
    SetContentLength(rectTransform(), down(), c, m_CenterPivot);
}

void GUIPooledTable::SetItemSizeAndPosition(RectTransform& item, int index) {
    const Vector2 size = m_ItemsSizes.at(static_cast<size_t>(index));
    const Vector2 at = m_ItemsPositions.at(static_cast<size_t>(index));
    // An entry 100 by 30 at -12 gets offsets (-50, -42) and (50, -12), centred on the top-middle
    // anchor.
    if (down()) {
        item.SetAnchors({0.5f, 1}, {0.5f, 1});
        item.SetOffsetMin({-size.x / 2, at.y - size.y});
        item.SetOffsetMax({size.x / 2, at.y});
    } else {
        item.SetAnchors({0, 0.5f}, {0, 0.5f});
        item.SetOffsetMin({at.x, -size.y / 2});
        item.SetOffsetMax({at.x + size.x, size.y / 2});
    }
}

}  // namespace Tarnwick::Core
