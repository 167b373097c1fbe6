/*
 * Computes equal cells and puts each child on the centre point of one through the base's
 * `PlaceAt`. The cell size is either fixed by `SetUpGrid` or read from the container in
 * `InitializeLayout`, which has to run before `RepositionItems` for a stretched axis.
 */
#include "framework/gui/layout/GUIGrid.h"

#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {
using Engine::RectTransform;
using Engine::Ref;

KELVO_REGISTER(GUIGrid);

void Describe(Engine::EnumType<GUIGrid::Arrangement>& type) {
    type.Value("Horizontal", GUIGrid::Arrangement::Horizontal).Value("Vertical", GUIGrid::Arrangement::Vertical);
}

void GUIGrid::SetUpGrid(int groupedItems, float width, float height) {
    m_MaxGroupedItems = groupedItems;
    if (width > 0) {
        m_ItemWidth = width;
        m_StretchWidth = false;
    }
    if (height > 0) {
        m_ItemHeight = height;
        m_StretchHeight = false;
    }
}

void GUIGrid::InitializeLayout() {
    Ref<RectTransform> container = GetComponent<RectTransform>();
    if (!container) return;
    const Engine::Vector2 size = container->size();
    if (m_StretchWidth) m_ItemWidth = size.x;
    if (m_StretchHeight) m_ItemHeight = size.y;
}

void GUIGrid::RepositionItems(const std::vector<Ref<RectTransform>>& items) {
    int along = 0;
    int line = 0;
    for (const Ref<RectTransform>& item : items) {
        // A skipped child takes no cell, so the next one closes the gap.
        if (m_UseOnlyActiveObject && !item->gameObject().activeSelf()) continue;
        const bool rows = m_Arrangement == Arrangement::Horizontal;
        const int column = rows ? along : line;
        const int row = rows ? line : along;
        PlaceAt(*item, {m_ItemWidth * (column + 0.5f), -m_ItemHeight * (row + 0.5f)}, m_Size);
        if (m_MaxGroupedItems < 1 || along + 1 < m_MaxGroupedItems) {
            ++along;
        } else {
            along = 0;
            ++line;
        }
    }
}

}  // namespace Tarnwick::Core
