#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

/// A dot and a ring that flash under a finger: the dot fades and grows, then the ring widens and fades.
class TouchIndicator : public Engine::Component {
public:
    static void Describe(Engine::Type<TouchIndicator>& type) {
        type.Name("Kelvo::TouchIndicator")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &TouchIndicator::m_RectTransform)
            .Field("m_Dot", &TouchIndicator::m_Dot)
            .Field("m_Circle", &TouchIndicator::m_Circle)
            .Field("m_AlphaDotCurve", &TouchIndicator::m_AlphaDotCurve)
            .Field("m_ScaleDotCurve", &TouchIndicator::m_ScaleDotCurve)
            .Field("m_AlphaCircleCurve", &TouchIndicator::m_AlphaCircleCurve);
    }

    void Initialize(Engine::Vector2 position);
    /// A held finger starts the flash again every frame, with the dot kept faintly lit under it.
    void UpdateIndicator(Engine::Vector2 position);
    void BeforeHide() { StopTweens(); }
    bool isFinished() const { return m_IsFinished; }

private:
    void OnDestroy() override { StopTweens(); }
    void Place(Engine::Vector2 position);
    void ResetLook();
    void PlayTouch();
    void StopTweens();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Dot;
    Engine::Ref<Engine::Image> m_Circle;
    Engine::AnimationCurve m_AlphaDotCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve m_ScaleDotCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_AlphaCircleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<Engine::Tween> m_TweenList;
    bool m_IsFinished = false;
};

}  // namespace Kelvo
