/*
 * Keeps a value between two bounds and mirrors it in the anchors of a fill and a handle. Pointer
 * input runs the other way: a screen point becomes a fraction of an area, and the fraction a
 * value. SetValue redraws and raises the event only on a real change, so setters that alter how
 * the same value looks call ShowValue themselves.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(Slider);

void Describe(EnumType<SliderDirection>& type) {
    KELVO_ENUM_VALUES(type, SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The value is also a described field, which can be filled without SetValue, so it is brought
    // into range here, with no event.
    m_Value = Clamp(m_Value);
    ShowValue();
}

float Slider::Clamp(float value) const {
    // The bounds may come in either order, but std::clamp needs low first: 10 and 0 become 0 and
    // 10.
    const float low = std::min(m_MinValue, m_MaxValue), high = std::max(m_MinValue, m_MaxValue);
    value = std::clamp(value, low, high);
    return m_WholeNumbers ? static_cast<float>(RoundHalfEven(value)) : value;
}

void Slider::SetValue(float value, bool notify) {
    value = Clamp(value);
    if (value == m_Value) return;
    m_Value = value;
    ShowValue();
    if (notify) onValueChanged.Raise(m_Value);
}

// Works for a range that runs downwards too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
// Equal bounds would divide by zero and count as 0.
float Slider::normalizedValue() const {
    if (m_MaxValue == m_MinValue) return 0;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(m_MinValue + (m_MaxValue - m_MinValue) * value); }

void Slider::SetRange(float minValue, float maxValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    SetValue(m_Value);
    // SetValue does nothing when the value still fits, yet its place has moved: 5 is halfway in
    // 0..10 but a quarter of the way in 0..20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    SetValue(m_Value);
}

void Slider::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    ShowValue();
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
    m_FillRect = std::move(fill);
    ShowValue();
}

void Slider::SetHandleRect(Ref<RectTransform> handle) {
    m_HandleRect = std::move(handle);
    ShowValue();
}

void Slider::ShowValue() {
    const int a = axis();
    const float t = normalizedValue();
    if (m_FillRect && m_FillRect.get()->IsAlive()) {
        // Across the axis the anchors stay at 0 and 1. Along it, t = 0.25 fills 0..0.25, or
        // 0.75..1 when reversed.
        Vector2 low(0), high(1);
        if (reversed())
            low[a] = 1 - t;
        else
            high[a] = t;
        m_FillRect->SetAnchors(low, high);
    }
    if (m_HandleRect && m_HandleRect.get()->IsAlive()) {
        Vector2 low(0), high(1);
        low[a] = high[a] = reversed() ? 1 - t : t;
        m_HandleRect->SetAnchors(low, high);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    // The handle moves within its parent's rectangle; without a handle, within the slider's own.
    RectTransform* area = m_HandleRect && m_HandleRect->parentRect() ? m_HandleRect->parentRect() : &rectTransform();
    Vector2 local;
    if (!area->ScreenPointToLocal(screen, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    // An area that starts at -100 and is 200 long puts a local -50 at 0.25, or at 0.75 once
    // reversed. Points beyond the ends stop at the ends.
    float t = std::clamp((local[a] - r.position()[a]) / r.size()[a], 0.0f, 1.0f);
    if (reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Taken before SetFromPointer moves the value, or there would be nothing to go back to.
    m_ValueAtPress = m_Value;
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    // The press was the start of a scroll, not a choice of value.
    const bool takenAway = data.dragging && data.pointerDrag.get() != &gameObject();
    if (takenAway && IsInteractable()) SetValue(m_ValueAtPress);
}

// On a horizontal slider a move of (3, -8) is refused, as 3 is less than 8; a tie goes to the
// slider.
bool Slider::TakesDrag(Vector2 moved) const {
    const int a = axis();
    return std::abs(moved[a]) >= std::abs(moved[1 - a]);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Engine
