#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

/// One point of the waiting ring: it pulses, fading in and growing, once a cycle, a few steps after its neighbour.
class WaitingPointGui : public Engine::Component {
public:
    static void Describe(Engine::Type<WaitingPointGui>& type) {
        type.Name("Kelvo::WaitingPointGui")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &WaitingPointGui::m_RectTransform)
            .Field("m_AnimationImage", &WaitingPointGui::m_AnimationImage)
            .Field("m_AnimationCurve", &WaitingPointGui::m_AnimationCurve);
    }

    /// The place of a point on a hexagon of the given side, clockwise from the leftmost one, y up.
    static Engine::Vector2 PositionOf(int index, float side);
    void FirstInitialize(int index, float side);
    void Initialize(float duration, int delayFrames);
    void AfterHide() { Stop(); }
    float GetPositionX(float side) const { return PositionOf(m_Index, side).x; }
    float GetPositionY(float side) const { return PositionOf(m_Index, side).y; }
    int index() const { return m_Index; }
    float time() const { return m_Time; }

private:
    void Update() override;
    void OnDisable() override { Stop(); }
    void Stop();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_AnimationImage;
    Engine::AnimationCurve m_AnimationCurve;
    int m_Index = 0;
    float m_Dur = 1.0f / 60;
    int m_DelayCount = 8;
    float m_Time = 0;
    Engine::Tween m_AlphaTween;
    Engine::Tween m_ScaleTween;
};

}  // namespace Kelvo
