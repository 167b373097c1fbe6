/*
 * Reads the layout of the object's RectTransform into public fields at Start, and again after each
 * value written back.
 */
#include "framework/gui/tools/EditorRecTransformLearner.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(EditorRecTransformLearner);

void EditorRecTransformLearner::Start() {
    m_Rectangle = GetComponent<Engine::RectTransform>();
    if (!m_Rectangle) {
        Engine::Log::Error("This script must be connected to RectTransform");
        return;
    }
    Learn();
}

// Needs m_Rectangle set; both callers check it first.
void EditorRecTransformLearner::Learn() {
    anchorMax = m_Rectangle->anchorMax();
    anchorMin = m_Rectangle->anchorMin();
    anchoredPosition = m_Rectangle->anchoredPosition();
    offsetMax = m_Rectangle->offsetMax();
    offsetMin = m_Rectangle->offsetMin();
    pivot = m_Rectangle->pivot();
    rect = m_Rectangle->rect();
    sizeDelta = m_Rectangle->sizeDelta();
}

// Does nothing while no rectangle is known. The full re-read is there because changing one layout
// value can alter others.
void EditorRecTransformLearner::Write(void (Engine::RectTransform::*set)(Engine::Vector2), Engine::Vector2 value) {
    if (!m_Rectangle) return;
    ((*m_Rectangle).*set)(value);
    Learn();
}

}  // namespace Tarnwick::Core
