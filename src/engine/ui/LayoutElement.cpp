/*
 * Stores the size overrides and, when one changes on a live component, marks its rectangle for a
 * new layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool on) {
    m_IgnoreLayout = on;
    SetDirty();
}

void LayoutElement::SetMinSize(int axis, float size) {
    (axis == 0 ? m_MinWidth : m_MinHeight) = size;
    SetDirty();
}

void LayoutElement::SetPreferredSize(int axis, float size) {
    (axis == 0 ? m_PreferredWidth : m_PreferredHeight) = size;
    SetDirty();
}

void LayoutElement::SetFlexibleSize(int axis, float size) {
    (axis == 0 ? m_FlexibleWidth : m_FlexibleHeight) = size;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // Once the component is no longer alive the setters still store their values, but nothing is
    // marked.
    if (IsAlive()) LayoutRebuilder::MarkForRebuild(*RectTransform::Of(gameObject()));
}

}  // namespace Engine
