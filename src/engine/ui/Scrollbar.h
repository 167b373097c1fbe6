#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Engine {

class RectTransform;

/// A handle that slides along a track: its `size` is the part of the content in view, its `value` (0..1) where
/// the view is. Dragging the handle or pressing the track moves it; `numberOfSteps` above 1 snaps it. A scroll list
/// given one keeps the two in step.
class Scrollbar : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Scrollbar>& type) {
        type.Name("Engine::Scrollbar")
            .Base<Selectable>()
            .Field("handleRect", &Scrollbar::m_HandleRect)
            .Field("direction", &Scrollbar::m_Direction)
            .Field("value", &Scrollbar::m_Value)
            .Field("size", &Scrollbar::m_Size)
            .Field("numberOfSteps", &Scrollbar::m_NumberOfSteps);
    }

    Event<float> onValueChanged;

    float value() const { return m_Value; }
    /// Clamped to 0..1 and snapped to the steps; `notify` false raises nothing.
    void SetValue(float value, bool notify = true);
    float size() const { return m_Size; }
    void SetSize(float size);
    void SetNumberOfSteps(int steps);
    void SetDirection(SliderDirection direction);
    void SetHandleRect(Ref<RectTransform> handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    int axis() const { return AxisOf(m_Direction); }
    bool reversed() const { return IsReversed(m_Direction); }
    RectTransform* track() const;
    /// The value that puts the handle's centre, less the grip's offset, under a screen point.
    void SetFromPointer(Vector2 screen);
    void ShowValue();

    Ref<RectTransform> m_HandleRect;
    SliderDirection m_Direction = SliderDirection::BottomToTop;
    float m_Value = 0;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    float m_Grip = 0;
};

}  // namespace Engine
