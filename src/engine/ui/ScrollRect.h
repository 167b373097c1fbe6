#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;
class Scrollbar;

enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };
void Describe(EnumType<MovementType>& type);

/// Moves a content rectangle inside a viewport (its own rectangle unless given; give it a mask) by dragging and by
/// the wheel. Released, the content glides on and slows by `decelerationRate` a second; pulled past an edge it
/// springs back within about `elasticity` seconds, or is held at the edge when clamped. The normalised position
/// (0 at the left or bottom, 1 at the right or top) can be read and set by code at any time, disabled or not.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Type<ScrollRect>& type) {
        type.Name("Engine::ScrollRect")
            .Base<Component>()
            .Field("content", &ScrollRect::m_Content)
            .Field("viewport", &ScrollRect::m_Viewport)
            .Field("horizontal", &ScrollRect::m_Horizontal)
            .Field("vertical", &ScrollRect::m_Vertical)
            .Field("movementType", &ScrollRect::m_MovementType)
            .Field("elasticity", &ScrollRect::m_Elasticity)
            .Field("inertia", &ScrollRect::m_Inertia)
            .Field("decelerationRate", &ScrollRect::m_DecelerationRate)
            .Field("scrollSensitivity", &ScrollRect::m_ScrollSensitivity)
            .Field("horizontalScrollbar", &ScrollRect::m_HorizontalBar)
            .Field("verticalScrollbar", &ScrollRect::m_VerticalBar);
    }

    Event<Vector2> onValueChanged;

    const Ref<RectTransform>& content() const { return m_Content; }
    void SetContent(Ref<RectTransform> content) { m_Content = std::move(content); }
    void SetViewport(Ref<RectTransform> viewport) { m_Viewport = std::move(viewport); }
    void SetAxes(bool horizontal, bool vertical) {
        m_Horizontal = horizontal;
        m_Vertical = vertical;
    }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    void SetInertia(bool on) { m_Inertia = on; }
    /// A bar that shows and moves the position along an axis; none removes it.
    void SetScrollbar(int axis, Ref<Scrollbar> bar);
    const Vector2& velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    bool dragging() const { return m_Dragging; }

    /// The viewport, or the scroll view's own rectangle when it names none.
    RectTransform& viewport() const;
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Stops the glide.
    void StopMovement() { m_Velocity = Vector2(0); }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Span {
        Vector2 viewMin, viewMax, contentMin, contentMax;
    };
    Span Measure() const;
    /// How far the content must move to be back within bounds, were it moved by `delta`.
    Vector2 Offset(Vector2 delta) const;
    void MoveContentTo(Vector2 anchored);
    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    void Listen(bool on);
    void ShowOnBars();
    void BarMoved(int axis, float value);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 60;

    Ref<Scrollbar> m_HorizontalBar;
    Ref<Scrollbar> m_VerticalBar;

    Vector2 m_Velocity{0};
    bool m_Dragging = false;
    Vector2 m_PointerStart{0};
    Vector2 m_ContentStart{0};
    Vector2 m_PreviousPosition{0};
};

}  // namespace Engine
