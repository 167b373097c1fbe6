/*
 * Scrolls a content rectangle by writing its anchored position, from drags, the wheel, scrollbars,
 * code or the glide in LateUpdate. Measure puts view and content into the viewport's local units,
 * and Offset derives from it the correction that brings the content back to an edge. User input
 * and the glide go through MoveContentTo, which respects locked axes, while positions set by code
 * or a bar go through SetNormalizedPosition. Both then update the bars silently before raising
 * onValueChanged, so a bar's own change does not come back as a new one.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

KELVO_REGISTER(ScrollRect);

void Describe(EnumType<MovementType>& type) { KELVO_ENUM_VALUES(type, MovementType, Unrestricted, Elastic, Clamped); }

namespace {
/// A critically damped spring towards a target, reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

/// The further past the edge, the less a drag moves it.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Approaches the view's size without reaching it: in a view of 500, a pull of 100 shows as
    // about 50 and one of 1000 as about 262.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}
}  // namespace

RectTransform& ScrollRect::viewport() const { return m_Viewport ? *m_Viewport : *RectTransform::Of(gameObject()); }

ScrollRect::Span ScrollRect::Measure() const {
    const RectTransform& view = viewport();
    const Rect viewRect = view.rect();
    // The content bounds start inverted, so the first corner replaces both. Callers must have
    // checked that m_Content is set.
    Span span{viewRect.position(), viewRect.position() + viewRect.size(), Vector2(1e30f), Vector2(-1e30f)};
    for (const Vector3& corner : m_Content->GetWorldCorners()) {
        const Vector2 local(view.transform().InverseTransformPoint(corner));
        span.contentMin = glm::min(span.contentMin, local);
        span.contentMax = glm::max(span.contentMax, local);
    }
    // Content smaller than the view is treated as filling it, kept where its pivot says.
    const Vector2 excess = glm::max((span.viewMax - span.viewMin) - (span.contentMax - span.contentMin), Vector2(0));
    // Content 60 high in a view of 100 leaves an excess of 40; with a pivot of 1 all of it goes
    // below, so the content rests at the top.
    const Vector2 pivot = m_Content->pivot();
    span.contentMin -= excess * pivot;
    span.contentMax += excess * (Vector2(1) - pivot);
    return span;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset(0);
    if (m_MovementType == MovementType::Unrestricted || !m_Content) return offset;
    const Span span = Measure();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float low = span.contentMin[axis] + delta[axis], high = span.contentMax[axis] + delta[axis];
        // Measured content is at least as large as the view, so only one side can show a gap. A
        // view of 0 to 100 with content from 20 to 220 gives -20.
        if (low > span.viewMin[axis])
            offset[axis] = span.viewMin[axis] - low;
        else if (high < span.viewMax[axis])
            offset[axis] = span.viewMax[axis] - high;
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    const Vector2 current = m_Content->anchoredPosition();
    if (!m_Horizontal) anchored.x = current.x;
    if (!m_Vertical) anchored.y = current.y;
    // Without a move there is no event, so listeners are not called each frame for content at
    // rest.
    if (anchored == current) return;
    m_Content->SetAnchoredPosition(anchored);
    ShowOnBars();
    onValueChanged.Raise(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!m_Content) return Vector2(0);
    const Span span = Measure();
    Vector2 position(0);
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 0 to 100 and content from -50 to 250, the room is 200 and the position 50
        // / 200 = 0.25. Content pulled past an edge gives values outside 0 to 1. With no room, the
        // result is just 0 or 1.
        const float room = (span.contentMax[axis] - span.contentMin[axis]) - (span.viewMax[axis] - span.viewMin[axis]);
        position[axis] = room <= 0 ? (span.viewMin[axis] > span.contentMin[axis] ? 1.0f : 0.0f)
                                   : (span.viewMin[axis] - span.contentMin[axis]) / room;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!m_Content) return;
    const Span span = Measure();
    Vector2 delta(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (span.contentMax[axis] - span.contentMin[axis]) - (span.viewMax[axis] - span.viewMin[axis]);
        // The inverse of normalizedPosition: the content's low edge belongs at viewMin - position
        // * room. An axis without room stays put.
        if (room > 0) delta[axis] = span.viewMin[axis] - position[axis] * room - span.contentMin[axis];
    }
    // The span is in the viewport's units; the content's parent may scale them, which a layout seldom does.
    m_Content->SetAnchoredPosition(m_Content->anchoredPosition() + delta);
    // A glide still running would carry the content away from the position just set.
    m_Velocity = Vector2(0);
    ShowOnBars();
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // From where the finger went down, so the content stays under it once the drag threshold is passed.
    if (!m_Content || !viewport().ScreenPointToLocal(data.pressPosition, m_PointerStart)) return;
    m_ContentStart = m_Content->anchoredPosition();
    m_Velocity = Vector2(0);
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!m_Dragging || !viewport().ScreenPointToLocal(data.position, local)) return;
    // Measured from the start of the drag rather than added up per event, so a pull past the edge
    // that was damped does not build up an error.
    Vector2 position = m_ContentStart + (local - m_PointerStart);
    const Vector2 offset = Offset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        const Vector2 view = viewport().size();
        // The content is at the edge by now; the damped part of the overshoot is put back. An
        // overshoot of 100 gives an offset of -100, and in a view of 500 the content ends about 50
        // past the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { m_Dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!m_Content) return;
    // y is negated because moving the content down, towards smaller y, shows what lies above.
    Vector2 delta(data.scrollDelta.x, -data.scrollDelta.y);
    // A list that scrolls only sideways takes the wheel sideways too.
    if (m_Horizontal && !m_Vertical && delta.x == 0) delta.x = -delta.y;
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (m_MovementType == MovementType::Clamped) position += Offset(position - m_Content->anchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::OnEnable() {
    Listen(true);
    ShowOnBars();
}

void ScrollRect::SetScrollbar(int axis, Ref<Scrollbar> bar) {
    // The old bar must be let go before it is replaced, or it would go on moving the content.
    // While disabled nothing is subscribed, and OnEnable does it later.
    if (isActiveAndEnabled()) Listen(false);
    (axis == 0 ? m_HorizontalBar : m_VerticalBar) = std::move(bar);
    if (isActiveAndEnabled()) Listen(true);
    ShowOnBars();
}

void ScrollRect::Listen(bool on) {
    for (int axis = 0; axis < 2; ++axis) {
        const Ref<Scrollbar>& bar = axis == 0 ? m_HorizontalBar : m_VerticalBar;
        if (!bar) continue;
        if (on)
            bar->onValueChanged.Add(this, [this, axis](float value) { BarMoved(axis, value); });
        else
            bar->onValueChanged.RemoveAll(this);
    }
}

void ScrollRect::BarMoved(int axis, float value) {
    // Reading the whole position first keeps the other axis where it is.
    Vector2 position = normalizedPosition();
    position[axis] = value;
    SetNormalizedPosition(position);
}

void ScrollRect::ShowOnBars() {
    if (!m_Content) return;
    const Span span = Measure();
    const Vector2 position = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const Ref<Scrollbar>& bar = axis == 0 ? m_HorizontalBar : m_VerticalBar;
        if (!bar) continue;
        const float content = span.contentMax[axis] - span.contentMin[axis];
        // The handle's share of its track is the visible part of the content: a view of 100 over
        // content of 400 gives 0.25.
        bar->SetSize(content > 0 ? (span.viewMax[axis] - span.viewMin[axis]) / content : 1);
        bar->SetValue(position[axis], false);
    }
}

void ScrollRect::OnDisable() {
    Listen(false);
    m_Dragging = false;
    m_Velocity = Vector2(0);
}

void ScrollRect::LateUpdate() {
    if (!m_Content) return;
    // Unscaled time keeps the glide and the spring running while game time is slowed or stopped. A
    // zero step is skipped because the drag speed below divides by it.
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    const Vector2 offset = Offset(Vector2(0));
    if (!m_Dragging && (offset != Vector2(0) || m_Velocity != Vector2(0))) {
        Vector2 position = m_Content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes over from the glide on an axis that is out of bounds, even with
            // inertia off.
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = m_Velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_Elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                m_Velocity[axis] = speed;
            } else if (m_Inertia) {
                // Raising the rate to the step makes the slowing independent of frame rate: at
                // 0.135, about 13.5% of the speed is left after one second. Below one unit a
                // second it is cut to zero, so the glide ends.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, dt);
                if (std::abs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
                position[axis] += m_Velocity[axis] * dt;
            } else {
                m_Velocity[axis] = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped) position += Offset(position - m_Content->anchoredPosition());
        MoveContentTo(position);
    }
    if (m_Dragging && m_Inertia) {
        const Vector2 fresh = (m_Content->anchoredPosition() - m_PreviousPosition) / dt;
        // Blends in the latest speed, 16% of it at a step of 0.016, so one jerky frame does not
        // set the throw, and a finger held still lets the speed fade before release.
        m_Velocity = m_Velocity + (fresh - m_Velocity) * std::min(1.0f, dt * 10);
    }
    m_PreviousPosition = m_Content->anchoredPosition();
}

}  // namespace Engine
