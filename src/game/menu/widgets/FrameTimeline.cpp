/*
 * Builds interface animations whose times are given in frames and converted by Seconds. Fade,
 * Scale, X, Y and Anchors only build a tween; Play and Chain also record it in m_Tweens, as At
 * does with its delayed call. Stop kills whatever a list of tweens still has running. The Set
 * methods apply a value immediately, without a tween.
 */
#include "game/menu/widgets/FrameTimeline.h"

#include <memory>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

Engine::Tween FrameTimeline::Play(Engine::Tween tween, float delayFrames) {
    if (delayFrames > 0) tween.SetDelay(Seconds(delayFrames));
    m_Tweens.push_back(tween);
    return tween;
}

// The steps run one after another, and only the sequence is recorded, since it drives them. The
// delay comes once, before the first step.
Engine::Tween FrameTimeline::Chain(const std::vector<Engine::Tween>& steps, float delayFrames) {
    auto chain = Engine::Sequence::Create(m_Owner);
    if (delayFrames > 0) chain.AppendInterval(Seconds(delayFrames));
    for (const Engine::Tween& step : steps) chain.Append(step);
    m_Tweens.push_back(chain);
    return chain;
}

// A mirror of -1 reflects the path for the opposite side: a step to x 120 becomes one to -120.
Engine::Tween FrameTimeline::XPath(Engine::RectTransform& rect, std::span<const XStep> steps, float mirror) {
    std::vector<Engine::Tween> moves;
    for (const XStep& step : steps) moves.push_back(X(rect, mirror * step.x, step.frames, step.ease));
    return Chain(moves);
}

void FrameTimeline::At(float frames, std::function<void()> call) {
    m_Tweens.push_back(Engine::Tween::DelayedCall(Seconds(frames), std::move(call), m_Owner, true));
}

Engine::Tween FrameTimeline::Fade(Engine::Graphic& graphic, float alpha, float frames) const {
    return Engine::UiTweens::Fade(graphic, alpha, Seconds(frames));
}

Engine::Tween FrameTimeline::Fade(Engine::CanvasGroup& group, float alpha, float frames) const {
    return Engine::UiTweens::Fade(group, alpha, Seconds(frames));
}

Engine::Tween FrameTimeline::Scale(Engine::Transform& transform, float scale, float frames) const {
    return Engine::UiTweens::ScaleTo(transform, {scale, scale, 1}, Seconds(frames));
}

Engine::Tween FrameTimeline::X(Engine::RectTransform& rect, float x, float frames, Engine::Ease ease) const {
    Engine::Tween tween = Engine::UiTweens::AnchoredX(rect, x, Seconds(frames));
    // Unset leaves the tween with the ease it already has.
    if (ease != Engine::Ease::Unset) tween.SetEase(ease);
    return tween;
}

Engine::Tween FrameTimeline::Y(Engine::RectTransform& rect, float y, float frames) const {
    return Engine::UiTweens::AnchoredY(rect, y, Seconds(frames));
}

// Animates from the given offset and not from where the rectangle stands. The start offset is
// applied only when the tween starts, so a delayed or chained tween leaves the anchors alone until
// its turn.
Engine::Tween FrameTimeline::Anchors(Engine::RectTransform& rect, float from, float to, float frames) const {
    // Shared by the getter and setter, which both run after this method has returned.
    auto value = std::make_shared<float>(from);
    Engine::RectTransform* target = &rect;
    // The tween belongs to the rectangle it moves, so it never outlives it.
    return Engine::Tween::To(
               target, [value] { return *value; },
               [target, value](float v) {
                   *value = v;
                   SetAnchors(*target, v);
               },
               to, Seconds(frames))
        .OnStart([target, from] { SetAnchors(*target, from); });
}

void FrameTimeline::SetX(Engine::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

void FrameTimeline::SetY(Engine::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

void FrameTimeline::SetScale(Engine::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, 1}); }

// Keeps the anchors one parent width apart: offset 0 spans the parent, 1 lies a full width to the
// right and -1 to the left. Vertical anchors stay as they are.
void FrameTimeline::SetAnchors(Engine::RectTransform& rect, float offset) {
    rect.SetAnchorMin({offset, rect.anchorMin().y});
    rect.SetAnchorMax({offset + 1, rect.anchorMax().y});
}

void FrameTimeline::Stop(std::vector<Engine::Tween>& tweens) {
    // The list is emptied before the first kill, so anything a kill sets off finds it empty and
    // cannot disturb the loop. Tweens no longer active are skipped.
    for (Engine::Tween& tween : std::exchange(tweens, {}))
        if (tween.IsActive()) tween.Kill();
}

}  // namespace Kelvo
