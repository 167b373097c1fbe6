/*
 * Each enabling starts an endless tween of the z angle from its first position, and disabling ends
 * it and clears the rotation. Duration and direction are read on enabling, so a SetUp call on a
 * running element waits for the next one.
 */
#include "framework/gui/widgets/SpinningObjectGui.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SpinningObjectGui);

Engine::RectTransform& SpinningObjectGui::rectTransform() {
    if (!m_RectTransform) m_RectTransform = Engine::RectTransform::Of(gameObject());
    return *m_RectTransform;
}

void SpinningObjectGui::OnEnable() {
    // Positive z angles turn anticlockwise, so clockwise counts down from 360 to 0. Both ends look
    // the same, which hides the restart of each loop.
    m_Angle = m_IsClockwise ? 360.0f : 0.0f;
    rectTransform().transform().SetLocalEulerAngles({0, 0, m_Angle});
    m_Tween = Engine::Tween::To<float>(
                  this, [this] { return m_Angle; },
                  [this](float angle) {
                      m_Angle = angle;
                      rectTransform().transform().SetLocalEulerAngles({0, 0, angle});
                  },
                  m_IsClockwise ? 0.0f : 360.0f, m_Seconds)
                  .SetEase(Engine::Ease::Linear)
                  .SetLoops(-1, Engine::LoopType::Restart)
                  .SetUpdate(true);
}

void SpinningObjectGui::OnDisable() {
    m_Tween.Kill(false);
    rectTransform().transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

}  // namespace Tarnwick::Core
