/*
 * Takes the icon's scale and anchored position as its rest state on enable, animates round them,
 * and puts them back on disable. Swell and sway are endless back-and-forth tweens, while the
 * wander is a string of single moves that Update keeps going. Sway and wander both write the
 * anchored position through MoveTo, and the tweens begun by one enable share one random delay.
 */
#include "game/menu/widgets/RandomAnimationsForIconSlow.h"

#include <cmath>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(RandomAnimationsForIconSlow);

namespace {
constexpr float kTau = 6.28318530718f;
}

void RandomAnimationsForIconSlow::OnEnable() {
    m_RectTransform = GetComponent<Engine::RectTransform>();
    // Without a rect nothing starts and no rest state is taken, which is why OnDisable turns back
    // on the same test.
    if (!m_RectTransform) return;
    auto& random = Engine::CosmeticRandom::Get();
    const float delay = random.Range(0.f, m_MaxRandomDelay);
    m_StartScale = transform().localScale();
    // Has to be read before the sway below moves the icon to one end of its line.
    m_DefaultAnchorPosition = m_RectTransform->anchoredPosition();
    if (m_UseScale) {
        // The target is relative to the icon's own scale: 0.5 with m_ScaleTo 1.2 swells to 0.6.
        // Depth is left alone.
        const Engine::Vector3 to{m_StartScale.x * m_ScaleTo, m_StartScale.y * m_ScaleTo, m_StartScale.z};
        m_ScaleTween = Engine::Tween::To(
                           this, [this] { return transform().localScale(); },
                           [this](Engine::Vector3 scale) { transform().SetLocalScale(scale); }, to, m_ScaleDuration)
                           .SetLoops(-1, Engine::LoopType::Yoyo)
                           .SetDelay(delay)
                           .SetUpdate(true);
    }
    if (m_UseLineMovement) {
        const Engine::Vector2 axis = m_LineMovementHorizontal ? Engine::Vector2(1, 0) : Engine::Vector2(0, 1);
        // A rest position of y 10 with radius 40 sways between -30 and 50; inverting makes it
        // start at 50.
        Engine::Vector2 start = m_DefaultAnchorPosition - axis * m_LineMovementRadius;
        Engine::Vector2 end = m_DefaultAnchorPosition + axis * m_LineMovementRadius;
        if (m_LineMovementInvert) std::swap(start, end);
        // The tween runs from where the icon stands, so the icon is put at the starting end first,
        // even before the delay has passed.
        m_RectTransform->SetAnchoredPosition(start);
        m_LineTween = MoveTo(end, m_LineMovementDuration).SetLoops(-1, Engine::LoopType::Yoyo).SetDelay(delay);
    }
    if (m_UseRandomCircle) Wander(delay);
}

// Picks the next target round the rest position, not round the current one, so that the icon never
// drifts away however many moves it makes. Distance is drawn evenly from 0 to the radius, which
// makes targets denser near the middle.
void RandomAnimationsForIconSlow::Wander(float delay) {
    auto& random = Engine::CosmeticRandom::Get();
    const float angle = random.Range(0.f, kTau);
    const float distance = random.Range(0.f, m_RandomCircleRadius);
    const Engine::Vector2 target =
        m_DefaultAnchorPosition + Engine::Vector2(distance * std::sin(angle), distance * std::cos(angle));
    m_RandomCircleTween = MoveTo(target, m_RandomCircleDuration).SetEase(Engine::Ease::Linear).SetDelay(delay);
}

void RandomAnimationsForIconSlow::Update() {
    // Only the first move of an enable waits for the random delay; later ones follow on without a
    // pause.
    if (m_UseRandomCircle && m_RectTransform && !m_RandomCircleTween.IsActive()) Wander(0);
}

void RandomAnimationsForIconSlow::OnDisable() {
    if (!m_RectTransform) return;
    if (m_UseScale) {
        // Killed before the scale is restored, or the tween would write over the restored value.
        m_ScaleTween.Kill();
        transform().SetLocalScale(m_StartScale);
    }
    if (m_UseLineMovement || m_UseRandomCircle) {
        m_LineTween.Kill();
        m_RandomCircleTween.Kill();
        m_RectTransform->SetAnchoredPosition(m_DefaultAnchorPosition);
    }
}

Engine::Tween RandomAnimationsForIconSlow::MoveTo(Engine::Vector2 end, float duration) {
    return Engine::Tween::To(
               this, [rect = m_RectTransform] { return rect->anchoredPosition(); },
               [rect = m_RectTransform](Engine::Vector2 position) { rect->SetAnchoredPosition(position); }, end,
               duration)
        .SetUpdate(true);
}

}  // namespace Kelvo
