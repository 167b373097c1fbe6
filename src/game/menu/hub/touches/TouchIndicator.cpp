/*
 * Animates a touch mark from two images, a dot that flashes and grows and a ring that follows it.
 * Initialize starts a fresh touch and UpdateIndicator replays it at a new position; both place the
 * mark, stop old tweens, reset the look and then play, in that order. The tweens are kept in
 * m_TweenList so that a replay can kill them. The ring's scale tween ends the touch by setting
 * m_IsFinished and deactivating the object.
 */
#include "game/menu/hub/touches/TouchIndicator.h"

#include "engine/scene/GameObject.h"

namespace Kelvo {

KELVO_REGISTER(TouchIndicator);

namespace {

constexpr float kFlashSeconds = 0.36666667f;
constexpr float kRingDelay = 0.06666667f;
constexpr float kRingScaleSeconds = 0.23333335f;
constexpr float kRingScaleDelay = 0.20000002f;
constexpr float kRingStart = 0.673f;

// Scales x and y to the target and z to 1. The tween keeps a raw pointer to the transform, so the
// image must outlive it.
Engine::Tween ScaleTween(Engine::Image* image, float to, float seconds) {
    Engine::Transform* scaled = &image->transform();
    return Engine::Tween::To(
               scaled, [scaled] { return scaled->localScale(); },
               [scaled](Engine::Vector3 scale) { scaled->SetLocalScale(scale); }, Engine::Vector3{to, to, 1}, seconds)
        .SetUpdate(true);
}

}  // namespace

void TouchIndicator::Initialize(Engine::Vector2 position) {
    m_IsFinished = false;
    gameObject().SetActive(true);
    Place(position);
    // Old tweens go before the new look is set; a leftover ring tween could otherwise complete
    // later and deactivate the reused object.
    StopTweens();
    ResetLook();
    PlayTouch();
}

// Leaves m_IsFinished and the active state alone, so it suits a mark that is still showing; a
// finished one needs Initialize.
void TouchIndicator::UpdateIndicator(Engine::Vector2 position) {
    Place(position);
    StopTweens();
    ResetLook();
    PlayTouch();
    if (m_Dot) m_Dot->SetAlpha(0.4f);
}

void TouchIndicator::Place(Engine::Vector2 position) {
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition(position);
}

void TouchIndicator::ResetLook() {
    if (!m_Dot || !m_Circle) return;
    m_Dot->SetAlpha(0);
    m_Dot->transform().SetLocalScale({1, 1, 1});
    // The ring borrows the dot's color but starts fully transparent, so it stays unseen until its
    // own fade begins.
    m_Circle->SetColor(m_Dot->color().WithAlpha(0));
    m_Circle->transform().SetLocalScale({kRingStart, kRingStart, 1});
}

void TouchIndicator::PlayTouch() {
    if (!m_Dot || !m_Circle) return;
    // Each tween starts from its own value: the dot's alpha and the ring's alpha are set to their start first.
    m_Dot->SetAlpha(0.4f);
    m_TweenList.push_back(Engine::Tween::To(
                              m_Dot.get(), [dot = m_Dot.get()] { return dot->alpha(); },
                              [dot = m_Dot.get()](float alpha) { dot->SetAlpha(alpha); }, 0.0f, kFlashSeconds)
                              .SetEase(m_AlphaDotCurve)
                              .SetUpdate(true));
    m_TweenList.push_back(ScaleTween(m_Dot.get(), 1.613f, kFlashSeconds).SetEase(m_ScaleDotCurve));
    // The ring waits out its delay unseen, jumps to 0.8 as the tween starts, then fades to zero.
    m_TweenList.push_back(Engine::Tween::To(
                              m_Circle.get(), [ring = m_Circle.get()] { return ring->alpha(); },
                              [ring = m_Circle.get()](float alpha) { ring->SetAlpha(alpha); }, 0.0f, kFlashSeconds)
                              .SetDelay(kRingDelay)
                              .OnStart([ring = m_Circle.get()] { ring->SetAlpha(0.8f); })
                              .SetEase(m_AlphaCircleCurve)
                              .SetUpdate(true));
    // This tween ends last, together with the ring's fade: 0.2 s delay plus 0.233 s is about 0.433
    // s, while the dot is done at 0.367 s. Hiding the object here therefore cuts nothing short.
    m_TweenList.push_back(
        ScaleTween(m_Circle.get(), 1.527f, kRingScaleSeconds).SetDelay(kRingScaleDelay).OnComplete([this] {
            m_IsFinished = true;
            gameObject().SetActive(false);
        }));
}

void TouchIndicator::StopTweens() {
    // Tweens that have already ended are skipped, and clearing the list keeps it from growing with
    // each replay.
    for (Engine::Tween& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
}

}  // namespace Kelvo
