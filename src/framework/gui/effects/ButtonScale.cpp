/*
 * Tweens the local scale of configured transforms for clicks and for the disabled look. Each
 * disable effect saves the present scale before its tween starts; becoming interactable tweens
 * back to the saved scales, while disabling the component sets them at once.
 */
#include "framework/gui/effects/ButtonScale.h"

#include "engine/tween/TweenCore.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ButtonAnimationOf<AnimationDataTransform>);
KELVO_REGISTER(AnimationDataTransform);
KELVO_REGISTER(ButtonScale);

void ButtonScale::Initialize() {
    ButtonAnimation::Initialize();
    m_SavedScales.clear();
}

void ButtonScale::DeInitialize() {
    ButtonAnimation::DeInitialize();
    for (const AnimationDataTransform& saved : m_SavedScales)
        if (saved.transform) saved.transform->SetLocalScale(saved.scale);
    m_SavedScales.clear();
}

Engine::Tween ButtonScale::TweenScale(Engine::Transform& transform, const Engine::Vector3& target, float duration,
                                      int loops) {
    // The tween's getter and setter use this raw pointer, so the transform must outlive the tween.
    Engine::Transform* scaled = &transform;
    Engine::Tween tween = Engine::Tween::To(
        scaled, [scaled] { return scaled->localScale(); },
        [scaled](Engine::Vector3 scale) { scaled->SetLocalScale(scale); }, target, duration);
    if (loops > 1) tween.SetLoops(loops, Engine::LoopType::Yoyo);
    return tween;
}

// The second Yoyo loop brings the scale back: a part at 1 with a record of 0.9 goes 1, 0.9, 1. A
// record without a transform is skipped.
void ButtonScale::ClickOne(const AnimationDataTransform& record) {
    if (record.transform) AddClickTween(TweenScale(*record.transform, record.scale, m_ClickDuration, 2));
}

void ButtonScale::ClickAnimationsLocal() {
    for (const AnimationDataTransform& record : m_ClickLocals) ClickOne(record);
}

void ButtonScale::DisableOne(const AnimationDataTransform& record) {
    if (!record.transform) return;
    // Must be read before the tween below starts to change the scale.
    m_SavedScales.push_back({record.transform, record.transform->localScale()});
    AddDisableTween(TweenScale(*record.transform, record.scale, m_DisableDuration, 1));
}

void ButtonScale::DisableAnimationsLocal() {
    for (const AnimationDataTransform& record : m_DisableLocals) DisableOne(record);
}

void ButtonScale::EnableAnimations() {
    for (const AnimationDataTransform& saved : m_SavedScales)
        if (saved.transform) AddDisableTween(TweenScale(*saved.transform, saved.scale, m_DisableDuration, 1));
    // A fade back cut short by a disable is completed by FinishAnimations, so these copies can go
    // now.
    m_SavedScales.clear();
}

}  // namespace Tarnwick::Core
