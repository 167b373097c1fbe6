#pragma once
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/scroll/GUIPooledLayout.h"

namespace Tarnwick::Core {

/// A pooled list of lines of equal cells: with `Vertical` it scrolls up and down and a line is a row whose entries
/// share the content's width; with `Horizontal` it scrolls sideways and a line is a column sharing its height.
class GUIPooledGrid : public GUIPooledLayout {
public:
    static void Describe(Engine::Type<GUIPooledGrid>& type) {
        type.Name("Tarnwick::Core::GUIPooledGrid")
            .Base<GUIPooledLayout>()
            .Field("centerPivot", &GUIPooledGrid::m_CenterPivot)
            .Field("arrangement", &GUIPooledGrid::m_Arrangement)
            .Field("maxGroupedItems", &GUIPooledGrid::m_MaxGroupedItems)
            .Field("itemWidth", &GUIPooledGrid::m_ItemWidth)
            .Field("itemHeight", &GUIPooledGrid::m_ItemHeight)
            .Field("topLeftOffset", &GUIPooledGrid::m_TopLeftOffset)
            .Field("bottomRightOffset", &GUIPooledGrid::m_BottomRightOffset);
    }

    /// The shape of a grid of lines: the scroll axis, entries per line (2 or more, else 1), the cell sizes and
    /// the space before the first line.
    struct Lines {
        bool vertical;
        int grouped;
        float itemWidth, itemHeight, topLeftOffset;
    };
    /// Sizes and places a rectangle in the cell of an index.
    static void PlaceInLine(Engine::RectTransform& item, int index, const Lines& lines);

    void Initialize(int count, PooledItem getter, FreeItem freer);
    /// Re-sizes the content for the current count, keeping its lower (or left) edge where it was, then a pass.
    void ForceResizeContent();
    /// Scrolls so that the line of an index starts the view, as far as the content allows, and rents its cells.
    void ScrollToIndex(int index);

    bool centerPivot() const { return m_CenterPivot; }
    GUIGrid::Arrangement arrangement() const { return m_Arrangement; }
    float itemWidth() const { return m_ItemWidth; }
    float itemHeight() const { return m_ItemHeight; }
    float topLeftOffset() const { return m_TopLeftOffset; }
    float bottomRightOffset() const { return m_BottomRightOffset; }
    void SetArrangement(GUIGrid::Arrangement arrangement) { m_Arrangement = arrangement; }
    void SetCenterPivot(bool center) { m_CenterPivot = center; }
    void SetMaxGroupedItems(int count) { m_MaxGroupedItems = count; }
    void SetRecordHeight(float height) { m_ItemHeight = height; }
    void SetRecordWidth(float width) { m_ItemWidth = width; }
    void SetTopLeftOffset(float offset) { m_TopLeftOffset = offset; }
    void SetBottomRightOffset(float offset) { m_BottomRightOffset = offset; }

protected:
    void InitializeSizes() override;
    void SetItemSizeAndPosition(Engine::RectTransform& item, int index) override;

private:
    int grouped() const { return m_MaxGroupedItems >= 2 ? m_MaxGroupedItems : 1; }
    Lines lines() const { return {vertical(), grouped(), m_ItemWidth, m_ItemHeight, m_TopLeftOffset}; }
    bool vertical() const { return m_Arrangement == GUIGrid::Arrangement::Vertical; }

    bool m_CenterPivot = false;
    GUIGrid::Arrangement m_Arrangement = GUIGrid::Arrangement::Horizontal;
    int m_MaxGroupedItems = 0;
    float m_ItemWidth = 200;
    float m_ItemHeight = 200;
    float m_TopLeftOffset = 0;
    float m_BottomRightOffset = 0;
};

}  // namespace Tarnwick::Core
