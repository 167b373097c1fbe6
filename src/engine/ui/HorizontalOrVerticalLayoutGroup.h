#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children in one row or one column with spacing between them. Along the main axis each child gets its
/// minimum, then up to its preferred size as room allows, then a share of what is left by its flexible size;
/// across it, the group's inner size within its own limits. Where the group does not control a child's size,
/// the child keeps its own and is aligned within its cell. Force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<HorizontalOrVerticalLayoutGroup>& type) {
        type.Name("Engine::HorizontalOrVerticalLayoutGroup")
            .Base<LayoutGroup>()
            .Field("spacing", &HorizontalOrVerticalLayoutGroup::m_Spacing)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::m_ControlWidth)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::m_ControlHeight)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_ExpandWidth)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_ExpandHeight);
    }

    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    void SetChildControlSize(int axis, bool on);
    void SetChildForceExpand(int axis, bool on);

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? m_ControlWidth : m_ControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? m_ExpandWidth : m_ExpandHeight; }
    bool IsAcross(int axis) const { return (axis == 1) != m_Vertical; }

    bool m_Vertical;
    float m_Spacing = 0;
    bool m_ControlWidth = true;
    bool m_ControlHeight = true;
    bool m_ExpandWidth = true;
    bool m_ExpandHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Type<HorizontalLayoutGroup>& type) {
        type.Name("Engine::HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Type<VerticalLayoutGroup>& type) {
        type.Name("Engine::VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
