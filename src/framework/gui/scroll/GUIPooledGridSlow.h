/*
 * Declares a pooled grid that is configured first and filled afterwards. SetUp and SetSpacers only
 * store settings; Initialize turns them into placeholders, content size and a scroll listener, and
 * MakeEmpty undoes that while keeping the settings. Call both setters before Initialize, because
 * changed settings do not move placeholders that already exist.
 */
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "framework/gui/scroll/GUIPooledGrid.h"

namespace Tarnwick::Core {

/// The older pooled grid: it makes an empty placeholder for every index, with spacer objects before the first
/// and after the last line, and hangs each visible entry under its placeholder. The entries it hands back are not
/// deactivated, and those it rents are not activated.
class GUIPooledGridSlow : public Engine::Component {
public:
    static void Describe(Engine::Type<GUIPooledGridSlow>& type) {
        type.Name("Tarnwick::Core::GUIPooledGridSlow")
            .Base<Engine::Component>()
            .Field("scrollview", &GUIPooledGridSlow::m_Scrollview)
            .Field("arrangement", &GUIPooledGridSlow::m_Arrangement)
            .Field("maxGroupedItems", &GUIPooledGridSlow::m_MaxGroupedItems)
            .Field("itemWidth", &GUIPooledGridSlow::m_ItemWidth)
            .Field("itemHeight", &GUIPooledGridSlow::m_ItemHeight)
            .Field("itemStretch", &GUIPooledGridSlow::m_ItemStretch)
            .Field("topLeftPadding", &GUIPooledGridSlow::m_TopLeftPadding)
            .Field("bottomRightPadding", &GUIPooledGridSlow::m_BottomRightPadding)
            .Field("topLeftOffset", &GUIPooledGridSlow::m_TopLeftOffset)
            .Field("bottomRightOffset", &GUIPooledGridSlow::m_BottomRightOffset);
    }

    // May be called again to start over with a new count. Both callbacks are kept until MakeEmpty,
    // so whatever they capture must live that long.
    void Initialize(int count, GUIPooledLayout::PooledItem getter, GUIPooledLayout::FreeItem freeAction);
    void MakeEmpty();
    Engine::Ref<Engine::GameObject> GetItemOnIndex(int index) const;

    // Only the item size along the scroll axis counts: a vertical grid uses `itemSize.y` and
    // shares the content's width among the entries of a line. A `grouped` below 2 means one entry
    // per line.
    void SetUp(Engine::Ref<Engine::ScrollRect> scrollView, GUIGrid::Arrangement arrangement, int grouped,
               Engine::Vector2 itemSize, bool stretch) {
        m_Scrollview = std::move(scrollView);
        m_Arrangement = arrangement;
        m_MaxGroupedItems = grouped;
        m_ItemWidth = itemSize.x;
        m_ItemHeight = itemSize.y;
        m_ItemStretch = stretch;
    }
    // Either object may be none; its offset still adds to the content's length and, for the
    // leading one, still pushes the lines along.
    void SetSpacers(Engine::Ref<Engine::GameObject> topLeft, float topLeftOffset,
                    Engine::Ref<Engine::GameObject> bottomRight, float bottomRightOffset) {
        m_TopLeftPadding = std::move(topLeft);
        m_TopLeftOffset = topLeftOffset;
        m_BottomRightPadding = std::move(bottomRight);
        m_BottomRightOffset = bottomRightOffset;
    }

private:
    bool vertical() const { return m_Arrangement == GUIGrid::Arrangement::Vertical; }
    // Gives `grouped` as at least 1, which lineCount and the placing of cells rely on when
    // dividing.
    GUIPooledGrid::Lines lines() const;
    int lineCount() const;
    void SizeContent(Engine::RectTransform& content);
    void PlaceSpacer(const Engine::Ref<Engine::GameObject>& spacer, float at, float size) const;
    // One pass over all indices, so its cost grows with the item count and not just with what is
    // visible.
    void ChangedPosition();

    Engine::Ref<Engine::ScrollRect> m_Scrollview;
    GUIGrid::Arrangement m_Arrangement = GUIGrid::Arrangement::Horizontal;
    int m_MaxGroupedItems = 0;
    float m_ItemWidth = 200;
    float m_ItemHeight = 200;
    bool m_ItemStretch = false;
    Engine::Ref<Engine::GameObject> m_TopLeftPadding;
    Engine::Ref<Engine::GameObject> m_BottomRightPadding;
    float m_TopLeftOffset = 0;
    float m_BottomRightOffset = 0;
    // Removes the scroll listener, which captures `this`, when disposed by MakeEmpty.
    Engine::Disposable m_Subscription;
    int m_NumberOfItems = 0;
    // One slot per index, filled only while its entry is rented.
    std::vector<Engine::Ref<Engine::GameObject>> m_Items;
    std::vector<Engine::Ref<Engine::RectTransform>> m_ItemParents;
    // Both callbacks are empty before Initialize and after MakeEmpty, so they are tested before
    // each use.
    GUIPooledLayout::PooledItem GetItem;
    GUIPooledLayout::FreeItem FreeItem;
};

}  // namespace Tarnwick::Core
