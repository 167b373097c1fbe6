/*
 * Times and plays the pulse of one ring point. Update lets m_Time run on during a pulse, compares
 * it with an offset that grows with the index, and takes a full cycle off it at each start.
 * FirstInitialize sets the index and place, Initialize the timing.
 */
#include "game/menu/shell/WaitingPointGui.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(WaitingPointGui);

Engine::Vector2 WaitingPointGui::PositionOf(int index, float side) {
    // Height of an equilateral triangle with this side: for 194 it is about 168, so index 1 lands
    // at (-97, 168).
    const float high = side * std::sqrt(3.0f) / 2;
    switch (index) {
        case 0:
            return {-side, 0};
        case 1:
            return {-side / 2, high};
        case 2:
            return {side / 2, high};
        case 3:
            return {side, 0};
        case 4:
            return {side / 2, -high};
        default:
            return {-side / 2, -high};
    }
}

void WaitingPointGui::FirstInitialize(int index, float side) {
    m_Index = index;
    m_RectTransform->SetAnchoredPosition(PositionOf(index, side));
}

void WaitingPointGui::Initialize(float duration, int delayFrames) {
    m_Dur = duration;
    m_DelayCount = delayFrames;
    Stop();
}

void WaitingPointGui::Stop() {
    // The timer is left as it is, so the ring goes on in its rhythm.
    if (m_AlphaTween.IsActive()) m_AlphaTween.Complete();
    if (m_ScaleTween.IsActive()) m_ScaleTween.Complete();
    m_AlphaTween = {};
    m_ScaleTween = {};
    if (m_AnimationImage) {
        m_AnimationImage->SetAlpha(0);
        m_AnimationImage->transform().SetLocalScale({1, 1, 1});
    }
}

void WaitingPointGui::Update() {
    m_Time += Engine::Time::deltaTime();
    if (m_AlphaTween.IsActive()) return;
    // With a duration of 1/60 s and a delay count of 8, index 1 first starts after 8/60 s (0.13 s)
    // and index 5 after 40/60 s (0.67 s).
    if (m_Time <= m_Dur * static_cast<float>(m_Index * m_DelayCount)) return;
    // Subtracting the cycle, here 48/60 s = 0.8 s, rather than zeroing the timer keeps the
    // overshoot, so the points do not drift apart.
    m_Time -= m_Dur * static_cast<float>(m_DelayCount * 6);
    Engine::Image* image = m_AnimationImage.get();
    Engine::Transform* point = &image->transform();
    image->SetAlpha(0);
    m_AlphaTween = Engine::Tween::To(
                       image, [image] { return image->alpha(); }, [image](float alpha) { image->SetAlpha(alpha); },
                       1.0f, m_Dur * 21)
                       .SetEase(m_AnimationCurve)
                       .SetUpdate(true);
    point->SetLocalScale({1, 1, 1});
    m_ScaleTween = Engine::Tween::To(
                       image, [point] { return point->localScale(); },
                       [point](Engine::Vector3 scale) { point->SetLocalScale(scale); },
                       Engine::Vector3(1.23f, 1.23f, 1), m_Dur * 21)
                       .SetUpdate(true);
}

}  // namespace Kelvo
