/*
 * Runs the looping animation of a titan still being searched for. Awake records where the arrows
 * rest, OnEnable starts all the loops and OnDisable kills them and puts the arrows back.
 * StartAnimation resets the silhouette and the outlines itself, but the arrows rely on having been
 * restored. Every tween is kept in m_Tweens, so a single call ends them all.
 */
#include "game/modes/titans/gui/UnknownTitanLook.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(UnknownTitanLook);

namespace {
// Outlines start almost at zero size and grow past the silhouette, 1.75 against 1.5, while their
// alpha heads for 0.75.
constexpr float kCenterScale = 1.5f, kOutlineScale = 1.75f, kOutlineAlpha = 0.75f, kOutlineStart = 0.001f;
// In seconds, unlike the frame-based times in the header. The different delays keep the two
// ripples from starting together.
constexpr float kSlowOutlineDelay = 0.5f, kFastOutlineDelay = 0.7f;

// Scales x and y alike and leaves z at 1.
Engine::Vector3 Flat(float scale) { return {scale, scale, 1}; }
}  // namespace

void UnknownTitanLook::Describe(Engine::Type<UnknownTitanLook>& type) {
    using L = UnknownTitanLook;
    type.Name("Kelvo::UnknownTitanLook")
        .Base<Engine::Component>()
        .Field("m_CenterImage", &L::m_CenterImage)
        .Field("m_SlowOutline", &L::m_SlowOutline)
        .Field("m_FastOutline", &L::m_FastOutline)
        .Field("m_LeftArrows", &L::m_LeftArrows)
        .Field("m_RightArrows", &L::m_RightArrows)
        .Field("m_CenterImageCurve", &L::m_CenterImageCurve)
        .Field("m_SlowOutlineScaleCurve", &L::m_SlowOutlineScaleCurve)
        .Field("m_SlowOutlineAlphaCurve", &L::m_SlowOutlineAlphaCurve)
        .Field("m_FastOutlineScaleCurve", &L::m_FastOutlineScaleCurve)
        .Field("m_FastOutlineAlphaCurve", &L::m_FastOutlineAlphaCurve)
        .Field("m_ArrowCurve", &L::m_ArrowCurve);
}

// A missing arrow still gets an entry, so that index i means the same arrow in both lists.
void UnknownTitanLook::Awake() {
    // The sweeps start from where the layout put the arrows, and return them there.
    for (const auto& arrow : m_LeftArrows)
        m_LeftHomes.push_back(arrow ? arrow->anchoredPosition() : Engine::Vector2(0));
    for (const auto& arrow : m_RightArrows)
        m_RightHomes.push_back(arrow ? arrow->anchoredPosition() : Engine::Vector2(0));
}

void UnknownTitanLook::OnEnable() { StartAnimation(); }

void UnknownTitanLook::OnDisable() {
    // The tweens must die first; one still running could move an arrow away from its home again.
    StopAnimation();
    RestoreArrows();
}

void UnknownTitanLook::StartAnimation() {
    // Ends any earlier loops, so that starting twice never leaves two tweens driving the same
    // image.
    StopAnimation();
    if (m_CenterImage) {
        // The tween is given only its end value, so the scale is set back to 1 first; otherwise a
        // restart would begin from wherever the last run stopped.
        m_CenterImage->transform().SetLocalScale(Flat(1));
        m_Tweens.Keep(Engine::UiTweens::ScaleTo(m_CenterImage->transform(), Flat(kCenterScale), kCenterImageTime)
                          .SetEase(m_CenterImageCurve)
                          .SetLoops(-1, Engine::LoopType::Restart));
    }
    // One slow ripple takes 300 frames, or 5 seconds, and a fast one 125 frames, about 2.1
    // seconds, so the two drift against each other.
    PlayOutline(m_SlowOutline.get(), kSlowOutlineDelay, kSlowOutlineTime, m_SlowOutlineScaleCurve,
                m_SlowOutlineAlphaCurve);
    PlayOutline(m_FastOutline.get(), kFastOutlineDelay, kFastOutlineTime, m_FastOutlineScaleCurve,
                m_FastOutlineAlphaCurve);
    // The sign sets the direction: left arrows move 30 units towards negative x, right ones 30
    // towards positive x.
    PlayArrows(m_LeftArrows, m_LeftHomes, -kArrowOffset);
    PlayArrows(m_RightArrows, m_RightHomes, kArrowOffset);
}

void UnknownTitanLook::PlayOutline(Engine::Image* outline, float delay, float time,
                                   const Engine::AnimationCurve& scaleCurve, const Engine::AnimationCurve& alphaCurve) {
    if (!outline) return;
    // Invisible and nearly without size until the delay has passed, so no outline shows before its
    // ripple begins.
    outline->transform().SetLocalScale(Flat(kOutlineStart));
    outline->SetAlpha(0);
    m_Tweens.Keep(Engine::UiTweens::ScaleTo(outline->transform(), Flat(kOutlineScale), time)
                      .SetDelay(delay)
                      .SetEase(scaleCurve)
                      .SetLoops(-1, Engine::LoopType::Restart));
    // Uses the same delay, time and loop type as the scale tween, which keeps growth and alpha in
    // step through every round.
    m_Tweens.Keep(Engine::UiTweens::Fade(*outline, kOutlineAlpha, time)
                      .SetDelay(delay)
                      .SetEase(alphaCurve)
                      .SetLoops(-1, Engine::LoopType::Restart));
}

void UnknownTitanLook::PlayArrows(const std::vector<Engine::Ref<Engine::RectTransform>>& arrows,
                                  const std::vector<Engine::Vector2>& homes, float offset) {
    // Bounded by both lists, so nothing moves if the homes have not been recorded yet.
    for (size_t i = 0; i < arrows.size() && i < homes.size(); ++i) {
        if (!arrows[i]) continue;
        m_Tweens.Keep(Engine::UiTweens::AnchoredX(*arrows[i], homes[i].x + offset, kCenterImageTime)
                          .SetDelay(kArrowDelay + static_cast<float>(i) * kArrowOffsetTime)
                          .SetEase(m_ArrowCurve)
                          .SetLoops(-1, Engine::LoopType::Restart));
    }
}

// Leaves the images as they were at that moment; resetting them is up to the callers.
void UnknownTitanLook::StopAnimation() { m_Tweens.KillAll(); }

// Sets the whole anchored position and not just the x that the sweep changes.
void UnknownTitanLook::RestoreArrows() {
    for (size_t i = 0; i < m_LeftArrows.size() && i < m_LeftHomes.size(); ++i)
        if (m_LeftArrows[i]) m_LeftArrows[i]->SetAnchoredPosition(m_LeftHomes[i]);
    for (size_t i = 0; i < m_RightArrows.size() && i < m_RightHomes.size(); ++i)
        if (m_RightArrows[i]) m_RightArrows[i]->SetAnchoredPosition(m_RightHomes[i]);
}

}  // namespace Kelvo
