/*
 * Measures and places children in a row or column, one axis at a time. CalculateLayoutInput sums
 * the children's sizes along the main axis, or takes the largest across it; SetLayout then divides
 * the group's real size by those totals, so an axis must be calculated before it is laid out. Both
 * read children through SizesOf, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(HorizontalOrVerticalLayoutGroup);
KELVO_REGISTER(HorizontalLayoutGroup);
KELVO_REGISTER(VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(int axis, bool on) {
    (axis == 0 ? m_ControlWidth : m_ControlHeight) = on;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(int axis, bool on) {
    (axis == 0 ? m_ExpandWidth : m_ExpandHeight) = on;
    SetDirty();
}

// An uncontrolled child has equal minimum and preferred sizes, so only force-expand can make its
// cell grow. Force-expand is a floor of 1: a child with a larger flexible size keeps its larger
// share.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform& child,
                                                                                     int axis) const {
    ChildSizes sizes{};
    if (Controls(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        sizes.min = sizes.preferred = child.sizeDelta()[axis];
        sizes.flexible = 0;
    }
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const float padding = PaddingAlong(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const bool across = IsAcross(axis);
    for (RectTransform* child : children()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + m_Spacing;
            totalPreferred += sizes.preferred + m_Spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // Each child added one spacing, which is one more than there are gaps. An empty group added
    // none, so nothing is taken back.
    if (!across && !children().empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // Preferred is never below minimum here, so the divisor in SetLayout is positive whenever the
    // two differ.
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = rect().size()[axis];
    const float alignment = AlignmentAlong(axis);
    if (IsAcross(axis)) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children()) {
            const ChildSizes sizes = SizesOf(*child, axis);
            const float required =
                std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min) : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (Controls(axis))
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }
    float position = PaddingStart(axis);
    float flexibleShare = 0;
    const float surplus = size - preferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible, the children move as one block by the alignment. Otherwise a
        // surplus of 100 over flexible sizes 1 and 3 gives a share of 25, so they gain 25 and 75.
        if (flexibleSize(axis) == 0)
            position = StartOffset(axis, preferredSize(axis) - PaddingAlong(axis));
        else
            flexibleShare = surplus / flexibleSize(axis);
    }
    // Without padding, two children of minimum 50 and preferred 100 with spacing 10 total 110 and
    // 210; at size 160 the factor is 0.5 and each gets 75.
    float towardsPreferred = 0;
    if (minSize(axis) != preferredSize(axis))
        towardsPreferred = std::clamp((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * flexibleShare;
        // An uncontrolled child of 60 in a cell of 100, at alignment 0.5, starts 20 into the cell.
        if (Controls(axis))
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        position += childSize + m_Spacing;
    }
}

}  // namespace Engine
