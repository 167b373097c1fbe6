/*
 * Start stores the resting sensor reading and anchor position; each Update turns the change from
 * that reading into a target and moves part of the way there.
 */
#include "framework/gui/widgets/GyroCanvasBackground.h"

#include "engine/input/Motion.h"

namespace Tarnwick::Core {
using Engine::Motion;
using Engine::Vector2;

KELVO_REGISTER(GyroCanvasBackground);

void GyroCanvasBackground::Start() {
    m_RectTransform = GetComponent<Engine::RectTransform>();
    if (!m_RectTransform) return;
    if (Motion::hasGyroscope()) {
        Motion::EnableGyro(true);
        m_IsGyroEnabled = true;
    }
    // Must follow the gyroscope check, since Reading picks its sensor by that flag and the
    // baseline has to come from the same sensor as later readings.
    m_DefaultAcceleration = Reading();
    m_DefaultAnchorPosition = m_RectTransform->anchoredPosition();
    // The limits are fixed here, so a maximum offset set later does not move them.
    m_MaxAnchorPosition = m_DefaultAnchorPosition + m_MaxOffset;
    m_MinAnchorPosition = m_DefaultAnchorPosition - m_MaxOffset;
}

Engine::Vector3 GyroCanvasBackground::Reading() const {
    return m_IsGyroEnabled ? Motion::gravity() : Motion::acceleration();
}

void GyroCanvasBackground::Update() {
    if (!m_RectTransform) return;
    const Engine::Vector3 reading = Reading();
    // The double subtraction adds the change: a reading 0.1 above the baseline at speed 120 moves
    // the target by +12.
    Vector2 target = m_DefaultAnchorPosition -
                     Vector2(m_DefaultAcceleration.x - reading.x, m_DefaultAcceleration.y - reading.y) * m_Speed;
    target.y += m_FrontTiltCompensation;
    const Vector2 current = m_RectTransform->anchoredPosition();
    const Vector2 next =
        glm::clamp(current + (target - current) * m_LerpFactor, m_MinAnchorPosition, m_MaxAnchorPosition);
    m_RectTransform->SetAnchoredPosition(next);
}

}  // namespace Tarnwick::Core
