/*
 * Resizes the fitter's own rectangle, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports for it. Changing a fit only stores the mode and marks the rectangle for
 * rebuild; the size itself is written in SetLayout.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(ContentSizeFitter);

void Describe(EnumType<FitMode>& type) { KELVO_ENUM_VALUES(type, FitMode, Unconstrained, MinSize, PreferredSize); }

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    (axis == 0 ? m_HorizontalFit : m_VerticalFit) = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (IsAlive()) LayoutRebuilder::MarkForRebuild(*RectTransform::Of(gameObject()));
}

void ContentSizeFitter::SetLayout(int axis) {
    if (fit(axis) == FitMode::Unconstrained) return;
    RectTransform& rect = *RectTransform::Of(gameObject());
    const float size = fit(axis) == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                     : LayoutUtility::GetPreferredSize(rect, axis);
    // Writes only a different size, so a pass that finds the rectangle already fitted leaves it
    // untouched.
    if (rect.size()[axis] != size)
        rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                       size);
}

}  // namespace Engine
