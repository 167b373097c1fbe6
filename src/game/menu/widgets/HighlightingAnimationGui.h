#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// A looping highlight of two images that swell and flash one after the other, for as long as it is active.
class HighlightingAnimationGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HighlightingAnimationGui>& type) {
        type.Name("Kelvo::HighlightingAnimationGui")
            .Base<Engine::Component>()
            .Field("m_Image1", &HighlightingAnimationGui::m_Image1)
            .Field("m_Image2", &HighlightingAnimationGui::m_Image2)
            .Field("m_ScaleXTo", &HighlightingAnimationGui::m_ScaleXTo)
            .Field("m_ScaleYTo", &HighlightingAnimationGui::m_ScaleYTo)
            .Field("m_Duration", &HighlightingAnimationGui::m_Duration)
            .Field("m_Delay", &HighlightingAnimationGui::m_Delay)
            .Field("m_FadeCurve", &HighlightingAnimationGui::m_FadeCurve);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(const Engine::Ref<Engine::Image>& image, float delay);

    Engine::Ref<Engine::Image> m_Image1;
    Engine::Ref<Engine::Image> m_Image2;
    float m_ScaleXTo = 1.2f;
    float m_ScaleYTo = 1.5f;
    float m_Duration = 82.f / 60.f;
    float m_Delay = 55.f / 60.f;
    /// A flash: up and back to nothing, so that a tween "to 1" ends unseen.
    Engine::AnimationCurve m_FadeCurve{{{0, 0}, {0.3f, 1}, {1, 0}}};
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
