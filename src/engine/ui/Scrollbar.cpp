/*
 * Keeps a value from 0 to 1 and shows it by placing a handle through its anchors within its
 * parent's rectangle. ShowValue maps value and size to anchors, and SetFromPointer does the
 * reverse for presses and drags. Changes of value pass through SetValue, which limits, snaps and
 * compares before it notifies.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rounding.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(Scrollbar);

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Scrollbar::SetValue(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_NumberOfSteps > 1) {
        const float steps = static_cast<float>(m_NumberOfSteps - 1);
        // With 5 steps, 0.3 becomes 1.2, rounds to 1 and gives 0.25.
        value = static_cast<float>(RoundHalfEven(value * steps)) / steps;
    }
    if (value == m_Value) return;
    m_Value = value;
    ShowValue();
    if (notify) onValueChanged.Raise(m_Value);
}

void Scrollbar::SetSize(float size) {
    m_Size = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    // Zero or one step means a continuous bar. Setting the value again snaps it to the new steps
    // and notifies if it moved.
    m_NumberOfSteps = std::max(0, steps);
    SetValue(m_Value);
}

void Scrollbar::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    ShowValue();
}

void Scrollbar::SetHandleRect(Ref<RectTransform> handle) {
    m_HandleRect = std::move(handle);
    ShowValue();
}

RectTransform* Scrollbar::track() const {
    // The handle's anchors are fractions of its parent, so pointer positions must be measured in
    // that same rectangle.
    return m_HandleRect && m_HandleRect->parentRect() ? m_HandleRect->parentRect() : &rectTransform();
}

void Scrollbar::ShowValue() {
    if (!m_HandleRect || !m_HandleRect.get()->IsAlive()) return;
    const int a = axis();
    // The handle's start travels only over the part it does not cover: value 0.5 and size 0.2 give
    // anchors 0.4 to 0.6.
    const float start = (reversed() ? 1 - m_Value : m_Value) * (1 - m_Size);
    Vector2 low(0), high(1);
    low[a] = start;
    high[a] = start + m_Size;
    m_HandleRect->SetAnchors(low, high);
}

void Scrollbar::SetFromPointer(Vector2 screen) {
    Vector2 local;
    RectTransform* area = track();
    if (!area->ScreenPointToLocal(screen, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float room = r.size()[a] * (1 - m_Size);
    // A handle that fills the track has nowhere to go, and the division below needs room.
    if (room <= 0) return;
    // On a track from -100 to 100 with size 0.2 and no grip, a pointer at 0 gives a start of 80
    // out of 160, so t is 0.5.
    const float handleStart = local[a] - m_Grip - r.size()[a] * m_Size * 0.5f - r.position()[a];
    const float t = std::clamp(handleStart / room, 0.0f, 1.0f);
    SetValue(reversed() ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    m_Grip = 0;
    // A press on the handle grips it where it is; a press on the track brings the handle's centre there.
    if (m_HandleRect && m_HandleRect->ContainsScreenPoint(data.position)) {
        Vector2 local;
        if (m_HandleRect->ScreenPointToLocal(data.position, local))
            m_Grip = local[axis()] - m_HandleRect->rect().center()[axis()];
        // Gripping alone leaves the value as it is; later drags subtract m_Grip, so the handle
        // does not jump to centre on the pointer.
        return;
    }
    if (IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Engine
