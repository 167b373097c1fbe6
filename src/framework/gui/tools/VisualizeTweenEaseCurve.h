#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// A live plot of one ease: a two-second tween of a value from 0 to 1 drops a dot at each step, x being the share
/// of the time gone and y the eased value, over a 100-unit square whose origin is the centre of its parent.
class VisualizeTweenEaseCurve : public Engine::Component {
public:
    static void Describe(Engine::Type<VisualizeTweenEaseCurve>& type) {
        type.Name("Tarnwick::Core::VisualizeTweenEaseCurve")
            .Base<Engine::Component>()
            .Field("easing", &VisualizeTweenEaseCurve::m_Easing)
            .Field("color", &VisualizeTweenEaseCurve::m_Color);
    }
    static constexpr float m_Size = 100;
    static constexpr float m_Duration = 2;

    void Simulate(Engine::Ease easing, Engine::Color color);
    void Simulate(Engine::Ease easing);
    const std::vector<Engine::Ref<Engine::Image>>& dots() const { return m_Dots; }

private:
    void Start() override;
    void Update() override;
    void PrepareTransform();
    void Animate();
    void ShowAxes();
    void CleanDots();
    void ShowDot(float x, float y);
    Engine::Ref<Engine::Image> CreateNewImage(std::string newName);

    Engine::Ease m_Easing = Engine::Ease::Linear;
    bool m_Start = false;
    Engine::Color m_Color{1, 1, 1, 1};
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    float m_StartTime = 0;
    float m_Value = 0;
    Engine::Ref<Engine::Image> m_AxisX;
    Engine::Ref<Engine::Image> m_AxisY;
    std::vector<Engine::Ref<Engine::Image>> m_Dots;
};

}  // namespace Tarnwick::Core
