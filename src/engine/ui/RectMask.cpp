/*
 * Turns a mask's padded rectangle into a clip in screen space, adding a rectangle to the object
 * when it has none.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(RectMask);

void RectMask::Awake() { RectTransform::Of(gameObject()); }

Vector4 RectMask::ScreenClip() const {
    const RectTransform& rect = *RectTransform::Of(gameObject());
    const Rect local = rect.rect();
    const Vector2 low = rect.LocalToScreen(local.position() + Vector2(m_Padding.x, m_Padding.y));
    const Vector2 high = rect.LocalToScreen(local.position() + local.size() - Vector2(m_Padding.z, m_Padding.w));
    // A negative scale can swap the two corners along an axis, so they are sorted again.
    return {glm::min(low, high), glm::max(low, high)};
}

}  // namespace Engine
