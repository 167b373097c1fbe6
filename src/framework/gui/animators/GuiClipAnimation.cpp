/*
 * Samples keyframed window clips and applies alpha, uniform scale and offset to a UI object. Play
 * rewinds and applies the first pose, Update advances the time and samples until the clip's end,
 * and an outside driver can instead pair SetNormalizedTime with Sample.
 */
#include "framework/gui/animators/GuiClipAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GuiClipKey);
KELVO_REGISTER(GuiAnimationClip);
KELVO_REGISTER(GuiClipAnimation);

// Keys must be in ascending time order. Outside their range the nearest end key holds, and a clip
// without keys gives the default pose.
GuiClipKey GuiAnimationClip::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const GuiClipKey& from = keys[i - 1];
        const GuiClipKey& to = keys[i];
        if (time > to.time) continue;
        const float span = to.time - from.time;
        // With alpha 0 at 0.2 s and alpha 1 at 0.6 s, time 0.3 gives t = 0.1 / 0.4 = 0.25 and so
        // alpha 0.25.
        const float t = span > 0 ? (time - from.time) / span : 1.f;
        return {time, from.alpha + (to.alpha - from.alpha) * t, from.scale + (to.scale - from.scale) * t,
                from.offset + (to.offset - from.offset) * t};
    }
    return keys.back();
}

void GuiClipAnimation::Awake() {
    if (!m_CanvasGroup) m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
    m_Rect = GetComponent<Engine::RectTransform>();
    if (m_Rect) m_RestPosition = m_Rect->anchoredPosition();
}

void GuiClipAnimation::SetClip(const Engine::Ref<GuiAnimationClip>& clip) {
    m_Clip = clip;
    m_Time = 0;
    m_Playing = false;
}

void GuiClipAnimation::Play() {
    m_Time = 0;
    m_Playing = static_cast<bool>(m_Clip);
    Sample();
}

float GuiClipAnimation::normalizedTime() const {
    const float length = m_Clip ? m_Clip->length() : 0.f;
    // No clip, or one of zero length, counts as finished.
    return length > 0 ? std::clamp(m_Time / length, 0.f, 1.f) : 1.f;
}

// Only stores the time; the object changes at the next Sample.
void GuiClipAnimation::SetNormalizedTime(float normalizedTime) {
    m_Time = normalizedTime * (m_Clip ? m_Clip->length() : 0.f);
}

void GuiClipAnimation::Sample() {
    if (!m_Clip) return;
    const GuiClipKey key = m_Clip->Sample(m_Time);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(key.alpha);
    transform().SetLocalScale({key.scale, key.scale, 1});
    if (m_Rect) m_Rect->SetAnchoredPosition(m_RestPosition + key.offset);
}

void GuiClipAnimation::Update() {
    if (!m_Playing) return;
    m_Time += Engine::Time::deltaTime();
    if (m_Time >= m_Clip->length()) {
        // Clamping before the last Sample lands the object on the end pose, not past it.
        m_Time = m_Clip->length();
        m_Playing = false;
    }
    Sample();
}

}  // namespace Tarnwick::Core
