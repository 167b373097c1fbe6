#pragma once
#include "framework/gui/layout/GUIFastLayout.h"

namespace Tarnwick::Core {

/// Places the children in equal cells, filling a row left to right (or a column top to bottom) and wrapping
/// after `maxGroupedItems` of them.
class GUIGrid : public GUIFastLayout {
public:
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };

    static void Describe(Engine::Type<GUIGrid>& type) {
        type.Name("Tarnwick::Core::GUIGrid")
            .Base<GUIFastLayout>()
            .Field("arrangement", &GUIGrid::m_Arrangement)
            .Field("maxGroupedItems", &GUIGrid::m_MaxGroupedItems)
            .Field("stretchWidth", &GUIGrid::m_StretchWidth)
            .Field("itemWidth", &GUIGrid::m_ItemWidth)
            .Field("stretchHeight", &GUIGrid::m_StretchHeight)
            .Field("itemHeight", &GUIGrid::m_ItemHeight)
            .Field("useOnlyActiveObject", &GUIGrid::m_UseOnlyActiveObject);
    }

    Arrangement arrangement() const { return m_Arrangement; }
    int maxGroupedItems() const { return m_MaxGroupedItems; }
    float itemWidth() const { return m_ItemWidth; }
    float itemHeight() const { return m_ItemHeight; }
    void SetArrangement(Arrangement arrangement) { m_Arrangement = arrangement; }
    void SetUseOnlyActiveObject(bool only) { m_UseOnlyActiveObject = only; }
    void SetStretch(bool width, bool height) {
        m_StretchWidth = width;
        m_StretchHeight = height;
    }

    /// Children per line and, when above 0, the cell's width or height (which then no longer stretches). Callers
    /// set `repositionNow` afterwards.
    void SetUpGrid(int groupedItems, float width = 0, float height = 0);

protected:
    void RepositionItems(const std::vector<Engine::Ref<Engine::RectTransform>>& items) override;
    void InitializeLayout() override;

private:
    Arrangement m_Arrangement = Arrangement::Horizontal;
    int m_MaxGroupedItems = 0;
    bool m_StretchWidth = false;
    float m_ItemWidth = 200;
    bool m_StretchHeight = false;
    float m_ItemHeight = 200;
    bool m_UseOnlyActiveObject = false;
};

void Describe(Engine::EnumType<GUIGrid::Arrangement>& type);

}  // namespace Tarnwick::Core
