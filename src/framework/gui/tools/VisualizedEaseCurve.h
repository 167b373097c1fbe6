#pragma once
#include "engine/ui/Text.h"
#include "framework/gui/tools/VisualizeTweenEaseCurve.h"

namespace Tarnwick::Core {

/// One cell of the ease-curve dialog: a plot and its caption, both in the curve's colour.
class VisualizedEaseCurve : public Engine::Component {
public:
    static void Describe(Engine::Type<VisualizedEaseCurve>& type) {
        type.Name("Tarnwick::Core::VisualizedEaseCurve")
            .Base<Engine::Component>()
            .Field("curve", &VisualizedEaseCurve::m_Curve)
            .Field("text", &VisualizedEaseCurve::m_Text);
    }

    void Initialize(Engine::Ease easing, Engine::Color color);
    const Engine::Ref<VisualizeTweenEaseCurve>& curve() const { return m_Curve; }
    const Engine::Ref<Engine::Text>& text() const { return m_Text; }

private:
    Engine::Ref<VisualizeTweenEaseCurve> m_Curve;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Tarnwick::Core
