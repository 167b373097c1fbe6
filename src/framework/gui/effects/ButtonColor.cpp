/*
 * Runs colour tweens for a button's images and labels. The global effects first take a snapshot of
 * the child elements, while the local ones work from the configured records. Disabling the button
 * stores each element's colour before its tween starts, and the way back uses that store: as
 * tweens when the button becomes interactable again, or directly when the component is disabled.
 */
#include "framework/gui/effects/ButtonColor.h"

#include "engine/tween/TweenCore.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ButtonAnimationOf<AnimationDataColor>);
KELVO_REGISTER(AnimationDataColor);
KELVO_REGISTER(ButtonColor);

namespace {

/// The records' image and label, each with what to do to it.
template <class F>
void ForEachElement(const AnimationDataColor& record, F&& action) {
    if (record.image) action(static_cast<Engine::Graphic&>(*record.image));
    if (record.text) action(static_cast<Engine::Graphic&>(*record.text));
}

}  // namespace

void ButtonColor::Initialize() {
    ButtonAnimation::Initialize();
    m_CurrentColors.clear();
    m_SavedColors.clear();
}

// OnDisable has already completed the tweens, so none is left to write over the colours put back
// here. The restore must come before the saved list is cleared.
void ButtonColor::DeInitialize() {
    ButtonAnimation::DeInitialize();
    m_CurrentColors.clear();
    RestoreSavedColors();
    m_SavedColors.clear();
}

void ButtonColor::RestoreSavedColors() {
    for (const AnimationDataColor& saved : m_SavedColors)
        ForEachElement(saved, [&](Engine::Graphic& graphic) { graphic.SetColor(saved.color); });
}

// Each record holds either an image or a label, not both, so every element keeps its own colour.
void ButtonColor::GetCurrentState() {
    m_CurrentColors.clear();
    for (const Engine::Ref<Engine::Image>& image : GetComponentsInChildren<Engine::Image>(true))
        m_CurrentColors.push_back({image, nullptr, image->color()});
    for (const Engine::Ref<Engine::Text>& text : GetComponentsInChildren<Engine::Text>(true))
        m_CurrentColors.push_back({nullptr, text, text->color()});
}

Engine::Tween ButtonColor::TweenColor(Engine::Graphic& graphic, const Engine::Color& target, float duration,
                                      int loops) {
    // The getter and setter hold this raw pointer, so the graphic must outlive the tween.
    Engine::Graphic* element = &graphic;
    Engine::Tween tween = Engine::Tween::To(
        element, [element] { return element->color(); }, [element](Engine::Color c) { element->SetColor(c); }, target,
        duration);
    if (loops > 1) tween.SetLoops(loops, Engine::LoopType::Yoyo);
    return tween;
}

void ButtonColor::ClickAnimationGlobal() {
    GetCurrentState();
    for (const AnimationDataColor& current : m_CurrentColors)
        ForEachElement(current, [&](Engine::Graphic& graphic) {
            // A tint channel of 0.5 on an element at 0.8 heads for 0.4, then the second Yoyo loop
            // returns it to 0.8.
            AddClickTween(TweenColor(graphic, m_ClickGlobal.color * current.color, m_ClickDuration, 2));
        });
}

void ButtonColor::ClickAnimationsLocal() {
    for (const AnimationDataColor& record : m_ClickLocals)
        ForEachElement(record, [&](Engine::Graphic& graphic) {
            // The record's colour is a multiplier here, while in DisableAnimationsLocal it is the
            // final colour.
            AddClickTween(TweenColor(graphic, graphic.color() * record.color, m_ClickDuration, 2));
        });
}

void ButtonColor::SaveAndTween(Engine::Graphic& graphic, const AnimationDataColor& saved, const Engine::Color& target) {
    m_SavedColors.push_back(saved);
    AddDisableTween(TweenColor(graphic, target, m_DisableDuration, 1));
}

void ButtonColor::DisableAnimationGlobal() {
    GetCurrentState();
    for (const AnimationDataColor& current : m_CurrentColors)
        ForEachElement(current, [&](Engine::Graphic& graphic) {
            SaveAndTween(graphic, current, m_DisableGlobal.color * current.color);
        });
}

void ButtonColor::DisableAnimationsLocal() {
    for (const AnimationDataColor& record : m_DisableLocals) {
        // Image and label are saved as separate records because their normal colours may differ,
        // though both fade to the same record colour.
        if (record.image) SaveAndTween(*record.image, {record.image, nullptr, record.image->color()}, record.color);
        if (record.text) SaveAndTween(*record.text, {nullptr, record.text, record.text->color()}, record.color);
    }
}

void ButtonColor::EnableAnimations() {
    for (const AnimationDataColor& saved : m_SavedColors)
        ForEachElement(saved, [&](Engine::Graphic& graphic) {
            AddDisableTween(TweenColor(graphic, saved.color, m_DisableDuration, 1));
        });
    // The tweens now carry the normal colours. If the component is disabled during the fade,
    // FinishAnimations completes them, so the saved copies are no longer needed.
    m_SavedColors.clear();
}

}  // namespace Tarnwick::Core
