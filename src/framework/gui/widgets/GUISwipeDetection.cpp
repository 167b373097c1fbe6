/*
 * Polls the first touch each frame, stores where, when and by which finger a stroke began, and on
 * release hands it to CheckStroke, which raises the events.
 */
#include "framework/gui/widgets/GUISwipeDetection.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace Tarnwick::Core {
using Engine::InputSystem;
using Engine::TouchPhase;

KELVO_REGISTER(GUISwipeDetection);

void GUISwipeDetection::Start() { m_RectTransform = GetComponent<Engine::RectTransform>(); }

void GUISwipeDetection::Update() {
    if (InputSystem::touchCount() == 0) return;
    const Engine::Touch& touch = InputSystem::GetTouch(0);
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (touch.phase == TouchPhase::Began) {
        m_FingerDown = touch.position;
        m_StartTime = now;
        m_FingerId = touch.fingerId;
    } else if (touch.phase == TouchPhase::Ended) {
        m_FingerUp = touch.position;
        m_EndTime = now;
        if (touch.fingerId == m_FingerId) CheckStroke();
    }
}

void GUISwipeDetection::CheckStroke() {
    // Only the starting point must lie inside, so a stroke may end outside the rectangle.
    if (!m_RectTransform || !m_RectTransform->ContainsScreenPoint(m_FingerDown)) return;
    const float duration = m_EndTime - m_StartTime;
    const Engine::Vector2 stroke = m_FingerUp - m_FingerDown;
    const float distance = glm::length(stroke);
    // Both limits are strict: with the defaults, a length of 41 in 0.9 s is a swipe, but exactly
    // 40, or exactly 1 s, is not. The other two events ignore the limits.
    if (duration < m_MaxTime && distance > m_MinDistance) OnSwipeEnd.Raise(stroke);
    OnSwipeEndCustom.Raise(stroke, duration);
    OnSwipeEndInfo.Raise(m_FingerUp, distance, duration);
}

}  // namespace Tarnwick::Core
