/*
 * Gathers the children a group arranges and offers the arithmetic for placing them along one axis.
 * The horizontal input pass rebuilds the child list, which the placing helpers' callers can then
 * use for both axes. Enabled groups also sit in a shared list, so that changes among their
 * children, which announce nothing to the group here, are found by comparing counts.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(LayoutGroup);

void Describe(EnumType<TextAnchor>& type) {
    KELVO_ENUM_VALUES(type, TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                      LowerLeft, LowerCenter, LowerRight);
}

namespace {
std::vector<LayoutGroup*>& EnabledGroups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}
}  // namespace

void LayoutGroup::SetPadding(const Vector4& padding) {
    m_Padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    m_ChildAlignment = alignment;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    EnabledGroups().push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(EnabledGroups(), this);
    // Once disabled, this group no longer arranges anything itself, so the mark goes to the
    // parent, whose layout may have used its sizes.
    if (RectTransform* parent = rect().parentRect()) LayoutRebuilder::MarkForRebuild(*parent);
}

void LayoutGroup::SetDirty() {
    if (IsAlive()) LayoutRebuilder::MarkForRebuild(rect());
}

RectTransform& LayoutGroup::rect() const { return *RectTransform::Of(gameObject()); }

int LayoutGroup::CountActiveChildren() const {
    const Transform& own = transform();
    int count = 0;
    for (size_t i = 0; i < own.childCount(); ++i) count += own.GetChild(i).gameObject().activeSelf() ? 1 : 0;
    // Packs two counts into one number: 3 children with 2 active give 3002. Removing the inactive
    // one gives 2002, so that is noticed as well.
    return count + static_cast<int>(own.childCount()) * 1000;
}

void LayoutGroup::NoticeChildrenChanged() {
    for (LayoutGroup* group : EnabledGroups())
        if (group->CountActiveChildren() != group->m_SeenChildren) group->SetDirty();
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    // The vertical pass keeps the list gathered in the horizontal one.
    if (axis != 0) return;
    // Recorded at the moment the list is built, so a later difference means that the list is out
    // of date.
    m_SeenChildren = CountActiveChildren();
    m_Children.clear();
    const Transform& own = transform();
    for (size_t i = 0; i < own.childCount(); ++i) {
        GameObject& child = own.GetChild(i).gameObject();
        if (!child.activeInHierarchy()) continue;
        Ref<RectTransform> childRect = child.GetComponent<RectTransform>();
        if (!childRect) continue;
        if (Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
            element && element->enabled() && element->ignoreLayout())
            continue;
        m_Children.push_back(childRect.get());
    }
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int value = static_cast<int>(m_ChildAlignment);
    // Relies on the enum running row by row in threes. MiddleRight is 5: 5 % 3 = 2 gives 1 across,
    // and 5 / 3 = 1 in whole numbers gives 0.5 down.
    return (axis == 0 ? value % 3 : value / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float available = rect().size()[axis] - PaddingAlong(axis);
    // With 200 available, 120 required and centre alignment the block starts 40 past the padding.
    // A block larger than the space gives a negative share, so it overflows on both sides when
    // centred.
    return PaddingStart(axis) + (available - requiredSpace) * AlignmentAlong(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 anchor = child.anchorMin();
    anchor[axis] = axis == 0 ? 0.0f : 1.0f;
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    Vector2 anchored = child.anchoredPosition();
    // Positions count down from the top while y grows upwards, hence the minus signs. Position 10,
    // size 40 and pivot 0.5 give -10 - 20 = -30.
    anchored[axis] = axis == 0 ? position + size * child.pivot().x : -position - size * (1 - child.pivot().y);
    Vector2 anchorMax = child.anchorMax();
    anchorMax[axis] = anchor[axis];
    if (child.anchorMin() != anchor || child.anchorMax() != anchorMax) child.SetAnchors(anchor, anchorMax);
    if (child.sizeDelta() != sizeDelta) child.SetSizeDelta(sizeDelta);
    if (child.anchoredPosition() != anchored) child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.size()[axis]);
}

}  // namespace Engine
