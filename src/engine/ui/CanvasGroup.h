#pragma once
#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets pointers through a whole tree at once. Alpha multiplies down the tree; a group that is
/// not interactable makes the widgets under it not interactable; one that does not block lets pointers fall
/// through its graphics to what lies behind. Alpha 0 alone still takes pointers, so a faded window must also stop
/// blocking to let them through. `ignoreParentGroups` starts a fresh count below it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type) {
        type.Name("Engine::CanvasGroup")
            .Base<Component>()
            .Field("alpha", &CanvasGroup::m_Alpha)
            .Field("interactable", &CanvasGroup::m_Interactable)
            .Field("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
    }

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    /// Takes touches, or lets them through to what lies below, as a whole.
    void SetTouchable(bool on) {
        m_Interactable = on;
        m_BlocksRaycasts = on;
    }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    /// Whether the groups above a component let it be used.
    static bool AllowsInteraction(const Component& component);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
