/*
 * Moves a finger between two anchor positions with tweens kept in one shared list. Each public
 * animation first empties that list, shows the finger at its start and then fills the list again.
 * One fades in once and then slides back and forth; the other repeats fade and slide together from
 * the start.
 */
#include "game/menu/tutorial/overlays/TutorialAimOverlay.h"

#include "engine/tween/Ease.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(TutorialAimOverlay);

namespace {
constexpr float kFingerFadeIn = 0.3f;
constexpr float kArrowPulse = 0.75f;
}  // namespace

void TutorialAimOverlay::PlaceFinger(Engine::Vector2 position) {
    // Stored even without a rectangle, because the slide's tween reads its current value from
    // here.
    m_FingerPosition = position;
    if (!m_FingerSectionRectTransform) return;
    // Equal anchors and a zero offset place the finger at a fraction of its parent: {0.5, 0.25} is
    // halfway across and a quarter of the way up.
    m_FingerSectionRectTransform->SetAnchors(position, position);
    m_FingerSectionRectTransform->SetAnchoredPosition({0, 0});
}

Engine::Tween TutorialAimOverlay::MoveFinger(Engine::Vector2 from, Engine::Vector2 to, float duration) {
    PlaceFinger(from);
    return Engine::Tween::To(
               this, [this] { return m_FingerPosition; }, [this](Engine::Vector2 value) { PlaceFinger(value); }, to,
               duration)
        .SetEase(Engine::Ease::Linear);
}

void TutorialAimOverlay::SetFingerAnimateBetweenPlaces(Engine::Vector2 startPos, Engine::Vector2 endPos,
                                                       float duration) {
    KillTweens();
    if (!m_FingerSectionRectTransform) return;
    m_FingerSectionRectTransform->gameObject().SetActive(true);
    PlaceFinger(startPos);
    // The slide hangs on the end of the fade, so without a canvas group the finger just stands at
    // the start.
    if (!m_FingerSectionCanvasGroupTransform) return;
    m_FingerSectionCanvasGroupTransform->SetAlpha(0);
    auto fadeIn = Engine::UiTweens::Fade(*m_FingerSectionCanvasGroupTransform, 1, kFingerFadeIn);
    // Arrows and slide join the list only when the fade is done, 0.3 seconds in.
    fadeIn.OnComplete([this, startPos, endPos, duration] {
        for (const auto& arrow : {m_ArrowNorthImage, m_ArrowEastImage, m_ArrowSouthImage, m_ArrowWestImage})
            if (arrow)
                m_Tweens.push_back(Engine::UiTweens::Fade(*arrow, 1, kArrowPulse)
                                       .SetLoops(-1, Engine::LoopType::Yoyo)
                                       .SetEase(Engine::Ease::OutCubic));
        // With a duration of 2 the finger is at the end after 2 seconds and back at the start
        // after 4.
        m_Tweens.push_back(MoveFinger(startPos, endPos, duration).SetLoops(-1, Engine::LoopType::Yoyo));
    });
    m_Tweens.push_back(fadeIn);
}

void TutorialAimOverlay::SetFingerAnimateBetweenPlacesFading(Engine::Vector2 startPosition, Engine::Vector2 endPosition,
                                                             float duration) {
    KillTweens();
    if (!m_FingerSectionRectTransform) return;
    m_FingerSectionRectTransform->gameObject().SetActive(true);
    PlaceFinger(startPosition);
    if (m_FingerSectionCanvasGroupTransform) {
        m_FingerSectionCanvasGroupTransform->SetAlpha(0);
        m_Tweens.push_back(Engine::UiTweens::Fade(*m_FingerSectionCanvasGroupTransform, 1, duration)
                               .SetLoops(-1, Engine::LoopType::Restart)
                               .SetEase(m_FadeFingerAnimationCurve));
    }
    // Fade and slide share one duration and both restart, so each loop begins with both at their
    // start. The slide also runs when there is no canvas group to fade.
    m_Tweens.push_back(MoveFinger(startPosition, endPosition, duration).SetLoops(-1, Engine::LoopType::Restart));
}

size_t TutorialAimOverlay::runningTweens() const {
    size_t count = 0;
    for (const auto& tween : m_Tweens)
        if (tween.IsActive()) ++count;
    return count;
}

void TutorialAimOverlay::KillTweens() {
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    m_Tweens.clear();
}

void TutorialAimOverlay::OnDisable() {
    KillTweens();
    GUIOverlay::OnDisable();
}

}  // namespace Kelvo
