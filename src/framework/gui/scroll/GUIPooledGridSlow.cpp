/*
 * Builds a fixed placeholder for each index up front, then rents entries only for placeholders
 * that overlap the viewport. Scrolling calls ChangedPosition, which hands back entries that left
 * the view before renting new ones. m_Items and m_ItemParents run in parallel by index, and an
 * empty slot in m_Items means that nothing is rented there.
 */
#include "framework/gui/scroll/GUIPooledGridSlow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/gui/scroll/ScrollViewport.h"

namespace Tarnwick::Core {
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Ref;

KELVO_REGISTER(GUIPooledGridSlow);

GUIPooledGrid::Lines GUIPooledGridSlow::lines() const {
    return {vertical(), m_MaxGroupedItems >= 2 ? m_MaxGroupedItems : 1, m_ItemWidth, m_ItemHeight, m_TopLeftOffset};
}

int GUIPooledGridSlow::lineCount() const {
    const int g = lines().grouped;
    return (m_NumberOfItems + g - 1) / g;
}

void GUIPooledGridSlow::Initialize(int count, GUIPooledLayout::PooledItem getter,
                                   GUIPooledLayout::FreeItem freeAction) {
    // Runs before the new callbacks are stored, so old entries go back through the FreeItem they
    // came with and the old scroll listener is removed. It also precedes the rectangle check, so a
    // failed call leaves the grid empty.
    MakeEmpty();
    Ref<RectTransform> content = GetComponent<RectTransform>();
    if (!content) {
        Engine::Log::Error("{}: the pooled grid must have a UI rectangle", gameObject().name());
        return;
    }
    m_NumberOfItems = count;
    GetItem = std::move(getter);
    FreeItem = std::move(freeAction);
    // The count must not be negative, since the cast would turn it into a huge size.
    m_Items.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Ref<GameObject> holder = GameObject::Create(fmt::format("Item {:02}", i), &transform());
        Ref<RectTransform> rect = RectTransform::Of(*holder);
        holder->transform().SetLocalScale({1, 1, 1});
        GUIPooledGrid::PlaceInLine(*rect, i, lines());
        m_ItemParents.push_back(std::move(rect));
    }
    SizeContent(*content);
    if (m_Scrollview) {
        m_Scrollview->onValueChanged.Add(this, [this](Engine::Vector2) { ChangedPosition(); });
        // A scroll view destroyed first has let go of its listeners with the rest of it.
        Engine::Weak<Engine::ScrollRect> scroll(m_Scrollview);
        m_Subscription = Engine::Disposable([this, scroll] {
            if (auto view = scroll.Lock()) view->onValueChanged.RemoveAll(this);
        });
    }
    // Fills the initial view without waiting for a scroll. With no scroll view the call returns at
    // once and nothing is rented.
    ChangedPosition();
}

void GUIPooledGridSlow::MakeEmpty() {
    // Entries hang under the placeholders, so they are handed back before those are destroyed.
    if (FreeItem)
        for (const Ref<GameObject>& item : m_Items)
            if (item) FreeItem(item);
    m_Items.clear();
    for (auto parent = m_ItemParents.rbegin(); parent != m_ItemParents.rend(); ++parent)
        if (*parent) Engine::Destroy((*parent)->gameObject());
    m_ItemParents.clear();
    // Set to zero before SizeContent, which then shrinks the content to the two offsets alone.
    m_NumberOfItems = 0;
    if (Ref<RectTransform> content = GetComponent<RectTransform>()) SizeContent(*content);
    m_Subscription.Dispose();
    GetItem = nullptr;
    FreeItem = nullptr;
}

Ref<GameObject> GUIPooledGridSlow::GetItemOnIndex(int index) const {
    // An index in range can still give none, when its entry is out of view.
    if (index < 0 || index >= m_NumberOfItems || index >= static_cast<int>(m_Items.size())) return {};
    return m_Items[static_cast<size_t>(index)];
}

void GUIPooledGridSlow::SizeContent(RectTransform& content) {
    const float line = vertical() ? m_ItemHeight : m_ItemWidth;
    // With 7 items at 3 per line, height 100 and offsets 10 and 20, the lines take 300 and the
    // content 330. The trailing spacer of a vertical grid then starts at -310.
    const float lines = static_cast<float>(lineCount()) * line;
    content.SetPivot({0.5f, 0.5f});
    GUIPooledLayout::SetContentLength(content, vertical(), m_TopLeftOffset + lines + m_BottomRightOffset, false);
    PlaceSpacer(m_TopLeftPadding, 0, m_TopLeftOffset);
    // The trailing spacer starts where the lines end, counted along the axis: down for a vertical grid.
    const float end = m_TopLeftOffset + lines;
    PlaceSpacer(m_BottomRightPadding, vertical() ? -end : end, m_BottomRightOffset);
}

void GUIPooledGridSlow::PlaceSpacer(const Ref<GameObject>& spacer, float at, float size) const {
    if (!spacer) return;
    Ref<RectTransform> rect = spacer->GetComponent<RectTransform>();
    if (!rect) return;
    if (vertical()) {
        rect->SetAnchors({0, 1}, {1, 1});
        // `at` is the edge nearer the start of the list. Down is negative here, so the spacer
        // extends from `at` to `at - size`; the horizontal case adds the size instead.
        rect->SetOffsetMin({0, at - size});
        rect->SetOffsetMax({0, at});
    } else {
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetOffsetMin({at, 0});
        rect->SetOffsetMax({at + size, 0});
    }
    spacer->transform().SetLocalScale({1, 1, 1});
}

void GUIPooledGridSlow::ChangedPosition() {
    if (!m_Scrollview) return;
    const std::array<Engine::Vector3, 4> view = ScrollViewport(*m_Scrollview).GetWorldCorners();
    const size_t count = std::min(m_Items.size(), m_ItemParents.size());
    std::vector<bool> visible(count);
    // Visibility is settled for all placeholders before any callback runs, so both loops below
    // work from the same picture.
    for (size_t i = 0; i < count; ++i) visible[i] = CornersOverlap(m_ItemParents[i]->GetWorldCorners(), view);
    // Freeing in a separate loop first lets the getter reuse those entries within this pass.
    for (size_t i = 0; i < count; ++i) {
        if (!m_Items[i] || visible[i]) continue;
        Ref<GameObject> item = std::move(m_Items[i]);
        // The slot is empty before FreeItem runs, so GetItemOnIndex cannot return an entry being
        // handed back.
        m_Items[i] = {};
        if (FreeItem) FreeItem(item);
    }
    for (size_t i = 0; i < count; ++i) {
        if (m_Items[i] || !visible[i] || !GetItem) continue;
        Ref<GameObject> item = GetItem(static_cast<int>(i));
        // The slot stays empty, so the next pass asks the getter again.
        if (!item) continue;
        item->transform().SetParent(&m_ItemParents[i]->transform(), true);
        if (Ref<RectTransform> rect = item->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({1, 1});
            // Anchors from 0 to 1 with zero offsets make the entry fill its placeholder, replacing
            // the position set above.
            if (m_ItemStretch) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetOffsetMin({0, 0});
                rect->SetOffsetMax({0, 0});
            }
        }
        item->transform().SetLocalScale({1, 1, 1});
        m_Items[i] = std::move(item);
    }
}

}  // namespace Tarnwick::Core
