#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class RectTransform;

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
void Describe(EnumType<TextAnchor>& type);

/// The common part of the layout groups: the children it arranges (active ones not told to be ignored),
/// padding (left, right, top, bottom), the alignment of the children as a block, and the sizes it asks of its own
/// parent. Children are placed from the top left; their anchors are set to the corner they are measured from.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    static void Describe(Type<LayoutGroup>& type) {
        type.Name("Engine::LayoutGroup")
            .Base<Component>()
            .Field("padding", &LayoutGroup::m_Padding)
            .Field("childAlignment", &LayoutGroup::m_ChildAlignment);
    }

    /// Left, right, top, bottom.
    const Vector4& padding() const { return m_Padding; }
    void SetPadding(const Vector4& padding);
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInput(int axis) override;
    float minSize(int axis) const override { return m_Totals[axis].x; }
    float preferredSize(int axis) const override { return m_Totals[axis].y; }
    float flexibleSize(int axis) const override { return m_Totals[axis].z; }

    /// Lays this group out again at the next layout pass.
    void SetDirty();
    /// Marks the groups whose set of active children changed since they were laid out.
    static void NoticeChildrenChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<RectTransform*>& children() const { return m_Children; }
    RectTransform& rect() const;
    float PaddingAlong(int axis) const { return axis == 0 ? m_Padding.x + m_Padding.y : m_Padding.z + m_Padding.w; }
    float PaddingStart(int axis) const { return axis == 0 ? m_Padding.x : m_Padding.z; }
    /// The child alignment as a fraction along an axis: 0 left or top, 1 right or bottom.
    float AlignmentAlong(int axis) const;
    /// Where a block of a given size starts, from the left or the top, after padding and alignment.
    float StartOffset(int axis, float requiredSpace) const;
    void SetTotals(int axis, float min, float preferred, float flexible) {
        m_Totals[axis] = {min, preferred, flexible};
    }
    /// Places a child `position` from the left or top edge, sized along the axis or keeping its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    int CountActiveChildren() const;

    Vector4 m_Padding{0};
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_Children;
    Vector3 m_Totals[2]{};
    int m_SeenChildren = -1;
};

}  // namespace Engine
