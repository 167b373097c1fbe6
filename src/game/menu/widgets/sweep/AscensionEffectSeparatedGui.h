#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {
class Image;
}

namespace Kelvo {

/// A light sweep on its own clock, for an image with no window controller: the band crosses in
/// `m_AnimationTime`, then waits off the image for `m_DelayTime`, on real time.
class AscensionEffectSeparatedGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AscensionEffectSeparatedGui>& type) {
        type.Name("Kelvo::AscensionEffectSeparatedGui")
            .Base<Engine::Component>()
            .Field("m_EffectImage", &AscensionEffectSeparatedGui::m_EffectImage)
            .Field("m_Left", &AscensionEffectSeparatedGui::m_Left)
            .Field("m_Right", &AscensionEffectSeparatedGui::m_Right)
            .Field("m_Offset", &AscensionEffectSeparatedGui::m_Offset)
            .Field("m_AnimationTime", &AscensionEffectSeparatedGui::m_AnimationTime)
            .Field("m_DelayTime", &AscensionEffectSeparatedGui::m_DelayTime);
    }
    /// The band's place at a moment of the cycle: −offset while it waits, then 0 to 1 across the image.
    static float ProgressAt(double seconds, float animationTime, float delayTime, float offset);

private:
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::Image> m_EffectImage;
    float m_Left = -0.56f;
    float m_Right = 0.56f;
    float m_Offset = 0.1f;
    float m_AnimationTime = 1;
    float m_DelayTime = 1;
    Engine::Ref<Engine::UiMaterial> m_Material;
    float m_Progress = 0;
};

}  // namespace Kelvo
