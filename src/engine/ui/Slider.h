#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
void Describe(EnumType<SliderDirection>& type);
/// The axis a direction runs along: 0 across, 1 up and down.
inline int AxisOf(SliderDirection direction) {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}
/// Whether a direction runs from the right or the top.
inline bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

/// A value between a minimum and a maximum, optionally whole, shown by a fill that stretches from the start and a
/// handle at the value; pressing or dragging sets it from the pointer's place along the handle's area. A drag that
/// sets off across the slider belongs to what holds it (a list that scrolls), and gives back the value of the press.
class Slider : public Selectable, public IDragHandler, public IDragDirectionHandler {
public:
    static void Describe(Type<Slider>& type) {
        type.Name("Engine::Slider")
            .Base<Selectable>()
            .Field("fillRect", &Slider::m_FillRect)
            .Field("handleRect", &Slider::m_HandleRect)
            .Field("direction", &Slider::m_Direction)
            .Field("minValue", &Slider::m_MinValue)
            .Field("maxValue", &Slider::m_MaxValue)
            .Field("wholeNumbers", &Slider::m_WholeNumbers)
            .Field("value", &Slider::m_Value);
    }

    Event<float> onValueChanged;

    float value() const { return m_Value; }
    /// Clamped, and rounded when whole; `notify` false sets it without raising `onValueChanged`.
    void SetValue(float value, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool on);
    void SetDirection(SliderDirection direction);
    void SetFillRect(Ref<RectTransform> fill);
    void SetHandleRect(Ref<RectTransform> handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    bool TakesDrag(Vector2 moved) const override;

protected:
    void OnEnable() override;

private:
    int axis() const { return AxisOf(m_Direction); }
    bool reversed() const { return IsReversed(m_Direction); }
    float Clamp(float value) const;
    void SetFromPointer(Vector2 screen);
    void ShowValue();

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    float m_ValueAtPress = 0;
};

}  // namespace Engine
