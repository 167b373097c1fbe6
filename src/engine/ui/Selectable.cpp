/*
 * Turns pointer and selection events into flags, the flags into one state, and the state into a
 * tint or a swapped sprite on the target graphic. Handlers change a flag and then call ShowState,
 * which works the state out afresh, since the state itself is not stored. Update catches changes
 * of interactability that arrive without a call here, and moves a running fade along.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(Selectable);

void Selectable::Describe(Type<Selectable>& type) {
    type.Name("Engine::Selectable")
        .Base<Component>()
        .Field("interactable", &Selectable::m_Interactable)
        .Field("transition", &Selectable::m_Transition)
        .Field("targetGraphic", &Selectable::m_TargetGraphic)
        .Field("normalColor", &Selectable::m_NormalColor)
        .Field("highlightedColor", &Selectable::m_HighlightedColor)
        .Field("pressedColor", &Selectable::m_PressedColor)
        .Field("selectedColor", &Selectable::m_SelectedColor)
        .Field("disabledColor", &Selectable::m_DisabledColor)
        .Field("fadeDuration", &Selectable::m_FadeDuration)
        .Field("highlightedSprite", &Selectable::m_HighlightedSprite)
        .Field("pressedSprite", &Selectable::m_PressedSprite)
        .Field("disabledSprite", &Selectable::m_DisabledSprite);
}

void Describe(EnumType<Transition>& type) { KELVO_ENUM_VALUES(type, Transition, None, ColorTint, SpriteSwap); }

void Selectable::Awake() {
    // Fills the gap only: a graphic already set in the fields is kept.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Hover and press are forgotten, so a widget enabled again does not come back looking pressed.
    // Selection stays, as only OnDeselect clears it.
    m_Hovered = m_Pressed = false;
    ShowState(true);
}

void Selectable::SetInteractable(bool on) {
    m_Interactable = on;
    ShowState();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    // The graphic let go of shows its own sprite again.
    if (auto* image = dynamic_cast<Image*>(m_TargetGraphic.get()); image && m_Transition == Transition::SpriteSwap)
        image->SetOverrideSprite("");
    m_TargetGraphic = std::move(graphic);
    ShowState(true);
}

RectTransform& Selectable::rectTransform() const { return *RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
    return m_Interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this);
}

// The order of the tests is the priority: a widget both pressed and hovered is Pressed, one both
// selected and hovered is Selected.
SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_Pressed) return SelectionState::Pressed;
    if (m_Selected) return SelectionState::Selected;
    if (m_Hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Update() {
    // A group above may have changed its mind; the look follows.
    if (IsInteractable() != m_ShownInteractable) ShowState();
    StepFade();
}

void Selectable::ShowState(bool instantly) {
    // Noted before the early return, so that a widget without a live graphic does not call in here
    // again on every Update.
    m_ShownInteractable = IsInteractable();
    if (!m_TargetGraphic || !m_TargetGraphic.get()->IsAlive()) return;
    const SelectionState now = state();
    if (m_Transition == Transition::ColorTint) {
        // Indexed by SelectionState, so the order must match the enum: Disabled is 4 and picks the
        // last colour.
        const Color colors[] = {m_NormalColor, m_HighlightedColor, m_PressedColor, m_SelectedColor, m_DisabledColor};
        TintTo(colors[static_cast<int>(now)], instantly);
    } else if (m_Transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(m_TargetGraphic.get())) {
            // Normal has no entry, hence the index one lower: Selected is 3 and picks entry 2, the
            // highlighted sprite, which it shares.
            const std::string* sprites[] = {&m_HighlightedSprite, &m_PressedSprite, &m_HighlightedSprite,
                                            &m_DisabledSprite};
            image->SetOverrideSprite(now == SelectionState::Normal ? "" : *sprites[static_cast<int>(now) - 1]);
        }
    }
}

void Selectable::TintTo(const Color& color, bool instantly) {
    if (instantly || m_FadeDuration <= 0) {
        m_FadeElapsed = -1;
        m_TargetGraphic->SetTint(color);
        return;
    }
    // A fade already heading for this colour runs on; starting it again would set its elapsed time
    // back to 0.
    if (m_FadeElapsed >= 0 && color == m_FadeTo) return;
    // Starts from the tint now on show, so a fade broken off halfway turns to the new colour
    // without a jump.
    m_FadeFrom = m_TargetGraphic->tint();
    m_FadeTo = color;
    m_FadeElapsed = 0;
}

void Selectable::StepFade() {
    if (m_FadeElapsed < 0 || !m_TargetGraphic || !m_TargetGraphic.get()->IsAlive()) return;
    m_FadeElapsed += Time::unscaledDeltaTime();
    // With a duration of 0.1 and 0.025 elapsed, t is 0.25; the cap keeps a long frame from running
    // past the target colour.
    const float t = std::min(1.0f, m_FadeElapsed / m_FadeDuration);
    m_TargetGraphic->SetTint(Color::Lerp(m_FadeFrom, m_FadeTo, t));
    if (t >= 1) m_FadeElapsed = -1;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    // A press on a widget that may not be used is not recorded, so it does not turn Pressed if it
    // becomes usable while still held.
    m_Pressed = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    m_Pressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    m_Hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    m_Hovered = false;
    ShowState();
}

void Selectable::OnSelect() {
    m_Selected = true;
    ShowState();
}

void Selectable::OnDeselect() {
    m_Selected = false;
    ShowState();
}

}  // namespace Engine
